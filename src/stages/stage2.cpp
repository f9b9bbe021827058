// Stage 2: the mine.
#include "bosses/boss.h"
#include "bosses/boss_behaviours.h"
#include "game/camera.h"
#include "game/scene_state.h"
#include "player/player.h"
#include "stage/block_map.h"
#include "stages/stage_routines.h"
#include "stages/stages.h"

// Riding a cart locks the camera, which then scrolls on by itself.
static void ForcedScrollFrame(const StageRecord& stage) {
    // The shared intro pan runs first on every frame, and the forced scroll only begins from scene
    // frame 310.
    IntroPanFrame(stage);
    if (SceneFrame < 310) return;
    // While the camera is locked it moves 2 px right each frame, so 100 frames carry the view 200
    // px on. CameraY tracks her from 450 px above only while hy lies between 340 and KillLine -
    // 300, so near the kill line the camera stops going down.
    if (CameraLock == 1) {
        CameraX += 2;
        const double hy = ThePlayer.y;
        if (340 <= hy && hy <= KillLine - 300) CameraY = hy - 450;
    }
    // The fall-behind test runs even with the lock off, after this frame's camera move.
    FallBehindTest();
}

// The cart chase: the same scroll once she boards a cart.
static void CartChaseFrame(const StageRecord&) {
    if (CameraLock == 1) {
        CameraX += 2;
        const double hy = ThePlayer.y;
        // Here the band is tied to MapHeight instead of the kill line. With a MapHeight of 1200
        // the band is 400 to 900, so CameraY ranges from -100 to 400.
        if (400 <= hy && hy <= MapHeight - 300) CameraY = hy - 500;
    }
    FallBehindTest();
}

// Stage 2's record. It replaces the pictures of blocks 13, 25 and 33 and draws a front layer. The
// checkpoint at 4480,3210 uses switch picture set 1 (variant 1), and its trigger spans 4490 to
// 4550 across and 3220 to 3290 down. The boss has a maxHp of 1, frameA is the forced scroll and
// frameB is the cart chase.
const StageRecord Stage2 = {
    .pictures =
        {
            .hudBoss = kHudFrame2,
            .background0 = "dat/img/stage3/stage3.png",
            .background1 = "dat/img/stage3/stage3.png",
            .blockFolder = "dat/img/stage3/",
            .block13 = kSinkingHookPicture,
            .block25 = "dat/img/stage3/s1.png",
            .block33 = "dat/img/stage3/s2.png",
            .frontLayer = true,
            .bossA = "dat/img/stage3/s00.png",
            .bossB = "dat/img/stage3/s03.png",
            .bossC = "dat/img/stage3/s02.png",
            .bossD = "dat/img/stage3/s04.png",
            .shot0 = {"dat/img/stage3/sb00.png", 1, 0, 0},
            .preBoss = "dat/img/stage3/bm02.png",
        },
    .setsRestart = true,
    .startX = 320,
    .startY = 2960,
    .field =
        {
            .goal = {5760, -800},
            .time = 150,
            .tileWidth = 1500,
            .tileHeight = 600,
            .cameraAboveStart = 480,
            .setsKillLine = true,
            .setsBrightness = true,
        },
    // On the quarry floor where the cart ride ends, so a miss on the climb
    // skips the ride; the trigger is the lever's part of the picture.
    .checkpoint = {.present = true,
                   .x = 4480,
                   .y = 3210,
                   .boxLeft = 10,
                   .boxTop = 10,
                   .boxWidth = 60,
                   .boxHeight = 70,
                   .variant = 1},
    .introPan = {.goalOffset = 500, .firstY = -60, .driftFromGoalY = false, .handOverAbove = 400},
    .arena =
        {
            .heroX = 480,
            .heroY = 400,
            .time = 400,
            .goal = {30000, 30000},
            .cameraX = 180,
            .cameraY = -50,
            .tileWidth = 1500,
            .tileHeight = 600,
            .mapHeight = 1200,  // the cart chase keeps the camera high
            .needs = {.chaseEndX = kCartChaseEndX},
        },
    .boss =
        {
            .x = 700,
            .y = 500,
            .maxHp = 1,
            .width = 50,
            .height = 96,
            .feetBelow = 40,
            .boxHalfWidth = 25,
            .boxAbove = 48,
            .boxBelow = 48,
        },
    .fieldBackground = BackgroundLayout::Parallax,
    .bossBackground = BackgroundLayout::Parallax,
    .fieldEnemyReaction = kKnockBack,
    .storyTrack = kStoryTrack,
    .preBossTrack = kStoryTrack,
    .storyLeadsToField = true,
    .endingRank = -1,
    .load = LoadStage,
    .start = StartField,
    .bossMap = EnterBossArena,
    .frameA = ForcedScrollFrame,
    .frameB = CartChaseFrame,
    .bossStart = StartBoss,
    .bossFinished = IsBossFinished,
};
