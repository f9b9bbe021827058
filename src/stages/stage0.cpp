// Stage 0: twilight cliffs.
#include "bosses/boss.h"
#include "bosses/boss_behaviours.h"
#include "stages/stage_routines.h"
#include "stages/stages.h"

// Members left out take their default initializer or are value-initialized, so this record sets no
// checkpoint, and it is the only shown stage that sets shotsBounce. C++ designated initializers
// must follow the members' declaration order, so an added field has to go in its declared place.
// The field goal sits above the map (y -800), and the arena goal at 10000,10000 lies far outside
// it. The boss box matches the size: boxHalfWidth 20 covers the width of 40, and boxAbove 40 plus
// boxBelow 35 give the height of 75.
const StageRecord Stage0 = {
    .pictures =
        {
            .hudBoss = kHudFrame2,
            .background0 = "dat/img/stage1/stage1.png",
            .background1 = "dat/img/stage1/stage1.dat",
            .blockFolder = "dat/img/stage1/",
            .bossA = "dat/img/stage1/k00.png",
            .bossB = "dat/img/stage1/k01.png",
            .bossC = "dat/img/stage1/k02.png",
            .bossE = kCatcherPicture,
            .shot0 = kSmallBallShot,
            .preBoss = "dat/img/stage1/bm00.png",
        },
    .setsRestart = true,
    .startX = 160,
    .startY = 2080,
    .field =
        {
            .goal = {3360, -800},
            .time = 150,
            .tileWidth = 800,
            .tileHeight = 600,
            .cameraAboveStart = 480,
            .setsKillLine = true,
            .setsBrightness = true,
        },
    .introPan = {.goalOffset = 700, .firstY = -60, .driftFromGoalY = false, .handOverAbove = 400},
    .arena =
        {
            .heroX = 200,
            .heroY = 720,
            .time = 300,
            .goal = {10000, 10000},
            .cameraX = 0,
            .cameraY = 240,
            .tileWidth = 800,
            .tileHeight = 600,
            .needs = {.hookColumn = kCageHookColumn, .hookCount = kCageHookCount},
        },
    .boss =
        {
            .x = 700,
            .y = 404,
            .maxHp = 5,
            .width = 40,
            .height = 75,
            .feetBelow = 35,
            .boxHalfWidth = 20,
            .boxAbove = 40,
            .boxBelow = 35,
        },
    .fieldBackground = BackgroundLayout::Parallax,
    .bossBackground = BackgroundLayout::Parallax,
    .shotsBounce = true,
    .fieldEnemyReaction = kKnockBack,
    .storyTrack = kStoryTrack,
    .preBossTrack = kStoryTrack,
    .storyLeadsToField = true,
    .endingRank = -1,
    .load = LoadStage,
    .start = StartField,
    .bossMap = EnterBossArena,
    .frameA = IntroPanFrame,
    .frameB = NoBossFrame,
    .bossStart = StartBoss,
    .bossFinished = IsBossFinished,
};
