/*
 * Draws the option screen's second page and runs the action of the row under the cursor. Rows 0..3
 * rebind keys through RebindKey, row 4 switches the scaling, row 5 restores the shipped keys and
 * row 6 goes back to the title. Each change is saved at once, and ReportSave turns the save result
 * into a sound and, on failure, a notice. The page is drawn from OptionCursor, BoundKeys and
 * TheConfig.scaling, which the row actions change, so a change shows on the next frame.
 */
#include "shell/option_keyboard.h"

#include "game/fonts.h"
#include "game/image_series.h"
#include "game/save_state.h"
#include "game/sound_effects.h"
#include "input/config.h"
#include "input/key_binding.h"
#include "input/pad.h"
#include "shell/option_pages.h"
#include "shell/title.h"

static GraphicHandle KeyboardBackground;
// Fit and whole-number scaling, then the same two chosen.
static GraphicHandle ScalingChoices[4];
static const SavedState Saved(KeyboardBackground, ScalingChoices);

// These are the tops of the rows; rows 4 and 5 are 160 apart, and the scaling row's notice is
// drawn at 516 in that gap.
static const int kRowY[kOptionRowCount] = {110, 180, 250, 320, 400, 560, 640};
constexpr int kDefaultsRow = 5;
// Row i takes label kFirstLabel + i (ot08..ot13), except the back row, which reuses ot06.
constexpr int kFirstLabel = 8;  // ot08: the jump key's row
// The socket the key's name is centred in, as the background draws it.
constexpr int kKeySocketLeft = 300, kKeySocketWidth = 220;

void LoadKeyboardPageImages() {
    KeyboardBackground = KitLoadImage("dat/img/option/ob2.png");
    LoadImageSeries("dat/img/option/sc%02d.png", 0, 4, ScalingChoices);
}

static void DrawKeyName(int y, int key) {
    const char* name = KitKeyName(key);
    if (name == nullptr) return;
    // The name is centred in the socket: a name 100 wide gets x = 300 + (220 - 100) / 2 = 360. The
    // dark copy, 2 pixels right and down, is its shadow.
    const int x = kKeySocketLeft + (kKeySocketWidth - KitGetStringWidth(name, Font30)) / 2;
    KitDrawString(x + 2, y + 12, name, ColourNearBlack, Font30);
    KitDrawString(x, y + 10, name, KitGetColour(255, 240, 200), Font30);
}

void DrawKeyboardPage() {
    KitDrawImage(0, 0, KeyboardBackground, false);
    KitDrawImage(0, kRowY[OptionCursor], TitleCursorBar, true);
    for (int i = 0; i < kOptionRowCount; ++i) {
        const GraphicHandle label = i == kOptionBackRow ? OptionRowLabels[kOptionBackRow]
                                                        : OptionRowLabels[kFirstLabel + i];
        KitDrawImage(55, kRowY[i], label, true);
    }
    for (int i = 0; i < kRebindableCount; ++i) {
        DrawKeyName(kRowY[i], BoundKeys[kRebindableButtons[i]]);
    }
    for (int choice = kScalingFit; choice <= kScalingInteger; ++choice) {
        const bool chosen = TheConfig.scaling == choice;
        // Each choice is drawn 230 pixels right of the one before, using the picture 2 slots later
        // when it is the current setting.
        KitDrawImage(345 + 230 * choice, kRowY[kScalingRow] - 5,
                     ScalingChoices[choice + (chosen ? 2 : 0)], true);
    }
    if (OptionCursor < kRebindableCount) {
        DrawOptionNotice(540, kRowY[OptionCursor] + 10);
    } else if (OptionCursor == kScalingRow) {
        DrawOptionNotice(355, 516);  // under the panel its hints fill
    } else {
        DrawOptionNotice(355, kRowY[OptionCursor]);
    }
}

// The key pressed this frame, the lowest code first; the arrows are left
// out, as they move the cursor and turn the page. -1 when there is none.
static int PressedKey() {
    for (int key = 0; key < 256; ++key) {
        // Only a key whose counter is exactly 1 counts, so holding a key down does not rebind it
        // again.
        if (KeyHoldCounters[key] != 1) continue;
        bool direction = false;
        for (PadButton b : {PadLeft, PadUp, PadRight, PadDown}) direction |= BoundKeys[b] == key;
        if (!direction) return key;
    }
    return -1;
}

// Says how the save went: the decide sound, or the cancel sound and the
// notice (the change stays for this run either way).
static void ReportSave(bool saved) {
    if (saved) {
        ClearOptionNotice();
    } else {
        SetOptionNotice(OptionNotice::SaveFailed);
    }
    RequestSound(saved ? Se::Decide : Se::Cancel);
}

static void RunKeyRow(PadButton button) {
    const int key = PressedKey();
    if (key < 0) return;
    // owner starts at PadButtonCount and is handed to the notice as the button that holds the key.
    PadButton owner = PadButtonCount;
    switch (RebindKey(button, key, &owner)) {
        case RebindResult::Bound: ReportSave(SaveKeyBinding()); break;
        // Nothing is written in this case; the notice is cleared and the decide sound plays.
        case RebindResult::Same:
            ClearOptionNotice();
            RequestSound(Se::Decide);
            break;
        case RebindResult::Taken:
            SetOptionNotice(OptionNotice::KeyTaken, key, owner);
            RequestSound(Se::Cancel);
            break;
        case RebindResult::Refused:
            SetOptionNotice(OptionNotice::KeyRefused, key);
            RequestSound(Se::Cancel);
            break;
    }
}

static void RunScalingRow() {
    int32_t scaling = TheConfig.scaling;
    if (CheckButton(PadRight) == 1) {
        scaling = kScalingInteger;
    } else if (CheckButton(PadLeft) == 1) {
        scaling = kScalingFit;
    }
    // Right while already on integer, or left while already on fit, changes nothing, so nothing is
    // applied or saved.
    if (scaling == TheConfig.scaling) return;
    TheConfig.scaling = scaling;
    // The scaling is applied before the save, so the picture changes for this run even when the
    // save fails.
    ApplyScaling();
    ReportSave(SaveConfig());
}

void RunKeyboardPageRow() {
    if (OptionCursor < kRebindableCount) {
        RunKeyRow(kRebindableButtons[OptionCursor]);
    } else if (OptionCursor == kScalingRow) {
        RunScalingRow();
    } else if (OptionCursor == kDefaultsRow) {
        if (CheckButton(PadAttack) == 1 || CheckButton(PadJump) == 1 ||
            CheckButton(PadAnchor) == 1) {
            RestoreDefaultKeys();
            ReportSave(SaveKeyBinding());
        }
    } else {
        RunBackRow();
    }
}
