// What the effects make: emitter schedules, the time orbs, the stage result
// and where the render pass draws the kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "bosses/boss.h"
#include "effects/effect_kinds.h"
#include "effects/emitters.h"
#include "effects/particle_rules.h"
#include "effects/particles.h"
#include "effects_fixture.h"
#include "game/play_state.h"
#include "game/sound_effects.h"
#include "player/anchor.h"
#include "player/player.h"
#include "shell/scene.h"
#include "stage/block_map.h"

namespace {

class EffectKindsTest : public EffectsTest {
protected:
    // Counts only particles whose active is exactly 1 and whose kind matches.
    static int Live(int kind) {
        int n = 0;
        for (const Particle& p : Particles) n += (p.active == 1 && p.kind == kind) ? 1 : 0;
        return n;
    }

    // Advances particles and emitters one update per frame, with no drawing.
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) UpdateEffects();
    }
};

// Each case starts one emitter in a fresh world and counts one kind after a number of updates: the
// boss burst has one wave after the first update, a second by the 11th and thirty sparks by the
// 41st; a power-up aura of value 1 makes 18 particles where value 0 makes 6.
TEST_F(EffectKindsTest, EmittersMakeTheirParticlesOnSchedule) {
    struct Case {
        const char* name;
        std::function<void()> start;
        int updates;
        int kind;
        int count;
    } cases[] = {
        {"burst: first wave", BossBurst, 1, ParticleKind::Wave, 1},
        {"burst: second wave", BossBurst, 11, ParticleKind::Wave, 2},
        {"burst: sparks at 40", BossBurst, 41, ParticleKind::Spark, 30},
        {"charge: motes gather", BossCharge, 1, ParticleKind::ChargeMote, 30},
        {"charge: wave at 30", BossCharge, 31, ParticleKind::ShrinkingWave, 1},
        {"charge: release at 60", BossCharge, 61, ParticleKind::FlyingRing, 25},
        {"aura of an item", [] { PowerUpAura(0); }, 51, ParticleKind::PowerUp, 6},
        {"aura of a stronger value", [] { PowerUpAura(1); }, 51, ParticleKind::PowerUp, 18},
        {"lightning: columns", [] { LightningStrike(0); }, 1, ParticleKind::BoltColumn, 2},
        {"lightning: bolts at 30", [] { LightningStrike(0); }, 31, ParticleKind::Bolt, 4},
        {"lightning: flash at 30", [] { LightningStrike(0); }, 31, ParticleKind::BoltFlash, 1},
        {"lightning: a foot every 10", [] { LightningStrike(0); }, 51, ParticleKind::BoltFoot, 3},
        // Its last frame is age 120, which still makes a foot (90, 100, 110, 120 alive).
        {"lightning: a foot on its last frame", [] { LightningStrike(0); }, 121,
         ParticleKind::BoltFoot, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the world for every case, so no case counts particles left over by the one
        // before.
        ResetEffectWorld();
        c.start();
        Run(c.updates);
        EXPECT_EQ(Live(c.kind), c.count);
    }
}

// Expected time is the time left plus a fifth of the chain (integer division), capped at the
// limit: 4/5 = 0 keeps 100, 12/5 = 2 gives 102, 149 + 2 is cut to 150, and 99/5 = 19 gives 29.
TEST_F(EffectKindsTest, TimeOrbAddsAFifthOfTheChainUpToTheLimit) {
    struct Case {
        int chain, timeLeft, timeLimit, expected;
    } cases[] = {{4, 100, 150, 100}, {12, 100, 150, 102}, {12, 149, 150, 150}, {99, 10, 150, 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        ResetEffectWorld();
        TheAnchor.chainCount = c.chain;
        TimeLeft = c.timeLeft;
        TimeLimit = c.timeLimit;
        // An orb whose box already lies on the clock.
        Particle* orb =
            NewParticle(ParticleKind::TimeOrb, 0, ParticleBlend::Additive, 255, 1, 866, 216);
        orb->style = ParticleStyle::Screen;
        orb->x1 = 850;
        orb->y1 = 200;
        orb->x2 = 882;
        orb->y2 = 232;
        // One update is enough for the orb to reach the clock: it goes inactive, asks for the time
        // bonus sound once and leaves one time label.
        Run(1);
        EXPECT_EQ(TimeLeft, c.expected);
        EXPECT_EQ(orb->active, 0);
        EXPECT_EQ(SoundRequest[Se::TimeBonus], 1);
        EXPECT_EQ(Live(ParticleKind::TimeLabel), 1);
    }
}

// Four streaks come out whatever the chain, and one orb per link; each orb adds a fifth of the
// chain, so a chain of 6 adds 6 × 1 and a chain of 0 makes no orbs and leaves the time at 50.
TEST_F(EffectKindsTest, HookSparkSendsOneOrbPerLinkToTheClock) {
    struct Case {
        int chain;
        int orbs;
    } cases[] = {{0, 0}, {6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        ResetEffectWorld();
        Block* b = BlockAt(5, 7);
        b->x = 400;
        b->y = 560;
        CameraX = 0;
        CameraY = 200;
        TheAnchor.chainCount = c.chain;
        TimeLeft = 50;
        TimeLimit = 150;
        // The spark's arguments come in the opposite order to BlockAt's; the expected orb
        // position, 400 and 560 − 200, is this block's position less the camera.
        BlockSpark(7, 5);
        Run(1);
        EXPECT_EQ(Live(ParticleKind::Streak), 4);
        EXPECT_EQ(Live(ParticleKind::TimeOrb), c.orbs);
        for (const Particle& p : Particles) {
            if (p.active == 1 && p.kind == ParticleKind::TimeOrb) {
                EXPECT_EQ(p.x, 400);  // screen pixels: the camera is taken off
                EXPECT_EQ(p.y, 360);
            }
        }
        // Counts updates until no orb is left; the cap of 300 ends the loop if an orb never
        // arrives, and the check below then fails.
        int frames = 1;
        while (Live(ParticleKind::TimeOrb) > 0 && frames < 300) {
            Run(1);
            ++frames;
        }
        EXPECT_LT(frames, 300);
        EXPECT_EQ(TimeLeft, 50 + c.orbs * (c.chain / 5));
    }
}

TEST_F(EffectKindsTest, StageResultSpellsItsWordOverABackdropAndStays) {
    // Handles 100 + i and 200 + i tell the winner letters from the losing ones, so each drawn
    // letter's index is its image less the first handle.
    for (int i = 0; i < kResultLetterCount; ++i) {
        EffectImages.winnerLetters[i] = 100 + i;
        EffectImages.losingLetters[i] = 200 + i;
    }
    EffectImages.winnerBackdrop = 300;
    EffectImages.losingBackdrop = 301;
    struct Case {
        int gameOver;
        int sound;
        int firstLetter;
        int backdrop;
    } cases[] = {{0, Se::Win, 100, 300}, {1, Se::Lose, 200, 301}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameOver);
        ResetEffectWorld();
        // A game-over flag of 0 gives the win sound, letters and backdrop; 1 gives the losing
        // ones.
        TheBoss.gameOverFlag = static_cast<uint8_t>(c.gameOver);
        StageResult();
        Run(1);
        EXPECT_EQ(SoundRequest[c.sound], 1);
        // After 60 updates in all, every letter is out, each 80 pixels right of the last from x =
        // 240, on the screen and unblended.
        Run(59);
        EXPECT_EQ(Live(ParticleKind::ResultLetter), kResultLetterCount);
        for (const Particle& p : Particles) {
            if (p.active != 1) continue;
            if (p.kind == ParticleKind::ResultLetter) {
                const int i = p.image - c.firstLetter;
                EXPECT_EQ(p.x, 240 + 80 * i);
                EXPECT_EQ(p.style, ParticleStyle::Screen);
                EXPECT_EQ(p.blend, ParticleBlend::None);
            } else if (p.kind == ParticleKind::ResultBackdrop) {
                EXPECT_EQ(p.image, c.backdrop);
                EXPECT_EQ(p.blend, ParticleBlend::Alpha);
            }
        }
        EXPECT_EQ(Live(ParticleKind::ResultBackdrop), 1);

        // A second result adds its own letters; none of them ever leave.
        ClearSoundRequests();
        StageResult();
        Run(1);
        EXPECT_EQ(SoundRequest[c.sound], 1);
        Run(600);
        EXPECT_EQ(Live(ParticleKind::ResultLetter), 2 * kResultLetterCount);
    }
}

TEST_F(EffectKindsTest, RenderPassDrawsTheMuzzleFlashWithTheFieldAndTheBackdropUnderTheLetters) {
    // Each particle's image is 1000 plus its kind, so the draw log maps back to kinds; records
    // with smaller images are not counted. The expected order differs from the order of creation.
    const int kinds[] = {23, 25, 28, 24, 38, 41};
    for (int kind : kinds) {
        // Drawn in pool order within a kind: a letter placed before the
        // backdrop in the pool still ends up on top of it.
        NewParticle(kind, 1000 + kind, ParticleBlend::None, 255, 1, 0, 0);
    }
    KitEnableDrawLog(true);
    RenderPass();
    std::vector<int> order;
    for (const DrawRecord& r : KitDrawLog()) {
        if (r.image > 1000) order.push_back(r.image - 1000);
    }
    KitEnableDrawLog(false);
    EXPECT_EQ(order, (std::vector<int>{23, 25, 28, 24, 41, 38}));
}

}  // namespace
