// Block behaviours that follow their counter: shuttles, paths, orbits, the
// pulse, the sinking hook, the boss hooks and the timed hooks.
#include <cmath>

#include "stage_map_fixture.h"

namespace {

using StageMotion = StageTest;

// Loads a one-cell map of `c` (with an empty row under it) and returns it.
Block& LoadOne(StageTest& t, char c) {
    t.LoadMap(std::string(1, c) + "\n ");
    return *BlockAt(0, 0);
}

// Each case gives the position after 150 frames, so a shuttle is furthest out at the half-way
// point. After 300 frames in total it is back on its home cell at (0, 0) and still active. For
// example, 's' sits 450 pixels along x at frame 150.
TEST_F(StageMotion, ShuttlesGoOutAndReturnIn300Frames) {
    struct Case {
        char c;
        double outX, outY;  // position after 150 frames
    } cases[] = {{'s', 450, 0}, {'$', 0, 450}, {'&', -450, 0}, {'9', 0, 450}, {'v', -450, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        Block& b = LoadOne(*this, c.c);
        Update(150);
        EXPECT_EQ(b.x, c.outX);
        EXPECT_EQ(b.y, c.outY);
        Update(150);
        EXPECT_EQ(b.x, 0);
        EXPECT_EQ(b.y, 0);
        EXPECT_EQ(b.active, 1);
    }
}

// Every path block starts with a bob on its home cell: after 30 frames x is still 0 but vy is
// non-zero. By frame 160 it rests at 100 times (ax, ay); for example ':' is at (500, -300). By
// frame 320 it is home again.
TEST_F(StageMotion, PathsGoOneWayAndBackWithABobAtEachEnd) {
    struct Case {
        char c;
        double ax, ay;
    } cases[] = {{':', 5, -3}, {'b', -5, 3},  {'c', 6, 0}, {'d', -6, 0}, {'g', 0, 6},
                 {'h', 0, -6}, {'j', -5, -3}, {'k', 5, 3}, {'4', -5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        Block& b = LoadOne(*this, c.c);
        Update(30);
        EXPECT_EQ(b.x, 0);
        EXPECT_GT(std::fabs(b.vy), 0);  // bobbing
        Update(130);
        EXPECT_NEAR(b.x, 100 * c.ax, 1e-6);
        EXPECT_NEAR(b.y, 100 * c.ay, 1e-6);
        Update(160);
        EXPECT_NEAR(b.x, 0, 1e-6);
        EXPECT_NEAR(b.y, 0, 1e-6);
    }
}

// The velocity checks at 1e-12 only hold if the test uses the same truncated pi as the block's
// motion. M_PI would drift from it.
TEST_F(StageMotion, OrbitsRunOnceAroundIn400Frames) {
    const double pi = 3.14159263;
    struct Case {
        char c;
        double speed, phase;
    } cases[] = {{'e', 5, 0},  {'f', -5, 0},  {'l', 5, pi / 2},     {'m', -5, pi / 2},
                 {'n', 5, pi}, {'o', -5, pi}, {'p', 5, 3 * pi / 2}, {'q', -5, 3 * pi / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        Block& b = LoadOne(*this, c.c);
        // One update sets the orbit's starting velocity to speed times (cos phase, sin phase). For
        // example, 'l' starts with vx = 0 and vy = 5, and 'f' starts with vx = -5.
        UpdateBlocks();
        EXPECT_NEAR(b.vx, c.speed * std::cos(c.phase), 1e-12);
        EXPECT_NEAR(b.vy, c.speed * std::sin(c.phase), 1e-12);
        // After 200 updates the block has covered half the circle. An arc of 5 * 200 = 1000 pixels
        // is pi times the radius, so the radius is about 318.3. The block is therefore about 636.6
        // from its start.
        Update(199);
        // Half way round: across the circle of radius 5 * 200 / pi.
        EXPECT_NEAR(std::hypot(b.x, b.y), 2 * 5 * 200 / pi, 0.1);
        Update(200);
        // Back where it began, up to the rounding of the game's pi.
        EXPECT_NEAR(b.x, 0, 1e-4);
        EXPECT_NEAR(b.y, 0, 1e-4);
    }
}

// The counter is forced to 0 so the pulse's phase is known. At frame 30 the scale is 1.16, blend
// mode 1 at parameter 200. At frame 60 the scale is back to 1.0, and the position never changes.
TEST_F(StageMotion, PulseBreathesWithoutMoving) {
    Block& b = LoadOne(*this, 'S');
    b.counter = 0;
    Update(30);
    EXPECT_NEAR(b.scale, 1.16, 1e-9);
    EXPECT_EQ(b.blend, 1);
    EXPECT_EQ(b.blendParam, 200);
    Update(30);
    EXPECT_NEAR(b.scale, 1.0, 1e-9);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 0);
}

// Behaviour 38 is set by hand on a plain '#' block, and the sideways velocity is ignored. After
// four frames x is still 0 and y is 4 * 5 = 20.
TEST_F(StageMotion, SinkingHookSinksFivePixelsAFrame) {
    Block& b = LoadOne(*this, '#');
    b.behaviour = 38;
    b.active = 1;
    b.vx = 3;
    Update(4);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 20);
}

// Behaviours 51 and 52 differ only in the sign of their outbound velocity.
TEST_F(StageMotion, BossHooksTurnAfter200FramesAndKeepTheVelocityAtTheTurn) {
    struct Case {
        int behaviour;
        double out;
    } cases[] = {{51, 2}, {52, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Block& b = LoadOne(*this, '#');
        b.behaviour = c.behaviour;
        b.active = 1;
        b.scale = 1;
        // With the camera 1000 pixels left of the block, the off-screen-left removal from the next
        // test cannot fire during these 200 frames.
        CameraX = -1000;
        Update(200);  // m = 0 .. 199
        EXPECT_EQ(b.vx, c.out);
        EXPECT_NEAR(b.scale, 1.0, 1e-9);  // up, down, up, down
        b.vx = 7;                         // m = 200 leaves whatever velocity there is
        UpdateBlocks();
        EXPECT_EQ(b.vx, 7);
        // At m = 201 the velocity is set to the opposite of the one at the turn. The hook is drawn
        // with blend 1 at 200 and still exists.
        UpdateBlocks();
        EXPECT_EQ(b.vx, -c.out);
        EXPECT_EQ(b.blend, 1);
        EXPECT_EQ(b.blendParam, 200);
        EXPECT_EQ(b.exists, 1);
    }
}

// The removal check runs before the move in each update. The first update sees the block 79 pixels
// left of the camera and keeps it. The second sees 81 and removes it.
TEST_F(StageMotion, BossHookLeavingTheScreenLeftIsGoneForGood) {
    Block& b = LoadOne(*this, '#');
    b.behaviour = 52;
    b.active = 1;
    b.x = CameraX - 79;
    UpdateBlocks();
    EXPECT_EQ(b.exists, 1);  // -79 then moved to -81
    UpdateBlocks();
    EXPECT_EQ(b.exists, 0);
}

// The numbers the front layer shows after one update.
std::vector<std::string> CountdownsShown() {
    KitEnableDrawLog(false);
    KitEnableDrawLog(true);
    DrawStageFront();
    std::vector<std::string> shown;
    for (const DrawRecord& r : KitDrawLog()) {
        if (r.op == DrawOp::String) shown.push_back(r.text);
    }
    KitEnableDrawLog(false);
    return shown;
}

// '2' starts hookable and '3' starts faint, and each switches to the other state after 300 frames.
// The frame loop records the countdown text shown on each frame, or "" when none is drawn.
TEST_F(StageMotion, TimedHooksSwitchEvery300FramesWithACountdown) {
    struct Case {
        char c;
        int hookableFirst;
    } cases[] = {{'2', 1}, {'3', 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        LoadMap(std::string(" ") + c.c + "\n  ");
        Block& b = *BlockAt(1, 0);
        CameraX = 30;
        CameraY = -10;
        std::vector<std::string> numbers;  // one entry per frame
        for (int frame = 0; frame < 600; ++frame) {
            UpdateBlocks();
            const std::vector<std::string> shown = CountdownsShown();
            // A timed hook draws at most one string per frame, so the first element stands for the
            // whole frame.
            ASSERT_LE(shown.size(), 1u);
            numbers.push_back(shown.empty() ? "" : shown[0]);
            if (frame == 0) {
                EXPECT_EQ(b.hookable, c.hookableFirst);
            }
            if (frame == 300) {
                EXPECT_EQ(b.hookable, 1 - c.hookableFirst);
                // At frame 300 both hooks use blend parameter 70. The blend flag is 1 only for
                // '2', which has just turned faint.
                EXPECT_EQ(b.blend, c.hookableFirst);
                EXPECT_EQ(b.blendParam, 70);
            }
        }
        // For '2' the hookable half is frames 0 to 299 and the faint half is 300 to 599; for '3'
        // it is the reverse. The hookable half counts 6 on its first frame, 5 through its 60th, 4
        // from its 61st, and 1 on its last. The faint half shows nothing.
        const int hookableStart = c.hookableFirst ? 0 : 300;
        const int faintStart = 300 - hookableStart;
        EXPECT_EQ(numbers[hookableStart], "6");
        EXPECT_EQ(numbers[hookableStart + 1], "5");
        EXPECT_EQ(numbers[hookableStart + 60], "5");
        EXPECT_EQ(numbers[hookableStart + 61], "4");
        EXPECT_EQ(numbers[hookableStart + 299], "1");
        EXPECT_EQ(numbers[faintStart], "");
        EXPECT_EQ(numbers[faintStart + 299], "");
    }
}

// The countdown is drawn at the hook's home cell (80, 0) minus the camera, truncated to whole
// pixels, and in white.
TEST_F(StageMotion, CountdownSitsOnTheHomeCell) {
    LoadMap(" 2\n  ");
    CameraX = 30.7;
    CameraY = -10.2;
    UpdateBlocks();
    KitEnableDrawLog(true);
    DrawStageFront();
    bool found = false;
    for (const DrawRecord& r : KitDrawLog()) {
        if (r.op != DrawOp::String) continue;
        found = true;
        EXPECT_EQ(r.x, 49);  // trunc(80 - 30.7)
        EXPECT_EQ(r.y, 10);  // trunc(0 + 10.2)
        EXPECT_EQ(r.colour, KitGetColour(255, 255, 255));
    }
    KitEnableDrawLog(false);
    EXPECT_TRUE(found);
}

// A counter of 300 makes the hook turn faint on this update. The head box is 20 pixels wide around
// headX and spans y 30 to 50. At x 40 it lies inside the hook box (24 to 56 on both axes), so the
// anchor's phase and state drop to 0. At x 400 they are left at 2 and 3.
TEST_F(StageMotion, TimedHookTurningFaintLetsTheAnchorGo) {
    struct Case {
        double headX;
        int phaseAfter;
    } cases[] = {{40, 0}, {400, 2}};  // on the hook's box, far from it
    for (const Case& c : cases) {
        Block& b = LoadOne(*this, '2');
        b.counter = 300;
        TheAnchor.phase = 2;
        TheAnchor.state = 3;
        TheAnchor.headLeft = c.headX - 10;
        TheAnchor.headRight = c.headX + 10;
        TheAnchor.headTop = 30;
        TheAnchor.headBottom = 50;
        UpdateBlocks();
        EXPECT_EQ(TheAnchor.phase, c.phaseAfter);
        EXPECT_EQ(TheAnchor.state, c.phaseAfter == 0 ? 0 : 3);
    }
}

}  // namespace
