// The boss framework: the record and its states, the update (behaviour,
// contacts, gravity, hits, defeat), and the attack that runs beside it.
#include "bosses/boss.h"

#include <cmath>
#include <cstring>

#include "bosses/boss_behaviours.h"
#include "effects/effect_kinds.h"
#include "enemies/enemies.h"
#include "game/play_state.h"
#include "game/save_state.h"
#include "game/sound_effects.h"
#include "player/anchor.h"
#include "player/block_contacts.h"
#include "player/combat.h"
#include "stage/block_map.h"

Boss TheBoss;
BossAction TheBossAction;
AttackArea TheAttackArea;
static const SavedState Saved(TheBoss, TheBossAction, TheAttackArea);
AttackState& TheAttackState = TheAttackArea.attack;
BossShot (&BossShots)[kBossShotCount] = TheAttackArea.shots;

// Zeroing sets state to BossState::None (0), so UpdateBoss skips Move and the box rebuild until
// something sets a state of 1 or more.
void ClearBoss() { std::memset(&TheBoss, 0, sizeof TheBoss); }

void ClearBossAction() { std::memset(&TheBossAction, 0, sizeof TheBossAction); }

void ClearAttackArea() { std::memset(&TheAttackArea, 0, sizeof TheAttackArea); }

// While an attack is active this changes nothing and returns the running pattern. Otherwise it
// starts PATTERN at frame 0 and returns it. A caller learns its request was refused only when the
// two patterns differ.
int StartAttack(int pattern, int duration) {
    if (TheAttackState.active != 0) return TheAttackState.pattern;
    TheAttackState.active = 1;
    TheAttackState.pattern = pattern;
    TheAttackState.frames = 0;
    TheAttackState.duration = duration;
    return TheAttackState.pattern;
}

// A pattern number outside the table, or one with an empty entry, runs nothing. Its frames still
// advance, so EndAttackCheck still ends it once duration is reached.
void RunAttackStep() {
    if (TheAttackState.active <= 0) return;
    const int pattern = TheAttackState.pattern;
    if (pattern >= 0 && pattern < kAttackPatternCount && AttackPatterns[pattern]) {
        AttackPatterns[pattern]();
    }
    TheAttackState.frames += 1;
}

// Defeat only drops active, and the shots stay. Reaching duration zeroes the whole area, shots
// included: StartAttack(Attack::Bomb, 500) is wiped when frames hits 500.
void EndAttackCheck() {
    if (TheAttackState.active < 1) return;
    if (TheBoss.state == BossState::Defeated) TheAttackState.active = 0;
    if (TheAttackState.frames >= TheAttackState.duration) ClearAttackArea();
}

// The stage record is not read. Defeat sets stateFrames to 0 and Move adds 1 each update, so this
// turns 1 on the 121st update after defeat.
int IsBossFinished(const StageRecord&) {
    return (TheBoss.state == BossState::Defeated && TheBoss.stateFrames > 120) ? 1 : 0;
}

