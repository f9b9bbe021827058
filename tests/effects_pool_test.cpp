// The particle and emitter pools, the shake, the particle rules and the
// drawing styles.
#include <gtest/gtest.h>

#include "bosses/boss.h"
#include "effects/effect_kinds.h"
#include "effects/emitters.h"
#include "effects/particle_rules.h"
#include "effects/particles.h"
#include "effects_fixture.h"
#include "player/anchor.h"
#include "player/player.h"

namespace {

class EffectPoolTest : public EffectsTest {
protected:
    // Counts every particle whose active is exactly 1, whatever its kind.
    static int Live() {
        int n = 0;
        for (const Particle& p : Particles) n += p.active == 1 ? 1 : 0;
        return n;
    }
};

TEST_F(EffectPoolTest, FullPoolDropsOnlyTheParticleThatDoesNotFit) {
    // Fills all slots but the last.
    for (int i = 0; i < kParticleCount - 1; ++i) {
        ASSERT_NE(NewParticle(ParticleKind::Wave, 0, 0, 0, 1, 0, 0), nullptr);
    }
    Particles[100].active = 0;  // a hole is taken first
    // AllocateParticle only reports the free index, the lowest one, ahead of the free last slot;
    // the slot is marked live by hand.
    EXPECT_EQ(AllocateParticle(), 100);
    Particles[100].active = 1;

    // The heroine's burst wants a flash and twelve rings; only the flash fits.
    ThePlayer.x = 50;
    // Its flash lands in the last slot and the rings that find no room are dropped; after that the
    // pool is full, so allocation gives -1 and NewParticle gives null.
    HeroineBurst();
    EXPECT_EQ(Particles[kParticleCount - 1].kind, ParticleKind::Spark);
    EXPECT_EQ(AllocateParticle(), -1);
    EXPECT_EQ(NewParticle(ParticleKind::Wave, 0, 0, 0, 1, 0, 0), nullptr);
    EXPECT_EQ(Live(), kParticleCount);
}

TEST_F(EffectPoolTest, FullEmitterPoolStartsNothing) {
    // Fills every emitter slot with an aura, so the burst finds no slot and every slot is still an
    // aura.
    for (int i = 0; i < kEmitterCount; ++i) PowerUpAura(0);
    EXPECT_EQ(AllocateEmitter(), -1);
    BossBurst();
    for (const EffectEmitter& e : EffectEmitters) EXPECT_EQ(e.kind, EmitterKind::PowerUpAura);
}

TEST_F(EffectPoolTest, ShakeMovesTheFieldForItsDurationAndIsNotExtended) {
    // A shake of amplitude 4 for 10 updates; the second request, made while it runs, changes
    // neither the bound of 4 on the offsets nor the ten updates it runs for, and the offsets are
    // back at zero once it ends.
    StartShake(4, 10);
    int moving = 0;
    for (int frame = 0; frame < 30; ++frame) {
        if (frame == 3) StartShake(50, 100);  // ignored: one is running
        UpdateEffects();
        EXPECT_LE(std::abs(ShakeX), 4);
        EXPECT_LE(std::abs(ShakeY), 4);
        if (ShakeRunning != 0) ++moving;
    }
    EXPECT_EQ(moving, 10);
    EXPECT_EQ(ShakeX, 0);
    EXPECT_EQ(ShakeY, 0);

    StartShake(6, 2);  // a new one may start once the last has ended
    EXPECT_EQ(ShakeAmplitude, 6);
}

// How many updates each kind lives, from its own end condition.
TEST_F(EffectPoolTest, ParticlesEndAtTheirOwnAges) {
    struct Case {
        int kind;
        int updates;
    } cases[] = {
        {0, 41},  {1, 16},   {2, 61},   {3, 201},  {4, 16},   {6, 16},   {11, 120},
        {13, 60}, {18, 601}, {19, 301}, {20, 40},  {21, 61},  {25, 31},  {26, 30},
        {27, 20}, {28, 31},  {29, 121}, {30, 31},  {31, 3},   {32, 70},  {34, 11},
        {35, 11}, {36, 201}, {37, 91},  {40, 300}, {43, 120}, {44, 181},
    };
    ThePlayer.y = 100000;  // keeps the rising orbs' end condition out of reach
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ClearEffectPools();
        Particle* p = NewParticle(c.kind, 0, ParticleBlend::Additive, 100, 1, 0, 0);
        int updates = 0;
        while (p->active == 1 && updates < 1000) {
            UpdateEffects();
            ++updates;
        }
        EXPECT_EQ(updates, c.updates);
    }
}

