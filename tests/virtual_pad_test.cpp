// A real pad through SDL's game controller path: a virtual joystick attached
// as a game controller, its buttons and stick read by the kit into the pad
// word and by the game into the hold counters, and unplugged and plugged in
// again while the game runs.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "input/config.h"
#include "input/pad.h"
#include "platform/kit.h"
#include "test_support.h"

namespace {

class VirtualPadTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_EQ(chdir(tree_.path().c_str()), 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);  // as CTest runs it: no display needed
        ASSERT_EQ(KitInit(KitMode::Window, "virtual pad"), 0);
        // The dummy window never has the focus, and SDL drops pad events
        // without it unless told otherwise.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        std::memcpy(TheConfig.pad, kDefaultPadBits, sizeof TheConfig.pad);
        std::memset(PadHoldCounters, 0, sizeof PadHoldCounters);
        std::memset(KeyHoldCounters, 0, sizeof KeyHoldCounters);
    }
    void TearDown() override {
        Unplug();
        KitShutdown();
    }

    void Plug() {
        SDL_VirtualJoystickDesc desc;
        std::memset(&desc, 0, sizeof desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual pad";
        device_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device_, 0) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(device_));
        joystick_ = SDL_JoystickOpen(device_);
        ASSERT_NE(joystick_, nullptr);
        // Triggers at rest sit at the bottom of their axis, as on a real pad.
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERLEFT,
                                   SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                                   SDL_JOYSTICK_AXIS_MIN);
    }
    void Unplug() {
        if (joystick_ == nullptr) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(device_);
    }
    void Button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    }
    void Axis(SDL_GameControllerAxis a, int value) {
        SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(value));
    }
    // The start of a frame as the frame loop runs it.
    static void Frame() {
        KitProcessMessages();
        PollKeyboard();
        PollPad();
    }

    TempRunTree tree_;
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(VirtualPadTest, ButtonsAndStickReachThePadWordAndTheCounters) {
    Plug();
    Frame();
    ASSERT_EQ(KitGetPadCount(), 1);
    EXPECT_EQ(KitGetPadState(), 0) << "a pad at rest presses nothing";

    struct Case {
        const char* name;
        void (*press)(VirtualPadTest&, bool);
        int bit;
    };
    const Case cases[] = {
        {"d-pad down",
         [](VirtualPadTest& t, bool d) { t.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, d); }, 0},
        {"d-pad left",
         [](VirtualPadTest& t, bool d) { t.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, d); }, 1},
        {"stick right",
         [](VirtualPadTest& t, bool d) { t.Axis(SDL_CONTROLLER_AXIS_LEFTX, d ? 32767 : 0); }, 2},
        {"stick up",
         [](VirtualPadTest& t, bool d) { t.Axis(SDL_CONTROLLER_AXIS_LEFTY, d ? -32768 : 0); }, 3},
        {"A", [](VirtualPadTest& t, bool d) { t.Button(SDL_CONTROLLER_BUTTON_A, d); }, 4},
        {"B", [](VirtualPadTest& t, bool d) { t.Button(SDL_CONTROLLER_BUTTON_B, d); }, 5},
        {"X", [](VirtualPadTest& t, bool d) { t.Button(SDL_CONTROLLER_BUTTON_X, d); }, 6},
        {"Start", [](VirtualPadTest& t, bool d) { t.Button(SDL_CONTROLLER_BUTTON_START, d); }, 11},
        {"right trigger",
         [](VirtualPadTest& t, bool d) {
             t.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, d ? 32767 : SDL_JOYSTICK_AXIS_MIN);
         },
         13},
    };
    for (const Case& c : cases) {
        c.press(*this, true);
        Frame();
        EXPECT_EQ(KitGetPadState(), 1 << c.bit) << c.name;
        EXPECT_EQ(CheckStatePad(static_cast<unsigned>(c.bit)), 1) << c.name;
        Frame();
        EXPECT_EQ(CheckStatePad(static_cast<unsigned>(c.bit)), 2) << c.name << " held";
        c.press(*this, false);
        Frame();
        EXPECT_EQ(KitGetPadState(), 0) << c.name;
        EXPECT_EQ(CheckStatePad(static_cast<unsigned>(c.bit)), 0) << c.name << " let go";
    }
    // The logical buttons read through the shipped binding.
    Button(SDL_CONTROLLER_BUTTON_X, true);
    Frame();
    EXPECT_EQ(CheckButton(PadAttack), 1);
    EXPECT_EQ(CheckButton(PadJump), 0);
}

TEST_F(VirtualPadTest, UnpluggedAndPluggedInAgainMidRun) {
    Plug();
    Frame();
    Button(SDL_CONTROLLER_BUTTON_A, true);
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_EQ(CheckButton(PadJump), 3);

    Unplug();
    Frame();
    EXPECT_EQ(KitGetPadCount(), 0);
    EXPECT_EQ(KitGetPadState(), 0);
    EXPECT_EQ(CheckButton(PadJump), 0) << "a pad pulled out lets go of its buttons";

    Plug();
    Frame();
    EXPECT_EQ(KitGetPadCount(), 1);
    Button(SDL_CONTROLLER_BUTTON_B, true);
    Frame();
    EXPECT_EQ(CheckButton(PadAnchor), 1);
    EXPECT_EQ(CheckButton(PadJump), 0) << "nothing held over from the first plug";
}

}  // namespace
