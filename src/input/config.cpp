#include "input/config.h"

#include <string>

#include "game/save_state.h"
#include "input/settings_file.h"
#include "platform/kit.h"
#include "platform/kit_window.h"

Config TheConfig = {
    {kDefaultPadBits[0], kDefaultPadBits[1], kDefaultPadBits[2], kDefaultPadBits[3],
     kDefaultPadBits[4], kDefaultPadBits[5], kDefaultPadBits[6], kDefaultPadBits[7],
     kDefaultPadBits[8]},
    kDefaultVolumeLevel,
    kDefaultVolumeLevel,
    kScalingFit,
};
EditCopies TheEditCopies = {kDefaultPadBits[PadAttack], kDefaultPadBits[PadJump],
                            kDefaultPadBits[PadAnchor], kDefaultPadBits[PadStart],
                            kDefaultPadBits[PadBomb]};
static const SavedState Saved(TheConfig, TheEditCopies);

const char kConfigPath[] = "dat/config/config.cfg";

// Every field of the file in its order: the nine buttons' pad bits first,
// then the two levels, then the scaling. A new setting is a new row at the
// end, added later; a file written before it takes its fallback quietly.
static const ShortField kFields[] = {
    {"down button", &TheConfig.pad[PadDown], 0, 15, kDefaultPadBits[PadDown]},
    {"left button", &TheConfig.pad[PadLeft], 0, 15, kDefaultPadBits[PadLeft]},
    {"right button", &TheConfig.pad[PadRight], 0, 15, kDefaultPadBits[PadRight]},
    {"up button", &TheConfig.pad[PadUp], 0, 15, kDefaultPadBits[PadUp]},
    {"attack button", &TheConfig.pad[PadAttack], 0, 15, kDefaultPadBits[PadAttack]},
    {"jump button", &TheConfig.pad[PadJump], 0, 15, kDefaultPadBits[PadJump]},
    {"anchor button", &TheConfig.pad[PadAnchor], 0, 15, kDefaultPadBits[PadAnchor]},
    {"start button", &TheConfig.pad[PadStart], 0, 15, kDefaultPadBits[PadStart]},
    {"bomb button", &TheConfig.pad[PadBomb], 0, 15, kDefaultPadBits[PadBomb]},
    {"BGM level", &TheConfig.bgmLevel, 0, 4, kDefaultVolumeLevel},
    {"SE level", &TheConfig.seLevel, 0, 4, kDefaultVolumeLevel},
    {"scaling", &TheConfig.scaling, kScalingFit, kScalingInteger, kScalingFit, true},
};
constexpr int kFieldCount = sizeof kFields / sizeof kFields[0];
constexpr int kButtonFields = PadButtonCount;  // the first fields

static int32_t LowestFreeBit(const bool used[16]) {
    int32_t bit = 0;
    while (used[bit]) ++bit;  // nine buttons never fill sixteen bits
    return bit;
}

// Two buttons on one pad bit would press each other, and a damaged file
// easily reads as all zeros, so every button gets a bit of its own: the
// file's bits that no earlier field took stay; each other button takes its
// shipped bit when that is free, else the lowest free bit.
static void SeparateButtons(std::vector<std::string>* refused) {
    bool used[16] = {};
    int owner[16] = {};
    for (int i = 0; i < kButtonFields; ++i) {
        std::string& why = (*refused)[static_cast<size_t>(i)];
        const int32_t bit = *kFields[i].target;
        if (!why.empty()) continue;
        if (used[bit]) {
            why = "bit " + std::to_string(bit) + " is also the " + kFields[owner[bit]].name + "'s";
            continue;
        }
        used[bit] = true;
        owner[bit] = i;
    }
    for (int i = 0; i < kButtonFields; ++i) {
        if ((*refused)[static_cast<size_t>(i)].empty()) continue;
        int32_t& bit = *kFields[i].target;
        bit = kFields[i].fallback;
        if (used[bit]) bit = LowestFreeBit(used);
        used[bit] = true;
    }
}

void LoadConfig() {
    const std::string path = KitPlayerFilePath(kConfigPath);
    RemoveStaleSaves(path.c_str());
    std::vector<std::string> refused = ReadShortFields(path.c_str(), kFields, kFieldCount);
    if (!refused.empty()) {
        SeparateButtons(&refused);
        LogRefusedFields(path.c_str(), kFields, refused);
    }
    TheEditCopies.attack = TheConfig.pad[PadAttack];
    TheEditCopies.jump = TheConfig.pad[PadJump];
    TheEditCopies.anchor = TheConfig.pad[PadAnchor];
    TheEditCopies.start = TheConfig.pad[PadStart];
    TheEditCopies.bomb = TheConfig.pad[PadBomb];
}

std::string ConfigText() {
    std::string text =
        KitUtf8ToSjis("/下,左,右,上,攻撃,ジャンプ,アンカー,スタート,ボム,BGM,SE,拡大\n");
    for (int i = 0; i < kFieldCount; ++i) {
        text += std::to_string(*kFields[i].target);
        text += i + 1 < kFieldCount ? "," : "\n";
    }
    return text;
}

bool SaveConfig() { return SaveTextFile(KitPlayerFilePath(kConfigPath).c_str(), ConfigText()); }

void CommitEditCopies() {
    TheConfig.pad[PadAttack] = TheEditCopies.attack;
    TheConfig.pad[PadJump] = TheEditCopies.jump;
    TheConfig.pad[PadAnchor] = TheEditCopies.anchor;
    TheConfig.pad[PadStart] = TheEditCopies.start;
    TheConfig.pad[PadBomb] = TheEditCopies.bomb;
}

void ApplyScaling() {
    KitSetScaling(TheConfig.scaling == kScalingInteger ? KitScaling::Integer : KitScaling::Fit);
}