TEST_F(EffectPoolTest, KindsWithoutARuleAreLoggedAndKept) {
    // Kinds 5, 42, 45 and -1 have no rule: each update logs an effect error, and the particle
    // stays live with its age unchanged.
    for (int kind : {5, 42, 45, -1}) {
        SCOPED_TRACE(kind);
        KitClearLogLines();
        ClearEffectPools();
        Particle* p = NewParticle(kind, 0, 0, 0, 1, 0, 0);
        p->vx = 2;
        UpdateEffects();
        EXPECT_TRUE(LogContains("effect error"));
        EXPECT_EQ(p->active, 1);
        EXPECT_EQ(p->age, 0);
    }
}

TEST_F(EffectPoolTest, FractionalFadesAreCutTowardZero) {
    // Chain digits: 30 rises by trunc(+23.5) = 23 for nine frames, then 255.
    ChainPopup(42);
    // 42 makes three particles; the tens digit is the first, in slot 0 of the cleared pool.
    EXPECT_EQ(Live(), 3);
    Particle& tens = Particles[0];
    for (int i = 0; i < 9; ++i) UpdateEffects();
    // 30 + 9 × 23 = 237; the tenth update takes it to 255.
    EXPECT_EQ(tens.alpha, 30 + 9 * 23);
    UpdateEffects();
    EXPECT_EQ(tens.alpha, 255);

    ClearEffectPools();
    ChainPopup(7);  // no tens digit
    EXPECT_EQ(Live(), 2);

    // Bolt foot: from age 21 trunc(alpha - 0.02) loses one a frame.
    ClearEffectPools();
    Particle* p = NewParticle(ParticleKind::BoltFoot, 0, ParticleBlend::Additive, 20, 0.2, 0, 0);
    for (int i = 0; i < 25; ++i) UpdateEffects();
    // Ages 21 to 25 are five updates, so the alpha falls from 20 to 15.
    EXPECT_EQ(p->alpha, 15);
}

// Each kind's emitter runs for its own number of frames; two started apart
// end apart.
TEST_F(EffectPoolTest, EmittersEndAtTheirOwnAges) {
    struct Case {
        const char* name;
        void (*start)();
        int frames;
    } cases[] = {
        {"boss burst", BossBurst, 112},
        {"boss charge", BossCharge, 131},
        {"power-up aura", [] { PowerUpAura(0); }, 120},
        {"block spark", [] { BlockSpark(0, 0); }, 301},
        {"lightning", [] { LightningStrike(0); }, 121},
        {"stage result", StageResult, 202},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearEffectPools();
        c.start();
        // The first emitter takes slot 0 and runs five updates before the second takes slot 1;
        // frame + 1 is the number of updates done, and the second ending exactly five after the
        // first shows each counts its own age.
        for (int i = 0; i < 5; ++i) UpdateEffects();
        c.start();
        int firstEnded = -1, secondEnded = -1;
        // 400 frames is more than the longest emitter, the stage result at 202 + 5.
        for (int frame = 5; frame < 400 && secondEnded < 0; ++frame) {
            UpdateEffects();
            if (firstEnded < 0 && EffectEmitters[0].active == 0) firstEnded = frame + 1;
            if (EffectEmitters[1].active == 0) secondEnded = frame + 1;
        }
        EXPECT_EQ(firstEnded, c.frames);
        EXPECT_EQ(secondEnded, c.frames + 5);
    }
}

TEST_F(EffectPoolTest, BossChargeAndBeamAreRefusedOnceTheBossIsDefeated) {
    TheBoss.state = BossState::Defeated;
    BossCharge();
    BossBeam();
    // Slot 0 is still free and no particle exists: neither call started anything.
    EXPECT_EQ(AllocateEmitter(), 0);
    EXPECT_EQ(Live(), 0);
}

