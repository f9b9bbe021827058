// The particle pool, the effect emitters and the screen shake.
#pragma once

#include <cstdint>

#include "game/camera.h"  // the shake steps the camera's offset
#include "platform/kit.h"

namespace ParticleBlend {
enum : int32_t {
    None = 0,
    Additive = 1,
    Alpha = 2,
};
}

namespace ParticleStyle {
enum : int32_t {
    Rotated = 0,  // about its centre at its world position
    Beam = 4,     // laid along a segment of length w and thickness h
    Box = 5,      // stretched over w x h from its world position
    Corners = 6,  // stretched over (x1, y1) - (x2, y2)
    Screen = 10,  // rotated about its centre at a screen position
};
}

struct Particle {
    int32_t active;
    int32_t age;
    int32_t kind;
    int32_t image;
    int32_t blend;  // ParticleBlend
    int32_t alpha;
    int32_t style;  // ParticleStyle
    int32_t flip;
    double speed;
    double scale;
    double angle;
    double x, y;
    double vx, vy;
    double x1, y1, x2, y2;
    double w, h;
};
constexpr int kParticleCount = 1028;
extern Particle Particles[kParticleCount];

struct EffectEmitter {
    int32_t active;
    int32_t age;
    int32_t kind;
    double x, y;
    double boxLeft, boxTop, boxRight, boxBottom, boxWidth, boxHeight;
    double value;
};
constexpr int kEmitterCount = 32;
extern EffectEmitter EffectEmitters[kEmitterCount];

extern int32_t ShakeRunning, ShakeCount, ShakeDuration, ShakeAmplitude;

// First free slot, or -1 when the pool is full.
int AllocateParticle();
int AllocateEmitter();
// A cleared, live particle in the first free slot with the fields every
// effect sets, or nullptr when the pool is full (the effect then simply
// lacks it).
Particle* NewParticle(int kind, GraphicHandle image, int blend, int alpha, double scale, double x,
                      double y);
// A cleared, running emitter, or nullptr when all are busy.
EffectEmitter* NewEmitter(int kind, double x, double y);
// Ignored while a shake runs.
void StartShake(int amplitude, int duration);
void ClearEffectPools();
// Shake step, particle update, emitter update.
void UpdateEffects();
// Groups the live particles by kind in one walk of the pool; until
// ForgetParticleGroups, DrawParticles draws from these groups, so nothing may
// change the pool in between (the render pass brackets its draws with them).
void GatherParticles();
void ForgetParticleGroups();
// Draws every live particle of one kind, in pool order.
void DrawParticles(int kind);
