// Stage 3: the clockwork works.
#include "bosses/boss.h"
#include "bosses/boss_behaviours.h"
#include "game/camera.h"
#include "game/scene_state.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "stages/stage_routines.h"
#include "stages/stages.h"

// The rail chase opens with an upward throw at frame 10, so the heroine is
// on her way before the player has a say.
static void RailChaseFrame(const StageRecord&) {
    const int f = SceneFrame;
    // On the first scene frame the camera is locked and placed 300 px left of her and 350 px above
    // her.
    if (f == 1) {
        CameraLock = 1;
        CameraX = ThePlayer.x - 300;
        CameraY = ThePlayer.y - 350;
    } else {
        // At frame 10 the anchor is cleared and the action is replaced by a fresh PlayerAction
        // before it becomes an active upward throw, with damage 20, lasting 40 frames. The fresh
        // value means no field of the earlier action that these lines leave unset carries over.
        if (f == 10) {
            ClearAnchor();
            ThePlayerAction = PlayerAction{};
            ThePlayerAction.active = 1;
            ThePlayerAction.frame = 0;
            ThePlayerAction.kind = ActionKind::ThrowUp;
            ThePlayerAction.damage = 20;
            ThePlayerAction.duration = 40;
        }
        // On each later frame the same offset is kept while the camera is locked, so she stays at
        // one point on the screen.
        if (CameraLock == 1) {
            CameraX = ThePlayer.x - 300;
            CameraY = ThePlayer.y - 350;
        }
    }
    // Once she reaches x 26880 the lock is released. The check runs on every frame, including the
    // first, and after that this routine no longer moves the camera.
    if (ThePlayer.x >= 26880) CameraLock = 0;
}

// Stage 3's record. Both backgrounds use the CameraSpeed layout, and the field enemy reaction is
// the plain number 6 rather than kKnockBack. The arena asks for a hook above the start and a chase
// end at kRailChaseEndX, and its time of 120 equals the field's. The intro pan starts at y 0 and
// drifts from the goal's y.
const StageRecord Stage3 = {
    .pictures =
        {
            .hudBoss = kHudFrame,
            .background0 = "dat/img/stage4/stage4.png",
            .background1 = "dat/img/stage4/stage4.png",
            .blockFolder = "dat/img/stage4/",
            .block13 = kSinkingHookPicture,
            .railFolder = "dat/img/stage4/",
            .bossA = "dat/img/stage4/t00.png",
            .bossB = "dat/img/stage4/t03.png",
            .bossC = "dat/img/stage4/t02.png",
            .bossD = "dat/img/stage4/t04.png",
            .shot0 = {"dat/img/stage4/tb01.png", 1, 0, 0},
            .preBoss = "dat/img/stage4/bm03.png",
        },
    .setsRestart = true,
    .startX = 280,
    .startY = 4080,
    .field =
        {
            .goal = {9200, -800},
            .time = 120,
            .tileWidth = 1200,
            .tileHeight = 600,
            .cameraAboveStart = 480,
            .setsKillLine = true,
            .setsBrightness = true,
        },
    .introPan = {.goalOffset = 600, .firstY = 0, .driftFromGoalY = true, .handOverAbove = 480},
    .arena =
        {
            .heroX = 200,
            .heroY = 640,
            .time = 120,
            .goal = {30000, 30000},
            .cameraX = 200,
            .cameraY = 340,
            .tileWidth = 1200,
            .tileHeight = 600,
            .needs = {.hookAboveStart = true, .chaseEndX = kRailChaseEndX},
        },
    .boss =
        {
            .x = 640,
            .y = 720,
            .maxHp = 1,
            .width = 50,
            .height = 96,
            .feetBelow = 40,
            .boxHalfWidth = 25,
            .boxAbove = 48,
            .boxBelow = 48,
        },
    .fieldBackground = BackgroundLayout::CameraSpeed,
    .bossBackground = BackgroundLayout::CameraSpeed,
    .fieldEnemyReaction = 6,
    .storyTrack = kStoryTrack,
    .preBossTrack = kStoryTrack,
    .storyLeadsToField = true,
    .endingRank = -1,
    .load = LoadStage,
    .start = StartField,
    .bossMap = EnterBossArena,
    .frameA = IntroPanFrame,
    .frameB = RailChaseFrame,
    .bossStart = StartBoss,
    .bossFinished = IsBossFinished,
};
