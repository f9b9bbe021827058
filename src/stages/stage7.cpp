// Stage 7: the throne above the clouds, and the spare entry after it.
#include "bosses/boss.h"
#include "bosses/boss_behaviours.h"
#include "game/camera.h"
#include "game/scene_state.h"
#include "player/player.h"
#include "stage/block_map.h"
#include "stages/stage_routines.h"
#include "stages/stages.h"

// The screen rises on its own and kills a heroine it leaves behind.
static void RisingScreenFrame(const StageRecord&) {
    // Both the timing window and the kill test read these values, taken before the camera moves
    // this frame.
    const int f = SceneFrame;
    const double hx = ThePlayer.x, hy = ThePlayer.y;
    // The lock is set again every frame, not only once.
    CameraLock = 1;
    // The rise lasts the 2490 frames from 60 to 2549 inclusive and lifts the camera 3735 px in
    // all, at 1.5 px per frame.
    if (60 <= f && f <= 2549) {
        CameraY -= 1.5;
    } else {
        // Before and after the rise, the camera follows the heroine's height within MapHeight.
        FollowUpright(hy, MapHeight);
    }
    FollowSideways(hx, MapWidth);
    // The kill line is 800 px below the camera top. Only a Free heroine is sent to Dying, so the
    // death is not entered again on later frames.
    if (hy >= CameraY + 800 && ThePlayer.actionState == ActionState::Free) {
        EnterActionState(ActionState::Dying);
    }
}

// Stage 7 is the last stage. finalStage sends the music from the pre-boss scene, and from the boss
// fight, to state 17 for the ending. There is no setsRestart, so the restart point stays what an
// earlier load set. The arena puts the heroine at (520, 4560) under a camera top of 4080, which is
// 440 px down, inside RisingScreenFrame's 800 px kill line. The boss has 1 hit point, its station
// is reset, and the heroine's movement mode returns to Normal on entering the arena.
const StageRecord Stage7 = {
    .pictures =
        {
            .hudBoss = kHudFrame2,
            .background0 = kStage6Back,
            .background1 = kStage6Back,
            .blockFolder = "dat/img/stage6/",
            .block13 = kSinkingHookPicture,
            .railFolder = "dat/img/stage6/",
            .block25 = "dat/img/stage3/s1.png",
            .block32 = "dat/img/stage8/b05.png",
            .frontLayer = true,
            .bossA = "dat/img/stage8/m03.png",
            .bossH = "dat/img/stage8/m00.png",
            .bossI = "dat/img/stage8/m01.png",
            .shot0 = kBoltStrip,
            .shot0SecondFrame = true,
            .preBoss = "dat/img/stage8/bm07.png",
        },
    .loadClearsAnchor = true,
    .field =
        {
            .goal = {13500, 1200},
            .time = 300,
            .tileWidth = 1600,
            .tileHeight = 700,
            .cameraAboveStart = 480,
            .setsKillLine = false,
            .setsBrightness = false,
        },
    .introPan = {.goalOffset = 500, .firstY = -60, .driftFromGoalY = false, .handOverAbove = 480},
    .arena =
        {
            .heroX = 520,
            .heroY = 4560,
            .time = 300,
            .goal = {30000, 30000},
            .cameraX = 160,
            .cameraY = 4080,
            .tileWidth = 1200,
            .tileHeight = 600,
            .resetsMovementMode = true,
            .needs = {.chaseEndX = kRaceEndX},
        },
    .boss =
        {
            .x = 720,
            .y = 4220,
            .maxHp = 1,
            .width = 50,
            .height = 96,
            .feetBelow = 40,
            .boxHalfWidth = 25,
            .boxAbove = 48,
            .boxBelow = 48,
            .resetsStation = true,
        },
    .fieldBackground = BackgroundLayout::Parallax,
    .bossBackground = BackgroundLayout::Parallax,
    .fieldEnemyReaction = kKnockBack,
    .storyTrack = {"boss", 7},
    .preBossTrack = kStoryTrack,
    .bossOnly = true,
    .finalStage = true,
    .endingRank = 0,
    .load = LoadStage,
    .start = StartField,
    .bossMap = EnterBossArena,
    .frameA = IntroPanFrame,
    .frameB = RisingScreenFrame,
    .bossStart = StartBoss,
    .bossFinished = IsBossFinished,
};

// Entry 8 of the stage table is never played; it repeats the last per-frame
// routines.
const StageRecord SpareStage = {
    .introPan = {.goalOffset = 500, .firstY = -60, .driftFromGoalY = false, .handOverAbove = 480},
    .frameA = IntroPanFrame,
    .frameB = RisingScreenFrame,
    .bossFinished = IsBossFinished,
};
