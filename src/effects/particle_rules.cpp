/*
 * Gives every particle kind its per-frame rule, held in a table indexed by the stored kind.
 * RunParticleRule ages a particle by one frame and then calls its rule. By then the pool has
 * already moved the particle, and the rule adjusts its alpha, scale, size, velocity or picture,
 * and frees it by clearing active once its time or condition comes. Some rules read shared game
 * state: the boss position and state, the heroine's position and motion, and the anchor's chain
 * count, which a caught time orb adds to the time left.
 */
#include "effects/particle_rules.h"

#include <cmath>

#include "bosses/boss.h"  // up: the boss effects follow and end with the boss
#include "effects/effect_kinds.h"
#include "game/geometry.h"
#include "game/math.h"
#include "game/play_state.h"
#include "game/sound_effects.h"
#include "player/anchor.h"  // same floor: a chain's length decides its time bonus
#include "player/player.h"  // same floor: some particles move with the heroine

namespace {

// Blend parameters are whole numbers: a fractional step is cut toward zero.
int32_t Stepped(int32_t alpha, double step) { return static_cast<int32_t>(alpha + step); }

void Free(Particle& p) { p.active = 0; }

void GrowingSpark(Particle& p) {
    p.scale += 0.1;
    if (p.age >= 11) p.alpha -= 2;
    if (p.age > 40) Free(p);
}

void Ring(Particle& p) {
    if (p.age < 10) p.scale += 0.3;
    if (p.age > 15) Free(p);
}

void Wave(Particle& p) {
    if (p.age < 40) p.scale += 0.05;
    if (p.age > 60) Free(p);
}

void PulsingRing(Particle& p) {
    // The pulse repeats every 120 frames of age; at ages 0, 60 and 120 the sine term is zero and
    // alpha is 254.
    p.alpha = 127 + static_cast<int32_t>(127 * (1 + std::sin((p.age % 120) * kPi / 60)));
    if (p.age > 200) Free(p);
}

void HitFlash(Particle& p) {
    p.scale += 0.15;
    if (p.age >= 8) p.alpha -= 12;
    if (p.age > 15) Free(p);
}

void LightShard(Particle& p) {
    p.image = EffectImages.lightFrames[p.age % 4];
    if (p.age >= 30) {
        // Stepped cuts toward zero, so a step of -0.2 takes a whole 1 off a positive alpha each
        // frame (200 gives 199.8, cut to 199) and leaves 0 at 0.
        p.alpha = Stepped(p.alpha, -0.2);
        p.scale -= 0.03;
    }
    if (p.age >= 120) Free(p);
}

void ChargeMote(Particle& p) {
    p.alpha = 50;
    p.speed += 0.2;
    const double dx = TheBoss.x - p.x;
    const double dy = TheBoss.y - p.y;
    // 1600 is 40 squared, so the mote is freed within 40 pixels of the boss; its rising speed acts
    // along its angle through the pool's movement.
    if (dx * dx + dy * dy <= 1600) Free(p);
}

void WhiteFlash(Particle& p) {
    if (p.age < 10) {
        p.alpha += 15;
    } else if (p.age < 20) {
        p.alpha = 255;
    } else if (p.age < 60) {
        p.alpha -= 6;
    }
    if (p.age >= 60) Free(p);
}

void Beam(Particle& p) {
    if (p.age < 30) {
        p.alpha += 8;
    } else if (p.age < 570) {
        p.alpha = 230;
    } else {
        p.alpha -= 8;
    }
    p.scale = 1 + RandomSymmetric(0.01);
    if (p.age > 600) Free(p);
}

void GlowBeam(Particle& p) {
    if (p.age < 60) {
        // Over the first 60 frames w grows by 1000 and h by 100 in all; from 240 to 299, h gives
        // back 70 and alpha drops 4 a frame (255 gives 251.67, cut to 251).
        p.w += 1000.0 / 60;
        p.h += 100.0 / 60;
    }
    if (p.age >= 240 && p.age < 300) {
        p.h -= 70.0 / 60;
        p.alpha = Stepped(p.alpha, -10.0 / 3);
    }
    if (p.age > 300) Free(p);
}

void Smoke(Particle& p) {
    if (p.age >= 10) p.scale -= 0.03;
    p.vx = 3 * std::cos((p.age % 20) * kPi / 10);
    if (p.age >= 40) Free(p);
}

void PowerUp(Particle& p) {
    p.vx = ThePlayer.vx;
    p.vy = ThePlayer.vy;
    if (p.age < 40) {
        p.alpha = 50 + KitRandom(100);
    } else {
        p.alpha -= 12;
        p.scale -= 0.03;
    }
    if (p.age > 60) Free(p);
}

// The clock of the HUD, in screen pixels, that the time orbs fly into.
constexpr Box kClockBox{820, 120, 963, 440};

void TimeOrb(Particle& p) {
    // From age 10 to 59 it hangs still and aims at (910, 280), inside the clock box; at 60 it sets
    // off along that aim at 20 pixels per frame.
    if (p.age >= 10 && p.age < 60) {
        p.vx = p.vy = 0;
        p.angle = std::atan2(280 - p.y, 910 - p.x);
    }
    if (p.age == 60) {
        p.vx = 20 * std::cos(p.angle);
        p.vy = 20 * std::sin(p.angle);
    }
    p.image = EffectImages.lightFrames[p.age % 3];
    p.alpha = 100 + KitRandom(155);
    p.scale = std::sin((p.age % 30) * kPi / 15);
    // The clock test uses the corner box, which moves here by the same velocity the pool adds to x
    // and y, so box and orb keep their starting offset.
    p.x1 += p.vx;
    p.y1 += p.vy;
    p.x2 += p.vx;
    p.y2 += p.vy;
    if (BoxesOverlap(Box{p.x1, p.y1, p.x2, p.y2}, kClockBox)) {
        TimeBonusFlash();
        // Each caught orb adds a fifth of the chain count (a chain of 10 adds 2), and the total is
        // capped at TimeLimit.
        TimeLeft += TheAnchor.chainCount / 5;
        if (TimeLeft > TimeLimit) TimeLeft = TimeLimit;
        Free(p);
        RequestSound(Se::TimeBonus);
    }
}

void MuzzleBurst(Particle& p) {
    p.scale += 0.3;
    p.alpha = 200;
    if (p.age > 30) Free(p);
}

void ShrinkingWave(Particle& p) {
    p.scale -= 0.1;
    if (p.age >= 30) Free(p);
}

void Drift(Particle& p) {
    p.vx += 0.4 * std::cos((p.age % 20) * kPi / 10);
    p.scale -= 0.04;
    if (p.age >= 20) Free(p);
}

void BoltColumn(Particle& p) {
    // The column narrows about its centre.
    if (p.w > 0) {
        p.w -= 10;
        p.x += 5;
    } else {
        p.w = 0;
    }
    if (p.age > 30) Free(p);
}

void Bolt(Particle& p) {
    if (p.age < 5) {
        p.alpha = 255;
    } else if (p.age < 90) {
        p.alpha = 100 + KitRandom(55);
        p.scale = 1 + RandomSymmetric(0.03);
    } else {
        // A step of -31/6 takes 6 off a positive alpha each frame (100 gives 94.83, cut to 94).
        p.alpha = Stepped(p.alpha, -31.0 / 6);
    }
    if (p.age > 120) Free(p);
}

void BoltFoot(Particle& p) {
    p.scale += 0.05;
    if (p.age >= 21) p.alpha = Stepped(p.alpha, -0.02);
    if (p.age > 30) Free(p);
}

void BoltFlash(Particle& p) {
    if (p.age > 2) Free(p);
}

void ChainDigit(Particle& p) {
    if (p.age < 10) {
        // From alpha 0 this climbs 23, 46, 69 and so on, because each sum is cut; at age 10 alpha
        // is set to full.
        p.alpha = Stepped(p.alpha, 23.5);
        p.vy += 1.2;
    } else if (p.age == 10) {
        p.alpha = 255;
        p.vy = 0;
    } else if (p.age > 60) {
        p.alpha -= 30;
    }
    if (p.age >= 70) Free(p);
}

void RisingOrb(Particle& p) {
    p.alpha = 10 + KitRandom(40);
    if (p.y < ThePlayer.y - 500) Free(p);
}

void TimeLabel(Particle& p) {
    if (p.age < 5) {
        p.scale += 0.1;
    } else {
        p.alpha -= 20;
    }
    if (p.age > 10) Free(p);
}

void Streak(Particle& p) {
    // Widens 80 pixels to each side per frame.
    p.w += 160;
    p.vx = -80;
    if (p.age > 10) Free(p);
}

void BannerWord(Particle& p) {
    if (p.age > 200) Free(p);
}

void BannerWordThatStops(Particle& p) {
    if (p.age >= 55) p.vx = 0;
    if (p.age >= 70) {
        p.scale += 0.02;
        // This takes 13 off each frame from 255 (242.25 is cut to 242).
        p.alpha = Stepped(p.alpha, -12.75);
    }
    if (p.age > 90) Free(p);
}

// The result letters and their backdrop stay until the pool is cleared.
void Lasting(Particle&) {}

void WarningFrame(Particle& p) {
    if (p.age < 60) {
        // Each corner moves 100/60 inward per frame, so after 60 frames the frame has shrunk by
        // 100 pixels on every side; alpha gains 1 a frame, because each sum is cut down.
        p.x1 += 100.0 / 60;
        p.y1 += 100.0 / 60;
        p.x2 -= 100.0 / 60;
        p.y2 -= 100.0 / 60;
        p.alpha = Stepped(p.alpha, 100.0 / 60);
    }
    // It has no age limit: only the boss entering its Hurt state frees it.
    if (TheBoss.state == BossState::Hurt) Free(p);
}

void Cross(Particle& p) {
    if (p.age >= 60 && p.age < 120) {
        // From 60 to 119 it stands still and grows 60 pixels taller in all.
        p.h += 1;
        p.vx = p.vy = 0;
    } else if (p.age >= 120 && p.age < 300) {
        // A circle of radius 60, one degree per frame.
        const double next = p.angle + kPi / 180;
        p.vx = 60 * (std::cos(next) - std::cos(p.angle));
        p.vy = 60 * (std::sin(next) - std::sin(p.angle));
        p.angle = next;
    }
    if (p.age >= 300) Free(p);
}

void Dust(Particle& p) {
    p.alpha = Stepped(p.alpha, -2);
    if (p.age >= 120) Free(p);
}

void Marker(Particle& p) {
    // It blinks, shown for the first 30 frames of each 60 and hidden for the rest.
    p.alpha = (p.age % 60) < 30 ? 255 : 0;
    if (p.age > 180) Free(p);
}

using ParticleRule = void (*)(Particle&);

// Kinds that nothing creates have no rule.
const ParticleRule kRules[kParticleKindCount] = {
    GrowingSpark,         // 0
    Ring,                 // 1
    Wave,                 // 2
    PulsingRing,          // 3
    HitFlash,             // 4
    nullptr,              // 5
    HitFlash,             // 6
    nullptr,              // 7
    nullptr,              // 8
    nullptr,              // 9
    nullptr,              // 10
    LightShard,           // 11
    ChargeMote,           // 12
    WhiteFlash,           // 13
    nullptr,              // 14
    nullptr,              // 15
    nullptr,              // 16
    nullptr,              // 17
    Beam,                 // 18
    GlowBeam,             // 19
    Smoke,                // 20
    PowerUp,              // 21
    nullptr,              // 22
    nullptr,              // 23
    TimeOrb,              // 24
    MuzzleBurst,          // 25
    ShrinkingWave,        // 26
    Drift,                // 27
    BoltColumn,           // 28
    Bolt,                 // 29
    BoltFoot,             // 30
    BoltFlash,            // 31
    ChainDigit,           // 32
    RisingOrb,            // 33
    TimeLabel,            // 34
    Streak,               // 35
    BannerWord,           // 36
    BannerWordThatStops,  // 37
    Lasting,              // 38
    WarningFrame,         // 39
    Cross,                // 40
    Lasting,              // 41
    nullptr,              // 42
    Dust,                 // 43
    Marker,               // 44
};

}  // namespace

bool RunParticleRule(Particle& p) {
    // A kind outside the table or without a rule returns false before ageing, so such a particle's
    // age never moves.
    if (p.kind < 0 || p.kind >= kParticleKindCount || kRules[p.kind] == nullptr) return false;
    // Age rises before the rule runs, so a freshly cleared particle's rule first sees age 1.
    p.age += 1;
    kRules[p.kind](p);
    return true;
}
