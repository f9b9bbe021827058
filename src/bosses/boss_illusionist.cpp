// Stage 6's illusionist: she swoops with orbiters, rides a swaying ring of
// them, and hides among four look-alike saucers that fire columns of light
// when the anchor touches one.
#include "bosses/boss_behaviours.h"
#include "bosses/boss_patterns.h"
#include "effects/effect_kinds.h"
#include "effects/particles.h"
#include "game/sound_effects.h"
#include "platform/kit.h"
#include "player/anchor.h"
#include "stage/block_map.h"

namespace {

// Stage6CycleCounter steps 0, 1, 2, 3 and wraps, so the actions come in turn: SwoopA, SwoopB,
// Orbit, Formation. Both swoops run Swoop.
enum Stage6Action { kSwoopA = 0, kSwoopB = 1, kOrbit = 2, kFormation = 3 };

// The boss and her four look-alikes circle together on a radius of 120:
// one step moves ANGLE on by a whole turn over PERIOD frames, and the period
// shortens towards 40 so the circling quickens.
void CircleStep(double& angle, double& period, double& vx, double& vy) {
    // vx and vy are the gap between two points on the circle, so adding them moves the position
    // along the arc. With a period of 60, each step turns a sixtieth of a turn. The period drops
    // 0.12 a step while it is above 40.
    const double next = angle + kTwoPi / period;
    vx = 120 * (std::cos(next) - std::cos(angle));
    vy = 120 * (std::sin(next) - std::sin(angle));
    angle = next;
    if (period > 40) period -= 0.12;
}

// Sets off over 60 frames to the formation's place STATION (0..4) on the row.
void HeadForStation(int station, double x, double y, double& vx, double& vy) {
    // Stations lie on y 280 at x 360 + 160·station. Dividing by 60 makes the trip take 60 frames:
    // station 2 from x 700 gives vx −0.33.
    vx = (160 * station + 360 - x) / 60;
    vy = (280 - y) / 60;
}

// Set 6 shows only on frame 0, because every later frame resets the set to 0 first. The dive aims
// to reach the heroine's x over 140 frames, starting vy at 6.9. From 140 to 239 she hovers and can
// be hit.
void Swoop(Boss& b, int t) {
    b.spriteSet = 0;
    if (t == 0) {
        b.facing = static_cast<uint8_t>(HeroineToTheRight());
        b.vx = (ThePlayer.x - b.x) / 140;
        b.spriteSet = 6;
        b.vulnerable = 0;
        StartAttack(Attack::SwoopOrbiters, 180);
        b.vy = 6.9;
    }
    if (t > 0 && t < 140) b.vy -= 0.1;  // dips and comes back up
    if (t >= 140 && t < 240) {
        b.vx = b.vy = 0;
        b.vulnerable = 1;
    }
}

void Orbit(Boss& b, int t) {
    if (t == 0) {
        b.spriteSet = 0;
        b.vulnerable = 0;
        // She heads toward (720, 240) over about 30 frames, with vy pulled 0.1 lower each frame,
        // and rests from 30 to 89.
        b.vx = (720 - b.x) / 30;
        b.vy = (240 - b.y) / 30 - 0.1;
    }
    if (t > 0 && t < 30) b.vy -= 0.1;
    if (t >= 30 && t < 90) b.vx = b.vy = 0;
    if (t == 90) {
        b.vulnerable = 1;
        StartAttack(Attack::SwayingRing, 610);
    }
}

// The camera is locked for the whole action. For the first 60 frames the screen scrolls up 1 a
// frame, and the return skips FollowSideways. It scrolls back down over frames 660 to 719.
void Formation(Boss& b, int t) {
    if (t < 60) {
        if (t == 0) {
            CameraLock = 1;
            b.spriteSet = 0;
            b.vulnerable = 0;
            b.vx = (700 - b.x) / 60;
            b.vy = (240 - b.y) / 60;
        }
        CameraY -= 1;
        return;
    }
    if (t < 120) b.vx = b.vy = 0;
    if (t == 120) {
        // Her station comes from KitRandom(4). LookAlikesPattern fills every other slot from 0 to
        // 4, and the station also sets her start angle on the shared circle.
        b.station = KitRandom(4);
        b.work1 = b.station * kTwoFifthsPi;
        StartAttack(Attack::LookAlikes, 950);
    }
    if (t == 180) {
        b.vx = 2 * std::cos(b.work1);
        b.vy = 2 * std::sin(b.work1);
        RequestSound(Se::GlimTrans);
    }
    if (t > 180 && t < 240) b.spriteSet = t % 4 < 2 ? 0 : 17;  // flickers with the look-alikes
    if (t >= 240 && t < 600) {
        if (t == 240) {
            b.spriteSet = 17;
            b.vx = b.vy = 0;
            b.work2 = 60;
        }
        // work1 holds her angle and work2 the shrinking period, the same two values each
        // look-alike keeps in angle and period.
        if (t > 300) CircleStep(b.work1, b.work2, b.vx, b.vy);
    }
    if (t == 600) HeadForStation(b.station, b.x, b.y, b.vx, b.vy);
    if (t >= 660 && t < 720) {
        if (t == 660) {
            b.vulnerable = 1;
            b.vx = b.vy = 0;
        }
        CameraY += 1;
    }
    // The lock is released only after frame 949, which matches the look-alikes' lifetime.
    if (t > 949) CameraLock = 0;
    FollowSideways(ThePlayer.x, MapWidth);
}

int DurationOf(int kind) {
    switch (kind) {
        case kOrbit: return 720;
        case kFormation: return 1070;
        default: return 260;
    }
}

}  // namespace

