// Stage 0's lantern witch: she flies to a station chosen by her HP, charges,
// raises four hooks and traps the heroine's space in a cage of bouncing
// balls; every hit replays the cycle from the start.
#include "bosses/boss_behaviours.h"
#include "bosses/boss_patterns.h"
#include "effects/effect_kinds.h"
#include "effects/particles.h"
#include "game/geometry.h"
#include "game/sound_effects.h"
#include "platform/kit.h"
#include "stage/block_map.h"

namespace {

constexpr int kHookCount = kCageHookCount;

struct Point {
    double x, y;
};

// By hp - 1.
const Point kStations[5] = {{600, 400}, {600, 400}, {600, 400}, {625, 350}, {560, 560}};
// Hook i goes into BlockGrid cell kCageHookColumn + i, with its corner at these places.
const Point kHookPlaces[kHookCount] = {{400, 240}, {800, 240}, {320, 480}, {880, 480}};

// Each hook cell is rewritten in full, with a 32 x 32 box 24 px right of its corner and 54 px
// down, and a random image and counter, before BlockShatter runs on it.
void RaiseHooks() {
    for (int i = 0; i < kHookCount; ++i) {
        const int index = kCageHookColumn + i;
        Block& b = BlockGrid[index];
        b.x = kHookPlaces[i].x;
        b.y = kHookPlaces[i].y;
        b.boxWidth = b.boxHeight = 32;
        b.boxLeft = b.x + 24;
        b.boxTop = b.y + 54;
        b.boxRight = b.x + 56;
        b.boxBottom = b.y + 86;
        b.blockClass = BlockClass::Hook10;
        b.scale = 1.0;
        b.image = 3 + KitRandom(2);
        b.behaviour = 10;
        b.exists = 1;
        b.active = 1;
        b.reserved = 0;
        b.counter = KitRandom(60);
        b.hookable = 1;
        BlockShatter(index);
    }
}

// Only the exists flag is cleared; RaiseHooks rewrites every other field the next time it runs.
void RemoveHooks() {
    for (int i = 0; i < kHookCount; ++i) BlockGrid[kCageHookColumn + i].exists = 0;
}

}  // namespace

// Timeline by t: invulnerable at 1, flies to a station from 30, charges at 120, shakes and starts
// the cage at 180, rises and raises hooks at 240, and from 360 is vulnerable and bobs. A Hurt
// state ends the action and the attack and takes the hooks away.
void Stage0Behaviour() {
    Boss& b = TheBoss;
    BossAction& action = BeginAction(3, 3200);
    const int t = action.frames;
    if (t == 1) {
        b.spriteSet = 0;
        b.vulnerable = 0;
    }
    if (t == 30) {
        const int k = b.hp - 1;
        // hp 4 gives k 3 and (625, 350); an hp outside 1..5 uses her own place, so the velocity is
        // 0.
        const Point station = (k >= 0 && k < 5) ? kStations[k] : Point{b.x, b.y};
        b.spriteSet = 5;
        b.vx = (station.x - b.x) / 60;
        b.vy = (station.y - b.y) / 60;
    } else if (t >= 0 && t < 120 && b.stateFrames == 90) {
        b.vx = b.vy = 0;
    }
    if (t == 120) {
        BossCharge();
        b.spriteSet = 10;
        b.facing = static_cast<uint8_t>(HeroineToTheRight());
    }
    if (t == 180) {
        StartShake(3, 90);
        StartAttack(Attack::Cage, 10000);
    }
    if (t == 240) {
        // She rises to (560, 160) by t = 360.
        b.vx = (560 - b.x) / 120;
        // Both speeds spread the distance from her place at t 240 over 120 frames.
        b.vy = (160 - b.y) / 120;
        RaiseHooks();
    }
    if (t >= 360) {
        b.vx = 0;
        b.vulnerable = 1;
        // Only vy moves: a cosine of a phase that repeats every 120 frames, so she drifts up and
        // down in place.
        b.vy = std::cos(((t - 520) % 120) * 0.052359877166666666);  // bobbing
        b.spriteSet = 0;
    }
    action.frames += 1;
    b.floating = 1;
    if (b.state == BossState::Hurt) {
        action.active = 0;
        TheAttackState.active = 0;
        RemoveHooks();
    }
}

namespace {

struct Cage {
    double left, top, right, bottom;
};

// By hp - 1; the cage grows as she weakens, the largest holding five balls.
const Cage kCages[5] = {
    {240, 240, 1040, 640}, {320, 240, 960, 560}, {320, 320, 960, 480},
    {240, 240, 1040, 400}, {320, 480, 960, 640},
};

// Top, bottom, left, right; all zero (no cage) while she is hurt.
void BuildCage(Segment lines[4], Cage* cage) {
    const Boss& b = TheBoss;
    *cage = Cage{0, 0, 0, 0};
    // hp 1 gives kCages[0], 800 x 400 px; Hurt or an hp outside 1..5 leaves all four lines as
    // points at the origin.
    if (b.state != BossState::Hurt && b.hp >= 1 && b.hp <= 5) *cage = kCages[b.hp - 1];
    const Cage& c = *cage;
    lines[0] = Segment{c.left, c.top, c.right, c.top};
    lines[1] = Segment{c.left, c.bottom, c.right, c.bottom};
    lines[2] = Segment{c.left, c.top, c.left, c.bottom};
    lines[3] = Segment{c.right, c.top, c.right, c.bottom};
}

}  // namespace

void CagePattern() {
    const Boss& b = TheBoss;
    Segment lines[4];
    Cage cage;
    BuildCage(lines, &cage);
    if (TheAttackState.frames == 0) {
        RequestSound(Se::BossArea);
        RequestSound(Se::BossCharge);
        WarningFrame(cage.left, cage.top, cage.right, cage.bottom);
        // hp 1 spawns five balls and hp 5 one; at hp 6 or more the loop spawns none.
        const int count = 6 - b.hp;
        for (int i = 0; i < count; ++i) {
            BossShot* s = SpawnAtBoss(kCageBall);
            if (!s) continue;
            s->angle = i * 1.0471975433333334 + kQuarterPi;
            s->drawAngle = 0;
            s->facing = b.facing;
            // The motion lives in vx and vy, which UpdateShots adds to the angle-and-speed term
            // each frame.
            s->vx = 5 * std::cos(s->angle);
            s->vy = 5 * std::sin(s->angle);
            s->kind = 3;
        }
    }
    // A bounce restarts the ball's age, so a ball in the cage lives on.
    for (BossShot& s : BossShots) {
        // Below age 5 a ball is skipped, so it cannot bounce twice off the line it just left; a
        // ball that reaches 600 without a bounce is no longer tested and leaves the cage.
        if (s.state <= 0 || s.kind != 3 || s.age < 5 || s.age >= 600) continue;
        const Circle circle{s.x, s.y, s.height};
        for (int line = 0; line < 4; ++line) {
            // Every touching line reverses it, so a ball in a corner flips both vx and vy in one
            // frame.
            if (!SegmentTouchesCircle(circle, lines[line])) continue;
            s.age = 0;
            RequestSound(Se::PelraReflect);
            if (line < 2) {
                s.vy = -s.vy;
            } else {
                s.vx = -s.vx;
            }
        }
    }
}