TEST_F(EffectPoolTest, DrawStylesApplyCameraShakeBlendAndFilter) {
    // World styles take the camera off and add the shake: 300 − 100 + 3 = 203 and 200 − 50 − 2 =
    // 148; the screen style adds the shake only (303, 198); the corners style starts from the box
    // corner, 110 − 100 + 3 = 13 and 60 − 50 − 2 = 8.
    CameraX = 100;
    CameraY = 50;
    ShakeX = 3;
    ShakeY = -2;
    struct Case {
        const char* name;
        int style, blend;
        double scale;
        DrawOp op;
        double x, y;  // first point drawn
        bool trans;
        int kitBlend;
    } cases[] = {
        {"rotated in the world", 0, ParticleBlend::Additive, 1, DrawOp::Rota, 203, 148, true,
         KitBlendAdd},
        {"on the screen", 10, ParticleBlend::Alpha, 0.5, DrawOp::Rota, 303, 198, true,
         KitBlendAlpha},
        {"box", 5, ParticleBlend::None, 1, DrawOp::Extend, 203, 148, true, KitBlendNone},
        {"corners", 6, ParticleBlend::Additive, 1.2, DrawOp::Extend, 13, 8, true, KitBlendAdd},
        {"beam", 4, ParticleBlend::Additive, -0.3, DrawOp::Modi, 203, 143, false, KitBlendAdd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearEffectPools();
        Particle* p = NewParticle(ParticleKind::Wave, 77, c.blend, 90, c.scale, 300, 200);
        p->style = c.style;
        p->flip = 1;
        p->x1 = 110;
        p->y1 = 60;
        p->x2 = 150;
        p->y2 = 90;
        p->w = 40;
        p->h = 10;
        KitEnableDrawLog(false);
        KitEnableDrawLog(true);
        DrawParticles(ParticleKind::Wave);
        // Nothing of this kind exists, so only the Wave draw can carry image 77.
        DrawParticles(ParticleKind::Spark);  // nothing of another kind
        const std::vector<DrawRecord>& log = KitDrawLog();
        const DrawRecord* draw = nullptr;
        for (const DrawRecord& r : log) {
            if (r.image == 77) draw = &r;
        }
        ASSERT_NE(draw, nullptr);
        EXPECT_EQ(draw->op, c.op);
        EXPECT_NEAR(draw->x, c.x, 1e-3);
        EXPECT_NEAR(draw->y, c.y, 1e-3);
        EXPECT_EQ(draw->trans, c.trans);
        EXPECT_EQ(draw->blendMode, c.kitBlend);
        // Where a blend is set, its parameter is the particle's alpha, 90.
        if (c.kitBlend != KitBlendNone) {
            EXPECT_EQ(draw->blendParam, 90);
        }
        // Any scale other than 1 draws bilinear, scale 1 draws nearest.
        EXPECT_EQ(draw->filter, c.scale != 1 ? KitFilterBilinear : KitFilterNearest);
        // Rotated draws carry the scale in x2 and mirror for flip 1.
        if (c.op == DrawOp::Rota) {
            EXPECT_EQ(draw->x2, c.scale);
            EXPECT_TRUE(draw->mirror);
        }
        // Everything is set back after the draw.
        int blendAfter = KitBlendNone, filterAfter = KitFilterNearest;
        // The last blend or filter setting in the log must leave no blend and nearest filtering
        // for whatever is drawn next.
        for (const DrawRecord& r : log) {
            if (r.op == DrawOp::SetBlend || r.op == DrawOp::SetFilter) {
                blendAfter = r.blendMode;
                filterAfter = r.filter;
            }
        }
        EXPECT_EQ(blendAfter, KitBlendNone);
        EXPECT_EQ(filterAfter, KitFilterNearest);
    }
    KitEnableDrawLog(false);
}

// The render pass draws from the groups of one walk of the pool: every kind
// in its pass, each in pool order, exactly as walking the pool per kind does.
TEST_F(EffectPoolTest, GatheredPassesDrawWhatThePoolWalkDraws) {
    // Images are 100 plus the pool slot; slot 1, a wave, is freed. The passes give 104 for the
    // waves, nothing for markers, 100, 102 and 105 for the sparks and 103 for the dust.
    const int kinds[] = {ParticleKind::Spark, ParticleKind::Wave, ParticleKind::Spark,
                         ParticleKind::Dust,  ParticleKind::Wave, ParticleKind::Spark};
    for (int i = 0; i < 6; ++i) NewParticle(kinds[i], 100 + i, ParticleBlend::None, 0, 1, i, 0);
    Particles[1].active = 0;  // a freed slot between live ones
    const int passes[] = {ParticleKind::Wave, ParticleKind::Marker, ParticleKind::Spark,
                          ParticleKind::Dust};
    auto drawnImages = [&] {
        KitEnableDrawLog(false);
        KitEnableDrawLog(true);
        for (int kind : passes) DrawParticles(kind);
        std::vector<GraphicHandle> images;
        for (const DrawRecord& r : KitDrawLog()) {
            // Only rotated draws are collected; the other records in the log are left out of the
            // comparison.
            if (r.op == DrawOp::Rota) images.push_back(r.image);
        }
        return images;
    };
    const std::vector<GraphicHandle> walked = drawnImages();
    EXPECT_EQ(walked, (std::vector<GraphicHandle>{104, 100, 102, 105, 103}));
    // After gathering into groups, the same passes must draw the same images in the same order.
    GatherParticles();
    EXPECT_EQ(drawnImages(), walked);
    ForgetParticleGroups();
    KitEnableDrawLog(false);
}

}  // namespace