void Stage6Behaviour() {
    Boss& b = TheBoss;
    if (TheBossAction.active == 0) {
        // kind is read before the counter advances, and a new action starts only after the last
        // one ends.
        const int kind = Stage6CycleCounter;
        Stage6CycleCounter = (Stage6CycleCounter + 1) % 4;
        BeginAction(kind, DurationOf(kind));
    }
    BossAction& action = TheBossAction;
    const int t = action.frames;
    b.floating = 1;
    switch (action.kind) {
        case kOrbit: Orbit(b, t); break;
        case kFormation: Formation(b, t); break;
        default: Swoop(b, t); break;
    }
    // The check runs before the increment, so an action's last update has frames == duration − 1.
    // The next call starts the next action.
    if (action.frames + 1 >= action.duration) action.active = 0;
    action.frames += 1;
}

namespace {

constexpr int kLaserKind = 10;

void FireLaser(double x, double y) {
    const int index = SpawnShot(kLaser, x, y);
    if (index < 0) return;
    BossShot& s = BossShots[index];
    s.kind = kLaserKind;
    s.speed = 0;
    s.angle = 0;
    LightningStrike(index);
    RequestSound(Se::GlimLaser1);
}

// Kinds 0 to 4 are look-alikes, numbered by their station; lasers use kind 10.
bool IsUfo(const BossShot& s) { return s.state > 0 && s.kind >= 0 && s.kind <= 4; }

void StepUfo(BossShot& s) {
    // Ages here equal Formation's frame minus 120, because the attack starts at her frame 120. So
    // the look-alikes drift at 60, circle from 180, head home at 480 and stop at 540 alongside
    // her.
    const int a = s.age;
    if (a >= 60 && a < 120) s.speed = 2;
    if (a >= 120 && a < 180) s.speed = 0;
    if (a == 180) {
        s.period = 60;
        RequestSound(Se::GlimRot);
    }
    if (a >= 180 && a < 480) CircleStep(s.angle, s.period, s.vx, s.vy);
    if (a == 480) HeadForStation(s.kind, s.x, s.y, s.vx, s.vy);
    if (a == 540) s.vx = s.vy = 0;
    if (a >= 600 && a < 780) {
        // Touching a look-alike with the anchor sets them all off, once.
        if (BoxesOverlap(HeadBoxOf(TheAnchor), Box{s.boxLeft, s.boxTop, s.boxRight, s.boxBottom}) &&
            s.damage > 0) {
            // Zeroing damage marks this look-alike as touched, so the same one cannot set off the
            // volley again.
            s.damage = 0;
            for (const BossShot& ufo : BossShots) {
                if (IsUfo(ufo)) FireLaser(ufo.x, ufo.y);
            }
        }
    }
    // From age 780 the look-alikes fire in turn, kind k at 780 + 30k: kind 0 at 780 and kind 4 at
    // 900.
    if (a >= 780 && a <= 949 && a == 780 + 30 * s.kind) FireLaser(s.x, s.y);
    if (a > 949) s.state = 0;
}

void StepLaser(BossShot& s) {
    const int a = s.age;
    // The column is hidden for 30 frames. It then widens 6.67 a frame, reaching 200 by age 60 with
    // a shake, holds until 90, then narrows back to 0 by 120.
    if (a < 30) {
        s.width = 0;
    } else if (a < 60) {
        if (a == 30) {
            StartShake(3, 90);
            RequestSound(Se::GlimLaser2);
        }
        s.width += 6.666666666666667;
        s.height = 2000;
    } else if (a < 90) {
        s.width = 200;
        s.height = 2000;
    } else if (a < 120) {
        s.width -= 6.666666666666667;
        s.height = 2000;
    }
}

}  // namespace