namespace {

// StageIndex picks the behaviour. Outside 0..7 none runs, and the boss keeps its last velocity.
void RunBehaviour() {
    if (StageIndex >= 0 && StageIndex < kBossBehaviourCount) BossBehaviours[StageIndex]();
}

// Recovering lasts until stateFrames reaches 120. ChangeState runs before Move increments
// animFrames, and HitBoss zeroes animFrames. So Hurt becomes Recovering on the second update after
// the hit.
void ChangeState() {
    Boss& b = TheBoss;
    if (b.state == BossState::Recovering && b.stateFrames >= 120) {
        b.state = BossState::Fighting;
    } else if (b.state == BossState::Hurt && b.animFrames == 1) {
        b.state = BossState::Recovering;
        b.vx = 0;
        b.stateFrames = 0;
    }
}

// Floors land a falling boss; walls turn a walking one back.
void CollideWithBlocks() {
    Boss& b = TheBoss;
    const BlockLine* floor = nullptr;
    const BlockLine* wall = nullptr;
    const BlockLine* ceiling = nullptr;
    QueryBlockContacts(b.feet, 2, &floor, &wall, &ceiling, nullptr, nullptr, b.x, b.y);
    bool landed = false;
    // Only a boss that is falling (vy > 0) and not floating lands.
    if (floor && b.floating == 0 && b.vy > 0) {
        // The floor line's y at the boss's x is startY + tan(angle)·(x − startX). Half the height
        // is taken off so the centre sits above the line.
        b.y = floor->startY + std::tan(floor->angle) * (b.x - floor->startX) - b.height / 2;
        b.vy = 0;
        landed = true;
    }
    if (wall && b.floating == 0) {
        // The side of the wall line tells which direction runs into it. Only movement into the
        // wall reverses vx and facing, so a boss already turned away is not flipped back on the
        // next frame.
        const bool above = LineSide(SegmentOf(*wall), b.x, b.y) == 1;
        if ((above && b.vx < 0) || (!above && b.vx > 0)) {
            b.vx = -b.vx;
            b.facing = static_cast<uint8_t>(1 - b.facing);
        }
    }
    // Gravity adds 0.5 a frame up to 12, but not on a landing frame and never for a floating boss.
    if (!landed && b.floating == 0) {
        b.vy += 0.5;
        if (b.vy > 12) b.vy = 12;
    }
}

void Move() {
    RunBehaviour();
    ChangeState();
    CollideWithBlocks();
    Boss& b = TheBoss;
    b.animFrames += 1;
    b.stateFrames += 1;
    // Velocity is applied after the behaviour set it and the contacts adjusted it, so a landing or
    // a turn counts this same frame.
    b.x += b.vx;
    b.y += b.vy;
}

// The box bottom sits 5 above the sprite's half height. The two foot circles, radius 15, sit 20 in
// from each side on it and feed the next frame's block query.
void RebuildBoxAndFeet() {
    Boss& b = TheBoss;
    b.boxLeft = b.x - b.width / 2;
    b.boxTop = b.y - b.height / 2;
    b.boxRight = b.x + b.width / 2;
    b.boxBottom = b.y + b.height / 2 - 5;
    b.feet[0] = Circle{b.boxLeft + 20, b.boxBottom, 15};
    b.feet[1] = Circle{b.boxRight - 20, b.boxBottom, 15};
}

// Every hit costs exactly 1, whatever the attack's damage.
void HitBoss() {
    Boss& b = TheBoss;
    BossHitFlash();
    b.hp -= 1;
    RequestSound(Se::EnemyDamage);
    b.state = BossState::Hurt;
    b.stateFrames = 0;
    b.animFrames = 0;
}

void HitTests() {
    const Boss& b = TheBoss;
    // Only a Fighting, vulnerable boss can be hit, so Hurt and Recovering give her a break between
    // hits.
    if (b.state != BossState::Fighting || b.vulnerable != 1 || !ThePlayerAction.active) return;
    PlayerAction& action = ThePlayerAction;
    if (BoxesOverlap(HitBoxOf(action), BoxOf(b))) {
        HitBoss();
        // One attack hits once.
        action.hitLeft = action.hitTop = action.hitRight = action.hitBottom = 0;
        action.hitWidth = action.hitHeight = 0;
    }
    // The boss state is not checked again here. A swing and an anchor head landing on the same
    // frame both call HitBoss, costing 2.
    if (TheAnchor.phase != 0 && TheAnchor.state < AnchorState::Swing &&
        BoxesOverlap(HeadBoxOf(TheAnchor), BoxOf(TheBoss))) {
        HitBoss();
        TheAnchor.state = AnchorState::Retracting;
    }
}

void Defeat() {
    Boss& b = TheBoss;
    // stateFrames restarts so the steps below count from defeat. Move raises it to 1 on the next
    // update, which triggers the burst.
    if ((b.state == BossState::Fighting || b.state == BossState::Hurt) && b.hp < 1) {
        b.state = BossState::Defeated;
        b.stateFrames = 0;
    }
    if (b.state != BossState::Defeated) return;
    if (b.stateFrames == 1) {
        BossBurst();
        ClearFieldEnemies();
        ClearAttackArea();
    }
    if (b.stateFrames == 60) RequestSound(Se::EnemyDeath);
}

}  // namespace

void UpdateBoss() {
    // Every state but None moves, a defeated boss included, so stateFrames keeps counting toward
    // IsBossFinished.
    if (TheBoss.state >= 1) {
        Move();
        RebuildBoxAndFeet();
    }
    HitTests();
    Defeat();
}
