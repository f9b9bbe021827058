/*
 * Starts one-shot effects at an enemy, the heroine, the boss, a block or a screen position.
 * Single-frame effects create particles at once through NewParticle and then set angle, speed,
 * style or flip; effects that unfold over many frames create an emitter through NewEmitter and
 * leave the timing to RunEmitter. NewParticle can return null, and every caller then skips that
 * particle's setup. Functions taking an index check it against its table size and do nothing when
 * it is out of range.
 */
#include "effects/effect_kinds.h"

#include <cmath>

#include "bosses/boss.h"  // up: the boss effects start at the boss
#include "effects/emitters.h"
#include "effects/particle_rules.h"
#include "effects/particles.h"
#include "enemies/enemies.h"  // same floor: hit flashes and bursts start at the enemy
#include "game/geometry.h"
#include "game/math.h"
#include "player/player.h"       // same floor: the heroine's bursts start at her
#include "player/player_draw.h"  // same floor: the chain popup shows the HUD's digits
#include "stage/block_map.h"

namespace {

double RandomAngle() { return RandomSymmetric(2 * kPi); }

bool BossIsDefeated() { return TheBoss.state == BossState::Defeated; }

// Pictures drawn at a screen position, not a world one.
Particle* NewScreenParticle(int kind, GraphicHandle image, int blend, int alpha, double scale,
                            double x, double y) {
    // The style is switched only on a real particle, and the pointer or null is passed back so
    // callers can check it and set more fields.
    Particle* p = NewParticle(kind, image, blend, alpha, scale, x, y);
    if (p != nullptr) p->style = ParticleStyle::Screen;
    return p;
}

// Shared by the enemy, boss and switch flashes; only the particle kind and position differ.
void HitFlashAt(int kind, double x, double y) {
    NewParticle(kind, EffectImages.hitFlash, ParticleBlend::Additive, 100, 0.2, x, y);
}

}  // namespace

// Two sparks at random angles plus one ring, all from the enemy's position.
void EnemyBurst(int enemyIndex) {
    if (enemyIndex < 0 || enemyIndex >= kFieldEnemyCount) return;
    const FieldEnemy& e = FieldEnemies[enemyIndex];
    for (int i = 0; i < 2; ++i) {
        if (Particle* p = NewParticle(ParticleKind::Spark, EffectImages.spark,
                                      ParticleBlend::Additive, 100, 0.1, e.x, e.y)) {
            p->angle = RandomAngle();
        }
    }
    NewParticle(ParticleKind::Ring, EffectImages.ring, ParticleBlend::Additive, 100, 0.5, e.x, e.y);
}

void EnemyHitFlash(int enemyIndex) {
    if (enemyIndex < 0 || enemyIndex >= kFieldEnemyCount) return;
    HitFlashAt(ParticleKind::EnemyHitFlash, FieldEnemies[enemyIndex].x, FieldEnemies[enemyIndex].y);
}

// Twelve rings at i·π/6 cover the full circle in 30° steps: i 3 flies at π/2, i 6 at π.
void HeroineBurst() {
    const double x = ThePlayer.x;
    const double y = ThePlayer.y;
    NewParticle(ParticleKind::Spark, EffectImages.heroineFlash, ParticleBlend::Additive, 100, 1, x,
                y);
    for (int i = 0; i < 12; ++i) {
        Particle* p = NewParticle(ParticleKind::FlyingRing, EffectImages.ring2,
                                  ParticleBlend::Additive, 255, 1, x, y);
        if (p == nullptr) continue;
        p->speed = 5;
        p->angle = i * kPi / 6;
    }
}

void BossHitFlash() { HitFlashAt(ParticleKind::BossHitFlash, TheBoss.x, TheBoss.y); }

void BossBurst() { NewEmitter(EmitterKind::BossBurst, TheBoss.x, TheBoss.y); }

void BossCharge() {
    if (BossIsDefeated()) return;
    NewEmitter(EmitterKind::BossCharge, TheBoss.x, TheBoss.y);
}

