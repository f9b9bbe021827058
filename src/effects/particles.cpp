/*
 * Owns the particle pool, the emitter pool and the screen shake, and runs them each frame.
 * UpdateEffects steps the shake, then moves and ages every live particle through its kind's rule,
 * then runs the emitters, so particles an emitter creates first move on the next frame. Records
 * are claimed from the first free slot, wiped and marked live. Drawing adds the camera and shake
 * offsets according to the particle's style. GatherParticles sorts the live particles by kind
 * once, so that each DrawParticles call walks only its own group until ForgetParticleGroups.
 */
#include "effects/particles.h"

#include <cmath>
#include <cstring>

#include "effects/emitters.h"
#include "effects/particle_rules.h"
#include "game/camera.h"
#include "game/geometry.h"
#include "game/record_pool.h"
#include "game/save_state.h"

Particle Particles[kParticleCount];
EffectEmitter EffectEmitters[kEmitterCount];
int32_t ShakeRunning, ShakeCount, ShakeDuration, ShakeAmplitude;
static const SavedState Saved(Particles, EffectEmitters, ShakeRunning, ShakeCount, ShakeDuration,
                              ShakeAmplitude);

int AllocateParticle() { return FirstFreeSlot(Particles); }

int AllocateEmitter() { return FirstFreeSlot(EffectEmitters); }

// The first free record of POOL, cleared and live: KIND at (X, Y).
template <typename Record, std::size_t N>
static Record* Claim(Record (&pool)[N], int kind, double x, double y) {
    Record* r = FirstFreeRecord(pool);
    if (r == nullptr) return nullptr;
    // Wiping the whole record means every field an effect does not set starts at zero, age
    // included.
    std::memset(r, 0, sizeof *r);
    r->active = 1;
    r->kind = kind;
    r->x = x;
    r->y = y;
    return r;
}

Particle* NewParticle(int kind, GraphicHandle image, int blend, int alpha, double scale, double x,
                      double y) {
    Particle* p = Claim(Particles, kind, x, y);
    if (p == nullptr) return nullptr;
    p->image = image;
    p->blend = blend;
    p->alpha = alpha;
    p->scale = scale;
    return p;
}

EffectEmitter* NewEmitter(int kind, double x, double y) {
    return Claim(EffectEmitters, kind, x, y);
}

void StartShake(int amplitude, int duration) {
    if (ShakeRunning != 0) return;
    ShakeRunning = 1;
    ShakeCount = 0;
    ShakeAmplitude = amplitude;
    ShakeDuration = duration;
}

void ClearEffectPools() {
    std::memset(Particles, 0, sizeof Particles);
    std::memset(EffectEmitters, 0, sizeof EffectEmitters);
}

static int32_t ShakeOffset() {
    const double a = ShakeAmplitude;
    // With amplitude 8, a draw of 0 gives -8 and a draw of 5000 gives 0; the result is cut toward
    // zero.
    return static_cast<int32_t>(std::trunc(KitRandom(10000) * 2 * a / 10000 - a));
}

static void StepShake() {
    if (ShakeRunning == 0) return;
    ShakeX = ShakeOffset();
    ShakeY = ShakeOffset();
    ShakeCount += 1;
    // The count passes the duration one step after it equals it: with duration 10, the eleventh
    // step zeroes the offsets and ends the shake.
    if (ShakeCount > ShakeDuration) {
        ShakeRunning = 0;
        ShakeX = ShakeY = 0;
    }
}

static void UpdateParticles() {
    for (Particle& p : Particles) {
        if (p.active != 1) continue;
        // Movement comes before the rule, so a velocity the rule sets takes effect on the next
        // frame.
        p.x += std::cos(p.angle) * p.speed + p.vx;
        p.y += std::sin(p.angle) * p.speed + p.vy;
        // A particle whose kind has no rule stays live and is logged again every frame.
        if (!RunParticleRule(p)) KitLog("effect error");
    }
}

static void UpdateEmitters() {
    for (EffectEmitter& e : EffectEmitters) {
        if (e.active > 0) RunEmitter(e);
    }
}

void UpdateEffects() {
    StepShake();
    UpdateParticles();
    UpdateEmitters();
}

