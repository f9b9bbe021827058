// The behaviour table (one per stage) and the attack pattern table.
#include "bosses/boss_behaviours.h"

#include "bosses/boss_patterns.h"
#include "game/save_state.h"
#include "platform/kit.h"

int32_t Stage6CycleCounter;
static const SavedState Saved(Stage6CycleCounter);

double RandomTurn() { return KitRandom(10000) * 12.56637052 / 10000 - kTwoPi; }

const BossBehaviour BossBehaviours[kBossBehaviourCount] = {
    Stage0Behaviour, Stage1Behaviour, Stage2Behaviour, Stage3Behaviour,
    Stage4Behaviour, Stage5Behaviour, Stage6Behaviour, Stage7Behaviour,
};

// Patterns 2, 3, 5, 13, 14 and 15 are never started; their entries stay empty.
const AttackPattern AttackPatterns[kAttackPatternCount] = {
    CagePattern,        FanRowsPattern, nullptr,           nullptr,
    SmokeShotPattern4,  nullptr,        SmokeShotPattern6, FallingOrbsPattern,
    MinesPattern,       BombPattern,    LookAlikesPattern, SwoopOrbitersPattern,
    SwayingRingPattern, nullptr,        nullptr,           nullptr,
    SmokeShotPattern16,
};
