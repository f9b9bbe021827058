// Stage 5: the storm walls.
#include "bosses/boss.h"
#include "effects/effect_kinds.h"
#include "game/camera.h"
#include "game/scene_state.h"
#include "player/player.h"
#include "stages/stage_routines.h"
#include "stages/stages.h"

// The intro pan of the arena shows the boss; the heroine may move.
static void BossIntroPanFrame(const StageRecord&) {
    const int f = SceneFrame;
    const double bx = TheBoss.x, by = TheBoss.y;
    const double hx = ThePlayer.x, hy = ThePlayer.y;
    // Rising orbs are spawned on every 30th scene frame, frame 0 included.
    if (f % 30 == 0) RisingOrbs();
    // For the first 120 frames the camera is locked on a point 500 px left of the boss and 200 px
    // above it.
    if (f < 120) {
        CameraLock = 1;
        CameraX = bx - 500;
        CameraY = by - 200;
    } else if (f < 300) {
        CameraX += (hx - bx) / 200;
        CameraY += (hy - by) / 200;
    }
    // At frame 300 the lock is released and the camera jumps to x 0, 300 px above her.
    if (f == 300) {
        CameraLock = 0;
        CameraX = 0;
        CameraY = hy - 300;
    }
}

// Stage 5's record. The arena's boss stands at 7520,320 while the heroine starts at 320,3840, and
// the pan above spans that gap. preBossTrack names its own track, and endingRank is 2 where every
// other shown stage has -1.
const StageRecord Stage5 = {
    .pictures =
        {
            .hudBoss = kHudFrame,
            .background0 = kStage6Back,
            .background1 = kStage6Back,
            .blockFolder = "dat/img/stage6/",
            .block13 = kSinkingHookPicture,
            .railFolder = "dat/img/stage6/",
            .frontLayer = true,
            .bossA = "dat/img/stage6/m00.png",
            .bossC = "dat/img/stage6/m02.png",
            .bossD = "dat/img/stage6/m04.png",
            .shot0 = {"dat/img/eff/lunnet_shot.png", 4, 128, 128},
            .shot1 = {"dat/img/eff/light2.png", 4, 64, 64},
            .preBoss = "dat/img/stage6/bm05.png",
        },
    .loadClearsAnchor = true,
    .setsRestart = true,
    .startX = 560,
    .startY = 4960,
    .field =
        {
            .goal = {4640, -800},
            .time = 140,
            .tileWidth = 1200,
            .tileHeight = 600,
            .cameraAboveStart = 400,
            .setsKillLine = true,
            .setsBrightness = true,
        },
    .introPan = {.goalOffset = 500, .firstY = -60, .driftFromGoalY = false, .handOverAbove = 480},
    .arena =
        {
            .heroX = 320,
            .heroY = 3840,
            .time = 300,
            .goal = {30000, 30000},
            .cameraX = 0,
            .cameraY = 3360,
            .tileWidth = 1200,
            .tileHeight = 600,
        },
    .boss =
        {
            .x = 7520,
            .y = 320,
            .maxHp = 3,
            .width = 50,
            .height = 96,
            .floating = 1,
            .feetBelow = 40,
            .boxHalfWidth = 25,
            .boxAbove = 48,
            .boxBelow = 48,
        },
    .fieldBackground = BackgroundLayout::Parallax,
    .bossBackground = BackgroundLayout::Parallax,
    .fieldEnemyReaction = kKnockBack,
    .storyTrack = kStoryTrack,
    .preBossTrack = {"boss", 5},
    .endingRank = 2,
    .load = LoadStage,
    .start = StartField,
    .bossMap = EnterBossArena,
    .frameA = IntroPanFrame,
    .frameB = BossIntroPanFrame,
    .bossStart = StartBoss,
    .bossFinished = IsBossFinished,
};
