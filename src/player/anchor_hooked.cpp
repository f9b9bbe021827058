#include "player/anchor_hooked.h"

#include <cmath>

#include "input/pad.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"

namespace {

constexpr double kShortestRope = 20;
constexpr double kLongestRope = 200;
constexpr double kSettledRope = 100;
constexpr double kClimbSpeed = 5;

bool JumpPressed() { return CheckButton(PadJump) == 1; }
bool Held(PadButton button) { return CheckButton(button) > 0; }

void LetGoAndEndAction() {
    LetGoOfAnchor();
    ThePlayerAction.active = 0;
}

double DirectionToHead() {
    const Anchor& a = TheAnchor;
    return std::atan2(a.headY - a.handY, a.headX - a.handX);
}

// The hand hangs from the head along `angle` at the rope's length, 10 px
// higher; the heroine follows the hand's movement (the pull).
void HangHand() {
    Anchor& a = TheAnchor;
    const double targetX = a.headX - std::cos(a.angle) * a.ropeLength;
    const double targetY = a.headY - std::sin(a.angle) * a.ropeLength - 10;
    a.pullX = targetX - a.handX;
    a.pullY = targetY - a.handY;
    a.handX = targetX;
    a.handY = targetY;
}

// A linear pull toward hanging straight down, without damping.
void PullTowardHanging() { TheAnchor.angularVelocity += (-kPi / 2 - TheAnchor.angle) / 360; }

void EaseTowardHanging() { TheAnchor.angle += (-kPi / 2 - TheAnchor.angle) / 30; }

void Swing(double dist) {
    Anchor& a = TheAnchor;
    if (a.frames == 0) {
        a.ropeLength = dist;
        ThePlayer.onGround = 0;
        a.angle = a.facingRight == 1 ? 0 : -kPi;
    }
    PullTowardHanging();
    if (Held(PadDown) && a.ropeLength < kLongestRope) {
        a.ropeLength += 2;
    } else if (Held(PadUp)) {
        a.ropeLength -= 2;
        if (a.ropeLength < kShortestRope) a.ropeLength = kShortestRope;
    }
    if (a.ropeLength > kLongestRope) a.ropeLength -= 2;
    a.angle += a.angularVelocity;
    HangHand();
    a.frames += 1;
    if (JumpPressed()) LetGoAndEndAction();
}

void Climb(double dist) {
    Anchor& a = TheAnchor;
    if (a.frames == 0) {
        a.angle = -kPi / 2;
        a.ropeLength = dist;
        a.handX = ThePlayer.x = a.headX;
        a.pullX = kClimbSpeed * std::cos(-kPi / 2);
        a.pullY = kClimbSpeed * std::sin(-kPi / 2);
    }
    a.frames += 1;
    if (JumpPressed()) LetGoAndEndAction();
    if (a.headY - a.handY < -20) {
        a.handX += a.pullX;
        a.handY += a.pullY;
    } else {
        a.handY = a.headY + 20;
        a.pullX = a.pullY = 0;
    }
}

// Faster rope control than the swing; on a ridden block the hand starts
// higher and the angle moves before the hand, as in the swing.
void DiagonalSwing(double dist, bool onCarrier) {
    Anchor& a = TheAnchor;
    if (a.frames == 0) {
        a.ropeLength = dist;
        a.handX = ThePlayer.x;
        a.handY = ThePlayer.y - (onCarrier ? 30 : 10);
        a.angle = DirectionToHead();
    }
    PullTowardHanging();
    if (Held(PadDown)) {
        a.ropeLength += 2;
        if (a.ropeLength < kLongestRope) a.ropeLength += 2;
    } else if (Held(PadUp)) {
        a.ropeLength -= 2;
        if (a.ropeLength < kShortestRope) a.ropeLength = kShortestRope;
    }
    if (a.ropeLength > kLongestRope) a.ropeLength -= 5;
    if (onCarrier) a.angle += a.angularVelocity;
    HangHand();
    if (!onCarrier) a.angle += a.angularVelocity;
    a.frames += 1;
    if (JumpPressed()) LetGoAndEndAction();
}

// The rope shortens to 100 and she eases to straight below the hook. A jump
// lets go but leaves the throw action running.
void SettleStep() {
    Anchor& a = TheAnchor;
    if (a.ropeLength > kSettledRope) a.ropeLength -= 5;
    EaseTowardHanging();
    a.frames += 1;
    HangHand();
    if (JumpPressed()) LetGoOfAnchor();
}

void Settle(double dist) {
    Anchor& a = TheAnchor;
    if (a.frames == 0) {
        a.angle = DirectionToHead();
        a.ropeLength = dist;
    }
    SettleStep();
}

// She is first put on the chain line the head flew along.
void PlacedSettle(double dist) {
    Anchor& a = TheAnchor;
    if (a.frames == 0) {
        a.ropeLength = dist;
        a.facingRight = ThePlayer.facingRight;
        a.handX = a.headX - std::cos(a.angle) * dist;
        a.handY = a.headY - std::sin(a.angle) * dist - 10;
        ThePlayer.x = a.handX;
    }
    SettleStep();
}

void Balloon() {
    Anchor& a = TheAnchor;
    Player& p = ThePlayer;
    if (a.frames == 0) {
        a.angle = DirectionToHead();
        a.ropeLength = kSettledRope;
        p.y = a.headY - std::sin(a.angle) * kSettledRope - 30;
    }
    EaseTowardHanging();
    a.frames += 1;
    HangHand();
    p.x = a.handX;
    if (JumpPressed()) {
        LetGoAndEndAction();
        p.movementMode = MovementMode::Normal;
    }
}

}  // namespace

void RunHookedState(double dist, bool onCarrier) {
    switch (TheAnchor.state) {
        case AnchorState::Swing: Swing(dist); break;
        case AnchorState::Climb: Climb(dist); break;
        case AnchorState::DiagonalSwing: DiagonalSwing(dist, onCarrier); break;
        // On a ridden block the settles and the balloon run as they do anywhere
        // else, so a jump always lets go.
        case AnchorState::Settle: Settle(dist); break;
        case AnchorState::PlacedSettle: PlacedSettle(dist); break;
        case AnchorState::Balloon: Balloon(); break;
        default: break;
    }
}
