// What the option screen's two pages share: the cursor's rows and their
// labels, the notice said beside a row when its action went wrong, and the
// back row.
#pragma once

#include <cstdint>

#include "platform/kit.h"

constexpr int kOptionRowCount = 7;
constexpr int kOptionBackRow = 6;
// The second page's row where left and right choose the scaling.
constexpr int kScalingRow = 4;

// Row labels: ot00..ot06 the first page's rows (ot06, "back to title", also
// on the second page and in the gallery), ot07 loaded but never drawn,
// ot08..ot13 the second page's own rows.
constexpr int kOptionLabelCount = 14;
extern GraphicHandle OptionRowLabels[kOptionLabelCount];
// The row under the cursor, 0..6 on either page. First page: 0..2 buttons,
// 3 and 4 volumes, 5 save, 6 back. Second page: 0..3 the jump, attack,
// anchor and pause keys, 4 scaling, 5 defaults, 6 back.
extern int32_t OptionCursor;
// 0 the pad and the volumes, 1 the keyboard and the picture.
extern int32_t OptionPage;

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
// Clears the notice once the cursor has left the page and row it was said on.
void ClearOptionNoticeOffItsRow();
// Draws the notice, if any, with its left edge at x on the row at y.
void DrawOptionNotice(int x, int y);

// Title and decide sound when a button is pressed on a back row.
void RunBackRow();
