// Anchor throws: she takes the anchor off her back, whirls it on a short
// length of chain and lets it fly from the game's launch point; the last
// pose (held while the chain is out) keeps her arm along the throw.
#include <cmath>

#include "images/heroine_poses.h"

namespace forge {

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Grip { OnBack, Whirl, Launch, Thrown };

// One step of a throw: where the throwing (front) hand is, where the anchor
// swings (direction and chain length from the hand) and how she carries
// herself.
struct ThrowKey {
    Grip grip;
    Vec2 hand;
    double whirl, reach;  // anchor direction from the hand, chain length
    double lean, headTilt;
};

// Eight steps per throw, launch at step 6. Whirl angles run continuously so
// the trail between two steps follows the swing.
const ThrowKey kForward[8] = {
    {Grip::OnBack, {9, 6}, 0, 0, -0.05, 0},
    {Grip::Whirl, {9, -3}, 1.0, 11, -0.1, 0},
    {Grip::Whirl, {10, -12}, 0.0, 10, -0.12, -0.05},
    {Grip::Whirl, {7, -21}, -1.57, 10, -0.05, -0.1},
    {Grip::Whirl, {-11, -17}, -2.5, 10, 0.05, 0},
    {Grip::Whirl, {-12, -8}, -3.3, 6, 0.1, 0},
    {Grip::Launch, {}, 0, 0, 0.15, 0},
    {Grip::Thrown, {-17, -1}, 0, 0, 0.18, 0},
};
const ThrowKey kUp[8] = {
    {Grip::OnBack, {9, 6}, 0, 0, 0, 0},
    {Grip::Whirl, {-8, 0}, 1.57, 10, 0.05, 0.05},
    {Grip::Whirl, {-11, -5}, 3.14, 11, 0.02, 0},
    {Grip::Whirl, {-12, -12}, 3.95, 11, -0.05, -0.1},
    {Grip::Whirl, {-11, -18}, 4.71, 9, -0.12, -0.2},
    {Grip::Whirl, {-10, -20}, 5.0, 5, -0.18, -0.25},
    {Grip::Launch, {}, 0, 0, -0.22, -0.3},
    {Grip::Thrown, {-4, -28}, 0, 0, -0.2, -0.3},
};
const ThrowKey kDiagonal[8] = {
    {Grip::OnBack, {9, 6}, 0, 0, -0.05, 0},
    {Grip::Whirl, {9, -3}, 1.2, 11, -0.1, 0},
    {Grip::Whirl, {10, -12}, 0.0, 10, -0.12, -0.05},
    {Grip::Whirl, {7, -21}, -1.57, 10, -0.08, -0.1},
    {Grip::Whirl, {-11, -19}, -2.4, 10, 0.0, -0.1},
    {Grip::Whirl, {-13, -13}, -2.9, 6, 0.06, -0.1},
    {Grip::Launch, {}, 0, 0, 0.1, -0.12},
    {Grip::Thrown, {-18, -14}, 0, 0, 0.12, -0.12},
};
// Downwards and forwards, only from the air (a sheet the game never shows).
const ThrowKey kDown[8] = {
    {Grip::OnBack, {9, 6}, 0, 0, -0.05, 0},       {Grip::Whirl, {9, -12}, -1.9, 11, -0.12, -0.05},
    {Grip::Whirl, {6, -21}, -2.6, 12, -0.05, 0},  {Grip::Whirl, {-11, -17}, -3.3, 11, 0.05, 0.1},
    {Grip::Whirl, {-12, -8}, -3.9, 9, 0.12, 0.2}, {Grip::Whirl, {-12, 2}, -4.3, 6, 0.18, 0.25},
    {Grip::Launch, {}, 0, 0, 0.22, 0.3},          {Grip::Thrown, {-16, 11}, 0, 0, 0.22, 0.3},
};

const ThrowKey* Choreography(int kind) {
    switch (kind) {
        case 4: return kUp;
        case 5: return kDiagonal;
        case 6: return kDown;
        default: return kForward;
    }
}

// The arms, anchor, chain and face of a throw; legs are the caller's.
HeroinePose ThrowUpperBody(int kind, int step, int steps) {
    // Sheets of another length keep the launch at the same share of the throw.
    const int key = steps == 8 ? step : step * 8 / steps;
    const ThrowKey& k = Choreography(kind)[key];
    HeroinePose pose;
    pose.lean = k.lean;
    pose.headTilt = k.headTilt;
    pose.face = key >= kThrowLaunchStep ? Face::Shout : Face::Determined;
    pose.backArm = {{9, 1}, -1};
    pose.scarfPhase = 2 * kPi * key / 8;
    const Vec2 launch = ThrowLaunchPoint(kind);
    const double angle = ThrowLaunchAngle(kind);

    switch (k.grip) {
        case Grip::OnBack:  // reaching behind her for it
            pose.frontArm = {k.hand, -1};
            pose.frontFist = false;
            break;
        case Grip::Whirl: {
            pose.anchor = AnchorCarry::Held;
            pose.frontArm = {k.hand, -1};
            pose.anchorAt = k.hand + Polar(k.whirl, k.reach);
            pose.anchorAngle = k.whirl;
            pose.chain = {k.hand, pose.anchorAt};
            // Past the top of the swing the anchor passes behind her.
            pose.chainBehind = std::sin(k.whirl) > 0.3 && kind != 6;
            const ThrowKey& before = Choreography(kind)[key - 1];
            if (before.grip == Grip::Whirl) {
                pose.slash = {true, k.hand, k.reach + 14, before.whirl, k.whirl, 5, 0.45, false};
            }
            break;
        }
        case Grip::Launch:  // the anchor's head on the launch point, her fist on its ring
            pose.anchor = AnchorCarry::Held;
            pose.anchorAt = launch - Polar(angle, kAnchorRingBehind);
            pose.anchorAngle = angle;
            pose.frontArm = {pose.anchorAt - Polar(angle, 1.0), -1};
            pose.backArm = {{10, -4}, -1};
            break;
        case Grip::Thrown:  // the game draws the flying anchor and its chain
            pose.anchor = AnchorCarry::None;
            pose.frontArm = {k.hand, -1};
            pose.frontFist = false;
            pose.backArm = {{11, -2}, -1};
            break;
    }
    return pose;
}

}  // namespace

