// What hurts or heals the heroine in a frame: field enemies, boss shots,
// damaging blocks, then the items.
#include "bosses/boss.h"           // up: boss shots hurt the heroine
#include "effects/effect_kinds.h"  // same floor: a power-up shows its aura
#include "enemies/enemies.h"       // same floor: touching an enemy hurts
#include "game/play_state.h"
#include "game/sound_effects.h"
#include "game/stage_record.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "stage/block_grid.h"
#include "stage/block_map.h"

namespace {

// Several hits in one frame add up; the last one's reaction stands.
void Hit(int32_t damage, int32_t reaction) {
    Player& p = ThePlayer;
    p.hp -= damage;
    p.hitReaction = reaction;
    EnterActionState(ActionState::HitReaction);
    RequestSound(Se::Damage);
}

// The first damaging block under the body; returns true when one was found,
// which ends the check for this frame.
bool HitByBlock(int mode, const Box& body) {
    Player& p = ThePlayer;
    Anchor& a = TheAnchor;
    const ViewWindow w = BlockViewWindow();
    for (int r = w.firstRow; r < w.endRow; ++r) {
        for (int c = w.firstColumn; c < w.endColumn; ++c) {
            const Block* b = &CellAt(c, r);
            const bool stinging = b->blockClass == BlockClass::Damaging;
            const bool shoving =
                b->blockClass == BlockClass::DamagingPush && mode != MovementMode::StageFall;
            if (!(stinging || shoving) || !BoxesOverlap(body, BoxOf(*b))) continue;
            if (stinging) {
                int32_t reaction = 0;
                if (a.state >= AnchorState::Climb && a.state <= AnchorState::PlacedSettle) {
                    LetGoOfAnchor();
                    reaction = 1;
                }
                Hit(20, mode == MovementMode::StageFall ? 2 : reaction);
            } else {
                Hit(20, 3);
            }
            p.jumpCount = 0;
            p.onGround = 1;
            return true;
        }
    }
    return false;
}

void TakeItems(int mode, const Box& body) {
    Player& p = ThePlayer;
    for (Item& item : Items) {
        if (item.active == 0 || !BoxesOverlap(body, BoxOf(item))) continue;
        p.stageScore += 1;
        p.hp += 10;
        if (p.hp > p.maxHp) p.hp = p.maxHp;
        p.hitReaction = 4;  // walks a hit of this frame off without recovering
        if (mode == MovementMode::Carrier && p.actionState == ActionState::Free) {
            EnterActionState(ActionState::ItemPose);
        }
        item.active = 0;
        RequestSound(Se::ItemTaken);
        PowerUpAura(item.kind);
    }
}

}  // namespace

void CheckHazards(int mode) {
    Player& p = ThePlayer;
    const Box body = BodyBoxOf(p);
    // Her own action shields her from field enemies, not from shots.
    if (ThePlayerAction.active == 0) {
        int32_t reaction = 3;
        if (mode == MovementMode::Normal) reaction = CurrentStage().fieldEnemyReaction;
        if (mode == MovementMode::StageFall) reaction = 2;
        for (const FieldEnemy& e : FieldEnemies) {
            if (e.state != EnemyState::Active || !BoxesOverlap(body, BoxOf(e))) continue;
            Hit(20, reaction);
            p.facingRight = p.x <= e.x ? 1 : 0;
        }
    }
    const int32_t shotReaction =
        mode == MovementMode::Normal ? 6 : (mode == MovementMode::Carrier ? 3 : 2);
    for (const BossShot& s : BossShots) {
        // Dying and just-hit shots still hurt until they are freed.
        const Box shot{s.boxLeft, s.boxTop, s.boxRight, s.boxBottom};
        if (s.state == 0 || !BoxesOverlap(body, shot)) continue;
        Hit(s.damage, shotReaction);
    }
    if (HitByBlock(mode, body)) return;
    TakeItems(mode, body);
}
