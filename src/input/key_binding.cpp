#include "input/key_binding.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "game/save_state.h"
#include "input/settings_file.h"
#include "platform/kit.h"

// The shipped keys: the arrows, Space jumps, Z strikes, X throws, Escape
// pauses, Left Shift for the bomb no one reads.
static constexpr int32_t kDefaultKeys[PadButtonCount] = {
    KeyLeft, KeyUp, KeyRight, KeyDown, KeySpace, KeyZ, KeyX, KeyEscape, KeyLeftShift,
};

int32_t BoundKeys[PadButtonCount] = {
    kDefaultKeys[0], kDefaultKeys[1], kDefaultKeys[2], kDefaultKeys[3], kDefaultKeys[4],
    kDefaultKeys[5], kDefaultKeys[6], kDefaultKeys[7], kDefaultKeys[8],
};
static const SavedState Saved(BoundKeys);

const char kKeyBindingPath[] = "dat/config/keys.cfg";

// Keys the window or the game answer themselves: a button on one of them
// would fire along with fullscreen or the frame-rate readout.
static bool KeptByTheGame(int key) {
    switch (key) {
        case KeyF3:
        case KeyF11:
        case KeyLeftAlt:
        case KeyRightAlt:
        case KeyLeftWindows:
        case KeyRightWindows: return true;
        default: return false;
    }
}

static bool Bindable(int key) {
    return key >= 0 && key < 256 && KitKeyName(key) != nullptr && !KeptByTheGame(key);
}

// The button other than `button` that reads `key`, or PadButtonCount.
static PadButton OwnerOf(int key, PadButton button) {
    for (int b = 0; b < PadButtonCount; ++b) {
        if (b != button && BoundKeys[b] == key) return static_cast<PadButton>(b);
    }
    return PadButtonCount;
}

RebindResult RebindKey(PadButton button, int key, PadButton* owner) {
    if (BoundKeys[button] == key) return RebindResult::Same;
    if (!Bindable(key)) return RebindResult::Refused;
    const PadButton other = OwnerOf(key, button);
    if (other != PadButtonCount) {
        *owner = other;
        return RebindResult::Taken;
    }
    BoundKeys[button] = key;
    return RebindResult::Bound;
}

void RestoreDefaultKeys() { std::memcpy(BoundKeys, kDefaultKeys, sizeof BoundKeys); }

bool KeysAreDefault() { return std::memcmp(BoundKeys, kDefaultKeys, sizeof BoundKeys) == 0; }

std::string KeyBindingText() {
    std::string text = "/jump,attack,anchor,pause (keyboard codes)\n";
    for (int i = 0; i < kRebindableCount; ++i) {
        text += std::to_string(BoundKeys[kRebindableButtons[i]]);
        text += i + 1 < kRebindableCount ? "," : "\n";
    }
    return text;
}

// Why the four codes cannot be the rebindable buttons' keys, or "" when they
// can: each a key the player may bind, none the same as another or as a key
// that does not move.
static std::string WhyNotABinding(const int keys[kRebindableCount]) {
    int32_t trial[PadButtonCount];
    std::memcpy(trial, kDefaultKeys, sizeof trial);
    for (int i = 0; i < kRebindableCount; ++i) trial[kRebindableButtons[i]] = keys[i];
    for (int i = 0; i < kRebindableCount; ++i) {
        const PadButton b = kRebindableButtons[i];
        if (!Bindable(keys[i])) {
            return std::string(kButtonNames[b]) + ": " + std::to_string(keys[i]) +
                   " is not a key that can be bound";
        }
        for (int other = 0; other < PadButtonCount; ++other) {
            if (other != b && trial[other] == keys[i]) {
                return std::string(kButtonNames[b]) + ": key " + std::to_string(keys[i]) +
                       " is also the " + kButtonNames[other] + "'s";
            }
        }
    }
    return "";
}

void LoadKeyBinding() {
    const std::string path = KitPlayerFilePath(kKeyBindingPath);
    RemoveStaleSaves(path.c_str());
    RestoreDefaultKeys();
    const FileHandle file = KitFileOpen(path.c_str());
    if (file == 0) {
        if (errno != ENOENT) {
            KitLog("%s: %s; using the shipped keys\n", path.c_str(), std::strerror(errno));
        }
        return;
    }
    char header[96] = {}, line[96] = {};
    const bool read = KitFileGetLine(file, header, sizeof header) >= 0 &&
                      KitFileGetLine(file, line, sizeof line) >= 0;
    KitFileClose(file);
    int keys[kRebindableCount] = {};
    int end = 0;
    std::string why;
    if (!read ||
        std::sscanf(line, "%d,%d,%d,%d%n", &keys[0], &keys[1], &keys[2], &keys[3], &end) !=
            kRebindableCount ||
        line[end] != '\0') {
        why = "not four key codes";
    } else {
        why = WhyNotABinding(keys);
    }
    if (!why.empty()) {
        KitLog("%s: %s; using the shipped keys\n", path.c_str(), why.c_str());
        return;
    }
    for (int i = 0; i < kRebindableCount; ++i) BoundKeys[kRebindableButtons[i]] = keys[i];
}

bool SaveKeyBinding() {
    return SaveTextFile(KitPlayerFilePath(kKeyBindingPath).c_str(), KeyBindingText());
}
