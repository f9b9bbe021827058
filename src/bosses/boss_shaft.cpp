// Stage 4's winged sentinel: she falls down the shaft with the heroine,
// scattering orbs that stop in mid-air and dropping mines that are launched
// at the heroine.
#include "bosses/boss_patterns.h"
#include "game/sound_effects.h"
#include "platform/kit.h"

namespace {

enum Stage4Action { kOrbAction = 0, kMineAction = 1 };

// Dives over 60 frames to TARGET_X, 200 px below the falling heroine (HVY is
// her fall speed), showing the dive when she falls faster than the heroine.
void DiveBelowHeroine(Boss& b, double targetX, double hvy) {
    b.vy = (ThePlayer.y + 200 - b.y) / 60 + hvy;
    b.vx = (targetX - b.x) / 60;
    b.spriteSet = b.vy > hvy ? 5 : 0;
}

// Falls level with the heroine, at rest in her view.
void KeepPace(Boss& b, double hvy) {
    b.spriteSet = 0;
    b.vy = hvy;
    b.vx = 0;
}

void OrbAction(Boss& b, int t) {
    const double hvy = ThePlayer.vy;
    if (t < 20) b.vy = hvy;
    if (t == 20) DiveBelowHeroine(b, 500, hvy);
    if (t == 80) {
        KeepPace(b, hvy);
        b.facing = 0;
    }
    if (t >= 100 && t < 240) {
        b.vy = hvy;
        if (t == 100) StartAttack(Attack::FallingOrbs, 300);
    }
    if (t >= 240) b.vy = 0;  // the heroine falls away from her
}

void MineAction(Boss& b, int t) {
    const double hvy = ThePlayer.vy;
    if (t == 0) DiveBelowHeroine(b, 400, hvy);
    if (t == 60) KeepPace(b, hvy);
    if (t == 80) {
        b.spriteSet = 0;
        b.vy = (CameraY + 100 - b.y) / 60 + hvy;
        b.vx = (ThePlayer.x - b.x) / 60;
    }
    if (t == 140) {
        b.vy = hvy;
        b.spriteSet = 10;
        b.vx = 0;
        StartAttack(Attack::Mines, 300);
    }
    if (t >= 180) b.vy = 2;
}

}  // namespace

void Stage4Behaviour() {
    Boss& b = TheBoss;
    if (TheBossAction.active == 0) {
        if (KitRandom(1) == 1) {
            BeginAction(kMineAction, 200);
        } else {
            BeginAction(kOrbAction, 560);
        }
    }
    BossAction& action = TheBossAction;
    b.floating = 1;
    b.vulnerable = 1;
    if (action.kind == kMineAction) {
        MineAction(b, action.frames);
    } else {
        OrbAction(b, action.frames);
    }
    action.frames += 1;
    if (action.frames >= action.duration) action.active = 0;
}

void FallingOrbsPattern() {
    const int n = TheAttackState.frames;
    if (n >= 0 && n <= 70 && n % 10 == 0) {
        BossShot* s = SpawnAtBoss(kFallingOrb);
        if (s) {
            s->facing = 0;
            s->kind = 1;
            s->angle = s->drawAngle = RandomTurn();
            s->speed = 4.0;
            s->vx = 0;
            s->vy = ThePlayer.vy;
        }
        RequestSound(Se::GlimTrans);
    }
    // At age 100 an orb stops in mid-air.
    for (BossShot& s : BossShots) {
        if (s.state > 0 && s.kind == 1 && s.age == 100) {
            s.speed = 0;
            s.vy = 0;
        }
    }
}

void MinesPattern() {
    const Boss& b = TheBoss;
    const int n = TheAttackState.frames;
    if (n >= 0 && n <= 30 && n % 10 == 0) {
        const int k = n / 10;
        const double x = b.x + KitRandom(10000) * 60.0 / 10000 - 30;
        const double y = b.y + 200 * k + KitRandom(10000) * 30.0 / 10000 - 15;
        const int index = SpawnShot(kMine, x, y);
        if (index >= 0) {
            BossShot& s = BossShots[index];
            s.facing = 0;
            s.kind = 1;
            s.angle = s.drawAngle = 0;
            s.speed = 0;
            s.vx = 0;
            s.vy = b.vy;
        }
        RequestSound(Se::GlimTrans);
    }
    // Every live shot of a kind above 0 is launched, whoever spawned it.
    if (n == 120) {
        for (BossShot& s : BossShots) {
            if (s.state > 0 && s.kind > 0) {
                s.angle = AimAtHeroine(s.x, s.y);
                s.speed = 9.0;
            }
        }
    }
}
