/*
 * Holds the single heroine record and the movement steps the dispatch rows call each frame. Most
 * steps only set vx and vy; Integrate in the dispatch adds them afterward, and UpdateHitShapes
 * then has to run so the box and circles follow the new x and y. A new game wipes the whole
 * record, while a stage reset only restores motion, state and hp.
 */
#include "player/player.h"

#include <cstring>

#include "bosses/boss.h"        // up: a lost boss fight kills the heroine
#include "effects/particles.h"  // same floor: a stage restart clears the effects
#include "game/play_state.h"
#include "game/save_state.h"
#include "game/scene_state.h"
#include "game/sound_effects.h"
#include "input/pad.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "stage/block_map.h"

Player ThePlayer;
static const SavedState Saved(ThePlayer);

static constexpr double kWalkSpeed = 3.5;
static constexpr double kFriction = 0.5;
static constexpr double kJumpSpeed = -10;
static constexpr double kFallCap = 12;

void EnterActionState(int32_t state) {
    ThePlayer.actionState = state;
    ThePlayer.stateFrames = 0;
}

// The box is centred on x, y: at the new-game size of 40 by 70 it spans x-20 to x+20 and y-35 to
// y+35.
void UpdateHitShapes() {
    Player& p = ThePlayer;
    p.bodyLeft = p.x - p.bodyWidth / 2;
    p.bodyTop = p.y - p.bodyHeight / 2;
    p.bodyRight = p.bodyLeft + p.bodyWidth;
    p.bodyBottom = p.bodyTop + p.bodyHeight;
    p.leftFoot = Circle{p.x - 20, p.y + 40, 15};
    p.rightFoot = Circle{p.x + 20, p.y + 40, 15};
    p.headCircle = Circle{p.x, p.y - 20, 15};
    p.bodyCircle = Circle{p.x, p.y, 30};
}

void WalkControl() {
    Player& p = ThePlayer;
    const int32_t right = CheckButton(PadRight);
    const int32_t left = CheckButton(PadLeft);
    const bool acting = ThePlayerAction.active != 0;
    if (right > 0 && !acting) {
        p.vx = kWalkSpeed;
        p.facingRight = 1;
    } else if (left > 0 && !acting) {
        p.vx = -kWalkSpeed;
        p.facingRight = 0;
    }
    // Friction only works against the facing direction's key being up, so a
    // push against the facing is cancelled at once.
    if (p.vx * p.vx + p.vy * p.vy > 0) {
        if (p.facingRight == 1) {
            if (right == 0) {
                p.vx -= kFriction;
                if (p.vx <= 0) p.vx = 0;
            }
        } else if (left == 0) {
            p.vx += kFriction;
            if (p.vx >= 0) p.vx = 0;
        }
    }
}

// Velocity is the hooked block's motion plus the chain's pull; the hand and head get the block's
// motion as well, so both ends of the chain ride along. With no block in the hook cell, only the
// pull counts.
void HookedDrift() {
    Player& p = ThePlayer;
    Anchor& a = TheAnchor;
    double blockVx = 0, blockVy = 0;
    if (const Block* b = BlockAt(a.hookColumn, a.hookRow)) {
        blockVx = b->vx;
        blockVy = b->vy;
    }
    p.vx = blockVx + a.pullX;
    p.vy = blockVy + a.pullY;
    a.handX += blockVx;
    a.handY += blockVy;
    a.headX += blockVx;
    a.headY += blockVy;
    const bool acting = ThePlayerAction.active != 0;
    if (CheckButton(PadRight) > 0 && !acting) {
        p.facingRight = 1;
    } else if (CheckButton(PadLeft) > 0 && !acting) {
        p.facingRight = 0;
    }
}

void CarrierWalk() {
    WalkControl();
    if (const Block* b = BlockAt(ThePlayer.carrierColumn, ThePlayer.carrierRow)) {
        // Added straight to x, on top of what Integrate adds later, so the ridden block carries
        // her even when vx is 0.
        ThePlayer.x += b->vx;
    }
}

void JumpAndGravity(bool withGravity) {
    Player& p = ThePlayer;
    const bool onChain =
        TheAnchor.state >= AnchorState::Swing && TheAnchor.state <= AnchorState::PlacedSettle;
    const bool standing = p.onGround == 1 && p.jumpCount == 0 && ThePlayerAction.active == 0;
    // While standing or on the chain she gets no gravity this frame, and a jump needs CheckButton
    // to return exactly 1.
    if (standing || onChain) {
        // The anchor lets go on the same press in its own update.
        if (CheckButton(PadJump) == 1) {
            p.vy = kJumpSpeed;
            p.onGround = 0;
            RequestSound(Se::Jump);
            // A jump taken while the anchor is beyond Retracting counts as 2.
            p.jumpCount = TheAnchor.state > AnchorState::Retracting ? 2 : 1;
        }
        return;
    }
    if (p.jumpCount > 0 || p.onGround == 0) {
        if (withGravity) p.vy += p.gravity;
        if (p.vy > kFallCap) {
            p.vy = kFallCap;
        } else if (p.vy < 0 && CheckButton(PadJump) == 0) {
            p.vy = 0;  // letting go of the button cuts the jump
        }
    }
}

void DeathChecks() {
    Player& p = ThePlayer;
    // Entering Dying resets stateFrames, so RunDeathSequence, later in the same row, sees frame 0
    // and starts the burst in this very frame.
    if (p.actionState <= 0) return;
    // An hp of exactly 0 does not kill; only a negative one does.
    if (p.hp < 0 || p.y > KillLine + 200) EnterActionState(ActionState::Dying);
    if (TimeLeft < 1) EnterActionState(ActionState::Dying);
    if (TheBoss.gameOverFlag != 0 && SceneState == Scene::BossFight) {
        EnterActionState(ActionState::Dying);
    }
}

void FollowCamera() {
    const Player& p = ThePlayer;
    FollowSideways(p.x, MapWidth);
    FollowUpright(p.y, MapHeight);
}

void ResetPlayerForNewGame() {
    // Every field not set below stays 0, movementMode (Normal), score, velocity and jumpCount
    // among them.
    std::memset(&ThePlayer, 0, sizeof ThePlayer);
    Player& p = ThePlayer;
    p.x = 30;
    p.y = 400;
    p.hp = p.maxHp = 369;
    p.bodyWidth = 40;
    p.bodyHeight = 70;
    p.actionState = ActionState::Free;
    p.facingRight = 1;
    p.bossTries = 3;
    UpdateHitShapes();
    ClearActionAndSparks();
}

void ResetPlayerForStage() {
    // Position, score, boss tries and movement mode stay as they are.
    Player& p = ThePlayer;
    p.vx = p.vy = 0;
    p.hitReaction = 0;
    p.actionState = ActionState::Free;
    p.facingRight = 1;
    p.hp = p.maxHp;
    p.stateFrames = 0;
    ClearActionAndSparks();
    ClearEffectPools();
}
