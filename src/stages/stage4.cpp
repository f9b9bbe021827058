// Stage 4: the sky harbour.
#include "bosses/boss.h"
#include "game/camera.h"
#include "game/scene_state.h"
#include "player/player.h"
#include "stage/block_grid.h"
#include "stage/block_map.h"
#include "stages/stage_routines.h"
#include "stages/stages.h"

namespace {

constexpr int kShaftHookRow = 0;
// A hook spawned every 10 frames 1000 to 1400 px below her rises past her at
// about 7 px a frame and goes 100 px above the screen: some 27 live at once,
// each in a cell of its own.
constexpr int kShaftHooksAlive = 30;
// The cell whose first two lines become the shaft's walls.
constexpr int kShaftWallColumn = 1;
constexpr int kShaftWallRow = 1;

// One hook block in the first free cell of row 0, below the heroine; it sinks
// slower than she falls, so it rises past her.
void SpawnShaftHook() {
    for (int column = 0; column < kGridColumns; ++column) {
        Block& b = BlockGrid[kShaftHookRow * kGridColumns + column];
        if (b.exists != 0) continue;
        b.exists = 1;
        b.x = KitRandom(1600);
        b.y = ThePlayer.y + 1000 + KitRandom(400);
        b.blendParam = 220;
        b.blockClass = BlockClass::TriggerHook;
        b.boxWidth = b.boxHeight = 32;
        b.boxLeft = b.x + 24;
        b.boxTop = b.y + 24;
        b.boxRight = b.x + 56;
        b.boxBottom = b.y + 56;
        b.scale = 1.0;
        b.image = 3 + KitRandom(2);
        b.active = 1;
        b.counter = 0;
        b.reserved = 0;
        b.hookable = 1;
        b.blend = 1;
        b.behaviour = 38;
        return;
    }
}

// The angle stays as the map made it; the arena's wall cell is a "{".
void SetShaftWall(BlockLine& line, double x) {
    line.startX = x;
    line.startY = -100;
    line.endX = x;
    line.endY = KillLine;
}

// The falling shaft: she falls on her own, hooks rise past her, the walls
// reach down to the kill line.
void FallingShaftFrame(const StageRecord&) {
    ThePlayer.movementMode = MovementMode::StageFall;
    if (ThePlayer.vy < 12) ThePlayer.vy += 0.5;
    const double hx = ThePlayer.x, hy = ThePlayer.y;
    CameraY = hy - 350;
    FollowSideways(hx, MapWidth);
    if (SceneFrame % 10 == 0) SpawnShaftHook();  // every 10th frame
    for (int column = 0; column < kGridColumns; ++column) {
        Block& b = BlockGrid[kShaftHookRow * kGridColumns + column];
        if (b.exists != 0 && b.y < CameraY - 100) b.exists = 0;
    }
    Block* walls = BlockAt(kShaftWallColumn, kShaftWallRow);
    if (walls) {
        SetShaftWall(walls->lines[0], 80);
        SetShaftWall(walls->lines[1], 880);
    }
}

}  // namespace

const StageRecord Stage4 = {
    .pictures =
        {
            .hudBoss = kHudFrame,
            .background0 = "dat/img/stage5/stage5.png",
            .background1 = "dat/img/stage5/stage5.png",
            .blockFolder = "dat/img/stage5/",
            .block13 = kSinkingHookPicture,
            .railFolder = "dat/img/stage5/",
            .bossA = "dat/img/stage5/f00.png",
            .bossB = "dat/img/stage5/f03.png",
            .bossC = "dat/img/stage5/f02.png",
            .bossD = "dat/img/stage5/f04.png",
            .shot0 = {"dat/img/stage4/tb01.png", 1, 0, 0},
            .preBoss = "dat/img/stage5/bm04.png",
        },
    .loadClearsAnchor = true,
    .setsRestart = true,
    .startX = 320,
    .startY = 4080,
    .field =
        {
            .goal = {5280, -800},
            .time = 170,
            .tileWidth = 1200,
            .tileHeight = 600,
            .cameraAboveStart = 480,
            .setsKillLine = true,
            .setsBrightness = true,
        },
    .introPan = {.goalOffset = 500, .firstY = -60, .driftFromGoalY = false, .handOverAbove = 400},
    .arena =
        {
            .heroX = 400,
            .heroY = 400,
            .time = 300,
            .goal = {30000, 30000},
            .cameraX = 0,
            .cameraY = 0,
            .tileWidth = 1200,
            .tileHeight = 600,
            .cameraLock = 1,
            .killLine = 5000000,  // the shaft has no bottom
            .resetsMovementMode = true,
            .needs =
                {
                    .freeHookCells = kShaftHooksAlive,
                    .wallCell = true,
                    .wallColumn = kShaftWallColumn,
                    .wallRow = kShaftWallRow,
                },
        },
    .boss =
        {
            .x = 640,
            .y = 400,
            .maxHp = 5,
            .width = 50,
            .height = 96,
            .floating = 1,
            .feetBelow = 40,
            .boxHalfWidth = 25,
            .boxAbove = 48,
            .boxBelow = 48,
        },
    .fieldBackground = BackgroundLayout::Parallax,
    .bossBackground = BackgroundLayout::TiledWithHooks,
    .fieldEnemyReaction = kKnockBack,
    .storyTrack = kStoryTrack,
    .preBossTrack = kStoryTrack,
    .storyLeadsToField = true,
    .endingRank = -1,
    .load = LoadStage,
    .start = StartField,
    .bossMap = EnterBossArena,
    .frameA = IntroPanFrame,
    .frameB = FallingShaftFrame,
    .bossStart = StartBoss,
    .bossFinished = IsBossFinished,
};