static void DrawParticle(const Particle& p) {
    if (p.blend == ParticleBlend::Additive) KitSetBlendMode(KitBlendAdd, p.alpha);
    if (p.blend == ParticleBlend::Alpha) KitSetBlendMode(KitBlendAlpha, p.alpha);
    // Only a scaled picture is smoothed; at scale 1 the pixels stay crisp.
    const bool smooth = p.scale != 1.0;
    if (smooth) KitSetDrawFilter(KitFilterBilinear);
    // Every style but Screen subtracts the camera; Corners applies the same offsets to its two
    // corners instead of to x and y.
    const double worldX = p.x - CameraX + ShakeX;
    const double worldY = p.y - CameraY + ShakeY;
    switch (p.style) {
        case ParticleStyle::Beam:
            DrawImageAlongSegment(static_cast<float>(worldX), static_cast<float>(worldY),
                                  static_cast<float>(p.w), static_cast<float>(p.h), p.image,
                                  p.angle);
            break;
        case ParticleStyle::Box:
            KitDrawExtendImage(worldX, worldY, worldX + p.w, worldY + p.h, p.image, true);
            break;
        case ParticleStyle::Corners:
            KitDrawExtendImage(p.x1 - CameraX + ShakeX, p.y1 - CameraY + ShakeY,
                               p.x2 - CameraX + ShakeX, p.y2 - CameraY + ShakeY, p.image, true);
            break;
        case ParticleStyle::Screen:
            KitDrawRotaImage(p.x + ShakeX, p.y + ShakeY, p.scale, p.angle, p.image, true,
                             p.flip == 1);
            break;
        default:
            KitDrawRotaImage(worldX, worldY, p.scale, p.angle, p.image, true, p.flip == 1);
            break;
    }
    // Only the two blended modes changed the blend state above, so only they reset it.
    if (p.blend == ParticleBlend::Additive || p.blend == ParticleBlend::Alpha) {
        KitSetBlendMode(KitBlendNone, 0);
    }
    if (smooth) KitSetDrawFilter(KitFilterNearest);
}

namespace {

// The live particles grouped by kind, each group in pool order, so that the
// render pass walks the pool once instead of once per kind.
struct ParticleGroups {
    bool gathered = false;
    int16_t start[kParticleKindCount + 1];
    int16_t slots[kParticleCount];
};
ParticleGroups Groups;

}  // namespace

void GatherParticles() {
    int16_t live[kParticleCount];
    int liveCount = 0;
    int count[kParticleKindCount] = {};
    for (int i = 0; i < kParticleCount; ++i) {
        const Particle& p = Particles[i];
        // Live particles with an out-of-range kind are left out of the groups and are reached only
        // by the full scan in DrawParticles.
        if (p.active != 1 || p.kind < 0 || p.kind >= kParticleKindCount) continue;
        live[liveCount++] = static_cast<int16_t>(i);
        count[p.kind] += 1;
    }
    Groups.start[0] = 0;
    // Counts become starting offsets: counts 2, 0 and 3 for kinds 0, 1 and 2 give starts 0, 2, 2
    // and 5, and start[kind + 1] ends each group.
    for (int k = 0; k < kParticleKindCount; ++k) {
        Groups.start[k + 1] = static_cast<int16_t>(Groups.start[k] + count[k]);
    }
    int16_t next[kParticleKindCount];
    std::memcpy(next, Groups.start, sizeof next);
    // Walking the live list in pool order keeps each group in pool order, the same order the full
    // scan draws in.
    for (int n = 0; n < liveCount; ++n) Groups.slots[next[Particles[live[n]].kind]++] = live[n];
    Groups.gathered = true;
}

void ForgetParticleGroups() { Groups.gathered = false; }

void DrawParticles(int kind) {
    // Without gathered groups, or for a kind outside the table, it falls back to scanning the
    // whole pool.
    if (Groups.gathered && kind >= 0 && kind < kParticleKindCount) {
        for (int n = Groups.start[kind]; n < Groups.start[kind + 1]; ++n) {
            DrawParticle(Particles[Groups.slots[n]]);
        }
        return;
    }
    for (const Particle& p : Particles) {
        if (p.active == 1 && p.kind == kind) DrawParticle(p);
    }
}
