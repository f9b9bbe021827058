#include "player/anchor.h"

#include <cmath>
#include <cstring>

#include "effects/effect_kinds.h"  // same floor: a hooked block sparks, a chain pops up
#include "game/save_state.h"
#include "game/scene_state.h"
#include "game/sound_effects.h"
#include "input/pad.h"
#include "player/anchor_hooked.h"
#include "player/block_contacts.h"
#include "player/combat.h"
#include "player/player.h"
#include "stage/block_map.h"

Anchor TheAnchor;
static const SavedState Saved(TheAnchor);

namespace {

constexpr double kQuickReturnSpeed = 40;
constexpr double kArrival = 20;
constexpr int kThrowFrames = 40;
constexpr int kLaunchFrame = 13;

bool IsThrowKind(int32_t kind) {
    return kind == ActionKind::ThrowForward || kind == ActionKind::ThrowUp ||
           kind == ActionKind::ThrowDiagonal;
}

}  // namespace

void ClearAnchor() { std::memset(&TheAnchor, 0, sizeof TheAnchor); }

void LetGoOfAnchor() {
    TheAnchor.phase = 0;
    TheAnchor.state = 0;
    TheAnchor.frames = 0;
}

void StartAnchorThrow() {
    if (CheckButton(PadAnchor) != 1 || TheAnchor.phase != 0 || ThePlayerAction.active != 0) return;
    const bool sideways = CheckButton(PadLeft) > 0 || CheckButton(PadRight) > 0;
    const bool up = CheckButton(PadUp) > 0;
    // With no direction key the throw goes diagonally up and forward.
    int32_t kind;
    if (!sideways) {
        kind = up ? ActionKind::ThrowUp : ActionKind::ThrowDiagonal;
    } else {
        kind = up ? ActionKind::ThrowDiagonal : ActionKind::ThrowForward;
    }
    PlayerAction& action = ThePlayerAction;
    std::memset(&action, 0, sizeof action);
    action.active = 1;
    action.frame = 0;
    action.kind = kind;
    action.damage = 20;
    action.duration = kThrowFrames;
}

void ApplyActionMotion(bool resetGravity) {
    Player& p = ThePlayer;
    const PlayerAction& action = ThePlayerAction;
    if (action.active == 0) {
        if (resetGravity) p.gravity = 0.5;
    } else if (action.kind == ActionKind::CloseAttack) {
        // A short creep on the ground; in the air the attack keeps the motion.
        if (p.onGround == 1) {
            if (action.frame <= 9) {
                if (CheckButton(PadRight) > 0) {
                    p.vx = 1;
                } else if (CheckButton(PadLeft) > 0) {
                    p.vx = -1;
                }
            } else {
                p.vx = 0;
            }
        }
    } else if (IsThrowKind(action.kind)) {
        // Throwing in the air hangs her still (gravity still adds 0.5),
        // except in the stage-driven fall.
        p.vx = 0;
        if (p.onGround != 1 && resetGravity) p.vy = 0;
    }

    if (action.active != 0 && IsThrowKind(action.kind) && action.frame == kLaunchFrame) {
        LaunchAnchor();
    }
}

AnchorThrow ThrowOf(int32_t kind, bool facingRight) {
    const double side = facingRight ? 1 : -1;
    switch (kind) {
        case ActionKind::ThrowForward: return {12 * side, 0, facingRight ? 0 : -kPi};
        case ActionKind::ThrowUp: return {0, -20, -kPi / 2};
        case ActionKind::ThrowDiagonal:
            return {15 * side, -10, facingRight ? -kPi / 4 : -3 * kPi / 4};
        default: return {0, 0, facingRight ? 0 : -kPi};
    }
}

void LaunchAnchor() {
    const Player& p = ThePlayer;
    Anchor& a = TheAnchor;
    const AnchorThrow thrown = ThrowOf(ThePlayerAction.kind, p.facingRight == 1);
    a.angularVelocity = 0;
    a.phase = 1;
    a.frames = 0;
    a.speed = kAnchorFlightSpeed;
    a.state = AnchorState::Flying;
    a.facingRight = p.facingRight;
    a.damage = 20;
    a.handX = a.headX = p.x + thrown.offsetX;
    a.handY = a.headY = p.y + thrown.offsetY;
    a.headContact = Circle{a.headX, a.headY, 20};
    a.headBoxWidth = a.headBoxHeight = 32;
    a.headLeft = a.headX - a.headBoxWidth / 2;
    a.headTop = a.headY - a.headBoxHeight / 2;
    a.headRight = a.headX + a.headBoxWidth / 2;
    a.headBottom = a.headY + a.headBoxHeight / 2;
    a.angle = thrown.angle;
}

