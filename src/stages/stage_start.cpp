// The start routine of the field part, the boss-map routine and the boss
// start routine: where the heroine, the boss and the camera stand, the goal,
// the clock and the kill line.
#include "bosses/boss.h"
#include "game/camera.h"
#include "player/anchor.h"
#include "player/player.h"
#include "stage/block_grid.h"
#include "stage/block_map.h"
#include "stages/checkpoint_switch.h"
#include "stages/stage_routines.h"
#include "story/music.h"

// TimeLeft starts equal to TimeLimit. MusicStep's quarter-time test compares the two.
static void SetTime(int32_t seconds) {
    TimeLimit = seconds;
    TimeLeft = seconds;
}

// The heroine's position comes from the restart point, not from the field record.
void StartField(const StageRecord& stage) {
    const FieldStart& s = stage.field;
    ThePlayer.x = ThePlayer.startX;
    ThePlayer.y = ThePlayer.startY;
    // Every field start grants three tries at the boss.
    ThePlayer.bossTries = 3;
    GoalPoint = s.goal;
    SetTime(s.time);
    BackgroundWidth = s.tileWidth;
    BackgroundHeight = s.tileHeight;
    CameraLock = s.cameraLock;
    PlaceSwitch(stage.checkpoint);
    CameraX = s.cameraX;
    // The camera top is derived from the restart point. For stage 6 that is 8560 - 480 = 8080.
    CameraY = ThePlayer.startY - s.cameraAboveStart;
    ThePlayer.movementMode = MovementMode::Normal;
    MusicLoopStart = 0;
    if (s.setsBrightness) FieldBrightness = 255;
    if (s.setsKillLine) KillLine = MapHeight;
}

// The boss arena replaces the field's position, clock, goal and camera wholesale.
void EnterBossArena(const StageRecord& stage) {
    const BossArena& m = stage.arena;
    ClearAnchor();
    ThePlayer.x = m.heroX;
    ThePlayer.y = m.heroY;
    SetTime(m.time);
    GoalPoint = m.goal;
    CameraX = m.cameraX;
    CameraY = m.cameraY;
    BackgroundWidth = m.tileWidth;
    BackgroundHeight = m.tileHeight;
    CameraLock = m.cameraLock;
    // The checkpoint switch's state becomes -1 whenever the arena is entered.
    TheSwitch.state = -1;
    MusicLoopStart = 0;
    FieldBrightness = 255;
    // A zero killLine falls back to the map's current height, and a zero mapHeight leaves that
    // height unchanged.
    KillLine = m.killLine != 0 ? m.killLine : MapHeight;
    if (m.mapHeight != 0) MapHeight = m.mapHeight;
    if (m.resetsMovementMode) ThePlayer.movementMode = MovementMode::Normal;
}

// ClearBoss runs first, so the values below are the only ones carried in from the record.
void StartBoss(const StageRecord& stage) {
    const BossStartValues& s = stage.boss;
    // Nothing of the last fight may linger (a vulnerable flag, an offset).
    ClearBoss();
    Boss& b = TheBoss;
    b.x = s.x;
    b.y = s.y;
    b.maxHp = s.maxHp;
    b.hp = s.maxHp;
    b.width = s.width;
    b.height = s.height;
    b.floating = s.floating;
    b.spriteSet = s.spriteSet;
    b.state = BossState::Fighting;
    b.facing = 0;
    b.animFrames = 0;
    b.gameOverFlag = 0;
    // The two feet sit 20 px either side of centre with radius 10. For stage 6's boss at (720,
    // 240) they are (700, 280) and (740, 280).
    b.feet[0] = Circle{b.x - 20, b.y + s.feetBelow, 10};
    b.feet[1] = Circle{b.x + 20, b.y + s.feetBelow, 10};
    // The hit box is built around the centre. For stage 6 it spans x 695 to 745 and y 192 to 288.
    b.boxLeft = b.x - s.boxHalfWidth;
    b.boxTop = b.y - s.boxAbove;
    b.boxRight = b.x + s.boxHalfWidth;
    b.boxBottom = b.y + s.boxBelow;
    if (s.resetsStation) b.station = 0;
    ClearBossAction();
    ClearAttackArea();
}
