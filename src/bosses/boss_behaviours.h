// Each stage's boss behaviour and the attack patterns they start.
#pragma once

#include <cstdint>

using BossBehaviour = void (*)();
using AttackPattern = void (*)();

constexpr int kBossBehaviourCount = 8;
extern const BossBehaviour BossBehaviours[kBossBehaviourCount];
constexpr int kAttackPatternCount = 64;
extern const AttackPattern AttackPatterns[kAttackPatternCount];

// Where the behaviours rely on the arena's map: stage 0 raises its hooks in
// row 0 from this column on; the chases of stages 2, 3 and 7 end at these x.
constexpr int kCageHookColumn = 4;
constexpr int kCageHookCount = 4;
constexpr double kCartChaseEndX = 8880;
constexpr double kRailChaseEndX = 27360;
constexpr double kRaceEndX = 14080;

// Picks stage 6's actions in turn; lives for the whole run.
extern int32_t Stage6CycleCounter;
