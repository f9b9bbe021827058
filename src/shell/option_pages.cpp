/*
 * Holds what both option pages share (the cursor, the page and a single notice), draws that notice
 * and runs the back row. A notice records the page and row it was set on, so
 * ClearOptionNoticeOffItsRow drops it once the cursor is elsewhere.
 */
#include "shell/option_pages.h"

#include <string>

#include "game/fonts.h"
#include "game/save_state.h"
#include "game/scene_state.h"
#include "game/sound_effects.h"
#include "input/pad.h"

GraphicHandle OptionRowLabels[kOptionLabelCount];
int32_t OptionCursor;
int32_t OptionPage;

struct NoticeState {
    OptionNotice notice;
    int32_t page, row;  // where it was said
    int32_t key, owner;
};
static NoticeState Notice;

static const SavedState Saved(OptionRowLabels, OptionCursor, OptionPage, Notice);

void SetOptionNotice(OptionNotice notice, int key, int owner) {
    Notice = NoticeState{notice, OptionPage, OptionCursor, key, owner};
}

void ClearOptionNotice() { Notice.notice = OptionNotice::None; }

void ClearOptionNoticeOffItsRow() {
    if (Notice.page != OptionPage || Notice.row != OptionCursor) ClearOptionNotice();
}

// What the game calls each button when it says a key is taken.
static const char* const kButtonWords[PadButtonCount] = {
    "左", "上", "右", "下", "ジャンプ", "攻撃", "アンカー", "ポーズ", "ボム",
};

void DrawOptionNotice(int x, int y) {
    std::string text;
    // The name is looked up even when there is no notice; a key without a name is shown as "?".
    const char* key = KitKeyName(Notice.key);
    switch (Notice.notice) {
        case OptionNotice::None: return;
        case OptionNotice::SaveFailed: text = "設定を保存できませんでした"; break;
        case OptionNotice::KeyTaken:
            text = std::string(key != nullptr ? key : "?") + " は「" +
                   kButtonWords[Notice.owner % PadButtonCount] + "」のキーです";
            break;
        case OptionNotice::KeyRefused:
            text = std::string(key != nullptr ? key : "?") + " は使えません";
            break;
    }
    KitDrawString(x, y, text.c_str(), ColourRed, Font30);
}

// A pad button (bits 4..15, the keys merged into them too) pressed this frame.
static bool AnyPadButtonPressed() {
    // This reads the raw pad bits, not the bound buttons, so any of the twelve bits pressed this
    // frame confirms the back row.
    for (int bit = 4; bit <= 15; ++bit) {
        if (CheckStatePad(bit) == 1) return true;
    }
    return false;
}

void RunBackRow() {
    if (AnyPadButtonPressed()) {
        SceneState = Scene::Title;
        RequestSound(Se::Decide);
    }
}
