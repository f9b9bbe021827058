// Keyboard and joypad: the 256-key state in DirectInput key codes, joypad 1
// as the 16-bit state word, controllers coming and going while the game runs,
// and scripted input that replaces the devices.
#include <cstring>
#include <vector>

#include "platform/kit_internal.h"

using kit::TheCore;

namespace {

// One row of kKeyTable; KitKeyName returns name when it is set and SDL's own scancode name
// otherwise.
struct KeyPair {
    SDL_Scancode scancode;
    // Index into the 256-byte array that KitGetKeyState fills, so only codes in this table can
    // ever read as pressed.
    uint8_t code;                // DirectInput key code
    const char* name = nullptr;  // where SDL has none
};

// The keys a player may press, from SDL's scancodes to DirectInput's codes.
constexpr KeyPair kKeyTable[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},
    {SDL_SCANCODE_1, 0x02},
    {SDL_SCANCODE_2, 0x03},
    {SDL_SCANCODE_3, 0x04},
    {SDL_SCANCODE_4, 0x05},
    {SDL_SCANCODE_5, 0x06},
    {SDL_SCANCODE_6, 0x07},
    {SDL_SCANCODE_7, 0x08},
    {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A},
    {SDL_SCANCODE_0, 0x0B},
    {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D},
    {SDL_SCANCODE_BACKSPACE, 0x0E},
    {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, 0x10},
    {SDL_SCANCODE_W, 0x11},
    {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13},
    {SDL_SCANCODE_T, 0x14},
    {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16},
    {SDL_SCANCODE_I, 0x17},
    {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_RETURN, 0x1C},
    {SDL_SCANCODE_LCTRL, 0x1D},
    {SDL_SCANCODE_A, 0x1E},
    {SDL_SCANCODE_S, 0x1F},
    {SDL_SCANCODE_D, 0x20},
    {SDL_SCANCODE_F, 0x21},
    {SDL_SCANCODE_G, 0x22},
    {SDL_SCANCODE_H, 0x23},
    {SDL_SCANCODE_J, 0x24},
    {SDL_SCANCODE_K, 0x25},
    {SDL_SCANCODE_L, 0x26},
    {SDL_SCANCODE_SEMICOLON, 0x27},
    {SDL_SCANCODE_APOSTROPHE, 0x28},
    {SDL_SCANCODE_GRAVE, 0x29},
    {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_BACKSLASH, 0x2B},
    {SDL_SCANCODE_Z, 0x2C},
    {SDL_SCANCODE_X, 0x2D},
    {SDL_SCANCODE_C, 0x2E},
    {SDL_SCANCODE_V, 0x2F},
    {SDL_SCANCODE_B, 0x30},
    {SDL_SCANCODE_N, 0x31},
    {SDL_SCANCODE_M, 0x32},
    {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, 0x34},
    {SDL_SCANCODE_SLASH, 0x35},
    {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37},
    {SDL_SCANCODE_LALT, 0x38},
    {SDL_SCANCODE_SPACE, 0x39},
    {SDL_SCANCODE_CAPSLOCK, 0x3A},
    {SDL_SCANCODE_F1, 0x3B},
    {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},
    {SDL_SCANCODE_F4, 0x3E},
    {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41},
    {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},
    {SDL_SCANCODE_F10, 0x44},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    {SDL_SCANCODE_SCROLLLOCK, 0x46},
    {SDL_SCANCODE_KP_7, 0x47},
    {SDL_SCANCODE_KP_8, 0x48},
    {SDL_SCANCODE_KP_9, 0x49},
    {SDL_SCANCODE_KP_MINUS, 0x4A},
    {SDL_SCANCODE_KP_4, 0x4B},
    {SDL_SCANCODE_KP_5, 0x4C},
    {SDL_SCANCODE_KP_6, 0x4D},
    {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F},
    {SDL_SCANCODE_KP_2, 0x50},
    {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52},
    {SDL_SCANCODE_KP_PERIOD, 0x53},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56, "ISO \\"},
    {SDL_SCANCODE_F11, 0x57},
    {SDL_SCANCODE_F12, 0x58},
    {SDL_SCANCODE_INTERNATIONAL2, 0x70, "Kana"},
    {SDL_SCANCODE_INTERNATIONAL1, 0x73, "Ro"},
    {SDL_SCANCODE_INTERNATIONAL4, 0x79, "Henkan"},
    {SDL_SCANCODE_INTERNATIONAL5, 0x7B, "Muhenkan"},
    {SDL_SCANCODE_INTERNATIONAL3, 0x7D, "Yen"},
    {SDL_SCANCODE_KP_ENTER, 0x9C},
    {SDL_SCANCODE_RCTRL, 0x9D},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5},
    {SDL_SCANCODE_PRINTSCREEN, 0xB7},
    {SDL_SCANCODE_RALT, 0xB8},
    {SDL_SCANCODE_PAUSE, 0xC5},
    {SDL_SCANCODE_HOME, 0xC7},
    {SDL_SCANCODE_UP, 0xC8},
    {SDL_SCANCODE_PAGEUP, 0xC9},
    {SDL_SCANCODE_LEFT, 0xCB},
    {SDL_SCANCODE_RIGHT, 0xCD},
    {SDL_SCANCODE_END, 0xCF},
    {SDL_SCANCODE_DOWN, 0xD0},
    {SDL_SCANCODE_PAGEDOWN, 0xD1},
    {SDL_SCANCODE_INSERT, 0xD2},
    {SDL_SCANCODE_DELETE, 0xD3},
    {SDL_SCANCODE_LGUI, 0xDB},
    {SDL_SCANCODE_RGUI, 0xDC},
    {SDL_SCANCODE_APPLICATION, 0xDD},
};

