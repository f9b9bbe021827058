// The anchor on its chain: throw, flight, hooks and the hooked states.
#pragma once

#include <cstdint>

#include "game/geometry.h"

namespace AnchorState {
enum : int32_t {
    Flying = 0,
    Retracting = 2,
    Swing = 3,
    Climb = 4,
    DiagonalSwing = 5,
    Settle = 6,
    PlacedSettle = 7,
    Balloon = 8,
};
}

struct Anchor {
    uint8_t facingRight;
    int32_t phase;  // 0 idle, 1 flying or retracting, 2 hooked
    int32_t frames;
    int32_t state;
    int32_t hookColumn, hookRow;
    int32_t damage;
    int32_t chainCount;
    double handX, handY;
    double headX, headY;
    double pullX, pullY;
    Circle headContact;
    double headLeft, headTop, headRight, headBottom;
    double headBoxWidth, headBoxHeight;
    double angle;
    double angularVelocity;
    double speed;
    double ropeLength;
};
extern Anchor TheAnchor;

inline Box HeadBoxOf(const Anchor& a) {
    return Box{a.headLeft, a.headTop, a.headRight, a.headBottom};
}

void ClearAnchor();
// Letting go of a hooked chain (or dropping a flight): idle again.
void LetGoOfAnchor();
// The hooked states 3 to 8.
inline bool AnchorIsHooked() { return TheAnchor.state >= AnchorState::Swing; }
// Starts a throw action on a fresh press of the anchor button.
void StartAnchorThrow();
// The action's effect on the heroine's motion, and the launch at frame 13.
// `resetGravity` is false in the stage-driven fall.
void ApplyActionMotion(bool resetGravity);
// The head of a throw of action kind `kind` leaves the heroine's centre at an
// offset and flies out at 20 px a frame along its angle; beyond 300 px from
// the hand it turns back.
struct AnchorThrow {
    double offsetX, offsetY, angle;
};
AnchorThrow ThrowOf(int32_t kind, bool facingRight);
constexpr double kAnchorFlightSpeed = 20;
constexpr double kAnchorRange = 300;
void LaunchAnchor();
void HookTest();
// Movement modes 0 and 2.
void UpdateAnchor();
// Movement mode 1 (riding a carrier).
void UpdateAnchorOnCarrier();
