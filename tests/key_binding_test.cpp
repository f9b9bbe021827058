// The keyboard keys of jump, attack, anchor and pause: moving them, refusing
// a key another button or the game has, the shipped keys back in one call,
// the file they are kept in, and the merge that makes a moved key press its
// button.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "input/key_binding.h"
#include "input/pad.h"
#include "screens_support.h"

namespace {

constexpr int kKeyC = 46, kKeyP = 25, kKeyEnter = 28;

std::vector<int> Keys() { return std::vector<int>(BoundKeys, BoundKeys + PadButtonCount); }

const std::vector<int> kShipped = {KeyLeft, KeyUp, KeyRight,  KeyDown,     KeySpace,
                                   KeyZ,    KeyX,  KeyEscape, KeyLeftShift};

class KeyBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        RestoreDefaultKeys();
        kit.tree().Write("dat/config/.keep", "");
    }
    void TearDown() override { RestoreDefaultKeys(); }
    KitSession kit;
};

TEST_F(KeyBindingTest, AKeyAnotherButtonOrTheGameHasIsRefusedAndNothingChanges) {
    struct Case {
        const char* name;
        PadButton button;
        int key;
        RebindResult result;
        PadButton owner;  // for Taken
    };
    const Case cases[] = {
        {"a free key", PadJump, kKeyC, RebindResult::Bound, PadButtonCount},
        {"its own key", PadJump, KeySpace, RebindResult::Same, PadButtonCount},
        {"the attack's", PadJump, KeyZ, RebindResult::Taken, PadAttack},
        {"the pause's", PadAnchor, KeyEscape, RebindResult::Taken, PadStart},
        {"the bomb's, which nothing reads", PadAttack, KeyLeftShift, RebindResult::Taken, PadBomb},
        {"an arrow", PadStart, KeyUp, RebindResult::Taken, PadUp},
        {"fullscreen", PadAnchor, KeyF11, RebindResult::Refused, PadButtonCount},
        {"Alt of Alt+Enter", PadAnchor, KeyLeftAlt, RebindResult::Refused, PadButtonCount},
        {"the frame-rate readout", PadAnchor, KeyF3, RebindResult::Refused, PadButtonCount},
        {"a Windows key", PadAnchor, KeyRightWindows, RebindResult::Refused, PadButtonCount},
        {"a code no key has", PadAnchor, 0, RebindResult::Refused, PadButtonCount},
        {"past the table", PadAnchor, 256, RebindResult::Refused, PadButtonCount},
        {"below it", PadAnchor, -1, RebindResult::Refused, PadButtonCount},
    };
    for (const Case& c : cases) {
        RestoreDefaultKeys();
        PadButton owner = PadButtonCount;
        EXPECT_EQ(RebindKey(c.button, c.key, &owner), c.result) << c.name;
        EXPECT_EQ(owner, c.owner) << c.name;
        std::vector<int> expected = kShipped;
        if (c.result == RebindResult::Bound) expected[c.button] = c.key;
        EXPECT_EQ(Keys(), expected) << c.name;
    }
}

// A key let go by one button is free for another; the defaults put every
// button back, whatever was moved.
TEST_F(KeyBindingTest, FreedKeysCanBeTakenAndDefaultsPutEverythingBack) {
    PadButton owner = PadButtonCount;
    EXPECT_EQ(RebindKey(PadAttack, KeySpace, &owner), RebindResult::Taken);
    EXPECT_EQ(RebindKey(PadJump, kKeyC, &owner), RebindResult::Bound);
    EXPECT_EQ(RebindKey(PadAttack, KeySpace, &owner), RebindResult::Bound);
    EXPECT_EQ(RebindKey(PadStart, kKeyP, &owner), RebindResult::Bound);
    EXPECT_FALSE(KeysAreDefault());
    RestoreDefaultKeys();
    EXPECT_TRUE(KeysAreDefault());
    EXPECT_EQ(Keys(), kShipped);
}

// A moved key presses its button; the old key no longer does.
TEST_F(KeyBindingTest, TheMovedKeyFeedsTheButtonsPadBit) {
    PadButton owner = PadButtonCount;
    ASSERT_EQ(RebindKey(PadJump, kKeyC, &owner), RebindResult::Bound);
    struct Case {
        int key;
        int jump;  // the jump button's reading after one frame
    };
    for (const Case& c : {Case{kKeyC, 1}, Case{KeySpace, 0}}) {
        uint8_t keys[256] = {};
        keys[c.key] = 1;
        KitInjectInput(keys, 0, 0);
        std::memset(KeyHoldCounters, 0, sizeof KeyHoldCounters);
        std::memset(PadHoldCounters, 0, sizeof PadHoldCounters);
        PollKeyboard();
        PollPad();
        EXPECT_EQ(CheckButton(PadJump), c.jump) << c.key;
    }
}

