// The boss start routines: each stage's boss, where it stands, how much it
// takes, and a clean action and attack.
#include "bosses/boss.h"
#include "bosses/stage_script.h"

namespace {

// One row per stage, in the order x, y, maxHp, width, height, floating, spriteSet.
struct BossStart {
    double x, y;
    int32_t maxHp;
    double width, height;
    uint8_t floating;
    int32_t spriteSet;
};

const BossStart kBossStarts[8] = {
    {700, 404, 5, 40, 75, 0, 0},   {960, 590, 5, 50, 96, 0, 6},  {700, 500, 1, 50, 96, 0, 0},
    {640, 720, 1, 50, 96, 0, 0},   {640, 400, 5, 50, 96, 1, 0},  {7520, 320, 3, 50, 96, 1, 0},
    {720, 240, 10, 50, 96, 1, 0},  {720, 4220, 1, 50, 96, 0, 0},
};

// stage must be 0..7, since it indexes kBossStarts directly.
void StartBoss(int stage) {
    const BossStart& s = kBossStarts[stage];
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
    // Two feet of radius 10, 20 px to either side, 35 px below the centre for stage 0 and 40 px
    // below for the rest.
    const double feetY = stage == 0 ? 35 : 40;
    b.feet[0] = Circle{b.x - 20, b.y + feetY, 10};
    b.feet[1] = Circle{b.x + 20, b.y + feetY, 10};
    // The box matches the row's size: 40 x 75 for stage 0, 50 x 96 for the others.
    if (stage == 0) {
        b.boxLeft = b.x - 20;
        b.boxTop = b.y - 40;
        b.boxRight = b.x + 20;
        b.boxBottom = b.y + 35;
    } else {
        b.boxLeft = b.x - 25;
        b.boxTop = b.y - 48;
        b.boxRight = b.x + 25;
        b.boxBottom = b.y + 48;
    }
    if (stage == 1 || stage == 7) b.station = 0;
    ClearBossAction();
    ClearAttackArea();
}

// Binds the stage at compile time so the table holds plain function pointers; the int argument is
// ignored.
template <int Stage>
void BossStartRoutine(int) {
    StartBoss(Stage);
}

}  // namespace

// Entry 8 has no routine.
const StageRoutineWithIndex BossStartRoutines[kStageTableSize] = {
    BossStartRoutine<0>, BossStartRoutine<1>, BossStartRoutine<2>, BossStartRoutine<3>,
    BossStartRoutine<4>, BossStartRoutine<5>, BossStartRoutine<6>, BossStartRoutine<7>, nullptr,
};
