// The stage routines: start and boss-map values, the intro pans and the
// per-frame gimmicks of the boss arenas.
#include "bosses_support.h"
#include "effects/particle_rules.h"
#include "stage/block_grid.h"
#include "stages/checkpoint_switch.h"
#include "story/music.h"

namespace {

// ------------------------------------------------------------------ start values

TEST_F(BossWorld, StartRoutinesSetTheFieldValues) {
    // One row per stage index 0..7, read in array order. cameraAbove is how far above the start y
    // the camera must sit. Stage 5 therefore expects CameraY 4567 - 400 = 4167, and every other
    // stage expects 4567 - 480 = 4087.
    struct Case {
        double goalX, goalY;
        int time, tileW, tileH, lock, checkpoint;
        double cameraX, cameraAbove;
    } cases[8] = {
        {3360, -800, 150, 800, 600, 0, -1, 0, 480},   {4960, -800, 170, 1500, 600, 1, 0, 80, 480},
        {5760, -800, 150, 1500, 600, 0, 0, 0, 480},   {9200, -800, 120, 1200, 600, 0, -1, 0, 480},
        {5280, -800, 170, 1200, 600, 0, -1, 0, 480},  {4640, -800, 140, 1200, 600, 0, -1, 0, 400},
        {13500, 1200, 300, 1600, 700, 0, -1, 0, 480}, {13500, 1200, 300, 1600, 700, 0, -1, 0, 480},
    };
    for (int stage = 0; stage < 8; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const Case& c = cases[stage];
        // Every value the routine might touch is set to a sentinel on each pass, so a value left
        // by the previous stage cannot satisfy the checks. The start point 123, 4567 must come
        // back as the heroine's position, and bossTries must go from 1 to 3.
        ThePlayer.startX = 123;
        ThePlayer.startY = 4567;
        ThePlayer.bossTries = 1;
        ThePlayer.movementMode = MovementMode::StageFall;
        MapHeight = 2400;
        KillLine = 777;
        FieldBrightness = 100;
        MusicLoopStart = 99;
        CameraLock = 7;
        // Runs the start member of the stage's record; everything below is what that routine must
        // leave behind.
        RunStageRoutine(&StageRecord::start, stage);
        EXPECT_EQ(ThePlayer.x, 123);
        EXPECT_EQ(ThePlayer.y, 4567);
        EXPECT_EQ(ThePlayer.bossTries, 3);
        EXPECT_EQ(GoalPoint.x, c.goalX);
        EXPECT_EQ(GoalPoint.y, c.goalY);
        EXPECT_EQ(TimeLimit, c.time);
        EXPECT_EQ(TimeLeft, c.time);
        EXPECT_EQ(BackgroundWidth, c.tileW);
        EXPECT_EQ(BackgroundHeight, c.tileH);
        EXPECT_EQ(CameraLock, c.lock);
        EXPECT_EQ(TheSwitch.state, c.checkpoint);
        EXPECT_EQ(CameraX, c.cameraX);
        EXPECT_EQ(CameraY, 4567 - c.cameraAbove);
        EXPECT_EQ(ThePlayer.movementMode, MovementMode::Normal);
        EXPECT_EQ(MusicLoopStart, 0);
        // The boss-only stages keep what their field never set.
        EXPECT_EQ(FieldBrightness, stage == 7 ? 100 : 255);
        // KillLine takes MapHeight (2400) for stages 0..5 and keeps the sentinel 777 for stages 6
        // and 7.
        EXPECT_EQ(KillLine, stage >= 6 ? 777 : 2400);
    }
}

// Each boss-map routine places the heroine, goal and camera from its own row. Whatever the stage,
// it must also reset the anchor phase to 0, the switch state to -1, the music loop start to 0 and
// the brightness to 255.
TEST_F(BossWorld, BossMapRoutinesPlaceTheHeroineAndTheCamera) {
    struct Case {
        double x, y;
        int time;
        double goalX, goalY, cameraX, cameraY;
        int tileW, tileH, lock;
    } cases[8] = {
        {200, 720, 300, 10000, 10000, 0, 240, 800, 600, 0},
        {400, 560, 300, 7200, 2800, -80, 80, 1200, 600, 0},
        {480, 400, 400, 30000, 30000, 180, -50, 1500, 600, 0},
        {200, 640, 120, 30000, 30000, 200, 340, 1200, 600, 0},
        {400, 400, 300, 30000, 30000, 0, 0, 1200, 600, 1},
        {320, 3840, 300, 30000, 30000, 0, 3360, 1200, 600, 0},
        {400, 560, 300, 30000, 30000, 0, 80, 1200, 600, 0},
        {520, 4560, 300, 30000, 30000, 160, 4080, 1200, 600, 0},
    };
    for (int stage = 0; stage < 8; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const Case& c = cases[stage];
        // These sentinels (2, 0, 5 and 0) differ from the values the routine must write, so each
        // reset shows up in the checks.
        TheAnchor.phase = 2;
        TheSwitch.state = 0;
        MapHeight = 960;
        ThePlayer.movementMode = MovementMode::StageFall;
        FieldBrightness = 0;
        MusicLoopStart = 5;
        RunStageRoutine(&StageRecord::bossMap, stage);
        EXPECT_EQ(TheAnchor.phase, 0);
        EXPECT_EQ(ThePlayer.x, c.x);
        EXPECT_EQ(ThePlayer.y, c.y);
        EXPECT_EQ(TimeLimit, c.time);
        EXPECT_EQ(TimeLeft, c.time);
        EXPECT_EQ(GoalPoint.x, c.goalX);
        EXPECT_EQ(GoalPoint.y, c.goalY);
        EXPECT_EQ(CameraX, c.cameraX);
        EXPECT_EQ(CameraY, c.cameraY);
        EXPECT_EQ(BackgroundWidth, c.tileW);
        EXPECT_EQ(BackgroundHeight, c.tileH);
        EXPECT_EQ(CameraLock, c.lock);
        EXPECT_EQ(TheSwitch.state, -1);
        EXPECT_EQ(MusicLoopStart, 0);
        EXPECT_EQ(FieldBrightness, 255);
        // The shaft has no bottom; the cart chase keeps its kill line but
        // the camera sees only the top 1200 pixels.
        EXPECT_EQ(KillLine, stage == 4 ? 5000000 : 960);
        EXPECT_EQ(MapHeight, stage == 2 ? 1200 : 960);
        // Only stages 4 and 7 are required to leave StageFall; the other stages are not checked
        // for the movement mode set above.
        if (stage == 4 || stage == 7) {
            EXPECT_EQ(ThePlayer.movementMode, MovementMode::Normal);
        }
    }
}

// ------------------------------------------------------------------ intro pans

int CountParticles(int kind) {
    // Counts over the whole Particles array; an inactive slot still holding the kind does not
    // count.
    int n = 0;
    for (const Particle& p : Particles) n += (p.active && p.kind == kind) ? 1 : 0;
    return n;
}

TEST_F(BossWorld, IntroPanShowsTheGoalAndHandsTheCameraBackAtFrame300) {
    // goalOffset is how far left of the goal x the camera holds during frames 0..119, and firstY
    // is its y during that hold. driftFromGoalY makes the vertical pan start from the goal's y of
    // -800 instead of 0. handOverAbove is how far above the heroine's y the camera settles at
    // frame 300.
    struct Case {
        int stage;
        double goalOffset, firstY;
        bool driftFromGoalY;
        double handOverAbove;
    } cases[] = {
        {0, 700, -60, false, 400}, {1, 500, -60, false, 400}, {2, 500, -60, false, 400},
        {3, 600, 0, true, 480},    {4, 500, -60, false, 400}, {5, 500, -60, false, 480},
        {6, 500, -60, false, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        ResetBossWorld();
        ThePlayer.startX = 320;
        ThePlayer.startY = 2000;
        GoalPoint = GoalPointRecord{3000, -800};
        double cx = 0, cy = 0;
        // Frames 0..300 run with her position overwritten to 999 before each call. Before frame
        // 300 the routine must put her back on the start point; at frame 300 it must leave her
        // where she is and release the camera.
        for (int f = 0; f <= 300; ++f) {
            SceneFrame = f;
            ThePlayer.x = 999;  // whatever she tries, she stays put
            ThePlayer.y = 999;
            RunStageRoutine(&StageRecord::frameA, c.stage);
            if (f < 300) {
                EXPECT_EQ(ThePlayer.x, 320);
                EXPECT_EQ(ThePlayer.y, 2000);
            }
            if (f < 120) {
                EXPECT_EQ(CameraLock, 1);
                cx = 3000 - c.goalOffset;
                cy = c.firstY;
            } else if (f < 300) {
                // The pan moves in steps of a 200th of the distance from frame 120, tracked here
                // through frame 299. The x step is (320 - 3000) / 200 = -13.4. The y step is (2000
                // + 800) / 200 = 14 for stage 3 and 2000 / 200 = 10 for the other stages.
                cx += (320.0 - 3000) / 200;
                cy += (2000 - (c.driftFromGoalY ? -800.0 : 0.0)) / 200;
            }
            if (f < 300) {
                ASSERT_DOUBLE_EQ(CameraX, cx) << "frame " << f;
                ASSERT_DOUBLE_EQ(CameraY, cy) << "frame " << f;
            }
        }
        EXPECT_EQ(ThePlayer.x, 999);  // free at frame 300
        EXPECT_EQ(CameraLock, 0);
        EXPECT_EQ(CameraX, 0);
        // For stage 0, for example, this is 999 - 400 = 599.
        EXPECT_EQ(CameraY, 999 - c.handOverAbove);
    }
}

// Frames 0..309 of stage 0's intro; all 22 orbs started on the multiples of 30 must still be
// active at frame 309.
TEST_F(BossWorld, IntroPanStartsOrbsEveryThirtyFramesAndTheBannerAt310) {
    ThePlayer.startX = 320;
    ThePlayer.startY = 2000;
    for (int f = 0; f <= 309; ++f) {
        SceneFrame = f;
        RunStageRoutine(&StageRecord::frameA, 0);
    }
    EXPECT_EQ(CountParticles(ParticleKind::RisingOrb), 2 * 11);  // f = 0, 30, ..., 300
    EXPECT_EQ(CountParticles(ParticleKind::BannerWord1), 0);
    SceneFrame = 310;
    RunStageRoutine(&StageRecord::frameA, 0);
    EXPECT_EQ(CountParticles(ParticleKind::BannerWord1), 1);
}

TEST(StageScriptFlow, TheHeroineCannotLeaveTheRestartPointDuringTheIntro) {
    // The arena map comes with a stage csv that holds only its header and terminator lines.
    // RunUntil stops once the scene reaches FieldPlay, with the second argument bounding the run.
    std::string map = Arena(48, 30, 27);
    HeadlessGame game(
        0, false,
        {{"dat/blockmat/stage0-0.map", map},
         {"dat/csv/honban/stage0-0.csv", "/slot,unused,kind,set,x,y,hp,height,width,armoured\n/\n"},
         {"dat/config/config.cfg", kTestConfig}});
    game.RunUntil([] { return SceneState == Scene::FieldPlay; }, 5);
    ASSERT_EQ(SceneState, Scene::FieldPlay);
    // For 299 field frames, alternating move, jump and anchor inputs must not shift her from the
    // restart point at (160, 2080); 40 further frames of "right" must then move her right.
    for (int i = 0; i < 299; ++i) {
        game.Frame(i % 2 ? "right+jump" : "left+anchor");
        ASSERT_EQ(ThePlayer.x, 160) << "field frame " << SceneFrame;
        ASSERT_EQ(ThePlayer.y, 2080) << "field frame " << SceneFrame;
    }
    for (int i = 0; i < 40; ++i) game.Frame("right");
    EXPECT_GT(ThePlayer.x, 160);
}

// ------------------------------------------------------------------ forced scrolls

TEST_F(BossWorld, StageTwoScrollsOnlyWhileRidingAndKillsWhoFallsBehind) {
    // Frames 305..319 with CameraLock at 0 must leave CameraX alone. Once CameraLock is 1, a frame
    // adds 2 to CameraX and sets CameraY to 450 above her: 700 - 450 = 250.
    MapHeight = 1200;
    KillLine = 2000;
    ThePlayer.x = 600;
    ThePlayer.y = 700;
    CameraX = 100;
    CameraY = 50;
    for (int f = 305; f < 320; ++f) {
        SceneFrame = f;
        RunStageRoutine(&StageRecord::frameA, 2);
    }
    EXPECT_EQ(CameraX, 100);  // nothing scrolls before she boards
    CameraX = 100;
    CameraLock = 1;
    SceneFrame = 320;
    RunStageRoutine(&StageRecord::frameA, 2);
    EXPECT_EQ(CameraX, 102);
    EXPECT_EQ(CameraY, 700 - 450);

    // Behind the left edge: only a free heroine dies.
    struct Case {
        // x is placed relative to the CameraX of 102 left by the locked frame. Exactly 100 behind
        // she survives; 101 behind a free heroine becomes Dying with stateFrames reset from 50 to
        // 0; a heroine in HitReaction is left alone even 300 behind.
        double x;
        int32_t state;
        int32_t expected;
    } cases[] = {
        {CameraX - 100, ActionState::Free, ActionState::Free},  // exactly 100 behind
        {CameraX - 101, ActionState::Free, ActionState::Dying},
        {CameraX - 300, ActionState::HitReaction, ActionState::HitReaction},
    };
    for (const Case& c : cases) {
        // Unlocking each time keeps the left edge still between cases, which the CameraX check
        // confirms.
        CameraLock = 0;
        const double cameraX = CameraX;
        ThePlayer.x = c.x;
        ThePlayer.actionState = c.state;
        ThePlayer.stateFrames = 50;
        RunStageRoutine(&StageRecord::frameA, 2);
        EXPECT_EQ(CameraX, cameraX);
        EXPECT_EQ(ThePlayer.actionState, c.expected) << "x - cx = " << c.x - cameraX;
        if (c.expected == ActionState::Dying) {
            EXPECT_EQ(ThePlayer.stateFrames, 0);
        }
    }
}

TEST_F(BossWorld, BossArenaCamerasOfStagesOneAndTwo) {
    MapHeight = 1200;
    ThePlayer.y = 700;
    // With MapHeight 1200 and the heroine at y 700, stage 1's arena camera goes to (250, 200); the
    // second call checks that y 950, past 1200 - 300 = 900, leaves CameraY alone.
    SceneFrame = 5;
    RunStageRoutine(&StageRecord::frameB, 1);
    EXPECT_EQ(CameraX, 250);
    EXPECT_EQ(CameraY, 200);
    ThePlayer.y = 950;  // below map height - 300: the camera stays
    RunStageRoutine(&StageRecord::frameB, 1);
    EXPECT_EQ(CameraY, 200);

    // Stage 2 waits for the cart; then the fall-behind test applies at once.
    CameraX = 180;
    CameraY = -50;
    ThePlayer.x = 480;
    ThePlayer.y = 400;
    // Unlocked, stage 2's frameB leaves the camera where it is.
    RunStageRoutine(&StageRecord::frameB, 2);
    EXPECT_EQ(CameraX, 180);
    EXPECT_EQ(CameraY, -50);
    CameraLock = 1;
    // Locked, it adds 2 to CameraX and puts CameraY 500 above her: 400 - 500 = -100.
    RunStageRoutine(&StageRecord::frameB, 2);
    EXPECT_EQ(CameraX, 182);
    EXPECT_EQ(CameraY, -100);
    // x 81 is 101 behind the new CameraX of 182, one pixel past the 100 allowed, so she dies in
    // this same frame.
    ThePlayer.x = 81;
    RunStageRoutine(&StageRecord::frameB, 2);
    EXPECT_EQ(ThePlayer.actionState, ActionState::Dying);
}

TEST_F(BossWorld, RailChaseThrowsTheAnchorUpAtFrameTen) {
    ThePlayer.x = 200;
    ThePlayer.y = 640;
    // Frame 1 locks the camera 300 left of and 350 above the heroine (200 gives -100, 640 gives
    // 290). From frame 2, CameraX keeps following x - 300 as she moves 10 per frame.
    SceneFrame = 1;
    RunStageRoutine(&StageRecord::frameB, 3);
    EXPECT_EQ(CameraLock, 1);
    EXPECT_EQ(CameraX, -100);
    EXPECT_EQ(CameraY, 290);
    TheAnchor.phase = 2;
    for (int f = 2; f <= 10; ++f) {
        SceneFrame = f;
        ThePlayer.x += 10;
        RunStageRoutine(&StageRecord::frameB, 3);
        EXPECT_EQ(CameraX, ThePlayer.x - 300);
        EXPECT_EQ(ThePlayerAction.active, f == 10 ? 1 : 0);
    }
    // Frame 10 has started an action of kind 4 with damage 20 and duration 40, and it has put the
    // anchor phase, preset to 2, back to 0.
    EXPECT_EQ(TheAnchor.phase, 0);
    EXPECT_EQ(ThePlayerAction.kind, 4);
    EXPECT_EQ(ThePlayerAction.frame, 0);
    EXPECT_EQ(ThePlayerAction.damage, 20);
    EXPECT_EQ(ThePlayerAction.duration, 40);
    EXPECT_EQ(ThePlayerAction.hitRight, 0);

    // From frame 11 the lock holds while x is below 26880 and is released at 26880. After release
    // the camera no longer follows her, so moving to 27000 leaves CameraX unchanged.
    SceneFrame = 11;
    ThePlayer.x = 26879;
    RunStageRoutine(&StageRecord::frameB, 3);
    EXPECT_EQ(CameraLock, 1);
    ThePlayer.x = 26880;
    RunStageRoutine(&StageRecord::frameB, 3);
    EXPECT_EQ(CameraLock, 0);
    const double cameraX = CameraX;
    ThePlayer.x = 27000;
    RunStageRoutine(&StageRecord::frameB, 3);
    EXPECT_EQ(CameraX, cameraX);
}

TEST_F(BossWorld, BomberArenaPansFromTheBossToTheHeroine) {
    // Frames 1..119 hold the camera 500 left of and 200 above the boss, at (7020, 120). Frames
    // 120..299 then pan by (320 - 7520) / 200 = -36 in x and (3840 - 320) / 200 = 17.6 in y per
    // frame. At frame 300 the camera is released at (0, 3540), which is 300 above her y of 3840.
    TheBoss.x = 7520;
    TheBoss.y = 320;
    ThePlayer.x = 320;
    ThePlayer.y = 3840;
    double cx = 0, cy = 0;
    for (int f = 1; f <= 300; ++f) {
        SceneFrame = f;
        RunStageRoutine(&StageRecord::frameB, 5);
        if (f < 120) {
            cx = 7020;
            cy = 120;
        } else if (f < 300) {
            cx += (320.0 - 7520) / 200;
            cy += (3840.0 - 320) / 200;
        }
        if (f < 300) {
            ASSERT_DOUBLE_EQ(CameraX, cx) << "frame " << f;
        }
    }
    EXPECT_EQ(CameraLock, 0);
    EXPECT_EQ(CameraX, 0);
    EXPECT_EQ(CameraY, 3540);
    EXPECT_EQ(CountParticles(ParticleKind::RisingOrb), 2 * 10);  // 30, 60, ..., 300
}

TEST_F(BossWorld, RisingScreenClimbsFromFrame60To2549ThenFollows) {
    // Frames 60..2549 raise CameraY by 1.5 a frame: 2490 frames end at 4080 - 3735 = 345. Keeping
    // her 700 below the camera's top keeps her alive.
    MapWidth = 14400;
    MapHeight = 4800;
    ThePlayer.x = 520;
    ThePlayer.y = 4560;
    CameraY = 4080;
    for (int f = 1; f <= 2549; ++f) {
        SceneFrame = f;
        ThePlayer.y = CameraY + 700;  // keeping up with the screen
        RunStageRoutine(&StageRecord::frameB, 7);
    }
    EXPECT_EQ(CameraLock, 1);
    EXPECT_DOUBLE_EQ(CameraY, 4080 - 1.5 * 2490);
    EXPECT_EQ(CameraX, 120);
    EXPECT_EQ(ThePlayer.actionState, ActionState::Free);
    SceneFrame = 2550;
    // At frame 2550 the camera follows her, 400 up and 400 left: x 9000 gives 8600 and y 2000
    // gives 1600.
    ThePlayer.x = 9000;
    ThePlayer.y = 2000;
    RunStageRoutine(&StageRecord::frameB, 7);
    EXPECT_EQ(CameraY, 1600);
    EXPECT_EQ(CameraX, 8600);
    // Left below the screen.
    ThePlayer.y = 4000;
    // At frame 100 with CameraY 3200, y 4000 is 800 below the camera's top and kills her.
    SceneFrame = 100;
    CameraY = 3200;
    RunStageRoutine(&StageRecord::frameB, 7);
    EXPECT_EQ(ThePlayer.actionState, ActionState::Dying);
}

// ------------------------------------------------------------------ falling shaft

class FallingShaft : public BossWorld {
public:
    void SetUp() override {
        // Three 40-column rows with a "{" cell at column 1 of row 1, the walls block checked
        // below. KillLine is set to the 5000000 that the shaft's boss-map routine uses.
        session_.tree().Write(
            "dat/blockmat/stage4-1.map",
            std::string(40, ' ') + "\n {" + std::string(38, ' ') + "\n" + std::string(40, ' '));
        StageIndex = 4;
        BossMode = 1;
        LoadBlockMap();
        KillLine = 5000000;
        ThePlayer.x = 400;
        ThePlayer.y = 400;
    }
};

TEST_F(FallingShaft, HooksSpawnInRowZeroEveryTenthFrameAndLeaveAboveTheCamera) {
    // The seed makes the random hook position and image repeatable; the checks still test only
    // ranges: x 0..1600, y 1400..1800, image 3..5.
    KitSeedRandom(3);
    for (int f = 1; f <= 9; ++f) {
        SceneFrame = f;
        RunStageRoutine(&StageRecord::frameB, 4);
    }
    // Frames 1..9 spawn nothing; the first hook appears at frame 10.
    EXPECT_EQ(BlockAt(0, 0)->exists, 0);
    SceneFrame = 10;
    RunStageRoutine(&StageRecord::frameB, 4);
    const Block& hook = *BlockAt(0, 0);
    ASSERT_EQ(hook.exists, 1);
    EXPECT_EQ(hook.blockClass, BlockClass::TriggerHook);
    EXPECT_EQ(hook.behaviour, 38);
    EXPECT_EQ(hook.active, 1);
    EXPECT_EQ(hook.hookable, 1);
    EXPECT_EQ(hook.blend, 1);
    EXPECT_EQ(hook.blendParam, 220);
    EXPECT_GE(hook.y, 1400);
    EXPECT_LE(hook.y, 1800);
    EXPECT_GE(hook.x, 0);
    EXPECT_LE(hook.x, 1600);
    EXPECT_EQ(hook.boxLeft, hook.x + 24);
    EXPECT_EQ(hook.boxBottom, hook.y + 56);
    EXPECT_GE(hook.image, 3);
    EXPECT_LE(hook.image, 5);

    // The next one takes the next free cell, even with the first still there.
    SceneFrame = 20;
    RunStageRoutine(&StageRecord::frameB, 4);
    EXPECT_EQ(BlockAt(1, 0)->exists, 1);

    // Removed only once more than 100 pixels above the camera.
    BlockAt(0, 0)->y = CameraY - 100;
    SceneFrame = 21;
    RunStageRoutine(&StageRecord::frameB, 4);
    EXPECT_EQ(BlockAt(0, 0)->exists, 1);
    BlockAt(0, 0)->y = CameraY - 100.5;
    RunStageRoutine(&StageRecord::frameB, 4);
    EXPECT_EQ(BlockAt(0, 0)->exists, 0);
    SceneFrame = 30;
    RunStageRoutine(&StageRecord::frameB, 4);
    EXPECT_EQ(BlockAt(0, 0)->exists, 1);
}

TEST_F(FallingShaft, TheHeroineFallsAndTheWallsReachTheKillLine) {
    // The first frame switches her to StageFall and raises vy from 11.8 to 12.3; the second frame
    // does not raise it past 12.3.
    ThePlayer.vy = 11.8;
    SceneFrame = 1;
    RunStageRoutine(&StageRecord::frameB, 4);
    EXPECT_EQ(ThePlayer.movementMode, MovementMode::StageFall);
    EXPECT_DOUBLE_EQ(ThePlayer.vy, 12.3);
    RunStageRoutine(&StageRecord::frameB, 4);
    EXPECT_DOUBLE_EQ(ThePlayer.vy, 12.3);
    EXPECT_EQ(CameraY, 50);
    EXPECT_EQ(CameraX, 0);  // x 400 is left of the follow range
    // The "{" block's two lines become vertical walls at x 80 and 880, running from -100 down to
    // the kill line.
    const Block& walls = *BlockAt(1, 1);
    EXPECT_EQ(walls.lines[0].startX, 80);
    EXPECT_EQ(walls.lines[0].startY, -100);
    EXPECT_EQ(walls.lines[0].endX, 80);
    EXPECT_EQ(walls.lines[0].endY, 5000000);
    EXPECT_EQ(walls.lines[1].startX, 880);
    EXPECT_EQ(walls.lines[1].endY, 5000000);
    // The angles stay as the "{" cell gave them.
    EXPECT_NEAR(walls.lines[0].angle, kPi / 2, 1e-6);
    EXPECT_EQ(walls.lines[1].angle, 0);
}

}  // namespace
