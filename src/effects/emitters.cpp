/*
 * Runs the multi-frame effects: each frame RunEmitter hands an emitter to the handler for its kind
 * through kHandlers. A handler compares the emitter's age with fixed frame numbers to start
 * particles and sounds at set moments, then calls Advance, which counts the age up and clears
 * active after the last frame. Kinds outside the table, and kinds 2 and 4, stop on their first
 * run.
 */
#include "effects/emitters.h"

#include <cmath>

#include "bosses/boss.h"  // up: the boss emitters charge, burst and fall at the boss
#include "effects/effect_kinds.h"
#include "effects/particle_rules.h"
#include "game/camera.h"
#include "game/geometry.h"
#include "game/math.h"
#include "game/scene_state.h"
#include "game/sound_effects.h"
#include "player/anchor.h"  // same floor: the chain emitter runs along the anchor chain
#include "player/player.h"  // same floor: the power-up aura gathers around the heroine

namespace {

double RandomAngle() { return RandomSymmetric(2 * kPi); }

// The emitter's age is advanced after its particles are made; the frame it
// spends at `lastAge` is its last.
void Advance(EffectEmitter& e, int lastAge) {
    const bool done = e.age >= lastAge;
    e.age += 1;
    if (done) e.active = 0;
}

// Waves at ages 0 and 10, thirty sparks at age 40, then idle until it ends after age 111.
void BossBurstEmitter(EffectEmitter& e) {
    if (e.age == 0 || e.age == 10) {
        if (Particle* p = NewParticle(ParticleKind::Wave, EffectImages.wave,
                                      ParticleBlend::Additive, 200, 0.5, e.x, e.y)) {
            p->angle = RandomAngle();
        }
    }
    if (e.age == 40) {
        for (int i = 0; i < 30; ++i) {
            Particle* p = NewParticle(ParticleKind::Spark, EffectImages.spark,
                                      ParticleBlend::Additive, 100, 0.5, e.x, e.y);
            if (p == nullptr) continue;
            p->speed = 5 + RandomSymmetric(3);
            p->angle = RandomAngle();
        }
    }
    Advance(e, 111);
}

// Sounds at ages 0 and 60 bracket the charge; the shrinking wave at age 30 starts at the boss's
// current position rather than the emitter's.
void BossChargeEmitter(EffectEmitter& e) {
    if (e.age == 0) {
        RequestSound(Se::BossCharge);
        // Motes gather from an oval around the boss and reach it in 60 frames.
        for (int i = 0; i < 30; ++i) {
            const double rx = 300 + KitRandom(200);
            const double ry = 300 + KitRandom(200);
            const double x = e.x + rx * std::cos(RandomAngle());
            const double y = e.y + ry * std::sin(RandomAngle());
            Particle* p = NewParticle(ParticleKind::ChargeMote, EffectImages.charge,
                                      ParticleBlend::Alpha, 0, 1, x, y);
            if (p == nullptr) continue;
            // Speed is the length of (rx, ry) over 60; with rx and ry both 300 that is about 7.07
            // per frame.
            p->speed = std::sqrt(rx * rx + ry * ry) / 60;
            p->angle = std::atan2(e.y - y, e.x - x);
        }
    }
    if (e.age == 30) {
        NewParticle(ParticleKind::ShrinkingWave, EffectImages.wave, ParticleBlend::Additive, 120, 3,
                    TheBoss.x, TheBoss.y);
    }
    if (e.age == 60) {
        RequestSound(Se::BossRelease);
        // Twenty-five rings whose base angle steps by π/4, so directions repeat every eight, each
        // jittered by up to π/4.
        for (int i = 0; i < 25; ++i) {
            Particle* p = NewParticle(ParticleKind::FlyingRing, EffectImages.charge,
                                      ParticleBlend::Alpha, 0, 1, e.x, e.y);
            if (p == nullptr) continue;
            p->angle = i * kPi / 4 + RandomSymmetric(kPi / 4);
            p->speed = 15 + RandomSymmetric(10);
        }
    }
    Advance(e, 130);
}

// One mote near the heroine within the given radius, heading at −π/2 with alpha 100 plus
// KitRandom(155), drawn from PowerUpImages[1].
void AuraMote(double speed, double radius) {
    const int alpha = 100 + KitRandom(155);
    const double x = ThePlayer.x + std::cos(RandomAngle()) * RandomSymmetric(radius);
    const double y = ThePlayer.y + std::sin(RandomAngle()) * RandomSymmetric(radius);
    Particle* p = NewParticle(ParticleKind::PowerUp, PowerUpImages[1], ParticleBlend::Additive,
                              alpha, 1 + RandomSymmetric(0.5), x, y);
    if (p == nullptr) return;
    p->angle = -kPi / 2;
    p->speed = speed;
}

// Bursts at ages 0, 10, 20, 30, 40 and 50, six in all; the emitter then lingers until it ends
// after age 119.
void PowerUpAuraEmitter(EffectEmitter& e) {
    if (e.age < 60 && e.age % 10 == 0) {
        if (e.value != 0) {
            for (int i = 0; i < 3; ++i) AuraMote(3 + RandomSymmetric(1), 100);
        } else {
            AuraMote(1 + RandomSymmetric(0.5), 50);
        }
    }
    Advance(e, 119);
}

// The outer loop runs the streak pair twice, so four Streak particles start, two at the block's x
// and two 40 to its right.
void BlockSparkEmitter(EffectEmitter& e) {
    if (e.age == 0) {
        for (int i = 0; i < 2; ++i) {
            const struct {
                GraphicHandle image;
                double x;
            } streaks[2] = {{EffectImages.glow, e.x}, {EffectImages.streak, e.x + 40}};
            for (const auto& s : streaks) {
                Particle* p = NewParticle(ParticleKind::Streak, s.image, ParticleBlend::Additive,
                                          255, 1, s.x, e.y + 40);
                if (p == nullptr) continue;
                p->style = ParticleStyle::Box;
                p->w = p->h = 10;
            }
        }
        // One orb per link of the chain, flying from the hooked block to the
        // clock in screen pixels.
        for (int i = 0; i < TheAnchor.chainCount; ++i) {
            const double x = e.x - CameraX;
            const double y = e.y - CameraY;
            Particle* p = NewParticle(ParticleKind::TimeOrb, EffectImages.lightFrames[0],
                                      ParticleBlend::Additive, 255, 1, x, y);
            if (p == nullptr) continue;
            const double d = RandomAngle();
            p->style = ParticleStyle::Screen;
            p->angle = d;
            p->vx = 20 * std::sin(d);
            p->vy = 20 * std::cos(d);
            p->x1 = x - 16;
            p->y1 = y - 16;
            p->x2 = x + 16;
            p->y2 = y + 16;
        }
    }
    Advance(e, 300);
}

// Both columns are centred on the shot's x (left edge at x minus half the width) and run 2000 tall
// from y 0. From age 30 a foot is added every 10 frames, ages 30 to 120, ten in all.
void LightningStrikeEmitter(EffectEmitter& e) {
    const int flip = TheBoss.facing;
    if (e.age == 0) {
        const struct {
            double width;
            int alpha;
        } columns[2] = {{250, 150}, {300, 20}};
        for (const auto& c : columns) {
            Particle* p = NewParticle(ParticleKind::BoltColumn, EffectImages.boltColumn,
                                      ParticleBlend::Additive, c.alpha, 0, e.x - c.width / 2, 0);
            if (p == nullptr) continue;
            p->style = ParticleStyle::Box;
            p->flip = flip;
            p->w = c.width;
            p->h = 2000;
        }
    }
    if (e.age == 30) {
        if (Particle* p = NewParticle(ParticleKind::BoltFlash, EffectImages.boltFlash,
                                      ParticleBlend::Additive, 50, 2, 500, 375)) {
            p->style = ParticleStyle::Screen;
        }
        // Runs twice, so two bolts and two bolt bases start together.
        for (int i = 0; i < 2; ++i) {
            if (Particle* p = NewParticle(ParticleKind::Bolt, EffectImages.bolt,
                                          ParticleBlend::Additive, 200, 2, e.x, e.y - 20)) {
                p->flip = flip;
            }
            if (Particle* p = NewParticle(ParticleKind::Bolt, EffectImages.boltBase,
                                          ParticleBlend::Additive, 200, 2, e.x, e.y + 1000)) {
                p->flip = flip;
            }
        }
    }
    if (e.age >= 30 && e.age % 10 == 0) {
        if (Particle* p = NewParticle(ParticleKind::BoltFoot, EffectImages.boltFoot,
                                      ParticleBlend::Additive, 20, 0.2, e.x, e.y + 1000)) {
            p->flip = flip;
        }
    }
    Advance(e, 120);
}

// A gameOverFlag of 1 picks the losing sound, backdrop and letters. Letters start at ages 0, 8, …
// 48 and are placed at x 240 + 80·i: 240 for the first, 720 for the seventh.
void StageResultEmitter(EffectEmitter& e) {
    const bool lost = TheBoss.gameOverFlag == 1;
    if (e.age == 0) {
        RequestSound(lost ? Se::Lose : Se::Win);
        const GraphicHandle backdrop =
            lost ? EffectImages.losingBackdrop : EffectImages.winnerBackdrop;
        if (Particle* p = NewParticle(ParticleKind::ResultBackdrop, backdrop, ParticleBlend::Alpha,
                                      200, 1, 500, 375)) {
            p->style = ParticleStyle::Screen;
        }
    }
    // One letter every 8 frames.
    if (e.age % 8 == 0 && e.age / 8 < kResultLetterCount) {
        const int i = e.age / 8;
        const GraphicHandle letter =
            lost ? EffectImages.losingLetters[i] : EffectImages.winnerLetters[i];
        if (Particle* p = NewParticle(ParticleKind::ResultLetter, letter, ParticleBlend::None, 255,
                                      1, 240 + 80 * i, 375)) {
            p->style = ParticleStyle::Screen;
        }
    }
    Advance(e, 201);
}

// Kinds 2 and 4 are never started; one that turns up is stopped.
void Stop(EffectEmitter& e) { e.active = 0; }

using EmitterHandler = void (*)(EffectEmitter&);

// Indexed by EmitterKind value; the order must match the kind numbers noted beside each entry.
const EmitterHandler kHandlers[kEmitterKindCount] = {
    BossBurstEmitter,        // 0
    BossChargeEmitter,       // 1
    Stop,                    // 2
    PowerUpAuraEmitter,      // 3
    Stop,                    // 4
    BlockSparkEmitter,       // 5
    LightningStrikeEmitter,  // 6
    StageResultEmitter,      // 7
};

}  // namespace

// The kind is checked before indexing, so an unknown kind is stopped rather than called.
void RunEmitter(EffectEmitter& e) {
    if (e.kind < 0 || e.kind >= kEmitterKindCount) {
        Stop(e);
        return;
    }
    kHandlers[e.kind](e);
}