Vec2 ThrowLaunchPoint(int kind) {
    switch (kind) {
        case 3: return {-12, 0};
        case 4: return {0, -20};
        case 5: return {-15, -10};
        case 6: return {-15, 10};
        default: return {0, 0};
    }
}

double ThrowLaunchAngle(int kind) {
    switch (kind) {
        case 4: return -kPi / 2;
        case 5: return -2.3561944725;
        case 6: return 2.3561944725;
        default: return -kPi;
    }
}

HeroinePose GroundThrowPose(int kind, int step, int steps) {
    // A braced crouch. The ground throw sheets end 5 (forward) or 7 (up,
    // diagonal) px above her soles, so the feet draw up into a deep stance.
    HeroinePose pose = ThrowUpperBody(kind, step, steps);
    const double ankle = kind == 3 ? 31 : 29;
    pose.pelvis = {0.5, 9.5};
    if (kind == 4) {
        pose.frontLeg = {{-6.5, ankle}, 1};
        pose.backLeg = {{7.5, ankle}, 1};
    } else {
        pose.frontLeg = {{-11, ankle}, 1};
        pose.backLeg = {{11, ankle}, 1};
    }
    pose.coatSway = 1.0;
    pose.coatFlare = 0.25;
    pose.scarfLift = 0.35 + 0.05 * step;
    pose.hairSway = 0.8;
    return pose;
}

HeroinePose AirThrowPose(int kind, int step, int steps) {
    HeroinePose pose = ThrowUpperBody(kind, step, steps);
    pose.pelvis = {0.5, 8};
    pose.frontLeg = {{-7.5, 27}, 1};
    pose.backLeg = {{7, 33.5}, 1};
    pose.frontToe = 0.3;
    pose.backToe = 0.7;
    pose.coatFlare = 0.6;
    pose.coatSway = 1.5;
    pose.scarfLift = 0.7;
    pose.scarfAngle = 0.25;
    pose.hairSway = 1.5;
    return pose;
}

}  // namespace forge
