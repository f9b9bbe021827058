// Block behaviours that look around or carry the heroine: rolling hooks on
// rails, springs, the crumbling floor, the falling hazard, the cart and the
// balloon.
#include <cmath>
#include <cstring>

#include "game/sound_effects.h"
#include "input/config.h"
#include "input/pad.h"
#include "stage_map_fixture.h"

namespace {

using StageRiders = StageTest;

// Checks that a block sits on its home cell. Its box must be centred on the cell centre (x + 40, y
// + 40) with the stored width and height, and it must be motionless, inactive and existing.
void ExpectHome(const Block& b, double x, double y) {
    EXPECT_EQ(b.x, x);
    EXPECT_EQ(b.y, y);
    EXPECT_EQ(b.boxLeft, x + 40 - b.boxWidth / 2);
    EXPECT_EQ(b.boxTop, y + 40 - b.boxHeight / 2);
    EXPECT_EQ(b.boxRight, x + 40 + b.boxWidth / 2);
    EXPECT_EQ(b.boxBottom, y + 40 + b.boxHeight / 2);
    EXPECT_EQ(b.vx, 0);
    EXPECT_EQ(b.vy, 0);
    EXPECT_EQ(b.active, 0);
    EXPECT_EQ(b.exists, 1);
}

// The rail is one row above the hook 'x' at (1, 1), and its line decides the direction. For 'N'
// the line runs from (0, 40) to (80, 80) of its cell. The angle is atan2(40, 80), about 0.464,
// giving vx of about 1.789 and vy of about 0.894.
TEST_F(StageRiders, RollingHookFollowsTheRailUnderItsTopEdge) {
    // The hook's top-edge circle (radius 32) touches each of these lines of
    // the cell right above it.
    struct Case {
        char rail;
        double dx, dy;
    } cases[] = {{'Q', 80, 0}, {'N', 80, 40}, {'U', 80, -40}, {'W', 80, 80}, {'Y', 80, -80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rail);
        LoadMap(std::string(" ") + c.rail + " \n x \n   ");
        Block& hook = *BlockAt(1, 1);
        hook.active = 1;
        // Cleared so that the rail sound counted below comes from this one update.
        ClearSoundRequests();
        UpdateBlocks();  // counter 0: the speed is not set yet
        EXPECT_EQ(SoundRequest[Se::Rail], 1);
        EXPECT_EQ(hook.vx, 0);
        EXPECT_EQ(hook.vy, 0);
        UpdateBlocks();  // counter 1: speed 2 along the rail
        const double angle = std::atan2(c.dy, c.dx);
        EXPECT_EQ(hook.railSpeed, 2);
        EXPECT_DOUBLE_EQ(hook.vx, 2 * std::cos(angle));
        EXPECT_DOUBLE_EQ(hook.vy, 2 * std::sin(angle));
    }
}

// The start speed is read on the second update, after counter 0 has set nothing. Over the next 200
// updates the speed climbs to its top, overshooting by less than 0.2. 'y' and '/' already start at
// their top speed.
TEST_F(StageRiders, RollingHookSpeeds) {
    struct Case {
        char c;
        double start, top;
    } cases[] = {{'x', 2, 10}, {'a', 2, 15}, {'y', 10, 10}, {'/', 15, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        LoadMap(std::string(1, c.c) + "\n ");
        Block& hook = *BlockAt(0, 0);
        hook.active = 1;
        CameraY = 1e6;  // never far enough below to go home
        Update(2);
        EXPECT_EQ(hook.railSpeed, c.start);
        Update(200);
        EXPECT_GE(hook.railSpeed, c.top - 1e-9);
        EXPECT_LT(hook.railSpeed, c.top + 0.2);
    }
}

// With nothing above the hook, it falls until it is sent home or 1000 frames pass.
TEST_F(StageRiders, RollingHookOffTheRailsFallsAndIsSentHome) {
    LoadMap("   \n x \n   ");
    Block& hook = *BlockAt(1, 1);
    hook.active = 1;
    CameraY = 0;
    int frames = 0;
    double lowest = 0;
    while (hook.active && frames < 1000) {
        UpdateBlocks();
        lowest = std::max(lowest, hook.y);
        ++frames;
    }
    ASSERT_EQ(hook.active, 0);
    // The deepest point must lie between 800 and 880, so the hook went home soon after dropping
    // 800 pixels below the camera at y 0. It lands on its home cell (80, 80).
    EXPECT_GT(lowest, 800);
    EXPECT_LT(lowest, 880);  // home on the first frame past 800
    ExpectHome(hook, 80, 80);
    EXPECT_EQ(hook.counter, 1);  // sent home, then counted by the update
}

// 'B' launches straight up with the spring sound. 'A' drifts 0.2 left while sinking and launches
// diagonally with no sound.
TEST_F(StageRiders, SpringsSinkLaunchAtFrame30AndComeHomeAt600) {
    struct Case {
        char c;
        double sinkVx, launchVx, launchVy;
        int sound;
    } cases[] = {{'B', 0, 0, -20, 1}, {'A', -0.2, 10, -10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        LoadMap(std::string(1, c.c) + "\n ");
        Block& b = *BlockAt(0, 0);
        b.active = 1;
        Update(30);  // counters 0..29
        // Counter 0 does not move the spring, so 30 updates sink it 29 * 0.2 = 5.8.
        EXPECT_NEAR(b.y, 29 * 0.2, 1e-9);
        EXPECT_NEAR(b.x, 29 * c.sinkVx, 1e-9);
        ClearSoundRequests();
        UpdateBlocks();  // counter 30
        EXPECT_EQ(SoundRequest[Se::Spring], c.sound);
        EXPECT_EQ(b.vx, c.launchVx);
        // Gravity of 0.2 is added in the same update as the launch, so 'B' reports -19.8.
        EXPECT_NEAR(b.vy, c.launchVy + 0.2, 1e-12);
        Update(569);  // to counter 599
        EXPECT_EQ(b.active, 1);
        // At counter 599 the vertical speed is the launch speed plus 570 steps of 0.2. For 'B'
        // that is -20 + 114 = 94. One more update sends the spring home.
        EXPECT_NEAR(b.vy, c.launchVy + 570 * 0.2, 1e-9);
        UpdateBlocks();  // counter 600
        ExpectHome(b, 0, 0);
    }
}

// The crumbling floor first sinks at a steady 0.2 for 30 frames with no sideways motion.
TEST_F(StageRiders, CrumblingFloorFallsAwayForGoodDriftingLeft) {
    LoadMap("-\n ");
    Block& b = *BlockAt(0, 0);
    b.active = 1;
    Update(30);
    EXPECT_EQ(b.vx, 0);
    EXPECT_EQ(b.vy, 0.2);
    Update(60);  // shaking until frame 89
    // During frames 30 to 89 vx follows a shake. Its value at frame 89 is 2 * sin(8 * pi / 5),
    // about -1.902, and that value is kept for good.
    EXPECT_NEAR(b.vx, 2 * std::sin(4 * 2 * 3.14159263 / 5), 1e-12);
    EXPECT_NEAR(b.vx, -1.902, 1e-3);
    EXPECT_EQ(b.vy, 0.2);
    Update(510);  // frames 90..599 fall faster
    // From frame 90 the fall speed gains 0.2 per frame, reaching 102.2 by frame 599. After that
    // both speeds freeze and the block stays active rather than going home.
    EXPECT_NEAR(b.vy, 0.2 + 510 * 0.2, 1e-9);
    const double vy = b.vy;
    Update(100);
    EXPECT_EQ(b.vy, vy);
    EXPECT_NEAR(b.vx, -1.902, 1e-3);
    EXPECT_EQ(b.active, 1);
}

// The hazard '5' at column 1 drops from its home cell. Each time y jumps back up, the previous y
// must have passed 1000, and the block restarts at (80, 0) with its post box at 85 to 155.
TEST_F(StageRiders, FallingHazardDropsAgainAndAgain) {
    LoadMap(" 5\n  ");
    Block& b = *BlockAt(1, 0);
    int restarts = 0;
    double previousY = b.y;
    for (int frame = 0; frame < 400; ++frame) {
        UpdateBlocks();
        if (b.y < previousY) {
            ++restarts;
            EXPECT_GE(previousY, 1000);
            EXPECT_EQ(b.x, 80);
            EXPECT_EQ(b.y, 0);
            EXPECT_EQ(b.boxLeft, 85);
            EXPECT_EQ(b.boxTop, 0);
            EXPECT_EQ(b.boxRight, 155);
            EXPECT_EQ(b.boxBottom, 80);
            EXPECT_EQ(b.active, 1);
        }
        previousY = b.y;
    }
    EXPECT_GE(restarts, 3);
}

// A cart at (1, 1) with the heroine standing on it.
void BoardCart(StageTest& t, const std::string& row1, const std::string& row2) {
    t.LoadMap("     \n" + row1 + "\n" + row2 + "\n     ");
    Block& cart = *BlockAt(1, 1);
    cart.active = 1;
    ThePlayer.bodyLeft = 100;
    ThePlayer.bodyRight = 140;
    ThePlayer.bodyTop = 100;
    ThePlayer.bodyBottom = 170;
    ThePlayer.movementMode = MovementMode::Carrier;
    ThePlayer.actionState = ActionState::Free;
    CameraLock = 1;
}

// A riding cart moves right at 2 and falls at 0.2 unless something below holds it. A plain block
// in its home column (1, 2) or home row (2, 1) is ignored. Only '#' at (2, 2) stops the cart
// outright and drops the rider. A picture with a box or a damaging block below stops the fall but
// not the drive; a picture without a box changes nothing.
TEST_F(StageRiders, CartStopsOnBlocksOutsideItsHomeRowAndColumnOnly) {
    struct Case {
        const char* name;
        std::string row1, row2;
        double vx, vy;
        int ridden;  // camera lock and movement mode after the frame
    } cases[] = {
        {"nothing below", " 8   ", "     ", 2, 0.2, 1},
        {"block in the home column", " 8   ", " #   ", 2, 0.2, 1},
        {"block in the home row", " 8#  ", "     ", 2, 0.2, 1},
        {"picture with a box below", " 8   ", "  (  ", 2, 0, 1},
        {"damaging block below", " 8   ", "  1  ", 2, 0, 1},
        {"plain block below", " 8   ", "  #  ", 0, 0, 0},
        {"plain picture without a box", " 8   ", "  7  ", 2, 0.2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardCart(*this, c.row1, c.row2);
        UpdateBlocks();
        const Block& cart = *BlockAt(1, 1);
        EXPECT_EQ(cart.vx, c.vx);
        EXPECT_EQ(cart.vy, c.vy);
        EXPECT_EQ(CameraLock, c.ridden);
        EXPECT_EQ(ThePlayer.movementMode, c.ridden);
    }
}

// With the body moved to 150 to 190 and heading right at 3, touching a block turns her velocity
// into a push back of -2.
TEST_F(StageRiders, CartRiderTouchingABlockIsPushedBack) {
    BoardCart(*this, " 8   ", "  (  ");
    ThePlayer.bodyLeft = 150;
    ThePlayer.bodyRight = 190;
    ThePlayer.vx = 3;
    UpdateBlocks();
    EXPECT_EQ(ThePlayer.vx, -2);
}

// The heroine is off the cart, so it is not ridden. Falling 0.2 faster each frame would reach 12
// by frame 60, but the speed is held at 10.
TEST_F(StageRiders, CartFallsNoFasterThan10AndGoesHomeWhenTheHeroineDies) {
    BoardCart(*this, " 8   ", "     ");
    ThePlayer.bodyLeft = 5000;  // not on it
    ThePlayer.bodyRight = 5040;
    Update(60);
    Block& cart = *BlockAt(1, 1);
    EXPECT_EQ(cart.vy, 10);
    EXPECT_EQ(ThePlayer.movementMode, MovementMode::Normal);
    ThePlayer.actionState = ActionState::Dying;
    // A dying heroine sends the cart home. It returns to its raised position (80, 100) and
    // rebuilds its box, 80 to 240 by 140 to 180. Its lines are rebuilt too: a top at y 160, and
    // side lines running 20 pixels down at angle atan2(20, 0).
    UpdateBlocks();
    EXPECT_EQ(cart.x, 80);
    EXPECT_EQ(cart.y, 100);
    EXPECT_EQ(cart.boxLeft, 80);
    EXPECT_EQ(cart.boxTop, 140);
    EXPECT_EQ(cart.boxRight, 240);
    EXPECT_EQ(cart.boxBottom, 180);
    EXPECT_EQ(cart.lines[0].startY, 160);
    EXPECT_EQ(cart.lines[0].endX, 240);
    EXPECT_EQ(cart.lines[2].startX, 240);
    EXPECT_EQ(cart.lines[2].endY, 180);
    EXPECT_DOUBLE_EQ(cart.lines[1].angle, std::atan2(20, 0));
    EXPECT_EQ(cart.active, 0);
    EXPECT_EQ(cart.exists, 1);
}

// Buttons 1 and 2 are assigned to left and right, so PadHoldCounters[1] and [2] act as the held
// left and right directions. Every hold counter starts at zero. The StageFall mode is the state in
// which these tests treat her as hanging from the balloon.
class StageBalloon : public StageTest {
protected:
    StageBalloon() {
        LoadMap("   \n D \n   ");
        BlockAt(1, 1)->active = 1;
        TheConfig.pad[PadLeft] = 1;
        TheConfig.pad[PadRight] = 2;
        std::memset(PadHoldCounters, 0, sizeof PadHoldCounters);
        ThePlayer.x = 5000;  // far from every line
        ThePlayer.y = 5000;
        ThePlayer.movementMode = MovementMode::StageFall;
        ThePlayer.actionState = ActionState::Free;
    }
    Block& balloon() { return *BlockAt(1, 1); }
};

// In Normal mode the balloon zeroes any velocity and stays on its home column at x 80.
TEST_F(StageBalloon, StandsStillUnlessTheHeroineHangsFromIt) {
    ThePlayer.movementMode = MovementMode::Normal;
    balloon().vx = 3;
    UpdateBlocks();
    EXPECT_EQ(balloon().vx, 0);
    EXPECT_EQ(balloon().vy, 0);
    EXPECT_EQ(balloon().x, 80);
}

// While she hangs on, the balloon sinks at 2 per frame, requests its sound and records its own
// cell (1, 1) as her carrier. Once she is on the ground it stops sinking.
TEST_F(StageBalloon, SinksWithTheHeroineAndCarriesHer) {
    ClearSoundRequests();
    UpdateBlocks();
    EXPECT_EQ(SoundRequest[Se::Balloon], 1);
    EXPECT_EQ(balloon().vy, 2);
    EXPECT_EQ(ThePlayer.carrierColumn, 1);
    EXPECT_EQ(ThePlayer.carrierRow, 1);
    ThePlayer.onGround = 1;
    UpdateBlocks();
    EXPECT_EQ(balloon().vy, 0);
}

// Holding one direction from rest sets a drift of 0.1 that way and turns her to face it. Releasing
// shrinks the drift by 0.1 towards zero without turning her. A drift of 5 is not raised further,
// and while she attacks neither steering nor decay applies.
TEST_F(StageBalloon, PadSteersTheDrift) {
    struct Case {
        const char* name;
        bool right, left, attacking;
        double before, after;
        int facingRight;  // -1 unchanged
    } cases[] = {
        {"right from rest", true, false, false, 0, 0.1, 1},
        {"left from rest", false, true, false, 0, -0.1, 0},
        {"released while drifting right", false, false, false, 1, 0.9, -1},
        {"released while drifting left", false, false, false, -1, -0.9, -1},
        {"both held while drifting right", true, true, false, 1, 0.6, 1},
        {"both held while drifting left", true, true, false, -1, -0.4, 1},  // right steers first
        {"right held at full speed", true, false, false, 5, 5, 1},
        {"attacking: no steering, no decay", true, false, true, 1, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BalloonDriftSpeed = c.before;
        PadHoldCounters[2] = c.right ? 5 : 0;
        PadHoldCounters[1] = c.left ? 5 : 0;
        ThePlayerAction.active = c.attacking ? 1 : 0;
        ThePlayer.facingRight = 7;
        UpdateBlocks();
        EXPECT_NEAR(BalloonDriftSpeed, c.after, 1e-12);
        EXPECT_EQ(balloon().vx, BalloonDriftSpeed);
        // The sentinel 7 detects whether the update wrote her facing at all.
        EXPECT_EQ(ThePlayer.facingRight, c.facingRight < 0 ? 7 : c.facingRight);
    }
}

// The 'H' cells sit at column 2, rows 1 and 2, and the balloon sits at (1, 3). At x 175 the wall's
// left line (x 160) is on her left; at 145 it is on her right. Drift towards the wall is zeroed,
// and drift away gains the usual 0.1.
TEST_F(StageBalloon, WallStopsTheDriftTowardsIt) {
    // The left line of the 'H' at x = 160 touches her body circle.
    struct Case {
        const char* name;
        double x;
        bool right, left;
        double before, after;
    } cases[] = {
        {"wall on her left, drifting left", 175, false, true, -1, 0},
        {"wall on her left, drifting right", 175, true, false, 1, 1.1},
        {"wall on her right, drifting right", 145, true, false, 1, 0},
        {"wall on her right, drifting left", 145, false, true, -1, -1.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadMap("     \n  H  \n  H  \n D   ");
        BlockAt(1, 3)->active = 1;
        ThePlayer.x = c.x;
        ThePlayer.y = 125;
        // Refreshes her body circle from the new position before the balloon tests it against the
        // wall.
        UpdateHitShapes();
        BalloonDriftSpeed = c.before;
        PadHoldCounters[2] = c.right ? 5 : 0;
        PadHoldCounters[1] = c.left ? 5 : 0;
        UpdateBlocks();
        EXPECT_NEAR(BalloonDriftSpeed, c.after, 1e-12);
        EXPECT_EQ(BlockAt(1, 3)->vx, BalloonDriftSpeed);
    }
}

// After ten frames of sinking, her death puts the balloon back at (80, 80). Its hook box is 104 to
// 136, its cell plus 24 and plus 56.
TEST_F(StageBalloon, GoesHomeWhenTheHeroineDies) {
    Update(10);
    ThePlayer.actionState = ActionState::Dying;
    UpdateBlocks();
    EXPECT_EQ(balloon().x, 80);
    EXPECT_EQ(balloon().y, 80);
    EXPECT_EQ(balloon().boxLeft, 104);
    EXPECT_EQ(balloon().boxBottom, 136);
}

}  // namespace
