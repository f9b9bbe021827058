#include "effects/particles.h"

#include <cstring>

Particle Particles[kParticleCount];
EffectEmitter EffectEmitters[kEmitterCount];
int32_t ShakeRunning, ShakeCount, ShakeDuration, ShakeAmplitude;
int32_t ShakeX, ShakeY;

int AllocateParticle() {
    return -1;
}

int AllocateEmitter() {
    return -1;
}

void StartShake(int, int) {}

void ClearEffectPools() {
    std::memset(Particles, 0, sizeof Particles);
    std::memset(EffectEmitters, 0, sizeof EffectEmitters);
}

void UpdateEffects() {}
void DrawParticles(int) {}
