#include "effects/effect_kinds.h"  // same floor: a hit flashes, a defeat bursts
#include "enemies/enemies.h"
#include "game/math.h"
#include "game/scene_state.h"
#include "game/sound_effects.h"
#include "player/anchor.h"  // same floor: the anchor's head hits enemies
#include "player/combat.h"  // same floor: the heroine's attacks and sparks hit enemies
#include "player/player.h"  // same floor: a touch hurts the heroine

namespace {

// Close attacks; the throws (3 and up) hit nothing themselves.
constexpr int32_t kFirstThrowKind = ActionKind::ThrowForward;

bool AnchorHeadHits(const Box& enemyBox) {
    return TheAnchor.phase >= 1 && TheAnchor.state < AnchorState::Swing &&
           BoxesOverlap(enemyBox, HeadBoxOf(TheAnchor)) == 1;
}

bool AttackHits(const Box& enemyBox) {
    return ThePlayerAction.active != 0 && BoxesOverlap(enemyBox, HitBoxOf(ThePlayerAction)) == 1;
}

void ClearAnchorHeadBox() {
    Anchor& a = TheAnchor;
    a.headLeft = a.headTop = a.headRight = a.headBottom = 0;
    a.headBoxWidth = a.headBoxHeight = 0;
}

void ClearAttackBox() {
    PlayerAction& a = ThePlayerAction;
    a.hitLeft = a.hitTop = a.hitRight = a.hitBottom = 0;
    a.hitWidth = a.hitHeight = 0;
}

// Hits bounce off armour: a flash and a clink, and the anchor head or the
// close attack that struck loses its hit box.
void Deflect(int slot) {
    FieldEnemy& e = FieldEnemies[slot];
    const Box box = BoxOf(e);
    auto clink = [&] {
        EnemyHitFlash(slot);
        e.stateTimer = 0;
        RequestSound(Se::EnemyImmune);
    };
    if (AnchorHeadHits(box)) {
        clink();
        ClearAnchorHeadBox();
    }
    if (AttackHits(box)) {
        e.hitKind = ThePlayerAction.kind;
        if (ThePlayerAction.kind < kFirstThrowKind) {
            clink();
            ClearAttackBox();
        }
    }
    for (Spark& s : Sparks) {
        if (s.active != 1 || BoxesOverlap(box, BoxOf(s)) == 0) continue;
        clink();
        s.active = 0;
    }
}

// Every hit that lands counts, several in one frame included.
void TakeHits(int slot) {
    FieldEnemy& e = FieldEnemies[slot];
    const Box box = BoxOf(e);
    auto hurt = [&] {
        e.hitKind = 0;
        e.state = EnemyState::Hit;
        e.stateTimer = 0;
        EnemyHitFlash(slot);
        RequestSound(Se::EnemyDamage);
    };
    if (AttackHits(box)) {
        hurt();
        if (ThePlayerAction.kind < kFirstThrowKind) {
            e.hp -= ThePlayerAction.damage;
            ClearAttackBox();
        }
    }
    if (AnchorHeadHits(box)) {
        hurt();
        e.hp -= TheAnchor.damage;  // the anchor keeps its box
    }
    for (Spark& s : Sparks) {
        if (s.active != 1 || BoxesOverlap(box, BoxOf(s)) == 0) continue;
        hurt();
        e.hp -= 10;
        s.active = 0;
    }
}

}  // namespace

// Only active enemies can be hit: from a hit until it is active again (12
// frames) an enemy is out of reach.
void HitEnemies() {
    for (int slot = 0; slot < kFieldEnemyCount; ++slot) {
        if (FieldEnemies[slot].state != EnemyState::Active) continue;
        if (FieldEnemies[slot].armoured != 0) {
            Deflect(slot);
        } else {
            TakeHits(slot);
        }
    }
}

void CheckEnemyDefeat() {
    for (FieldEnemy& e : FieldEnemies) {
        if (e.state <= EnemyState::Defeated || e.hp > 0) continue;
        e.state = EnemyState::Dying;
        FadeBrightness = 255;
    }
}

// Flung away from the heroine, spinning a full turn every 10 frames, then
// gone in a burst after 30 frames.
void RunDefeatSequence(int slot) {
    FieldEnemy& e = FieldEnemies[slot];
    e.floating = 0;
    if (e.stateTimer < 30) {
        if (e.stateTimer == 1) {
            e.vy = -5;
            e.vx = ThePlayer.x > e.x ? -20 : 20;
        }
        if (e.x >= 800 - e.width / 2 || e.x <= e.width / 2) e.vx = -e.vx;
        e.spin = (e.stateTimer % 10) * kPi / 5;
        return;
    }
    if (e.imageSet > 0) SpawnItems(slot);
    EnemyBurst(slot);
    ThePlayer.stageScore += 10;
    e.state = EnemyState::Defeated;
    RequestSound(Se::EnemyDeath);
}
