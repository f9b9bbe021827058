// Hold counters for the keyboard and joypad 1, and the one query all game
// code uses for its buttons.
#pragma once

#include <cstdint>

// The logical buttons, in the order of the settings record.
enum PadButton : int {
    PadLeft = 0,
    PadUp = 1,
    PadRight = 2,
    PadDown = 3,
    PadJump = 4,
    PadAttack = 5,
    PadAnchor = 6,
    PadStart = 7,
    PadBomb = 8,
    PadButtonCount = 9,
};

// The button's name in input scripts and the log. The keyboard key merged
// into each button is in input/key_binding.h.
extern const char* const kButtonNames[PadButtonCount];

// Frames each key (DirectInput code) has been held; 0 when up.
extern int32_t KeyHoldCounters[256];
// Frames each joypad bit has been held, after the keyboard merge.
extern int32_t PadHoldCounters[16];

void PollKeyboard();
void PollPad();
// The hold count of a pad bit: 1 pressed this frame, > 0 held, 0 up. Any bit
// outside 0..15 logs a line and returns -1.
int32_t CheckStatePad(unsigned bit);
// CheckStatePad with the pad bit the settings assign to the button.
int32_t CheckButton(PadButton button);
