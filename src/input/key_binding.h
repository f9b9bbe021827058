// The keyboard key that feeds each logical button. The arrows and the bomb
// stay on their keys; jump, attack, anchor and pause can be moved to any
// other key the player likes, and the choice is kept in its own file beside
// the settings.
#pragma once

#include <cstdint>
#include <string>

#include "input/pad.h"

// The key (DirectInput code) merged into each button, in the order of
// PadButton.
extern int32_t BoundKeys[PadButtonCount];

extern const char kKeyBindingPath[];

// The buttons the option screen rebinds, in the order of its rows.
constexpr PadButton kRebindableButtons[] = {PadJump, PadAttack, PadAnchor, PadStart};
constexpr int kRebindableCount = 4;

enum class RebindResult {
    Bound,    // the button reads the new key from now on
    Same,     // the key was the button's already
    Taken,    // another button's key: nothing changed
    Refused,  // a key the game keeps for itself or one no player can press
};

// Moves `button` (one of kRebindableButtons) to `key`. A key another button
// reads is refused, its owner named in `*owner`; so are the arrows, the
// window's keys (F11, Alt for Alt+Enter, the Windows keys), F3 and codes the
// kit never reports.
RebindResult RebindKey(PadButton button, int key, PadButton* owner);
// Every button back on its shipped key.
void RestoreDefaultKeys();
// True when every button is on its shipped key.
bool KeysAreDefault();

// The file's text: a header line, then the four rebindable keys' codes.
std::string KeyBindingText();
// Reads the file. A missing file (a first run, or a game from before
// rebinding) quietly leaves the shipped keys; a damaged one leaves them too,
// with one log line naming the file and why.
void LoadKeyBinding();
// Writes the file through a temporary one; false (and a log line) when it
// could not be written.
bool SaveKeyBinding();