// Skipped once the boss is defeated. The beam starts 50 px to the side the boss faces (facing 1
// means +x) and 70 above it, and aims at where the heroine is on this frame.
void BossBeam() {
    if (BossIsDefeated()) return;
    const double x = TheBoss.x + (TheBoss.facing == 1 ? 50 : -50);
    const double y = TheBoss.y - 70;
    Particle* p = NewParticle(ParticleKind::GlowBeam, EffectImages.glow, ParticleBlend::Additive,
                              255, 1.5, x, y);
    if (p == nullptr) return;
    p->style = ParticleStyle::Beam;
    p->w = 0;
    p->h = 1;
    p->angle = std::atan2(ThePlayer.y - y, ThePlayer.x - x);
}

// Four corners 60 px from a point 30 left of and 70 above the boss, at 45°, 135°, 225° and 315°.
// Each gets a 1000 by 10 beam and a small flare along its angle; even corners take cross pictures
// 0 and 2, odd ones 1 and 3.
void CrossFlash() {
    for (int i = 0; i < 4; ++i) {
        const double a = kPi / 4 + i * kPi / 2;
        const double x = TheBoss.x - 30 + 60 * std::cos(a);
        const double y = TheBoss.y - 70 + 60 * std::sin(a);
        const bool even = i % 2 == 0;
        if (Particle* beam = NewParticle(ParticleKind::Cross, EffectImages.cross[even ? 0 : 1],
                                         ParticleBlend::Additive, 200, 1.2, x, y)) {
            beam->style = ParticleStyle::Beam;
            beam->w = 1000;
            beam->h = 10;
            beam->angle = a;
        }
        if (Particle* flare = NewParticle(ParticleKind::Cross, EffectImages.cross[even ? 2 : 3],
                                          ParticleBlend::Additive, 255, 0.3, x, y)) {
            flare->angle = a;
        }
    }
}

// Thirty motes spread over the boss, pointed near −π/2 with up to π/6 of spread; the alpha is 230
// plus RandomSymmetric(25), so a draw within ±25 gives 205 to 255.
void BossDust() {
    for (int i = 0; i < 30; ++i) {
        const int alpha = static_cast<int>(230 + RandomSymmetric(25));
        const double x = TheBoss.x + RandomSymmetric(100);
        const double y = TheBoss.y + RandomSymmetric(200);
        Particle* p = NewParticle(ParticleKind::Dust, EffectImages.dust, ParticleBlend::Additive,
                                  alpha, 1, x, y);
        if (p == nullptr) continue;
        p->flip = TheBoss.facing;
        p->angle = -kPi / 2 + RandomSymmetric(kPi / 6);
        p->speed = 5 + RandomSymmetric(2);
        p->scale = 1 + RandomSymmetric(0.2);
    }
}

// The starting frame is the box grown by 100 on every side: a box 0, 0, 200, 100 starts at −100,
// −100, 300, 200.
void WarningFrame(double left, double top, double right, double bottom) {
    Particle* p = NewParticle(ParticleKind::WarningFrame, EffectImages.area,
                              ParticleBlend::Additive, 100, 1.2, 0, 0);
    if (p == nullptr) return;
    // It shrinks onto the given box in 60 frames.
    p->style = ParticleStyle::Corners;
    p->x1 = left - 100;
    p->y1 = top - 100;
    p->x2 = right + 100;
    p->y2 = bottom + 100;
}

void BlinkingMarker(double x, double y) {
    if (Particle* p = NewParticle(ParticleKind::Marker, EffectImages.marker,
                                  ParticleBlend::Additive, 0, 1, x, y)) {
        p->flip = TheBoss.facing;
    }
}

// Moved 20 px toward the side the boss faces and 20 below the given point.
void MuzzleFlash(double x, double y) {
    const double fx = x + (TheBoss.facing == 1 ? 20 : -20);
    if (Particle* p = NewParticle(ParticleKind::MuzzleFlash, EffectImages.burst,
                                  ParticleBlend::Additive, 200, 0.1, fx, y + 20)) {
        p->flip = TheBoss.facing;
    }
}

// Jittered within 15 px of the point and given an upward drift of about 2.5 per frame.
void ShotSmoke(double x, double y) {
    const double sx = x + RandomSymmetric(15);
    const double sy = y + RandomSymmetric(15);
    Particle* p = NewParticle(ParticleKind::Smoke, EffectImages.smoke, ParticleBlend::Additive, 100,
                              0.7, sx, sy);
    if (p == nullptr) return;
    p->angle = RandomAngle();
    p->vy = -2.5 + RandomSymmetric(0.2);
}

