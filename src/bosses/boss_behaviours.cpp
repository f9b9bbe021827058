#include "bosses/boss_behaviours.h"

int32_t Stage6CycleCounter;

static void Idle() {}

const BossBehaviour BossBehaviours[8] = {Idle, Idle, Idle, Idle, Idle, Idle, Idle, Idle};
const AttackPattern AttackPatterns[kAttackPatternCount] = {};
