// Each stage's boss behaviour and the attack patterns they start.
#pragma once

#include <cstdint>

using BossBehaviour = void (*)();
using AttackPattern = void (*)();

constexpr int kBossBehaviourCount = 8;
extern const BossBehaviour BossBehaviours[kBossBehaviourCount];
constexpr int kAttackPatternCount = 64;
extern const AttackPattern AttackPatterns[kAttackPatternCount];

// Picks stage 6's actions in turn; lives for the whole run.
extern int32_t Stage6CycleCounter;
