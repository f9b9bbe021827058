/*
 * Runs the heroine's action record, the close attack's spark burst and her hit reactions.
 * UpdatePlayerAction starts a close attack or an anchor throw, advances the running action to its
 * duration, and carries the hit box along with her velocity. StartCloseAttack fills the record and
 * scatters sparks into the fixed pool, which UpdateSparks moves and fades and DrawSparks draws
 * additively. RunHitReaction dispatches on hitReaction through a table of per-frame handlers keyed
 * by stateFrames, each ending in a change of action state.
 */
#include "player/combat.h"

#include <cstring>

#include "game/camera.h"
#include "game/record_pool.h"
#include "game/save_state.h"
#include "game/sound_effects.h"
#include "input/pad.h"
#include "player/anchor.h"
#include "player/player.h"
#include "player/player_draw.h"

PlayerAction ThePlayerAction;
Spark Sparks[kSparkCount];
static const SavedState Saved(ThePlayerAction, Sparks);

void ClearActionAndSparks() {
    // Zeroing leaves every spark inactive, so the update and draw loops skip them all.
    std::memset(&ThePlayerAction, 0, sizeof ThePlayerAction);
    std::memset(Sparks, 0, sizeof Sparks);
}

void UpdatePlayerAction() {
    const int32_t state = ThePlayer.actionState;
    // A hit pauses the running action until she recovers.
    if (state == ActionState::HitReaction || state == ActionState::Dying) return;
    PlayerAction& action = ThePlayerAction;
    // Only a fresh press (CheckButton returns 1) with no action running starts the attack. The
    // throw start is tried every frame and makes its own test.
    if (CheckButton(PadAttack) == 1 && action.active == 0) {
        StartCloseAttack();
        RequestSound(Se::CloseAttack);
    }
    StartAnchorThrow();
    // The start test runs before the advance, so a press in the frame an
    // action ends is lost.
    if (action.active != 0) {
        action.frame += 1;
        // The starting call already counts. A close attack with duration 25 is at frame 1 when
        // that call ends and stops when frame reaches 25, so it lasts 25 calls in all.
        if (action.frame == action.duration) action.active = 0;
    }
    // The hit box moves with her velocity every frame, whether or not an action is active, so it
    // stays at her side as she moves.
    action.hitLeft += ThePlayer.vx;
    action.hitRight += ThePlayer.vx;
    action.hitTop += ThePlayer.vy;
    action.hitBottom += ThePlayer.vy;
}

void StartCloseAttack() {
    const Player& p = ThePlayer;
    PlayerAction& action = ThePlayerAction;
    if (p.facingRight == 1) {
        action.hitLeft = p.x;
        // The box spans 64 px on the side she faces. It reaches from 50 px (facing right) or 40 px
        // (facing left) above her centre down to 40 px below it.
        action.hitRight = p.x + 64;
        action.hitTop = p.y - 50;
    } else {
        action.hitLeft = p.x - 64;
        action.hitRight = p.x;
        action.hitTop = p.y - 40;
    }
    action.hitBottom = p.y + 40;
    action.hitWidth = 64;
    action.hitHeight = 80;
    action.active = 1;
    action.frame = 0;
    action.kind = ActionKind::CloseAttack;
    action.damage = 10;
    action.duration = 25;

    const double push = p.facingRight == 1 ? 8 : -8;
    for (int n = 0; n < 30; ++n) {
        Spark* s = FirstFreeRecord(Sparks);
        if (s == nullptr) break;  // every slot busy: no more sparks this time
        s->active = 1;
        s->age = 0;
        s->alpha = 255;
        s->facingRight = p.facingRight;
        s->angle = 0;
        s->scale = 0.5;
        s->x = p.x;
        s->y = p.y;
        // A draw of 5000 gives vx = 3 - 3 + 8 = 8 when facing right and vy = 4 - 4 - 3 = -3. So
        // the burst is spread around the push and biased toward negative y.
        s->vx = KitRandom(10000) * 6.0 / 10000 - 3 + push;
        s->vy = KitRandom(10000) * 8.0 / 10000 - 4 - 3;
        s->left = s->x - 8;
        s->top = s->y - 8;
        s->right = s->x + 8;
        s->bottom = s->y + 8;
        s->width = s->height = 16;
    }
}

