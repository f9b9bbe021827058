// Stage 1: the castle tower.
#include "bosses/boss.h"
#include "game/camera.h"
#include "player/player.h"
#include "stage/block_map.h"
#include "stages/stage_routines.h"
#include "stages/stages.h"

// The tower's arena: the camera stands still sideways and follows her height.
static void TowerCameraFrame(const StageRecord&) {
    // The arena's camera x is set to 250 on every frame, whatever the camera lock says.
    CameraX = 250;
    const double hy = ThePlayer.y;
    // CameraY follows her from 500 px above only while she is at least 500 px down and at least
    // 300 px above the map's bottom. Outside that band it keeps its last value, so the view stops
    // at the map's ends. With a MapHeight of 3600 the band is 500 to 3300: at hy 1200 CameraY
    // becomes 700, and at hy 3400 it stays where it was.
    if (500 <= hy && hy <= MapHeight - 300) CameraY = hy - 500;
}

// Stage 1's record. The field camera starts locked at cameraX 80. The checkpoint switch stands at
// 3600,1600 with a 60 by 70 trigger 10 px in, so it spans 3610 to 3670 across and 1610 to 1680
// down, and it uses switch picture set 0. frameB is the tower camera above, and the boss sets
// resetsStation.
const StageRecord Stage1 = {
    .pictures =
        {
            .hudBoss = kHudFrame2,
            .background0 = "dat/img/stage2/stage2.png",
            .background1 = "dat/img/stage2/stage2.png",
            .blockFolder = "dat/img/stage2/",
            .bossA = "dat/img/stage2/y00.png",
            .bossC = "dat/img/stage2/y02.png",
            .bossE = kCatcherPicture,
            .bossF = "dat/img/stage2/y03.png",
            .bossG = "dat/img/stage2/y04.png",
            .shot0 = kBoltStrip,
            .shot0SecondFrame = true,
            .preBoss = "dat/img/stage2/bm01.png",
        },
    .setsRestart = true,
    .startX = 320,
    .startY = 3360,
    .field =
        {
            .goal = {4960, -800},
            .time = 170,
            .tileWidth = 1500,
            .tileHeight = 600,
            .cameraLock = 1,
            .cameraX = 80,
            .cameraAboveStart = 480,
            .setsKillLine = true,
            .setsBrightness = true,
        },
    // On the bell loft's first floor, halfway up the keep, where the ladder
    // from the rain gallery lets her off; the trigger is the lever's part of
    // the picture.
    .checkpoint = {.present = true,
                   .x = 3600,
                   .y = 1600,
                   .boxLeft = 10,
                   .boxTop = 10,
                   .boxWidth = 60,
                   .boxHeight = 70,
                   .variant = 0},
    .introPan = {.goalOffset = 500, .firstY = -60, .driftFromGoalY = false, .handOverAbove = 400},
    .arena =
        {
            .heroX = 400,
            .heroY = 560,
            .time = 300,
            .goal = {7200, 2800},
            .cameraX = -80,
            .cameraY = 80,
            .tileWidth = 1200,
            .tileHeight = 600,
        },
    .boss =
        {
            .x = 960,
            .y = 590,
            .maxHp = 5,
            .width = 50,
            .height = 96,
            .spriteSet = 6,
            .feetBelow = 40,
            .boxHalfWidth = 25,
            .boxAbove = 48,
            .boxBelow = 48,
            .resetsStation = true,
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
    .frameA = IntroPanFrame,
    .frameB = TowerCameraFrame,
    .bossStart = StartBoss,
    .bossFinished = IsBossFinished,
};