void LookAlikesPattern() {
    const Boss& b = TheBoss;
    if (TheAttackState.frames == 0) {
        RequestSound(Se::GlimUfo);
        for (int i = 0; i < 5; ++i) {
            // Her own station is skipped, so four look-alikes take the other four places.
            if (i == b.station) continue;
            BossShot* s = SpawnAtBoss(kUfo);
            if (!s) continue;
            s->angle = i * kTwoFifthsPi;
            s->drawAngle = 0;
            s->facing = 0;
            s->kind = i;
            s->speed = 0;
        }
    }
    for (BossShot& s : BossShots) {
        if (s.state <= 0) continue;
        if (s.kind >= 0 && s.kind <= 4) {
            StepUfo(s);
        } else if (s.kind == kLaserKind) {
            StepLaser(s);
        }
    }
}

void SwoopOrbitersPattern() {
    const Boss& boss = TheBoss;
    if (TheAttackState.frames == 0) {
        RequestSound(Se::GlimUfo);
        for (int i = 0; i < 3; ++i) {
            BossShot* s = SpawnAtBoss(kSwoopOrbiter);
            if (!s) continue;
            s->angle = i * 2.0943950866666667;
            s->kind = 1;
            s->speed = 0;
            s->radius = 0;
        }
    }
    for (BossShot& s : BossShots) {
        if (s.state <= 0 || s.kind != 1) continue;
        const double b = s.angle + 0.10471975433333333;
        // Each step is the arc step plus the boss's velocity, so the orbiters circle her as she
        // moves.
        s.vx = (std::cos(b) - std::cos(s.angle)) * s.radius + boss.vx;
        s.vy = (std::sin(b) - std::sin(s.angle)) * s.radius + boss.vy;
        s.angle = b;
        const int a = s.age;
        // The radius grows 2 a frame to 120 by age 60, holds, and shrinks back to 0 by 180. Scale
        // rises by half over the first 60 frames and falls by the same amount at the end.
        if (a < 60) {
            s.radius = static_cast<int32_t>(s.radius + 2);
            s.scale += 1.0 / 120;
        } else if (a < 120) {
            s.speed = 0;
            s.scale = 1.0;
        } else if (a < 180) {
            s.radius = static_cast<int32_t>(s.radius - 2);
            s.scale -= 1.0 / 120;
        }
    }
}

void SwayingRingPattern() {
    const Boss& boss = TheBoss;
    const int n = TheAttackState.frames;
    if (n == 0) {
        RequestSound(Se::GlimUfo);
        for (int i = 0; i < 2; ++i) {
            const int index = SpawnShot(kRingOrbiter, 360, 400);
            if (index < 0) continue;
            BossShot& s = BossShots[index];
            s.angle = i * kPi + kHalfPi;
            s.kind = 1;
        }
    }
    // An aimed bolt leaves the boss every 180 frames, starting at frame 0.
    if (n % 180 == 0) {
        BossShot* s = SpawnAtBoss(kAimedBolt);
        if (s) {
            s->angle = AimAtHeroine(boss.x, boss.y);
            s->drawAngle = s->angle + kHalfPi;
            s->speed = 3.0;
            s->kind = 2;
        }
        RequestSound(Se::GlimShot);
    }
    constexpr double kStep = 0.03490658477777778;
    for (BossShot& s : BossShots) {
        if (s.state <= 0 || s.kind != 1) continue;
        const int a = s.age;
        if (a == 0) {
            s.radius = 220;
            // Moving 1.8333 a frame for 120 frames covers 220, the radius the circling then uses.
            s.speed = 1.8333333333333333;  // out along its angle for 120 frames
        }
        if (a >= 120 && a < 540) {
            s.speed = 0;
            const double b = s.angle + kStep;
            s.vx =
                (std::cos(b) - std::cos(s.angle)) * 220 + 9.4 * std::sin(((a - 120) % 180) * kStep);
            s.vy = (std::sin(b) - std::sin(s.angle)) * 220;
            s.angle = b;
        } else if (a >= 540 && a < 600) {
            const double b = s.angle + kStep;
            s.vx = (std::cos(b) - std::cos(s.angle)) * s.radius;
            s.vy = (std::sin(b) - std::sin(s.angle)) * s.radius;
            s.angle = b;
            // The radius is stored as a whole number, so each shrink step is truncated.
            s.radius = static_cast<int32_t>(s.radius - 3.6666666666666665);
        }
    }
}