TEST_F(KeyBindingTest, SavedKeysReadBackAndNoTemporaryFileStays) {
    PadButton owner = PadButtonCount;
    ASSERT_EQ(RebindKey(PadJump, kKeyC, &owner), RebindResult::Bound);
    ASSERT_EQ(RebindKey(PadStart, kKeyP, &owner), RebindResult::Bound);
    ASSERT_TRUE(SaveKeyBinding());
    EXPECT_EQ(kit.tree().Read(kKeyBindingPath),
              "/jump,attack,anchor,pause (keyboard codes)\n46,44,45,25\n");
    EXPECT_EQ(FolderEntries(kit.tree(), "dat/config"),
              (std::vector<std::string>{".keep", "keys.cfg"}));
    const std::vector<int> saved = Keys();
    RestoreDefaultKeys();
    LoadKeyBinding();
    EXPECT_EQ(Keys(), saved);
    EXPECT_TRUE(KitLogLines().empty());
}

// A game from before rebinding has no file: the shipped keys, quietly. A
// damaged file gives the shipped keys too, with one line saying why.
TEST_F(KeyBindingTest, MissingOrDamagedFileGivesTheShippedKeys) {
    struct Case {
        const char* name;
        const char* file;             // nullptr: no file
        std::vector<int> rebindable;  // jump, attack, anchor, pause after loading
        const char* logged;           // "" nothing
    };
    const std::vector<int> shipped = {KeySpace, KeyZ, KeyX, KeyEscape};
    const Case cases[] = {
        {"no file", nullptr, shipped, ""},
        {"usual", "h\n46,44,45,25\n", {kKeyC, KeyZ, KeyX, kKeyP}, ""},
        {"CRLF, no last line feed", "h\r\n46,44,45,25", {kKeyC, KeyZ, KeyX, kKeyP}, ""},
        {"jump and attack swapped", "h\n44,57,45,1\n", {KeyZ, KeySpace, KeyX, KeyEscape}, ""},
        {"too few", "h\n46,44\n", shipped, "dat/config/keys.cfg: not four key codes"},
        {"more after them", "h\n46,44,45,25,7\n", shipped, "not four key codes"},
        {"not numbers", "h\nspace,z,x,esc\n", shipped, "not four key codes"},
        {"empty", "", shipped, "not four key codes"},
        {"header only", "h\n", shipped, "not four key codes"},
        {"a key twice", "h\n44,44,45,1\n", shipped, "jump: key 44 is also the attack's"},
        {"an arrow", "h\n200,44,45,1\n", shipped, "jump: key 200 is also the up's"},
        {"the bomb's", "h\n57,44,45,42\n", shipped, "start: key 42 is also the bomb's"},
        {"fullscreen", "h\n57,44,87,1\n", shipped, "anchor: 87 is not a key that can be bound"},
        {"no such key", "h\n57,44,45,999\n", shipped, "start: 999 is not a key that can be bound"},
        {"Enter is fine", "h\n28,44,45,1\n", {kKeyEnter, KeyZ, KeyX, KeyEscape}, ""},
    };
    for (const Case& c : cases) {
        std::remove(kKeyBindingPath);
        if (c.file != nullptr) kit.tree().Write(kKeyBindingPath, c.file);
        PadButton owner = PadButtonCount;
        RebindKey(PadAnchor, kKeyC, &owner);  // what was in use is not kept
        KitClearLogLines();
        LoadKeyBinding();
        EXPECT_EQ((std::vector<int>{BoundKeys[PadJump], BoundKeys[PadAttack], BoundKeys[PadAnchor],
                                    BoundKeys[PadStart]}),
                  c.rebindable)
            << c.name;
        EXPECT_EQ(std::vector<int>(BoundKeys, BoundKeys + 4),
                  std::vector<int>(kShipped.begin(), kShipped.begin() + 4))
            << c.name << ": the arrows never move";
        if (*c.logged == '\0') {
            EXPECT_TRUE(KitLogLines().empty()) << c.name;
        } else {
            EXPECT_EQ(KitLogLines().size(), 1u) << c.name;
            EXPECT_TRUE(LogContains(c.logged)) << c.name;
            EXPECT_TRUE(LogContains("using the shipped keys")) << c.name;
        }
    }
}

// Every key the kit reads has a name a player can read on the option screen.
TEST_F(KeyBindingTest, EveryKeyTheKitReadsHasAName) {
    int named = 0;
    for (int code = 0; code < 256; ++code) {
        const char* name = KitKeyName(code);
        if (name == nullptr) continue;
        ++named;
        EXPECT_GT(std::strlen(name), 0u) << code;
    }
    EXPECT_GT(named, 100);
    EXPECT_STREQ(KitKeyName(KeySpace), "Space");
    EXPECT_STREQ(KitKeyName(KeyZ), "Z");
    EXPECT_STREQ(KitKeyName(KeyEscape), "Escape");
    EXPECT_EQ(KitKeyName(0), nullptr);
}

}  // namespace