void HookTest() {
    Anchor& a = TheAnchor;
    if (a.phase != 1) return;
    const Box head = HeadBoxOf(a);
    for (int r = 0; r < MapLineFeeds; ++r) {
        for (int c = 0; c < MapColumns; ++c) {
            Block* b = &CellAt(c, r);
            if (b->exists == 0 || b->hookable == 0) continue;
            if (!BoxesOverlap(head, BoxOf(*b))) continue;
            switch (b->blockClass) {
                case BlockClass::Hook10:
                case BlockClass::Hook11:
                    // The swing, climb or diagonal swing of the throw that flew.
                    // A head still out after the throw gave way to a close
                    // attack has no throw to hang from and passes over.
                    if (!IsThrowKind(ThePlayerAction.kind)) return;
                    a.state = ThePlayerAction.kind;
                    break;
                case BlockClass::RollingHook:
                    b->active = 1;
                    a.state = AnchorState::Settle;
                    break;
                case BlockClass::BalloonHook:
                    a.state = AnchorState::Balloon;
                    b->active = 1;
                    ThePlayer.movementMode = MovementMode::StageFall;
                    CameraLock = 0;
                    break;
                case BlockClass::TriggerHook:
                    a.state = AnchorState::PlacedSettle;
                    b->active = 1;
                    break;
                case BlockClass::ChainHook:
                    a.state = AnchorState::PlacedSettle;
                    a.chainCount = 10;
                    BlockSpark(r, c);
                    break;
                default: return;  // no hook this frame
            }
            a.headX = b->x + 40;
            a.headY = b->y + 70;
            a.frames = 0;
            a.phase = 2;
            ThePlayerAction.kind = ActionKind::Hooked;
            if (BossMode == 0 && (c != a.hookColumn || r != a.hookRow)) {
                if (a.chainCount < 99) a.chainCount += 1;
                BlockSpark(r, c);
                ChainPopup(a.chainCount);
            }
            a.hookColumn = c;
            a.hookRow = r;
            RequestSound(Se::Hook);
            return;
        }
    }
}

namespace {

// The distance the range and arrival tests use, and the head box, both taken
// before anything moves (so the box lags the head by one frame).
double BeginAnchorUpdate() {
    Anchor& a = TheAnchor;
    const double dx = a.headX - a.handX;
    const double dy = a.headY - a.handY;
    a.headLeft = a.headX - a.headBoxWidth / 2;
    a.headTop = a.headY - a.headBoxHeight / 2;
    a.headRight = a.headX + a.headBoxWidth / 2;
    a.headBottom = a.headY + a.headBoxHeight / 2;
    return std::sqrt(dx * dx + dy * dy);
}

// The head flies out; the hand and head are carried by (carryX, carryY).
void Fly(double carryX, double carryY, double dist) {
    Anchor& a = TheAnchor;
    const double stepX = carryX + std::cos(a.angle) * a.speed;
    const double stepY = carryY + std::sin(a.angle) * a.speed;
    a.handX += carryX;
    a.handY += carryY;
    a.headX += stepX;
    a.headY += stepY;
    a.headContact.x += stepX;
    a.headContact.y += stepY;
    if (QueryBlockContacts(&a.headContact, 1, nullptr, nullptr, nullptr, &a.headContact,
                           &a.headContact, a.headX, a.headY) != 0) {
        a.state = AnchorState::Retracting;
    }
    RequestSound(Se::AnchorThrow);
    if (dist > kAnchorRange) {
        a.state = AnchorState::Retracting;
        a.speed = kQuickReturnSpeed;
    }
}

// The head comes back to the hand. The hand is carried by (handCarryX,
// handCarryY), and on a ridden block the head by headCarryX as well.
void Retract(double handCarryX, double handCarryY, double headCarryX, double dist) {
    Anchor& a = TheAnchor;
    a.handX += handCarryX;
    a.handY += handCarryY;
    a.headX += headCarryX;
    a.headContact.x += headCarryX;
    const double toHeadX = a.headX - a.handX;
    const double toHeadY = a.headY - a.handY;
    a.angle = std::atan2(toHeadY, toHeadX);
    // The head stops at the hand rather than pass it: a head 20 px out at
    // 40 px a frame would otherwise jump from side to side of a still hand
    // and never arrive.
    const double left = std::sqrt(toHeadX * toHeadX + toHeadY * toHeadY);
    const double step = left < a.speed ? left : a.speed;
    const double backX = std::cos(a.angle) * step;
    const double backY = std::sin(a.angle) * step;
    a.headX -= backX;
    a.headY -= backY;
    a.headContact.x -= backX;
    a.headContact.y -= backY;
    if (dist < kArrival) {
        a.phase = 0;
        a.state = 0;  // the throw action runs out on its own
    }
}

}  // namespace

void UpdateAnchor() {
    const double dist = BeginAnchorUpdate();
    if (TheAnchor.phase < 1) return;
    const Player& p = ThePlayer;
    switch (TheAnchor.state) {
        case AnchorState::Flying: Fly(p.vx, p.vy, dist); break;
        case AnchorState::Retracting: Retract(p.vx, p.vy, 0, dist); break;
        default: RunHookedState(dist, false); break;
    }
}

void UpdateAnchorOnCarrier() {
    const double dist = BeginAnchorUpdate();
    if (TheAnchor.phase < 1) return;
    double carrierVx = 0;
    if (const Block* b = BlockAt(ThePlayer.carrierColumn, ThePlayer.carrierRow)) carrierVx = b->vx;
    switch (TheAnchor.state) {
        case AnchorState::Flying: Fly(carrierVx, 0, dist); break;
        case AnchorState::Retracting: Retract(carrierVx, 0, carrierVx, dist); break;
        default: RunHookedState(dist, true); break;
    }
}
