// The particle pool, the effect emitters and the screen shake.
#pragma once

#include <cstdint>

struct Particle {
    int32_t active;
    int32_t age;
    int32_t kind;
    int32_t image;
    int32_t blend;  // 0 none, 1 additive, 2 alpha
    int32_t alpha;
    int32_t style;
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
extern int32_t ShakeX, ShakeY;

// First free slot, or -1 when the pool is full.
int AllocateParticle();
int AllocateEmitter();
// Ignored while a shake runs.
void StartShake(int amplitude, int duration);
void ClearEffectPools();
// Shake step, particle update, emitter update.
void UpdateEffects();
// Draws every live particle of one kind.
void DrawParticles(int kind);
