// The chase bosses: stage 2's cart bandit, stage 3's rail-runner and stage
// 7's queen racing up the rising screen. They fire single smoke shots and can
// be hit only at the end of their run.
#include "bosses/boss_behaviours.h"
#include "bosses/boss_patterns.h"
#include "effects/effect_kinds.h"
#include "game/sound_effects.h"

namespace {

// Stages 2 and 3 keep one smoke shot going by filling the attack themselves.
void KeepSmokeShotGoing(const BossAction& action, int pattern) {
    AttackState& attack = TheAttackState;
    if (action.frames % 300 != 0 && attack.active == 0) {
        attack.pattern = pattern;
        attack.frames = 0;
        attack.duration = 300;
        attack.active = 1;
    }
}

void EndOnDefeat(BossAction& action) {
    if (TheBoss.state == BossState::Defeated) {
        action.active = 0;
        TheAttackState.active = 0;
    }
}

}  // namespace

void Stage2Behaviour() {
    Boss& b = TheBoss;
    BossAction& action = BeginAction(0, 1300);
    KeepSmokeShotGoing(action, 4);
    if (b.x < 6000) {
        b.vx = (CameraX + 780 - b.x) / 30;
        b.y = 240;
    } else if (b.x < 8000) {
        b.vx = 2;
    } else if (b.x < 8800) {
        if (b.y <= 240) b.y += 1;
        b.vx = (CameraX + 780 - b.x) / 30;
    } else if (b.x < kCartChaseEndX) {
        b.vx = 2;
    } else {
        b.vx = 0;
        b.vulnerable = 1;
    }
    action.frames += 1;
    b.floating = 1;
    EndOnDefeat(action);
}

void Stage3Behaviour() {
    Boss& b = TheBoss;
    BossAction& action = BeginAction(0, 3000);
    KeepSmokeShotGoing(action, 6);
    if (b.x >= kRailChaseEndX) {
        b.vulnerable = 1;
        b.vx = b.vy = 0;
    } else {
        // She keeps to the screen point (750, 300).
        b.vx = (CameraX + 750 - b.x) / 10;
        b.vy = (CameraY + 300 - b.y) / 10;
    }
    action.frames += 1;
    b.floating = 1;
    EndOnDefeat(action);
}

namespace {

// Station 0: she rises with the screen; the speed windows of her 900-frame
// timeline repeat while she waits below y 620.
void RaceRise(Boss& b, int t) {
    if (t >= 60) {
        if (t % 400 == 0) StartAttack(Attack::SmokeShotFast, 300);
        if (b.y >= 620) {
            b.vy = -1.5;
        } else {
            b.vy = 0;
            if (b.x >= 4800) {
                b.station = 1;
            } else {
                b.vx = 9;
            }
        }
    }
    if (t >= 320 && t < 380) {
        b.vx = 8;
    } else if (t >= 380 && t < 750) {
        b.vx = 0;
    } else if (t >= 750 && t < 810) {
        b.vx = 12;
    } else if (t >= 810) {
        b.vx = 0;
    }
}

// Station 1: across the top, faster once the heroine follows.
void RaceAcross(Boss& b) {
    if (b.x > 8960) {
        b.station = 2;
        b.vx = 0;
    } else if (ThePlayer.x >= 4400) {
        if (b.vx < 12) b.vx += 0.2;
        b.vy = (CameraY + 350 - b.y) / 30;
    } else if (b.x < 5120) {
        b.vx = 4;
    }
}

// Station 2: down the drop.
void RaceDown(Boss& b) {
    if (b.y > 2720) {
        b.station = 3;
        b.vy = 0;
    } else if (ThePlayer.x >= 8640) {
        b.vy = 10;
    }
}

// Station 3: along the bottom run to the end point.
void RaceToTheEnd(Boss& b, int t) {
    if (b.x >= 13040) {
        if (b.y > 2400) b.vy = -2;
        if (b.x >= kRaceEndX) {
            b.vx = 0;
            b.station = 4;
        } else {
            b.vx = 3;
        }
    } else {
        b.vx = (CameraX + 750 - b.x) / 30;
        b.y = 2720;
        if (t % 400 == 0) StartAttack(Attack::SmokeShotFast, 300);
    }
}

// Station 4: the end point, where she can be hit.
void RaceEnd(Boss& b) {
    b.vx = b.vy = 0;
    b.vulnerable = 1;
    b.x = kRaceEndX;
    b.y = 2400;
    StartAttack(Attack::SmokeShotFast, 300);
}

}  // namespace

void Stage7Behaviour() {
    Boss& b = TheBoss;
    BossAction& action = BeginAction(0, 900);
    const int t = action.frames;
    b.floating = 1;
    b.facing = static_cast<uint8_t>(HeroineToTheRight());
    switch (b.station) {
        case 0: RaceRise(b, t); break;
        case 1: RaceAcross(b); break;
        case 2: RaceDown(b); break;
        case 3: RaceToTheEnd(b, t); break;
        case 4: RaceEnd(b); break;
        default: break;
    }
    action.frames += 1;
    if (action.frames >= action.duration) action.active = 0;
}

namespace {

// One invisible shot from the boss; its smoke trail shows it.
void SmokeShot(double aimOffset, double speed) {
    const Boss& b = TheBoss;
    if (TheAttackState.frames == 0) {
        BossShot* s = SpawnAtBoss(kSmokeShot);
        if (s) {
            s->facing = b.facing;
            s->kind = 1;
            s->angle = AimAtHeroine(b.x, b.y) + aimOffset;
            s->speed = speed;
        }
    }
    for (const BossShot& s : BossShots) {
        if (s.state > 0 && s.kind == 1) ShotSmoke(s.x, s.y);
    }
}

}  // namespace

void SmokeShotPattern4() { SmokeShot(-kTenthPi, 3.0); }
void SmokeShotPattern6() { SmokeShot(0, 1.0); }
void SmokeShotPattern16() { SmokeShot(0, 3.0); }
