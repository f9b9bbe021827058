// The per-frame rule of each particle kind: its age, fades, growth and end.
#pragma once

#include "effects/particles.h"

// Particle kinds by what starts them; the numbers are the stored kinds.
namespace ParticleKind {
enum : int32_t {
    Spark = 0,
    Ring = 1,
    Wave = 2,
    FlyingRing = 3,
    EnemyHitFlash = 4,
    BossHitFlash = 6,
    LightShard = 11,
    ChargeMote = 12,
    WhiteFlash = 13,
    Beam = 18,
    GlowBeam = 19,
    Smoke = 20,
    PowerUp = 21,
    TimeOrb = 24,
    MuzzleFlash = 25,
    ShrinkingWave = 26,
    Drift = 27,
    BoltColumn = 28,
    Bolt = 29,
    BoltFoot = 30,
    BoltFlash = 31,
    ChainDigit = 32,
    RisingOrb = 33,
    TimeLabel = 34,
    Streak = 35,
    BannerWord1 = 36,
    BannerWord2 = 37,
    ResultLetter = 38,
    WarningFrame = 39,
    Cross = 40,
    ResultBackdrop = 41,
    Dust = 43,
    Marker = 44,
};
}
constexpr int kParticleKindCount = 45;

// Ages the particle and applies its kind's rule, which may free it. Returns
// false for a kind without a rule (the particle is then left as it is).
bool RunParticleRule(Particle& p);
