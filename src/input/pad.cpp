/*
 * Keeps per-frame hold counts for the keyboard's 256 keys and the pad's 16 bits, and merges each
 * button's bound key into its pad bit, so game code reads both devices through CheckButton.
 * PollPad reads the keyboard counts, so PollKeyboard runs first each frame for them to be current.
 */
#include "input/pad.h"

#include <algorithm>

#include "game/save_state.h"
#include "input/config.h"
#include "input/key_binding.h"
#include "platform/kit.h"

int32_t KeyHoldCounters[256];
int32_t PadHoldCounters[16];
static const SavedState Saved(KeyHoldCounters, PadHoldCounters);

const char* const kButtonNames[PadButtonCount] = {
    "left", "up", "right", "down", "jump", "attack", "anchor", "start", "bomb",
};

void PollKeyboard() {
    uint8_t keys[256];
    KitGetKeyState(keys);
    for (int k = 0; k < 256; ++k) {
        if (keys[k] == 1) {
            KeyHoldCounters[k] += 1;
        } else {
            KeyHoldCounters[k] = 0;
        }
    }
}

void PollPad() {
    const int word = KitGetPadState();
    for (int i = 0; i < 16; ++i) {
        if (word & (1 << i)) {
            PadHoldCounters[i] += 1;
        } else {
            PadHoldCounters[i] = 0;
        }
    }
    // A button bound outside the pad's bits has no counter to feed: it is
    // skipped here and reads as up through CheckStatePad.
    for (int b = 0; b < PadButtonCount; ++b) {
        const int32_t bit = TheConfig.pad[b];
        if (bit < 0 || bit > 15) continue;
        // The larger count wins: with jump on bit 4, its key held 3 frames and the pad bit up, bit
        // 4 reads 3.
        PadHoldCounters[bit] = std::max(PadHoldCounters[bit], KeyHoldCounters[BoundKeys[b]]);
    }
}

int32_t CheckStatePad(unsigned bit) {
    if (bit > 15) {
        KitLog("CheckStatePadに渡した値が不正です\n");
        return -1;
    }
    return PadHoldCounters[bit];
}

int32_t CheckButton(PadButton button) {
    return CheckStatePad(static_cast<unsigned>(TheConfig.pad[button]));
}
