// Stage 1's knight: she sinks into the floor, rises at one of four stations,
// and fires fans of bolts that stop, hang and shoot off.
#include "bosses/boss_patterns.h"
#include "game/sound_effects.h"
#include "platform/kit.h"

namespace {

// The kinds passed to BeginAction and checked by Stage1Behaviour.
enum Stage1Action { kLongAction = 0, kShortAction = 1 };

struct Point {
    double x, y;
};
const Point kStations[4] = {{960, 340}, {400, 340}, {360, 160}, {1000, 160}};

// She jumps while hidden; stations 1 and 2 lie on the left, where she faces 1.
void Teleport() {
    Boss& b = TheBoss;
    b.spriteSet = 22;  // hidden until she rises
    const int station = KitRandom(3);
    b.station = station;
    b.vy = 0;
    b.x = kStations[station].x;
    b.y = kStations[station].y;
    b.facing = (station == 1 || station == 2) ? 1 : 0;
}

// She rises out of the floor, invulnerable.
void Rise(int t) {
    Boss& b = TheBoss;
    if (t == 0) {
        b.vulnerable = 0;
        b.drawOffsetY = 10;
        b.spriteSet = 20;
        b.animFrames = -1;
        RequestSound(Se::DorneGround);
    }
    if (t < 40) b.vx = 0;
}

void Sink() {
    Boss& b = TheBoss;
    b.spriteSet = 21;
    b.animFrames = -1;
    RequestSound(Se::DorneGround);
}

// Rises over t 0..39, is vulnerable from 40 to 240, fires the fans at 120, sinks at 240, moves at
// 280, and ends both action and attack once frames reaches 360.
void LongAction(BossAction& action) {
    Boss& b = TheBoss;
    const int t = action.frames;
    Rise(t);
    if (t == 40) {
        b.vulnerable = 1;
        b.spriteSet = 0;
    }
    if (t == 120) {
        b.spriteSet = 10;
        StartAttack(Attack::FanRows, 300);
    }
    if (t == 240) {
        Sink();
        b.vulnerable = 0;
    }
    if (t == 280) Teleport();
    action.frames += 1;
    if (action.frames >= 360) {
        action.active = 0;
        TheAttackState.active = 0;
    }
}

// Rises at 0 and sinks at 40 without attacking, moves at 80, and ends once frames passes 80.
void ShortAction(BossAction& action) {
    const int t = action.frames;
    Rise(t);
    if (t == 40) Sink();
    if (t == 80) Teleport();
    action.frames += 1;
    if (action.frames > 80) {
        action.active = 0;
        TheAttackState.active = 0;
    }
}

}  // namespace

void Stage1Behaviour() {
    if (TheBossAction.active == 0) {
        const int r = KitRandom(9);
        if (r <= 6) {
            BeginAction(kLongAction, 400);
        } else {
            BeginAction(kShortAction, 80);
        }
    }
    BossAction& action = TheBossAction;
    if (action.kind == kLongAction) {
        LongAction(action);
    } else {
        ShortAction(action);
    }
}

void FanRowsPattern() {
    const Boss& b = TheBoss;
    AttackState& attack = TheAttackState;
    const int n = attack.frames;
    // The aim is taken once, at frame 0, so every row fans around where the heroine was then.
    if (n == 0) attack.aim = AimAtHeroine(b.x, b.y);
    // Five rows of ten, each row two frames apart and overlapping the next.
    for (int i = 0; i < 5; ++i) {
        // Row i fires when k is even in 0..18, one bolt at each of frames 10i, 10i + 2 up to 10i +
        // 18; n 24 fires a bolt of row 1 (k 14) and one of row 2 (k 4).
        const int k = n - 10 * i;
        if (k < 0 || k > 18 || k % 2 != 0) continue;
        RequestSound(Se::DorneLaser);
        BossShot* s = SpawnAtBoss(kFanBolt);
        if (!s) continue;
        // Each row steps one fixed angle further from aim minus kQuarterPi, or the other way round
        // when she stands left of x 720.
        s->angle = b.x >= 720 ? attack.aim - kQuarterPi + i * 0.39269907875
                              : attack.aim + kQuarterPi - i * 0.39269907875;
        s->drawAngle = s->angle + kHalfPi;
        s->facing = b.facing;
        s->speed = 3.0;
        s->kind = 1;
    }
    // Stop, hang for 20 frames, shoot off.
    for (BossShot& s : BossShots) {
        if (s.state <= 0 || s.kind != 1) continue;
        // From speed 3, 40 frames of -0.075 reach 0; after 20 frames at rest, +0.2 a frame climbs
        // back to 15 in 75 frames.
        if (s.age < 40) {
            s.speed -= 0.075;
        } else if (s.age < 60) {
            s.speed = 0;
        } else if (s.speed < 15) {
            s.speed += 0.2;
        }
    }
}
