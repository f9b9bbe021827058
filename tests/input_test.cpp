// Hold counters, the keyboard merge and the pad query.
#include <gtest/gtest.h>

#include <cstring>

#include "input/config.h"
#include "input/pad.h"
#include "test_support.h"

namespace {

class PadTest : public ::testing::Test {
protected:
    // Both hold-counter tables are zeroed before each test so no count carries over. Button i then
    // reads pad bit binding[i], so attack (index 5) reads bit 6, the bit the pad-source test sets.
    void SetUp() override {
        std::memset(KeyHoldCounters, 0, sizeof KeyHoldCounters);
        std::memset(PadHoldCounters, 0, sizeof PadHoldCounters);
        const int32_t binding[PadButtonCount] = {1, 3, 2, 0, 4, 6, 5, 11, 7};
        std::memcpy(TheConfig.pad, binding, sizeof binding);
    }
    // One frame of sampling with these keys and pad bits down.
    void Poll(std::initializer_list<int> keys, int padWord = 0) {
        uint8_t state[256] = {};
        for (int k : keys) state[k] = 1;
        // The key table goes in with the pad word and a pad count of 1. The keyboard is polled
        // before the pad, and every test reads the merged count only after both.
        KitInjectInput(state, padWord, 1);
        PollKeyboard();
        PollPad();
    }
    KitSession kit;
};

TEST_F(PadTest, KeyHeldCountsFramesAndReleaseGivesZero) {
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        Poll({KeyZ});
        // Holding Z for three frames reads 1, 2, 3, and the release frame reads 0.
        seen.push_back(CheckButton(PadAttack));
    }
    Poll({});
    seen.push_back(CheckButton(PadAttack));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(PadTest, SecondSourceGivesNoSecondPress) {
    Poll({}, 1 << 6);  // attack's pad bit
    EXPECT_EQ(CheckButton(PadAttack), 1);
    Poll({KeyZ}, 1 << 6);
    // With both sources down the count goes on to 2 rather than restarting or adding. With the key
    // alone it reads 2 again, because the key's own count has reached 2 by then.
    EXPECT_EQ(CheckButton(PadAttack), 2);
    // Pad released while the key stays down: the count falls to the key's own.
    Poll({KeyZ});
    EXPECT_EQ(CheckButton(PadAttack), 2);
}

TEST_F(PadTest, TwoButtonsOnOneBitBothReadTheKey) {
    // Both buttons read bit 4, the bit Space feeds, so one key press shows on both.
    TheConfig.pad[PadJump] = TheConfig.pad[PadAttack] = 4;
    Poll({KeySpace});
    EXPECT_EQ(CheckButton(PadAttack), 1);
    EXPECT_EQ(CheckButton(PadJump), 1);
}

TEST_F(PadTest, BitOutsideThePadLogsAndReadsMinusOne) {
    // Bits run 0 to 15, so 16 is the first one out of range. It reads -1 and logs one line.
    EXPECT_EQ(CheckStatePad(16), -1);
    ASSERT_EQ(KitLogLines().size(), 1u);
    EXPECT_NE(KitLogLines()[0].find("CheckStatePadに渡した値が不正です"), std::string::npos);
}

TEST_F(PadTest, ButtonBoundOutsideThePadIsNeverMerged) {
    // 99 and -1 both lie outside 0 to 15, so neither Z nor Escape may touch any pad counter, and
    // both buttons read -1.
    TheConfig.pad[PadAttack] = 99;
    TheConfig.pad[PadStart] = -1;
    Poll({KeyZ, KeyEscape});
    for (int bit = 0; bit < 16; ++bit) EXPECT_EQ(PadHoldCounters[bit], 0) << bit;
    EXPECT_EQ(CheckButton(PadAttack), -1);
    EXPECT_EQ(CheckButton(PadStart), -1);
}

}  // namespace