void UpdateSparks() {
    for (Spark& s : Sparks) {
        if (s.active == 0) continue;
        s.x += s.vx;
        s.y += s.vy;
        s.left += s.vx;
        s.right += s.vx;
        s.top += s.vy;
        s.bottom += s.vy;
        // Gravity adds 0.15 per frame, and the scale jitters by up to 0.1 around 0.5 (a draw of
        // 5000 gives exactly 0.5).
        s.vy += 0.15;
        s.scale = KitRandom(10000) * 0.2 / 10000 - 0.1 + 0.5;
        // For the first 40 frames the alpha flickers from 150 up. After that it falls 12 a frame
        // until the spark is retired on its 61st update.
        if (s.age < 40) {
            s.alpha = 150 + KitRandom(50);
        } else {
            s.alpha -= 12;
        }
        s.age += 1;
        if (s.age > 60) s.active = 0;
    }
}

void DrawSparks() {
    for (const Spark& s : Sparks) {
        if (s.active == 0) continue;
        // Each spark is drawn with additive blending at its own alpha, and the blend is reset
        // after it. Positions are shifted by the camera and the shake.
        KitSetBlendMode(KitBlendAdd, s.alpha);
        KitDrawRotaImage(s.x - CameraX + ShakeX, s.y - CameraY + ShakeY, s.scale, s.angle,
                         TheHeroineImages.spark, true, s.facingRight == 1);
        KitSetBlendMode(KitBlendNone, 0);
    }
}

// ------------------------------------------------------------ hit reactions
// Each handler first sees stateFrames 1 (the hit's own frame counted 0).

namespace {

double AwayFromFacing(double speed) { return ThePlayer.facingRight == 1 ? -speed : speed; }

// Knocked back hard for four frames.
void KnockBack() {
    Player& p = ThePlayer;
    const int32_t t = p.stateFrames;
    // Frames 1 to 4 set a speed of 5 px a frame away from her facing, and frame 5 keeps it. At
    // frame 6 she recovers and stops.
    if (t >= 1 && t <= 4) {
        p.vx = AwayFromFacing(5);
        p.vy = 0;
    }
    if (t > 5) {
        EnterActionState(ActionState::Recovering);
        p.vx = 0;
    }
}

// Stung while hanging: a slow drift, a stop, and a long pause.
void SlowKnockBack() {
    Player& p = ThePlayer;
    const int32_t t = p.stateFrames;
    // Frames 30 to 59 set nothing, so the last drift carries on. Frames 60 to 89 hold her still,
    // and she recovers at frame 121.
    if (t >= 1 && t <= 29) p.vx = AwayFromFacing(1);
    if (t >= 60 && t <= 89) p.vx = p.vy = 0;
    if (t > 120) EnterActionState(ActionState::Recovering);
}

void StopAtOnce() {
    EnterActionState(ActionState::Recovering);
    ThePlayer.vx = ThePlayer.vy = 0;
}

// Shoved to the right.
void PushedRight() {
    ThePlayer.vx = 0;
    // The shove always goes toward +x, whatever her facing, at 2 px a frame until frame 6.
    ThePlayer.x += 2;
    if (ThePlayer.stateFrames > 5) EnterActionState(ActionState::Recovering);
}

// An item taken in the frame of a hit: she walks it off, not invulnerable.
void WalkItOff() {
    WalkControl();
    // Unlike the other handlers, this one returns to Free, after frame 59.
    if (ThePlayer.stateFrames > 59) EnterActionState(ActionState::Free);
}

void RecoverKeepingVelocity() { EnterActionState(ActionState::Recovering); }

using Reaction = void (*)();
// Indexed by hitReaction; 5 is never given.
const Reaction kReactions[7] = {
    KnockBack, SlowKnockBack, StopAtOnce, PushedRight, WalkItOff, nullptr, RecoverKeepingVelocity};

}  // namespace

void RunHitReaction() {
    const int32_t r = ThePlayer.hitReaction;
    // An index out of range or the empty slot falls back to an immediate recovery.
    if (r < 0 || r >= 7 || kReactions[r] == nullptr) {
        RecoverKeepingVelocity();
        return;
    }
    kReactions[r]();
}
