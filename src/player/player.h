// The heroine: her record, the per-frame update and its dispatch, walking,
// jumping, gravity, hit shapes, the camera follow and the resets.
#pragma once

#include <cstdint>

#include "game/camera.h"
#include "game/geometry.h"
#include "game/math.h"
#include "game/play_state.h"

namespace ActionState {
enum : int32_t {
    Dying = 2,
    Free = 3,
    HitReaction = 4,
    Recovering = 5,
    ItemPose = 9,
};
}

namespace MovementMode {
enum : int32_t {
    Normal = 0,
    Carrier = 1,
    StageFall = 2,
};
}

struct Player {
    int32_t actionState;
    int32_t animationId;
    double startX, startY;
    double x, y;
    double vx, vy;
    double bodyLeft, bodyTop, bodyRight, bodyBottom;
    double bodyWidth, bodyHeight;
    Circle leftFoot, rightFoot, headCircle, bodyCircle;
    uint8_t facingRight;
    uint8_t onGround;
    double gravity;
    int32_t bossTries;
    int32_t hp, maxHp;
    int32_t stageScore;
    int32_t stateFrames;
    int32_t jumpCount;
    int32_t hitReaction;
    int32_t movementMode;
    int32_t carrierColumn, carrierRow;
};
extern Player ThePlayer;

inline Box BodyBoxOf(const Player& p) {
    return Box{p.bodyLeft, p.bodyTop, p.bodyRight, p.bodyBottom};
}

void UpdatePlayer();
// A new action state counts its frames from 0.
void EnterActionState(int32_t state);
void UpdateHitShapes();
void FollowCamera();
void ResetPlayerForNewGame();
void ResetPlayerForStage();

// Steps of the per-frame update, in the names of its dispatch table.
// W: the walking keys, and the friction that follows their release.
void WalkControl();
// H: hanging from the hooked block, pulled along by the chain.
void HookedDrift();
// C: W, then carried by the ridden block.
void CarrierWalk();
// J (with gravity) and J2 (the fall stage adds its own gravity).
void JumpAndGravity(bool withGravity);
// X: a negative hp, a fall below the kill line, the clock or a lost fight.
void DeathChecks();