// An out-of-range shot index starts nothing; otherwise the strike begins at the shot's position.
void LightningStrike(int shotIndex) {
    if (shotIndex < 0 || shotIndex >= kBossShotCount) return;
    NewEmitter(EmitterKind::LightningStrike, BossShots[shotIndex].x, BossShots[shotIndex].y);
}

void StageResult() { NewEmitter(EmitterKind::StageResult, TheBoss.x, TheBoss.y); }

// Both words start at screen x 1570 and move 20 left per frame; the first rides 25 px below the
// second.
void StartBanner() {
    // The second word stops near the centre and then grows and fades.
    const struct {
        int kind;
        GraphicHandle image;
        double y;
    } words[2] = {{ParticleKind::BannerWord1, EffectImages.titleWord1, 375},
                  {ParticleKind::BannerWord2, EffectImages.titleWord2, 350}};
    for (const auto& w : words) {
        if (Particle* p =
                NewScreenParticle(w.kind, w.image, ParticleBlend::Additive, 255, 1, 1570, w.y)) {
            p->vx = -20;
        }
    }
}

// Two faint orbs about 300 below the heroine and up to 600 either side, each with its own spread
// of speed, rise and size.
void RisingOrbs() {
    for (int i = 0; i < 2; ++i) {
        const double x = ThePlayer.x + RandomSymmetric(600);
        const double y = ThePlayer.y + 300 + RandomSymmetric(50);
        Particle* p = NewParticle(ParticleKind::RisingOrb, EffectImages.orb,
                                  ParticleBlend::Additive, 30, 1, x, y);
        if (p == nullptr) continue;
        p->angle = i * kPi / 4;
        p->speed = RandomSymmetric(5);
        p->vy = -1.5 + RandomSymmetric(1);
        p->scale = 1.5 + RandomSymmetric(1.4);
    }
}

// Eight shards at 45° steps from the block's x + 40, y + 40, cycling through the four light frames
// twice.
void BlockShatter(int blockIndex) {
    if (blockIndex < 0 || blockIndex >= kGridCells) return;
    const Block& b = BlockGrid[blockIndex];
    for (int i = 0; i < 8; ++i) {
        Particle* p = NewParticle(ParticleKind::LightShard, EffectImages.lightFrames[i % 4],
                                  ParticleBlend::Additive, 50, 2, b.x + 40, b.y + 40);
        if (p == nullptr) continue;
        p->speed = 1.5;
        p->angle = i * kPi / 4;
    }
}

// Takes row then column, but BlockAt is given column then row; a missing block starts nothing.
void BlockSpark(int row, int column) {
    const Block* b = BlockAt(column, row);
    if (b == nullptr) return;
    NewEmitter(EmitterKind::BlockSpark, b->x, b->y);
}

// The value rides on the emitter; a nonzero one makes each aura burst three wider, faster motes
// instead of one. The position goes unused, as the motes follow the heroine.
void PowerUpAura(double value) {
    if (EffectEmitter* e = NewEmitter(EmitterKind::PowerUpAura, 0, 0)) e->value = value;
}

// Clamped to 0 to 99. The tens digit shows only when nonzero: 7 draws 7 at x 210 and the label at
// 350; 42 adds 4 at x 120.
void ChainPopup(int number) {
    if (number < 0) number = 0;
    if (number > 99) number = 99;
    const struct {
        bool shown;
        GraphicHandle image;
        double x;
    } pieces[3] = {{number / 10 != 0, ChainDigitImages[number / 10], 120},
                   {true, ChainDigitImages[number % 10], 210},
                   {true, ChainLabelImage, 350}};
    for (const auto& piece : pieces) {
        if (!piece.shown) continue;
        if (Particle* p = NewScreenParticle(ParticleKind::ChainDigit, piece.image,
                                            ParticleBlend::None, 30, 1, piece.x, 700)) {
            p->vy = -10;
        }
    }
}

void TimeBonusFlash() {
    NewScreenParticle(ParticleKind::TimeLabel, TimeLabelImage, ParticleBlend::Additive, 70, 1, 905,
                      305);
}

void CentreFlash() {
    NewScreenParticle(ParticleKind::WhiteFlash, EffectImages.white, ParticleBlend::Additive, 100, 1,
                      500, 375);
}

// Offset 40 px from the switch picture's position and drawn as an enemy hit flash.
void SwitchFlash(double x, double y) { HitFlashAt(ParticleKind::EnemyHitFlash, x + 40, y + 40); }
