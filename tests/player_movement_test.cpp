// Walking, jumping, gravity, landing, slopes, walls, the camera follow and the
// death checks, driven frame by frame on small fields.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bosses/boss.h"
#include "game/play_state.h"
#include "player/player.h"
#include "player_fixture.h"
#include "shell/scene.h"

namespace {

// A field with a floor along row 5 (y = 400) and the heroine standing on it
// at x, having dropped onto it from just above.
struct FloorField : PlayerField {
    // She starts at y 350 above the floor line at y 400, and the field runs up to 30 frames until
    // she lands. Standing puts her at y 360, 40 px above the line.
    explicit FloorField(double x) : PlayerField(20, 8, x, 350) {
        for (int c = 0; c < 20; ++c) PlaceFloor(c, 5);
        game().RunUntil([] { return ThePlayer.onGround == 1; }, 30);
    }
};

TEST(PlayerMovement, StandsOnAFloorLine) {
    FloorField f(200);
    EXPECT_EQ(ThePlayer.onGround, 1);
    EXPECT_EQ(ThePlayer.y, 360);
    // Ten idle frames check that standing is stable: no drift and no gravity build-up.
    f.Frames(10);
    EXPECT_EQ(ThePlayer.y, 360);
    EXPECT_EQ(ThePlayer.vy, 0);
}

TEST(PlayerMovement, WalksAtOnceAndStopsSevenFramesAfterRelease) {
    FloorField f(200);
    // The first frame with "right" already gives the full speed 3.5 and moves x by it in the same
    // frame.
    f.Frame("right");
    EXPECT_EQ(ThePlayer.vx, 3.5);
    EXPECT_EQ(ThePlayer.x, 203.5);
    std::vector<double> speeds;
    for (int i = 0; i < 8; ++i) {
        f.Frame();
        speeds.push_back(ThePlayer.vx);
    }
    // After release the speed drops 0.5 per frame, reaching 0 on the seventh frame, and the eighth
    // confirms it stays there.
    EXPECT_EQ(speeds, (std::vector<double>{3.0, 2.5, 2.0, 1.5, 1.0, 0.5, 0.0, 0.0}));
}

TEST(PlayerMovement, WalkKeys) {
    struct Case {
        const char* before;
        const char* keys;
        double vx;
        int facingRight;
    } cases[] = {
        {"", "left+right", 3.5, 1},  // right wins
        {"right", "left", -3.5, 0},  // turning is instant
        {"left", "right", 3.5, 1},
        {"", "left", -3.5, 0},
    };
    for (const Case& c : cases) {
        // A fresh field per case keeps speed and facing from leaking between cases. The "before"
        // keys are held for three frames.
        FloorField f(400);
        if (*c.before) f.Frames(3, c.before);
        f.Frame(c.keys);
        EXPECT_EQ(ThePlayer.vx, c.vx) << c.before << " then " << c.keys;
        EXPECT_EQ(ThePlayer.facingRight, c.facingRight) << c.keys;
    }
}

TEST(PlayerMovement, JumpPeaksAfterTwentyFramesHeld) {
    FloorField f(200);
    const double ground = ThePlayer.y;
    f.Frame("jump");
    EXPECT_EQ(ThePlayer.vy, -10);
    EXPECT_EQ(ThePlayer.jumpCount, 1);
    int rising = 1;
    double top = ThePlayer.y;
    // Counts frames with vy < 0. Starting at -10 and losing 0.5 each held frame, vy reaches 0 on
    // the 21st frame, so 20 frames rise.
    while (rising < 100) {
        f.Frame("jump");
        if (ThePlayer.vy >= 0) break;
        ++rising;
        top = ThePlayer.y;
    }
    EXPECT_EQ(rising, 20);
    EXPECT_EQ(ThePlayer.vy, 0);
    EXPECT_EQ(ground - top, 105);  // 10 + 9.5 + ... + 0.5
}

TEST(PlayerMovement, ReleasingJumpCutsTheRise) {
    FloorField f(200);
    f.Frame("jump");
    f.Frame("jump");
    const double y = ThePlayer.y;
    // Releasing jump while rising zeroes vy at once and she does not move that frame. Gravity adds
    // 0.5 again on the next frame.
    f.Frame();
    EXPECT_EQ(ThePlayer.vy, 0);
    EXPECT_EQ(ThePlayer.y, y);
    f.Frame();
    EXPECT_EQ(ThePlayer.vy, 0.5);
}

TEST(PlayerMovement, FallSpeedStopsAtTwelve) {
    // With 40 rows (3200 px) there is no floor within 60 frames, so the fall speed can reach its
    // cap of 12.
    PlayerField f(10, 40, 200, 200);
    double fastest = 0;
    for (int i = 0; i < 60; ++i) {
        f.Frame();
        fastest = std::max(fastest, ThePlayer.vy);
    }
    EXPECT_EQ(fastest, 12);
    EXPECT_EQ(ThePlayer.vy, 12);
}

TEST(PlayerMovement, LandsFortyAboveTheLine) {
    PlayerField f(10, 8, 200, 250);
    for (int c = 0; c < 10; ++c) PlaceFloor(c, 5);
    // jumpCount is set to 1 to show that landing resets it to 0. She starts at 250 and settles at
    // 360.
    ThePlayer.jumpCount = 1;
    f.game().RunUntil([] { return ThePlayer.onGround == 1; }, 60);
    EXPECT_EQ(ThePlayer.y, 360);
    EXPECT_EQ(ThePlayer.vy, 0);
    EXPECT_EQ(ThePlayer.jumpCount, 0);
}

TEST(PlayerMovement, WalksDownAThirtyDegreeSlope) {
    PlayerField f(30, 20, 300, 0);
    Block& b = PlaceBlock(0, 5, 0);
    // The line runs 1600 px at 30°. At x 300 it lies at 400 + 300·tan 30°, and she is placed 40 px
    // above it, standing.
    const double drop = 1600 * std::tan(kPi / 6);
    SetLine(b, 0, 0, 0, 1600, drop);
    const double angle = b.lines[0].angle;
    ThePlayer.y = 400 + 300 * std::tan(angle) - 40;
    ThePlayer.onGround = 1;
    UpdateHitShapes();
    // Three warm-up frames bring her to walking speed before the per-frame checks.
    f.Frames(3, "right");
    for (int i = 0; i < 10; ++i) {
        const double x = ThePlayer.x;
        const double y = ThePlayer.y;
        f.Frame("right");
        EXPECT_NEAR(ThePlayer.vx, 3.5 * std::cos(angle), 1e-9);
        EXPECT_NEAR(ThePlayer.vy, 3.5 * std::sin(angle), 1e-9);
        // The step follows the slope: 3.5·cos 30° ≈ 3.031 across and 3.5·sin 30° = 1.75 down.
        EXPECT_NEAR(ThePlayer.x - x, 3.03, 0.005);
        EXPECT_NEAR(ThePlayer.y - y, 1.75, 1e-6);
    }
    EXPECT_EQ(ThePlayer.onGround, 1);
}

TEST(PlayerMovement, WallStopsOnlyTheStepIntoIt) {
    struct Case {
        double x;
        const char* keys;
        double movedBy;
    } cases[] = {
        {375, "right", 0},  // wall on her right
        {375, "left", -3.5},
        {425, "left", 0},  // wall on her left
        {425, "right", 3.5},
    };
    // The wall is 25 px from her in every case. Only the step toward it is cancelled, and the step
    // away moves the full 3.5.
    for (const Case& c : cases) {
        FloorField f(c.x);
        Block& wall = PlaceBlock(5, 4, 0);
        SetLine(wall, 0, 0, 0, 0, 80);  // x = 400, from y 320 down to 400
        f.Frame(c.keys);
        EXPECT_EQ(ThePlayer.x - c.x, c.movedBy) << c.x << " " << c.keys;
    }
}

TEST(PlayerMovement, CameraFollowsInsideItsBands) {
    PlayerField f(25, 25, 0, 0);  // 2000 x 2000
    struct Case {
        double x, y;
        double cameraX, cameraY;  // -1: kept
    } cases[] = {
        {499, 339, -1, -1},
        {500, 340, 100, -60},
        {1500, 1700, 1100, 1300},
        {1501, 1701, -1, -1},
    };
    for (const Case& c : cases) {
        // -1 marks a camera coordinate that FollowCamera left untouched.
        CameraX = CameraY = -1;
        ThePlayer.x = c.x;
        ThePlayer.y = c.y;
        FollowCamera();
        EXPECT_EQ(CameraX, c.cameraX) << c.x;
        EXPECT_EQ(CameraY, c.cameraY) << c.y;
    }
}

TEST(PlayerMovement, CameraLockKeepsTheView) {
    FloorField f(800);
    // While locked, five frames of walking leave CameraX alone. After unlocking, one frame
    // recentres it on x - 400.
    CameraLock = 1;
    CameraX = 7;
    f.Frames(5, "right");
    EXPECT_EQ(CameraX, 7);
    CameraLock = 0;
    f.Frame("right");
    EXPECT_EQ(CameraX, ThePlayer.x - 400);
}

TEST(PlayerMovement, DeathChecks) {
    PlayerField f(10, 10, 200, 200);
    struct Case {
        int hp;
        double belowKillLine;
        int timeLeft;
        int gameOver, scene;
        // Death comes from hp below 0, more than 200 px below the kill line, time 0, or the boss's
        // game-over flag, which in these cases only counts in the boss fight.
        bool dies;
    } cases[] = {
        {0, 0, 5, 0, Scene::FieldPlay, false},  // hp 0 is still alive
        {-1, 0, 5, 0, Scene::FieldPlay, true},
        {10, 200, 5, 0, Scene::FieldPlay, false},  // exactly 200 below: alive
        {10, 201, 5, 0, Scene::FieldPlay, true},
        {10, 0, 0, 0, Scene::FieldPlay, true},
        {10, 0, 5, 1, Scene::FieldPlay, false},
        {10, 0, 5, 1, Scene::BossFight, true},
    };
    for (const Case& c : cases) {
        ThePlayer.actionState = ActionState::Free;
        ThePlayer.stateFrames = 9;
        ThePlayer.hp = c.hp;
        ThePlayer.y = KillLine + c.belowKillLine;
        TimeLeft = c.timeLeft;
        TheBoss.gameOverFlag = static_cast<uint8_t>(c.gameOver);
        SceneState = c.scene;
        DeathChecks();
        EXPECT_EQ(ThePlayer.actionState == ActionState::Dying, c.dies)
            << c.hp << " " << c.belowKillLine << " " << c.timeLeft << " " << c.gameOver;
        if (c.dies) {
            // Dying restarts the state's frame count at 0.
            EXPECT_EQ(ThePlayer.stateFrames, 0);
        }
    }
    // SceneState is set back to field play, so the fixture does not end the test in the boss-fight
    // scene left by the last case.
    SceneState = Scene::FieldPlay;
}

}  // namespace
