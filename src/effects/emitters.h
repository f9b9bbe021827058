// Effects that unfold over time: each emitter kind creates its particles on
// chosen frames of its own life.
#pragma once

#include "effects/particles.h"

namespace EmitterKind {
enum : int32_t {
    BossBurst = 0,
    BossCharge = 1,
    PowerUpAura = 3,
    BlockSpark = 5,
    LightningStrike = 6,
    StageResult = 7,
};
}
constexpr int kEmitterKindCount = 8;

// Creates the particles for the emitter's age, then ages it and stops it
// past its end.
void RunEmitter(EffectEmitter& e);
