// The checkpoint switch.
#include <gtest/gtest.h>

#include "effects/particles.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "screens_support.h"
#include "stage/block_grid.h"
#include "stages/checkpoint_switch.h"

namespace {

// Each test starts with the stage 1 switch placed, the anchor and player action zeroed, no shake,
// the first background and no sound requests. The head and the action hit box are parked far off
// the switch until a case moves them.
class CheckpointSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&TheAnchor, 0, sizeof TheAnchor);
        std::memset(&ThePlayerAction, 0, sizeof ThePlayerAction);
        ClearEffectPools();
        ShakeRunning = 0;
        BackgroundIndex = 0;
        ClearSoundRequests();
        PlaceSwitch(StageAt(1).checkpoint);
        // Keep the anchor head and the hit box far away unless a case moves them.
        PutHead(-1000, -1000);
        // The hit box spans -1000 to -990 on both axes, a 10-unit square well clear of any switch
        // box.
        ThePlayerAction.hitLeft = ThePlayerAction.hitTop = -1000;
        ThePlayerAction.hitRight = ThePlayerAction.hitBottom = -990;
    }
    // The head is a 20-by-20 square with its top-left corner at (left, top). The edge test depends
    // on that width.
    void PutHead(double left, double top) {
        TheAnchor.headLeft = left;
        TheAnchor.headTop = top;
        TheAnchor.headRight = left + 20;
        TheAnchor.headBottom = top + 20;
    }
    KitSession kit;
};

// Only stages 1 and 2 leave the switch at state 0; every other stage marks it absent with -1. The
// switch box is the placement origin plus its offsets, so the bottom is y + boxTop + boxHeight.
TEST_F(CheckpointSwitchTest, PlacedOnlyInStagesOneAndTwo) {
    for (int stage = 0; stage < 8; ++stage) {
        PlaceSwitch(StageAt(stage).checkpoint);
        const bool has = stage == 1 || stage == 2;
        EXPECT_EQ(TheSwitch.state, has ? 0 : -1) << stage;
        if (!has) continue;
        const SwitchPlacement& p = StageAt(stage).checkpoint;
        EXPECT_EQ(TheSwitch.x, p.x);
        EXPECT_EQ(TheSwitch.boxLeft, p.x + p.boxLeft);
        EXPECT_EQ(TheSwitch.boxBottom, p.y + p.boxTop + p.boxHeight);
        EXPECT_EQ(TheSwitch.variant, p.variant);
    }
}

// The switch turns only when the anchor phase is non-zero and the head or the action box overlaps
// it. With an idle anchor, either overlap leaves it alone. Turning sets state 1, moves the
// background to index 1 and requests the switch sound once.
TEST_F(CheckpointSwitchTest, TurnedOnlyWhileTheAnchorIsOut) {
    struct Case {
        const char* name;
        int anchorPhase;
        bool headOnSwitch;
        bool hitBoxOnSwitch;
        bool turned;
    };
    const Case cases[] = {
        {"idle anchor, action box on it", 0, false, true, false},
        {"idle anchor, head on it", 0, true, false, false},
        {"flying head on it", 1, true, false, true},
        {"hooked, action box on it", 2, false, true, true},
        {"anchor out, nothing on it", 1, false, false, false},
    };
    for (const Case& c : cases) {
        // All cases share one fixture, so SetUp is rerun by hand to put the shared globals back
        // before each case.
        SetUp();
        TheAnchor.phase = c.anchorPhase;
        const CheckpointSwitch& s = TheSwitch;
        // A head whose corner is 5 inside the box reaches 25 past the box's top-left corner, so it
        // overlaps.
        if (c.headOnSwitch) PutHead(s.boxLeft + 5, s.boxTop + 5);
        if (c.hitBoxOnSwitch) {
            // A 20-unit square centred on the box's top-left corner, overlapping the box by 10 on
            // each axis.
            ThePlayerAction.hitLeft = s.boxLeft - 10;
            ThePlayerAction.hitTop = s.boxTop - 10;
            ThePlayerAction.hitRight = s.boxLeft + 10;
            ThePlayerAction.hitBottom = s.boxTop + 10;
        }
        SwitchTest();
        EXPECT_EQ(TheSwitch.state, c.turned ? 1 : 0) << c.name;
        EXPECT_EQ(BackgroundIndex, c.turned ? 1 : 0) << c.name;
        EXPECT_EQ(SoundRequest[Se::SwitchTurned], c.turned ? 1 : 0) << c.name;
    }
}

// With a 20-wide head, left = boxLeft - 20 puts its right edge exactly on the box's left edge. The
// overlap test is strict, so touching alone does nothing, while half a unit further right overlaps
// by 0.5 and turns the switch.
TEST_F(CheckpointSwitchTest, HeadTouchingOnlyTheEdgeDoesNotTurnIt) {
    TheAnchor.phase = 1;
    PutHead(TheSwitch.boxLeft - 20, TheSwitch.boxTop);  // right edge on the box's left
    SwitchTest();
    EXPECT_EQ(TheSwitch.state, 0);
    PutHead(TheSwitch.boxLeft - 19.5, TheSwitch.boxTop);
    SwitchTest();
    EXPECT_EQ(TheSwitch.state, 1);
}

// Turning lasts exactly 20 SwitchStep calls and then rests at state 2 with counter 1. The player's
// restart point moves to the switch position, and a shake of amplitude 5 for 120 starts. The loop
// cap of 100 ends the test if the state never leaves 1.
TEST_F(CheckpointSwitchTest, TurningEndsAfterTwentyFramesAtTheNewRestartPoint) {
    TheAnchor.phase = 1;
    PutHead(TheSwitch.boxLeft + 5, TheSwitch.boxTop + 5);
    // A known start is set first so the later checks show that SwitchStep moved it.
    ThePlayer.startX = ThePlayer.startY = 1;
    SwitchTest();
    int frames = 0;
    while (TheSwitch.state == 1 && frames < 100) {
        SwitchStep();
        SwitchTest();  // a turning switch is not turned again
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(TheSwitch.state, 2);
    EXPECT_EQ(TheSwitch.counter, 1);
    EXPECT_EQ(ThePlayer.startX, TheSwitch.x);
    EXPECT_EQ(ThePlayer.startY, TheSwitch.y);
    EXPECT_EQ(ShakeRunning, 1);
    EXPECT_EQ(ShakeAmplitude, 5);
    EXPECT_EQ(ShakeDuration, 120);
}

// A shake already running at 9 for 30 is kept, not replaced by the switch's 5 for 120.
TEST_F(CheckpointSwitchTest, ARunningShakeIsKept) {
    StartShake(9, 30);
    TheAnchor.phase = 1;
    PutHead(TheSwitch.boxLeft + 5, TheSwitch.boxTop + 5);
    SwitchTest();
    for (int i = 0; i < 20; ++i) SwitchStep();
    EXPECT_EQ(TheSwitch.state, 2);
    EXPECT_EQ(ShakeAmplitude, 9);
    EXPECT_EQ(ShakeDuration, 30);
}

}  // namespace
