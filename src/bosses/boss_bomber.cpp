// Stage 5's bomber: she stands still, charges, and lobs a bomb near the
// heroine that bursts into falling fragments and blasts.
#include "bosses/boss_patterns.h"
#include "effects/effect_kinds.h"
#include "effects/particles.h"
#include "game/sound_effects.h"

void Stage5Behaviour() {
    Boss& b = TheBoss;
    // BeginAction starts a 700-frame action only when none runs. When the action ends, the next
    // call starts it again from frame 0, so the whole sequence repeats.
    BossAction& action = BeginAction(0, 700);
    const int t = action.frames;
    b.floating = 1;
    b.vulnerable = 1;
    // For frames 0 to 29 she keeps turning to the heroine. From 30 to 499 she shows set 10,
    // charging at 30 and starting the bomb at 180. Frames 500 to 699 change nothing.
    if (t < 30) {
        b.facing = static_cast<uint8_t>(HeroineToTheRight());
        b.spriteSet = 0;
    }
    if (t >= 30 && t < 500) {
        b.spriteSet = 10;
        if (t == 30) {
            BossCharge();
            RequestSound(Se::DorneShot);
        }
        if (t == 180) StartAttack(Attack::Bomb, 500);
    }
    action.frames += 1;
    if (action.frames >= action.duration) action.active = 0;  // and again
}

namespace {

constexpr int kBombKind = 1;
constexpr int kBlastKind = 2;
constexpr int kFragmentKind = 3;
constexpr int kFuse = 120;  // frames to reach the target

// Ten fragments turned by equal steps and five blasts at steps of kTwoFifthsPi leave the burst
// point at speed 5. A spawn that finds no free slot is skipped.
void Burst(double x, double y) {
    RequestSound(Se::RossaBlast);
    StartShake(3, 90);
    for (int i = 0; i < 10; ++i) {
        const int index = SpawnShot(kFragment, x, y);
        if (index < 0) continue;
        BossShot& s = BossShots[index];
        s.frame = KitRandom(3);
        s.angle = s.drawAngle = i * 0.6283185259999999;
        s.speed = 5;
        s.kind = kFragmentKind;
    }
    for (int i = 0; i < 5; ++i) {
        const int index = SpawnShot(kBlast, x, y);
        if (index < 0) continue;
        BossShot& s = BossShots[index];
        s.frame = KitRandom(3);
        s.angle = s.drawAngle = i * kTwoFifthsPi;
        s.speed = 5;
        s.kind = kBlastKind;
        MuzzleFlash(s.x, s.y);
    }
}

}  // namespace

void BombPattern() {
    const Boss& b = TheBoss;
    AttackState& attack = TheAttackState;
    if (attack.frames == 0) {
        RequestSound(Se::RossaShot);
        // The target is a random point 300 from the heroine. Dividing its distance from the boss
        // by kFuse makes the bomb arrive in 120 frames: a target 600 to the right gives vx 5.
        const double theta = RandomTurn();
        attack.targetX = ThePlayer.x + 300 * std::cos(theta);
        attack.targetY = ThePlayer.y + 300 * std::sin(theta);
        BossShot* s = SpawnAtBoss(kBomb);
        if (s) {
            s->facing = 0;
            s->kind = kBombKind;
            s->angle = s->drawAngle = 0;
            s->speed = 0;
            s->vx = (attack.targetX - b.x) / kFuse;
            s->vy = (attack.targetY - b.y) / kFuse;
            MuzzleFlash(s->x, s->y);
        }
        BlinkingMarker(attack.targetX, attack.targetY);
    }
    for (BossShot& s : BossShots) {
        if (s.state <= 0 || s.kind != kBombKind) continue;
        // The bomb's picture cycles frames 0 to 3 while in flight.
        if (s.age < kFuse) s.frame = s.age % 4;
        if (s.age == kFuse) {
            // The bomb's slot is freed first, so the first fragment takes it.
            s.state = 0;
            Burst(s.x, s.y);
        }
    }
    for (BossShot& s : BossShots) {
        // Fragments gain 0.1 of downward speed a frame, so they arc and fall.
        if (s.state > 0 && s.kind == kFragmentKind && s.age >= 0) s.vy += 0.1;  // they fall
    }
}