// A stick counts as a direction past 40% of its travel, a trigger past half.
constexpr int kStickDeadZone = 32767 * 40 / 100;
// With integer division the stick threshold is 13106 and the trigger threshold 16383. The tests
// are strict, so a stick at exactly 13106 or a trigger at exactly 16383 does not count.
constexpr int kTriggerPress = 32767 / 2;

// ClosePad erases from the middle, so when pad 1 is removed the second pad becomes pad 1 for
// KitGetPadState.
std::vector<SDL_GameController*> Pads;  // in the order they arrived; the first is pad 1

// Scripted input: while Injected is true, KitGetKeyState, KitGetPadState and KitGetPadCount read
// these fields instead of the devices. Only StartInput or RestoreInput clears it. SaveInput and
// RestoreInput copy all four fields together.
bool Injected = false;
uint8_t InjectedKeys[256];
int InjectedPad = 0;
int InjectedPadCount = 0;

// The added event gives a device index, but open pads are matched by joystick instance id. A
// second added event for a controller already in Pads therefore opens nothing.
void OpenPad(int deviceIndex) {
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* pad : Pads) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return;
    }
    // A controller that fails to open is simply left out, and no log line is written.
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad != nullptr) Pads.push_back(pad);
}

// Takes an instance id, which is what a removed event carries. An id not in Pads changes nothing.
void ClosePad(SDL_JoystickID id) {
    for (size_t i = 0; i < Pads.size(); ++i) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(Pads[i])) == id) {
            SDL_GameControllerClose(Pads[i]);
            Pads.erase(Pads.begin() + static_cast<long>(i));
            return;
        }
    }
}

