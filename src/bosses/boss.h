// The boss: its record, what it is doing, its attack, its update, drawing and
// HP gauge.
#pragma once

#include <cstdint>

#include "bosses/boss_shots.h"
#include "game/geometry.h"
#include "game/stage_record.h"

namespace BossState {
enum : int32_t {
    None = 0,
    Defeated = 2,
    Fighting = 3,
    Hurt = 4,
    Recovering = 5,
};
}

struct Boss {
    int32_t state;
    double x, y;
    double vx, vy;
    double drawOffsetY;
    double boxLeft, boxTop, boxRight, boxBottom;
    double width, height;
    Circle feet[2];
    uint8_t facing;  // 1 faces right (drawn mirrored)
    uint8_t floating;
    uint8_t vulnerable;
    uint8_t gameOverFlag;  // set when the heroine loses her last try
    int32_t hp, maxHp;
    int32_t animFrames;
    int32_t stateFrames;
    int32_t station;
    double work1, work2;
    int32_t spriteSet;
};
extern Boss TheBoss;

inline Box BoxOf(const Boss& b) { return Box{b.boxLeft, b.boxTop, b.boxRight, b.boxBottom}; }

struct BossAction {
    int32_t active;
    int32_t duration;
    int32_t frames;
    int32_t kind;
};
extern BossAction TheBossAction;

struct AttackState {
    double aim;               // aim angle, or
    double targetX, targetY;  // a target point
    int32_t active;
    int32_t pattern;
    int32_t frames;
    int32_t duration;
    int32_t work;
};

// The attack state and every shot are always cleared together.
struct AttackArea {
    AttackState attack;
    BossShot shots[kBossShotCount];
};
extern AttackArea TheAttackArea;
extern AttackState& TheAttackState;
extern BossShot (&BossShots)[kBossShotCount];

void ClearBoss();
void ClearBossAction();
void ClearAttackArea();

void UpdateBoss();
void DrawBoss();
void DrawBossGauge();
// Attack patterns by name; the numbers index the pattern table.
namespace Attack {
enum : int {
    Cage = 0,
    FanRows = 1,
    SmokeShotLeft = 4,
    SmokeShotSlow = 6,
    FallingOrbs = 7,
    Mines = 8,
    Bomb = 9,
    LookAlikes = 10,
    SwoopOrbiters = 11,
    SwayingRing = 12,
    SmokeShotFast = 16,
};
}
int StartAttack(int pattern, int duration);
// The running attack pattern's step, then its frame counter.
void RunAttackStep();
void EndAttackCheck();
int IsBossFinished(const StageRecord& stage);
