// The anchor: the throw, the launch at action frame 13, flight and return,
// the hook classes, the chain counter and the hooked states.
#include <gtest/gtest.h>

#include <cmath>

#include "player/anchor.h"
#include "player/block_contacts.h"
#include "player/combat.h"
#include "player/player.h"
#include "player_fixture.h"
#include "shell/scene.h"

namespace {

// The heroine in open air at (200, 600), well above the kill line.
struct AirField : PlayerField {
    AirField() : PlayerField(30, 30, 200, 600) {}
};

// Straight-line distance from (x0, y0) to where the anchor head is now; the tests use it both for
// the head's step in one frame and for its gap from the hand.
double HeadStep(double x0, double y0) {
    return std::hypot(TheAnchor.headX - x0, TheAnchor.headY - y0);
}

// Left and right both give a forward throw, and up with right gives the same diagonal throw as the
// bare key. Every throw kind runs 40 frames, carries 20 damage and has a zero-width hit box.
TEST(PlayerAnchor, ThrowDirectionFromTheKeys) {
    struct Case {
        const char* keys;
        int kind;
    } cases[] = {
        {"anchor", ActionKind::ThrowDiagonal},  // no key: up and forward
        {"anchor+up", ActionKind::ThrowUp},        {"anchor+right", ActionKind::ThrowForward},
        {"anchor+left", ActionKind::ThrowForward}, {"anchor+up+right", ActionKind::ThrowDiagonal},
    };
    AirField f;
    for (const Case& c : cases) {
        // The action and the anchor are cleared before each case, since a throw still running or
        // an anchor still out would block the next press.
        ClearActionAndSparks();
        ClearAnchor();
        f.Frame();
        f.Frame(c.keys);
        EXPECT_EQ(ThePlayerAction.active, 1) << c.keys;
        EXPECT_EQ(ThePlayerAction.kind, c.kind) << c.keys;
        EXPECT_EQ(ThePlayerAction.duration, 40);
        EXPECT_EQ(ThePlayerAction.damage, 20);
        EXPECT_EQ(ThePlayerAction.hitRight - ThePlayerAction.hitLeft, 0);
    }
}

// RunUntil returns how many frames passed before its test held, here at most 40, so 13 is the
// frames from the press to the head's launch.
TEST(PlayerAnchor, LeavesTheHandThirteenFramesAfterThePress) {
    AirField f;
    f.Frame("anchor");
    const int n = f.game().RunUntil([] { return TheAnchor.phase == 1; }, 40);
    EXPECT_EQ(n, 13);
    EXPECT_EQ(TheAnchor.state, AnchorState::Flying);
    // With y growing downward, minus a quarter turn points up and forward.
    EXPECT_NEAR(TheAnchor.angle, -kPi / 4, 1e-12);
    // The hand sits at the diagonal throw's offset from her centre.
    EXPECT_EQ(TheAnchor.handX, ThePlayer.x + 15);
    EXPECT_EQ(TheAnchor.handY, ThePlayer.y - 10);
    // The head starts 20 px from the hand along that angle, about 14.14 px on each axis.
    EXPECT_NEAR(HeadStep(TheAnchor.handX, TheAnchor.handY), 20, 1e-9);
}

// The first press counts as frame 1, so after 19 more frames the second press lands on frame 21;
// it changes neither the kind nor the count.
TEST(PlayerAnchor, NoSecondThrowWhileOneRunsOrTheAnchorIsOut) {
    AirField f;
    f.Frame("anchor+up");
    f.Frames(19);
    f.Frame("anchor+right");  // the throw still runs
    EXPECT_EQ(ThePlayerAction.kind, ActionKind::ThrowUp);
    EXPECT_EQ(ThePlayerAction.frame, 21);
    // Once the 40-frame throw has ended, the anchor is forced back out, so only the anchor being
    // out can block the last press.
    f.game().RunUntil([] { return ThePlayerAction.active == 0; }, 40);
    TheAnchor.phase = 1;  // a head slowed by a line is still on its way back
    TheAnchor.state = AnchorState::Retracting;
    TheAnchor.speed = 20;
    TheAnchor.headX = TheAnchor.handX + 200;
    f.Frame("anchor+right");
    EXPECT_EQ(ThePlayerAction.active, 0);
}

// After five frames of ordinary fall, the throw freezes her: for 20 frames she sinks exactly half
// a pixel each frame, with no speed-up and no sideways speed.
TEST(PlayerAnchor, ThrowInTheAirHangsHer) {
    AirField f;
    f.Frames(5);
    f.Frame("anchor");
    for (int i = 0; i < 20; ++i) {
        const double y = ThePlayer.y;
        f.Frame();
        EXPECT_EQ(ThePlayer.y - y, 0.5);
        EXPECT_EQ(ThePlayer.vx, 0);
    }
}

TEST(PlayerAnchor, FallStageThrowKeepsTheFall) {
    AirField f;
    ThePlayer.movementMode = MovementMode::StageFall;
    ThePlayer.vy = 6;
    f.Frame("anchor");
    for (int i = 0; i < 10; ++i) {
        f.Frame();
        EXPECT_EQ(ThePlayer.vy, 6);  // the fall stage's script adds the gravity
    }
}

// Without the wall the head flies past its range and turns back at 40 px a frame; the wall's line,
// at her height, turns it back at 20.
TEST(PlayerAnchor, ReturnsAtFortyAfterItsRangeAndAtTwentyAfterALine) {
    struct Case {
        bool wall;
        double speed;
    } cases[] = {{false, 40}, {true, 20}};
    for (const Case& c : cases) {
        AirField f;
        if (c.wall) {
            Block& wall = PlaceBlock(5, 7, 0);
            SetLine(wall, 0, 0, 0, 0, 80);  // x = 400, y 560 to 640
        }
        f.Frame("anchor+right");
        f.game().RunUntil([] { return TheAnchor.state == AnchorState::Retracting; }, 60);
        // ASSERT stops the case if the head never turned back within 60 frames, since the checks
        // below read its position.
        ASSERT_EQ(TheAnchor.state, AnchorState::Retracting);
        EXPECT_EQ(TheAnchor.speed, c.speed);
        if (!c.wall) {
            // A return caused by range, not by a line, happens more than 300 px out from the hand.
            EXPECT_GT(TheAnchor.headX - TheAnchor.handX, 300);
        }
        const double x = TheAnchor.headX, y = TheAnchor.headY;
        f.Frame();
        // One frame of return moves the head by exactly its speed.
        EXPECT_NEAR(HeadStep(x, y), c.speed, 1e-9);
        f.game().RunUntil([] { return TheAnchor.phase == 0; }, 60);
        // State 0 is the idle anchor once it is back in the hand.
        EXPECT_EQ(TheAnchor.state, 0);
    }
}

TEST(PlayerAnchor, ReturningHeadReachesAStillHand) {
    // Standing still, a forward throw comes back to exactly 20 px from the
    // hand; at 40 px a frame it must still arrive, not hop over the hand.
    PlayerField f(20, 10, 200, 350);
    // Row 5 of 80 px cells is a floor whose top is at y 400, so she falls onto it before throwing.
    for (int c = 0; c < 20; ++c) PlaceFloor(c, 5);
    f.game().RunUntil([] { return ThePlayer.onGround == 1; }, 30);
    f.Frame("anchor+right");
    f.game().RunUntil([] { return TheAnchor.phase == 1; }, 20);
    // Timed from the launch, not from the press, so the 13 frames in the hand are left out.
    const int n = f.game().RunUntil([] { return TheAnchor.phase == 0; }, 100);
    EXPECT_EQ(n, 26);  // 16 frames out, 10 back
    EXPECT_EQ(TheAnchor.state, 0);
}

// One hook test against a hook block under the flying head.
struct HookCase {
    int blockClass;
    int actionKind;
    int state;  // -1: no hook
    // The movement mode expected after hooking; the 2 for BalloonHook is the fall mode that the
    // balloon test checks by name.
    int movementMode;
    // The hook block's active flag afterwards; only the rolling, balloon and trigger hooks are
    // expected to set it.
    int blockActive;
};

// The head's 32 px box is put 30 px inside the hook block at cell (5, 3). Each hook snaps the head
// to 40 px across and 70 px down the block, makes the action Hooked and records the cell. The
// plain block and a close attack leave the head flying.
TEST(PlayerAnchor, HookClassesChooseTheState) {
    const HookCase cases[] = {
        {BlockClass::Hook10, ActionKind::ThrowForward, AnchorState::Swing, 0, 0},
        {BlockClass::Hook11, ActionKind::ThrowUp, AnchorState::Climb, 0, 0},
        {BlockClass::Hook10, ActionKind::ThrowDiagonal, AnchorState::DiagonalSwing, 0, 0},
        {BlockClass::RollingHook, ActionKind::ThrowForward, AnchorState::Settle, 0, 1},
        {BlockClass::BalloonHook, ActionKind::ThrowForward, AnchorState::Balloon, 2, 1},
        {BlockClass::TriggerHook, ActionKind::ThrowUp, AnchorState::PlacedSettle, 0, 1},
        {BlockClass::ChainHook, ActionKind::ThrowUp, AnchorState::PlacedSettle, 0, 0},
        {BlockClass::Plain, ActionKind::ThrowUp, -1, 0, 0},
        // A head still out after the throw gave way to a close attack.
        {BlockClass::Hook10, ActionKind::CloseAttack, -1, 0, 0},
    };
    AirField f;
    for (const HookCase& c : cases) {
        // The grid and the anchor are reset each case, so a hook or state left by the case before
        // cannot count.
        ClearBlockGrid();
        Block& hook = PlaceHook(5, 3, c.blockClass);
        ClearAnchor();
        TheAnchor.phase = 1;
        TheAnchor.state = AnchorState::Flying;
        TheAnchor.headLeft = hook.x + 30;
        TheAnchor.headTop = hook.y + 30;
        TheAnchor.headRight = hook.x + 62;
        TheAnchor.headBottom = hook.y + 62;
        ThePlayerAction.kind = c.actionKind;
        // The mode and camera lock are set afresh because the balloon case changes both.
        ThePlayer.movementMode = 0;
        CameraLock = 1;
        HookTest();
        if (c.state < 0) {
            EXPECT_EQ(TheAnchor.phase, 1) << c.blockClass;
            EXPECT_EQ(TheAnchor.state, AnchorState::Flying);
            continue;
        }
        EXPECT_EQ(TheAnchor.phase, 2) << c.blockClass;
        EXPECT_EQ(TheAnchor.state, c.state) << c.blockClass;
        EXPECT_EQ(TheAnchor.headX, hook.x + 40);
        EXPECT_EQ(TheAnchor.headY, hook.y + 70);
        EXPECT_EQ(ThePlayerAction.kind, ActionKind::Hooked);
        EXPECT_EQ(ThePlayer.movementMode, c.movementMode) << c.blockClass;
        EXPECT_EQ(CameraLock, c.blockClass == BlockClass::BalloonHook ? 0 : 1);
        EXPECT_EQ(hook.active, c.blockActive) << c.blockClass;
        EXPECT_EQ(TheAnchor.hookColumn, 5);
        EXPECT_EQ(TheAnchor.hookRow, 3);
    }
    // The mode is put back to normal so no later test inherits a changed one.
    ThePlayer.movementMode = 0;
}

// Puts the flying head on the hook at (c, r) and runs the hook test.
void HookAt(int c, int r) {
    TheAnchor.phase = 1;
    TheAnchor.state = AnchorState::Flying;
    // Cells are 80 px, so this box lies wholly inside the block at (c, r); a forward throw is a
    // kind that may hook.
    TheAnchor.headLeft = 80.0 * c + 30;
    TheAnchor.headTop = 80.0 * r + 30;
    TheAnchor.headRight = TheAnchor.headLeft + 32;
    TheAnchor.headBottom = TheAnchor.headTop + 32;
    ThePlayerAction.kind = ActionKind::ThrowForward;
    HookTest();
}

TEST(PlayerAnchor, ChainCounter) {
    AirField f;
    PlaceHook(3, 2, BlockClass::Hook10);
    PlaceHook(6, 2, BlockClass::Hook10);
    PlaceHook(9, 2, BlockClass::ChainHook);
    PlaceHook(12, 2, BlockClass::Hook10);
    // No cell is remembered, so the first hook counts as a new block.
    TheAnchor.hookColumn = TheAnchor.hookRow = -1;
    struct Step {
        int column, bossMode, chain;
    } steps[] = {
        {3, 0, 1},   {3, 0, 1},  // the same block again
        {6, 0, 2},   {3, 1, 2},  // never in the boss fight
        {9, 0, 11},              // forced to 10, then counted as a new block
        {12, 0, 12},
    };
    for (const Step& s : steps) {
        BossMode = s.bossMode;
        HookAt(s.column, 2);
        EXPECT_EQ(TheAnchor.phase, 2);
        EXPECT_EQ(TheAnchor.chainCount, s.chain) << s.column;
        // Letting go between steps keeps the remembered cell, which is why hooking the same block
        // again adds nothing.
        LetGoOfAnchor();
    }
    BossMode = 0;
    // At 99 a hook on a block other than the last one leaves the count at 99.
    TheAnchor.chainCount = 99;
    HookAt(3, 2);
    EXPECT_EQ(TheAnchor.chainCount, 99);

    // Landing on a floor clears it.
    LetGoOfAnchor();
    // These floor cells have their top at y 640; at y 595, falling at 2 a frame, she lands on them
    // in the contact pass.
    PlaceFloor(2, 8);
    PlaceFloor(3, 8);
    ThePlayer.x = 240;
    ThePlayer.y = 595;
    ThePlayer.vy = 2;
    UpdateHitShapes();
    ResolveBlockContacts(0);
    EXPECT_EQ(ThePlayer.onGround, 1);
    EXPECT_EQ(TheAnchor.chainCount, 0);
}

// The grid has four rows, so row 3 is its last: a hook there is ignored and the head keeps flying,
// while the same hook one row up is taken.
TEST(PlayerAnchor, HookTestSkipsTheLastRow) {
    PlayerField f(10, 4, 200, 100);
    PlaceHook(5, 3, BlockClass::Hook10);
    HookAt(5, 3);
    EXPECT_EQ(TheAnchor.phase, 1);
    PlaceHook(5, 2, BlockClass::Hook10);
    HookAt(5, 2);
    EXPECT_EQ(TheAnchor.phase, 2);
}

// In Swing the rope changes by 2 a frame: down lengthens it to at most 200, up shortens it to at
// least 20, and with neither key a rope past 200 shrinks by 2. DiagonalSwing has its own table of
// results.
TEST(PlayerAnchor, RopeControl) {
    struct Case {
        int state;
        double rope;
        PadButton key;  // PadJump: none of up or down
        double after;
    } cases[] = {
        {AnchorState::Swing, 196, PadDown, 198},
        {AnchorState::Swing, 198, PadDown, 200},
        {AnchorState::Swing, 200, PadDown, 200},
        {AnchorState::Swing, 205, PadJump, 203},
        {AnchorState::Swing, 22, PadUp, 20},
        {AnchorState::Swing, 20, PadUp, 20},
        {AnchorState::DiagonalSwing, 196, PadDown, 200},
        {AnchorState::DiagonalSwing, 198, PadDown, 200},
        {AnchorState::DiagonalSwing, 200, PadDown, 197},
        {AnchorState::DiagonalSwing, 205, PadJump, 200},
        {AnchorState::DiagonalSwing, 21, PadUp, 20},
    };
    AirField f;
    for (const Case& c : cases) {
        ClearAnchor();
        TheAnchor.phase = 2;
        TheAnchor.state = c.state;
        TheAnchor.frames = 5;
        TheAnchor.ropeLength = c.rope;
        TheAnchor.angle = -kPi / 2;
        TheAnchor.headX = 200;
        TheAnchor.headY = 300;
        ReleaseAllButtons();
        // The PadJump rows hold neither up nor down.
        if (c.key != PadJump) HoldButton(c.key, 3);
        UpdateAnchor();
        EXPECT_EQ(TheAnchor.ropeLength, c.after) << c.state << " " << c.rope;
    }
    // Buttons are released so no held key leaks into a later test.
    ReleaseAllButtons();
}

// A forward throw from the air at the hook in cell (column, 7), on her line.
void ThrowAtHook(PlayerField& f, int blockClass, int column = 6) {
    // Row 7 spans y 560 to 640 and holds her y of 600; the default column starts at x 480, 280 px
    // to her right.
    PlaceHook(column, 7, blockClass);
    f.Frame("anchor+right");
    // Callers check the state after this, since the hook may not have been reached within 40
    // frames.
    f.game().RunUntil([] { return TheAnchor.phase == 2; }, 40);
}

TEST(PlayerAnchor, SwingGrowsAndShrinksWithinItsLimits) {
    AirField f;
    // Column 4 puts the hook just right of her, so the hooked rope starts shorter than 200.
    ThrowAtHook(f, BlockClass::Hook10, 4);
    ASSERT_EQ(TheAnchor.state, AnchorState::Swing);
    ASSERT_LT(TheAnchor.ropeLength, 200);
    double longest = 0;
    for (int i = 0; i < 120; ++i) {
        f.Frame("down");
        longest = std::max(longest, TheAnchor.ropeLength);
    }
    // Grown 2 a frame from its hooked length, it settles within 2 of 200.
    EXPECT_LE(longest, 200);
    EXPECT_GT(TheAnchor.ropeLength, 198);
    f.Frames(120, "up");
    // A full 120 frames of up reaches the 20 px floor and the swing goes on.
    EXPECT_EQ(TheAnchor.ropeLength, 20);
    EXPECT_EQ(TheAnchor.state, AnchorState::Swing);
}

TEST(PlayerAnchor, JumpingOffTheChainLetsGo) {
    AirField f;
    ThrowAtHook(f, BlockClass::Hook10);
    f.Frames(5);
    f.Frame("jump");
    EXPECT_EQ(TheAnchor.phase, 0);
    EXPECT_EQ(TheAnchor.state, 0);
    EXPECT_EQ(ThePlayerAction.active, 0);
    // Letting go by jumping leaves her with a jump count of 2 and an upward speed of 10.
    EXPECT_EQ(ThePlayer.jumpCount, 2);
    EXPECT_EQ(ThePlayer.vy, -10);
}

TEST(PlayerAnchor, ClimbsFiveAFrameToJustBelowTheHook) {
    AirField f;
    // Column 2 spans x 160 to 240, centred on her x of 200, and row 4 spans y 320 to 400.
    PlaceHook(2, 4, BlockClass::Hook10);  // straight above her
    f.Frame("anchor+up");
    f.game().RunUntil([] { return TheAnchor.phase == 2; }, 40);
    ASSERT_EQ(TheAnchor.state, AnchorState::Climb);
    EXPECT_EQ(ThePlayer.x, TheAnchor.headX);
    f.Frame();
    int climbing = 0;
    // The 100-frame cap makes a climb that never stops fail instead of looping for ever.
    while (climbing < 100) {
        const double y = ThePlayer.y;
        f.Frame();
        if (ThePlayer.y == y) break;
        EXPECT_NEAR(ThePlayer.y - y, -5, 1e-6);
        ++climbing;
    }
    EXPECT_GT(climbing, 10);
    // She stops when the hand is 20 px below the head.
    EXPECT_EQ(TheAnchor.handY, TheAnchor.headY + 20);
    EXPECT_EQ(TheAnchor.state, AnchorState::Climb);
}

TEST(PlayerAnchor, BalloonSwitchesToTheFallModeUntilLetGo) {
    AirField f;
    CameraLock = 1;
    ThrowAtHook(f, BlockClass::BalloonHook);
    ASSERT_EQ(TheAnchor.state, AnchorState::Balloon);
    EXPECT_EQ(ThePlayer.movementMode, MovementMode::StageFall);
    EXPECT_EQ(CameraLock, 0);
    f.Frames(10);
    // She is put under the hand, then moves with the pull.
    EXPECT_NEAR(ThePlayer.x, TheAnchor.handX + ThePlayer.vx, 1e-9);
    // Jumping both drops the anchor and gives back the normal movement mode.
    f.Frame("jump");
    EXPECT_EQ(ThePlayer.movementMode, MovementMode::Normal);
    EXPECT_EQ(TheAnchor.phase, 0);
}

// For the rolling hook a jump frees the anchor but leaves the throw action running.
TEST(PlayerAnchor, SettleLetsGoOnJumpButKeepsTheThrowRunning) {
    AirField f;
    ThrowAtHook(f, BlockClass::RollingHook);
    ASSERT_EQ(TheAnchor.state, AnchorState::Settle);
    f.Frames(3);
    ASSERT_EQ(ThePlayerAction.active, 1);
    f.Frame("jump");
    EXPECT_EQ(TheAnchor.phase, 0);
    EXPECT_EQ(ThePlayerAction.active, 1);
}

}  // namespace
