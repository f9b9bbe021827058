// Stage 6: the aurora terrace.
#include "bosses/boss.h"
#include "stages/stage_routines.h"
#include "stages/stages.h"

// Stage 6 is boss-only. setsRestart makes LoadStage copy the restart point (160, 8560) into the
// heroine, and StartField then puts the camera top at 8560 - 480 = 8080. loadClearsAnchor clears
// the anchor at load. Picture slots not named here keep the previous stage's pictures. NoBossFrame
// leaves the boss camera alone. Because bossOnly is set and finalStage is not, the music starts on
// the first story button of the pre-boss scene and then returns to state 2.
const StageRecord Stage6 = {
    .pictures =
        {
            .hudBoss = kHudFrame2,
            .background0 = kStage6Back,
            .background1 = kStage6Back,
            .blockFolder = "dat/img/stage6/",
            .bossA = "dat/img/stage7/n00.png",
            .bossD = "dat/img/stage7/n04.png",
            .bossE = "dat/img/stage7/ufo01.png",
            .shot0 = kBoltStrip,
            .shot2 = {"dat/img/stage7/ufo01.png", 4, 80, 80},
            .preBoss = "dat/img/stage7/bm06.png",
        },
    .loadClearsAnchor = true,
    .setsRestart = true,
    .startX = 160,
    .startY = 8560,
    .field =
        {
            .goal = {13500, 1200},
            .time = 300,
            .tileWidth = 1600,
            .tileHeight = 700,
            .cameraAboveStart = 480,
            .setsKillLine = false,
            .setsBrightness = true,
        },
    .introPan = {.goalOffset = 500, .firstY = -60, .driftFromGoalY = false, .handOverAbove = 480},
    .arena =
        {
            .heroX = 400,
            .heroY = 560,
            .time = 300,
            .goal = {30000, 30000},
            .cameraX = 0,
            .cameraY = 80,
            .tileWidth = 1200,
            .tileHeight = 600,
        },
    .boss =
        {
            .x = 720,
            .y = 240,
            .maxHp = 10,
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
    .storyTrack = {"boss", 6},
    .preBossTrack = kStoryTrack,
    .bossOnly = true,
    .endingRank = 1,
    .load = LoadStage,
    .start = StartField,
    .bossMap = EnterBossArena,
    .frameA = IntroPanFrame,
    .frameB = NoBossFrame,
    .bossStart = StartBoss,
    .bossFinished = IsBossFinished,
};
