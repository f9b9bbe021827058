// What the option screen's two pages share: the cursor's rows, the notice
// said beside a row when its action went wrong, and the back row.
#pragma once

#include <cstdint>

#include "platform/kit.h"

constexpr int kOptionRowCount = 7;
constexpr int kOptionBackRow = 6;
// The second page's row where left and right choose the scaling.
constexpr int kScalingRow = 4;

enum class OptionNotice : int32_t {
    None,
    SaveFailed,  // the settings stay for this run, but the file did not take them
    KeyTaken,    // the key pressed is another button's: nothing changed
    KeyRefused,  // the key pressed is kept by the game or the window
};

// Says `notice` beside the cursor's row until the cursor leaves the row or the
// row's next action succeeds; `key` and `owner` name the key pressed and the
// button that has it.
void SetOptionNotice(OptionNotice notice, int key = 0, int owner = 0);
void ClearOptionNotice();
// Draws the notice, if any, with its left edge at x on the row at y.
void DrawOptionNotice(int x, int y);

// A pad button (bits 4..15, the keys merged into them too) pressed this frame.
bool AnyPadButtonPressed();
// Title and decide sound when a button is pressed on a back row.
void RunBackRow();

// The second page: the keyboard and the picture.
void LoadKeyboardPageImages();
void DrawKeyboardPage();
// The action of the cursor's row on the second page, after the cursor moved.
void RunKeyboardPageRow();
