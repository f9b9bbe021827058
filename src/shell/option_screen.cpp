#include "shell/option_screen.h"

#include "game/image_series.h"
#include "game/save_state.h"
#include "game/sound_effects.h"
#include "input/config.h"
#include "input/pad.h"
#include "shell/option_keyboard.h"
#include "shell/title.h"
#include "story/music.h"

static GraphicHandle OptionBackground;
static GraphicHandle NormalDigits[10];
static GraphicHandle LargeDigits[6];  // 1..5; 0 unused

static const int kRowY[kOptionRowCount] = {110, 180, 250, 400, 480, 560, 640};
static const SavedState Saved(OptionBackground, NormalDigits, LargeDigits);
constexpr int kBgmRow = 3;
constexpr int kSeRow = 4;
constexpr int kSaveRow = 5;

void LoadOptionImages() {
    OptionBackground = KitLoadImage("dat/img/option/ob.png");
    LoadImageSeries("dat/img/option/ot%02d.png", 0, kOptionLabelCount, OptionRowLabels);
    LoadImageSeries("dat/img/option/normal/%d.png", 0, 10, NormalDigits);
    LoadImageSeries("dat/img/option/large/%d.png", 1, 5, LargeDigits + 1);
    LoadKeyboardPageImages();
}

// ------------------------------------------------------------------ first page

// The five levels 1..5 of one volume row, the current one large.
static void DrawVolumeRow(int y, int level) {
    for (int i = 0; i < 5; ++i) {
        const int x = 355 + 80 * i;
        if (i == level) {
            KitDrawImage(x - 10, y - 10, LargeDigits[i + 1], true);
        } else {
            KitDrawImage(x, y, NormalDigits[i + 1], true);
        }
    }
}

// A pad bit as two digits; bits are 0..15, so two digits always suffice.
static void DrawPadBit(int y, int32_t bit) {
    const int value = bit < 0 ? 0 : bit % 100;
    KitDrawImage(295, y - 10, NormalDigits[value / 10], true);
    KitDrawImage(340, y - 10, NormalDigits[value % 10], true);
}

static void DrawPadPage() {
    KitDrawImage(0, 0, OptionBackground, false);
    KitDrawImage(0, kRowY[OptionCursor], TitleCursorBar, true);
    for (int i = 0; i < kOptionRowCount; ++i) {
        KitDrawImage(55, kRowY[i], OptionRowLabels[i], true);
    }
    DrawVolumeRow(kRowY[kBgmRow], TheConfig.bgmLevel);
    DrawVolumeRow(kRowY[kSeRow], TheConfig.seLevel);
    DrawPadBit(kRowY[0], TheEditCopies.attack);
    DrawPadBit(kRowY[1], TheEditCopies.anchor);
    DrawPadBit(kRowY[2], TheEditCopies.jump);
    // Only the save row has a notice on this page: under its hint, above the
    // back row.
    DrawOptionNotice(345, kRowY[kSaveRow] + 45);
}

// Binds `row` to every pad button held now. A bit already bound to one of
// the other two buttons of the group passes the row's old bit to it (the
// first partner is asked first), so the three never share a bit.
static void RebindRow(int32_t* row, int32_t* firstPartner, int32_t* secondPartner) {
    for (int bit = 4; bit <= 15; ++bit) {
        if (CheckStatePad(bit) <= 0) continue;
        if (bit == *firstPartner) {
            *firstPartner = *row;
        } else if (bit == *secondPartner) {
            *secondPartner = *row;
        }
        *row = bit;
    }
}

// Right raises and left lowers a level 0..4; the confirm button returns true.
static bool StepLevel(int32_t* level) {
    if (CheckButton(PadRight) == 1 && *level < 4) {
        *level += 1;
    } else if (CheckButton(PadLeft) == 1 && *level > 0) {
        *level -= 1;
    }
    return CheckButton(PadAttack) == 1;
}

static void RunPadPageRow() {
    EditCopies& e = TheEditCopies;
    const bool padConnected = KitGetPadCount() >= 1;
    switch (OptionCursor) {
        case 0:
            if (padConnected) RebindRow(&e.attack, &e.anchor, &e.jump);
            break;
        case 1:
            if (padConnected) RebindRow(&e.anchor, &e.attack, &e.jump);
            break;
        case 2:
            if (padConnected) RebindRow(&e.jump, &e.anchor, &e.attack);
            break;
        case kBgmRow:
            if (StepLevel(&TheConfig.bgmLevel)) SetBgmVolume(TheConfig.bgmLevel);
            break;
        case kSeRow:
            if (StepLevel(&TheConfig.seLevel)) {
                SetSeVolume(TheConfig.seLevel);
                RequestSound(Se::Spring);  // slot 0 as a sample of the new level
            }
            break;
        case kSaveRow:
            if (CheckStatePad(e.attack) == 1 || CheckStatePad(e.jump) == 1 ||
                CheckStatePad(e.anchor) == 1) {
                // The settings stay in use for this run even when the file
                // could not take them.
                CommitEditCopies();
                const bool saved = SaveConfig();
                if (saved) {
                    ClearOptionNotice();
                } else {
                    SetOptionNotice(OptionNotice::SaveFailed);
                }
                RequestSound(saved ? Se::Decide : Se::Cancel);
            }
            break;
        case kOptionBackRow: RunBackRow(); break;
        default: break;
    }
}

// ------------------------------------------------------------------ the screen

// The rows where left and right set a value rather than turn the page.
static bool RowSetsAValue() {
    if (OptionPage == 0) return OptionCursor == kBgmRow || OptionCursor == kSeRow;
    return OptionCursor == kScalingRow;
}

void RunOptionScreen() {
    ClearOptionNoticeOffItsRow();
    if (OptionPage == 0) {
        DrawPadPage();
    } else {
        DrawKeyboardPage();
    }

    if (CheckButton(PadUp) == 1) {
        OptionCursor = OptionCursor == 0 ? kOptionRowCount - 1 : OptionCursor - 1;
        RequestSound(Se::Cursor);
    }
    if (CheckButton(PadDown) == 1) {
        OptionCursor = OptionCursor == kOptionRowCount - 1 ? 0 : OptionCursor + 1;
        RequestSound(Se::Cursor);
    }
    if (!RowSetsAValue() && (CheckButton(PadLeft) == 1 || CheckButton(PadRight) == 1)) {
        OptionPage = 1 - OptionPage;
        RequestSound(Se::Cursor);
        return;
    }
    if (OptionPage == 0) {
        RunPadPageRow();
    } else {
        RunKeyboardPageRow();
    }
}