// Builds the joypad word. Bits 0 to 3 are down, left, right and up, each set by the d-pad or by
// the left stick. Bits 4 to 15 are the twelve entries of pressed, in order. For example, A held
// with the stick at x = 20000 sets bit 2 and bit 4, giving 0x14.
int PadWord(SDL_GameController* pad) {
    auto button = [pad](SDL_GameControllerButton b) {
        return SDL_GameControllerGetButton(pad, b) != 0;
    };
    auto axis = [pad](SDL_GameControllerAxis a) {
        return static_cast<int>(SDL_GameControllerGetAxis(pad, a));
    };
    int x = axis(SDL_CONTROLLER_AXIS_LEFTX);
    int y = axis(SDL_CONTROLLER_AXIS_LEFTY);
    int word = 0;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > kStickDeadZone) word |= 1 << 0;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -kStickDeadZone) word |= 1 << 1;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > kStickDeadZone) word |= 1 << 2;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -kStickDeadZone) word |= 1 << 3;
    const bool pressed[12] = {
        button(SDL_CONTROLLER_BUTTON_A),
        button(SDL_CONTROLLER_BUTTON_B),
        button(SDL_CONTROLLER_BUTTON_X),
        button(SDL_CONTROLLER_BUTTON_Y),
        button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
        button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
        button(SDL_CONTROLLER_BUTTON_BACK),
        button(SDL_CONTROLLER_BUTTON_START),
        axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerPress,
        axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerPress,
        button(SDL_CONTROLLER_BUTTON_LEFTSTICK),
        button(SDL_CONTROLLER_BUTTON_RIGHTSTICK),
    };
    // Entry i goes to bit 4 + i, so START (entry 7) is bit 11 (0x800) and the right stick click
    // (entry 11) is bit 15.
    for (int i = 0; i < 12; ++i) {
        if (pressed[i]) word |= 1 << (4 + i);
    }
    return word;
}

}  // namespace

namespace kit {

// Clears any scripted input. Pads opened earlier stay open.
void StartInput() {
    Injected = false;
    InjectedPad = 0;
    InjectedPadCount = 0;
    std::memset(InjectedKeys, 0, sizeof InjectedKeys);
    // Controllers already plugged in arrive as "added" events at the first
    // message pass, like any that come later.
}

// Only the controllers are closed. Injected state is kept as it is.
void StopInput() {
    for (SDL_GameController* pad : Pads) SDL_GameControllerClose(pad);
    Pads.clear();
}

void InputEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        OpenPad(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        ClosePad(event.cdevice.which);
        // Set on every removal event, even when the id matched no open pad.
        TheCore.attentionLost = true;
    }
}

}  // namespace kit

// With scripted input, all 256 bytes are copied whatever the mode. Otherwise every byte is zeroed
// first, and all of them stay zero unless the core is up in window mode.
void KitGetKeyState(uint8_t keys[256]) {
    if (Injected) {
        std::memcpy(keys, InjectedKeys, 256);
        return;
    }
    std::memset(keys, 0, 256);
    if (TheCore.mode != KitMode::Window || !TheCore.up) return;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (const KeyPair& k : kKeyTable) {
        // The scancode is compared with the length SDL reports, so the state array is never read
        // past its end.
        if (k.scancode < count && state[k.scancode] != 0) keys[k.code] = 1;
    }
}

// Only the first pad is read. A scripted word is returned exactly as it was given.
int KitGetPadState() {
    if (Injected) return InjectedPad;
    if (Pads.empty()) return 0;
    return PadWord(Pads.front());
}

// Linear search by DirectInput code. A code not in the table gives nullptr.
const char* KitKeyName(int code) {
    for (const KeyPair& k : kKeyTable) {
        if (k.code == code) return k.name != nullptr ? k.name : SDL_GetScancodeName(k.scancode);
    }
    return nullptr;
}

int KitGetPadCount() { return Injected ? InjectedPadCount : static_cast<int>(Pads.size()); }

// Only the scripted input is saved. The set of open controllers is not part of SavedKit here.
void kit::SaveInput(SavedKit* saved) {
    saved->injected = Injected;
    std::memcpy(saved->injectedKeys, InjectedKeys, sizeof InjectedKeys);
    saved->injectedPad = InjectedPad;
    saved->injectedPadCount = InjectedPadCount;
}

void kit::RestoreInput(const SavedKit& saved) {
    Injected = saved.injected;
    std::memcpy(InjectedKeys, saved.injectedKeys, sizeof InjectedKeys);
    InjectedPad = saved.injectedPad;
    InjectedPadCount = saved.injectedPadCount;
}

// A null keys array injects all keys released. padWord and padCount are stored without checks.
// Scripted input stays in force until StartInput or RestoreInput.
void KitInjectInput(const uint8_t keys[256], int padWord, int padCount) {
    Injected = true;
    if (keys != nullptr) {
        std::memcpy(InjectedKeys, keys, sizeof InjectedKeys);
    } else {
        std::memset(InjectedKeys, 0, sizeof InjectedKeys);
    }
    InjectedPad = padWord;
    InjectedPadCount = padCount;
}
