#include "input/config.h"

#include <cstdio>

#include "game/save_state.h"
#include "input/settings_file.h"
#include "platform/kit.h"

Config TheConfig;
EditCopies TheEditCopies;
static const SavedState Saved(TheConfig, TheEditCopies);

const char kConfigPath[] = "dat/config/config.cfg";

// The shipped binding: directions on the pad's d-pad bits, jump on A, anchor
// on B, attack on X, start on Start, bomb on Y.
const int32_t kDefaultPadBits[PadButtonCount] = {1, 3, 2, 0, 4, 6, 5, 11, 7};

static const char* const kButtonNames[PadButtonCount] = {
    "left", "up", "right", "down", "jump", "attack", "anchor", "start", "bomb",
};

// A button bound outside the pad's sixteen bits could never be pressed, not
// even from the keyboard, so the file's value is refused and the shipped bit
// used instead.
static int32_t CheckedPadBit(PadButton button, int value) {
    if (value >= 0 && value <= 15) return value;
    KitLog("config.cfg: %s button bit %d is outside 0-15; using %d\n", kButtonNames[button], value,
           kDefaultPadBits[button]);
    return kDefaultPadBits[button];
}

void LoadConfig() {
    int values[11];
    if (!ReadShortFields(kConfigPath, values, 11)) return;

    static const PadButton kFileOrder[9] = {PadDown, PadLeft,   PadRight, PadUp,  PadAttack,
                                            PadJump, PadAnchor, PadStart, PadBomb};
    for (int i = 0; i < 9; ++i) {
        TheConfig.pad[kFileOrder[i]] = CheckedPadBit(kFileOrder[i], values[i]);
    }
    TheEditCopies.attack = TheConfig.pad[PadAttack];
    TheEditCopies.jump = TheConfig.pad[PadJump];
    TheEditCopies.anchor = TheConfig.pad[PadAnchor];
    TheEditCopies.start = TheConfig.pad[PadStart];
    TheEditCopies.bomb = TheConfig.pad[PadBomb];
    TheConfig.bgmLevel = values[9];
    TheConfig.seLevel = values[10];
}

void SaveConfig() {
    char line[128];
    std::snprintf(line, sizeof line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", TheConfig.pad[PadDown],
                  TheConfig.pad[PadLeft], TheConfig.pad[PadRight], TheConfig.pad[PadUp],
                  TheConfig.pad[PadAttack], TheConfig.pad[PadJump], TheConfig.pad[PadAnchor],
                  TheConfig.pad[PadStart], TheConfig.pad[PadBomb], TheConfig.bgmLevel,
                  TheConfig.seLevel);
    const std::string header =
        KitUtf8ToSjis("/下,左,右,上,攻撃,ジャンプ,アンカー,スタート,ボム,BGM,SE\n");
    // A settings file that cannot be written is skipped without a word.
    SaveTextFile(kConfigPath, header + line);
}

void CommitEditCopies() {
    TheConfig.pad[PadAttack] = TheEditCopies.attack;
    TheConfig.pad[PadJump] = TheEditCopies.jump;
    TheConfig.pad[PadAnchor] = TheEditCopies.anchor;
    TheConfig.pad[PadStart] = TheEditCopies.start;
    TheConfig.pad[PadBomb] = TheEditCopies.bomb;
}
