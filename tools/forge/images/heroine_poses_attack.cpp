// Close attacks: the anchor swung on a length of chain, its crown leaving a
// crescent. Every slash is one table of six steps (wind-up, strike,
// follow-through, recovery) over one of three bodies (standing, airborne,
// hanging from the hooked chain). The played slashes keep the crescent
// inside the attack's hit box: 64 px ahead of her centre, 40 px up and down.
#include <cmath>

#include "images/heroine_poses.h"

namespace forge {

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Body { Ground, Air, Hanging };

struct SlashKey {
    Vec2 hand;                     // the lashing (front) hand
    double from, to, alpha;        // the crescent; alpha 0 draws none
    double chainDir, chainLength;  // the anchor's place from the hand without a crescent
    double lean;
};

struct SlashPlan {
    Body body;
    Vec2 pivot;     // centre of the swing
    double radius;  // reach of the crown
    double width;   // crescent thickness
    SlashKey keys[6];
};

// Diagonal, from over her shoulder down to the front.
const SlashPlan kGroundSlash = {Body::Ground,
                                {-3, -14},
                                44,
                                13,
                                {
                                    {{8, -20}, 0, 0, 0, -1.0, 8, -0.12},
                                    {{-6, -22}, -1.0, -2.0, 0.55, 0, 0, 0.0},
                                    {{-15, -8}, -1.6, -3.45, 0.95, 0, 0, 0.15},
                                    {{-13, 4}, -2.6, -3.95, 0.7, 0, 0, 0.2},
                                    {{-8, 6}, -3.4, -4.2, 0.3, 0, 0, 0.12},
                                    {{-6, 4}, 0, 0, 0, 1.75, 9, 0.05},
                                }};
// Low along the floor, crouched (an 80 px sheet).
const SlashPlan kGroundSweep = {Body::Ground,
                                {-2, 4},
                                34,
                                11,
                                {
                                    {{6, 0}, 0, 0, 0, 0.6, 9, -0.05},
                                    {{-2, 4}, 0.9, 1.8, 0.5, 0, 0, 0.2},
                                    {{-13, 8}, 1.2, 3.2, 0.95, 0, 0, 0.3},
                                    {{-14, 4}, 2.2, 3.5, 0.65, 0, 0, 0.3},
                                    {{-9, 4}, 2.9, 3.7, 0.3, 0, 0, 0.2},
                                    {{-6, 4}, 0, 0, 0, 1.7, 9, 0.08},
                                }};
// Rising, from low in front up over her head.
const SlashPlan kGroundRising = {Body::Ground,
                                 {-3, -10},
                                 42,
                                 13,
                                 {
                                     {{-4, 6}, 0, 0, 0, 2.0, 10, 0.15},
                                     {{-12, 4}, 1.6, 2.6, 0.55, 0, 0, 0.12},
                                     {{-14, -8}, 1.9, 3.7, 0.95, 0, 0, 0.0},
                                     {{-8, -20}, 2.8, 4.4, 0.7, 0, 0, -0.12},
                                     {{-4, -24}, 3.8, 4.6, 0.3, 0, 0, -0.1},
                                     {{-5, -4}, 0, 0, 0, -1.9, 9, 0.0},
                                 }};
// In the air, over the top and down in front (played).
const SlashPlan kAirSlash = {Body::Air,
                             {-2, -5},
                             35,
                             12,
                             {
                                 {{8, -15}, 0, 0, 0, -0.6, 8, -0.15},
                                 {{-5, -20}, -1.0, -2.4, 0.55, 0, 0, -0.02},
                                 {{-14, -8}, -1.5, -3.4, 0.95, 0, 0, 0.12},
                                 {{-12, 5}, -2.5, -4.0, 0.7, 0, 0, 0.2},
                                 {{-7, 6}, -3.3, -4.3, 0.3, 0, 0, 0.12},
                                 {{-6, 2}, 0, 0, 0, 1.8, 9, 0.05},
                             }};
// In the air, a whole turn around her.
const SlashPlan kAirSpin = {Body::Air,
                            {0, -2},
                            34,
                            10,
                            {
                                {{7, -6}, 0, 0, 0, 0.2, 9, -0.1},
                                {{6, -16}, 0.2, -1.5, 0.55, 0, 0, -0.1},
                                {{-10, -14}, -1.3, -3.2, 0.9, 0, 0, 0.05},
                                {{-13, 2}, -2.8, -4.7, 0.85, 0, 0, 0.15},
                                {{-4, 8}, -4.4, -5.6, 0.35, 0, 0, 0.1},
                                {{-6, 2}, 0, 0, 0, 1.8, 9, 0.0},
                            }};
// In the air, straight down from overhead.
const SlashPlan kAirChop = {Body::Air,
                            {-2, -4},
                            36,
                            12,
                            {
                                {{8, -15}, 0, 0, 0, -0.5, 8, -0.2},
                                {{-3, -22}, -1.2, -2.4, 0.5, 0, 0, -0.1},
                                {{-12, -12}, -1.4, -3.0, 0.95, 0, 0, 0.1},
                                {{-11, 4}, -2.3, -4.2, 0.8, 0, 0, 0.3},
                                {{-6, 8}, -3.6, -4.5, 0.35, 0, 0, 0.2},
                                {{-5, 3}, 0, 0, 0, 1.7, 9, 0.05},
                            }};
// Hanging by one hand, the loose chain lashed forward and up (played).
const SlashPlan kHangingSlash = {Body::Hanging,
                                 {-2, -4},
                                 34,
                                 11,
                                 {
                                     {{8, 0}, 0, 0, 0, 1.2, 12, -0.05},
                                     {{2, -2}, 1.3, 2.2, 0.5, 0, 0, 0.0},
                                     {{-12, -6}, 1.6, 3.4, 0.95, 0, 0, 0.1},
                                     {{-11, -14}, 2.6, 3.9, 0.7, 0, 0, 0.05},
                                     {{-6, -10}, 3.3, 4.1, 0.3, 0, 0, 0.0},
                                     {{-5, -2}, 0, 0, 0, 1.9, 12, 0.0},
                                 }};
// Hanging, a lash under her feet from back to front.
const SlashPlan kHangingLow = {Body::Hanging,
                               {0, 6},
                               38,
                               10,
                               {
                                   {{9, -4}, 0, 0, 0, 0.3, 12, -0.1},
                                   {{8, 4}, 0.4, 1.0, 0.5, 0, 0, -0.05},
                                   {{-2, 10}, 0.6, 2.2, 0.95, 0, 0, 0.0},
                                   {{-10, 6}, 1.4, 2.9, 0.7, 0, 0, 0.05},
                                   {{-8, 0}, 2.3, 3.2, 0.3, 0, 0, 0.0},
                                   {{-5, -2}, 0, 0, 0, 1.9, 12, 0.0},
                               }};

void SetBody(HeroinePose* pose, Body body, int step) {
    switch (body) {
        case Body::Ground:
            pose->pelvis = {0.5, 9};
            pose->frontLeg = {{step == 0 ? -7.0 : -11.0, 36}, 1};
            pose->backLeg = {{9, 36}, 1};
            pose->backArm = {{10, 2}, -1};
            pose->coatSway = 1.5;
            pose->scarfLift = 0.4;
            break;
        case Body::Air:
            pose->pelvis = {0.5, 8};
            pose->frontLeg = {{-8, 26}, 1};
            pose->backLeg = {{7, 33}, 1};
            pose->frontToe = 0.3;
            pose->backToe = 0.75;
            pose->backArm = {{10, -2}, -1};
            pose->coatFlare = 0.7;
            pose->scarfLift = 0.75;
            pose->scarfAngle = 0.3;
            break;
        case Body::Hanging:
            // The anchor is on the hook: the back hand holds the chain above her
            // head and the front hand lashes its slack.
            pose->anchor = AnchorCarry::None;
            pose->shoulderLift = 5;
            pose->pelvis = {0.5, 9};
            pose->backArm = {{1, -31}, 1};
            pose->backFistOverHead = true;
            pose->frontLeg = {{-5, 35}, 1};
            pose->backLeg = {{5, 37}, 1};
            pose->frontToe = 0.6;
            pose->backToe = 0.8;
            pose->scarfLift = 0.35;
            break;
    }
}

HeroinePose SlashPose(const SlashPlan& plan, int step, int steps) {
    const int key = steps == 6 ? step : step * 6 / steps;
    const SlashKey& k = plan.keys[key];
    HeroinePose pose;
    SetBody(&pose, plan.body, key);
    pose.lean = k.lean;
    pose.frontArm = {k.hand, -1};
    pose.face = k.alpha > 0.6 ? Face::Shout : Face::Determined;
    pose.scarfPhase = 2 * kPi * key / 6;
    pose.hairSway = 1.0;

    Vec2 end;  // the anchor's ring, or the chain's loose end while hanging
    double endAngle;
    if (k.alpha > 0) {
        pose.slash = {true, plan.pivot, plan.radius, k.from, k.to, plan.width, k.alpha, false};
        // The crown, 26 px past the ring, rides the crescent's outer edge.
        end = plan.pivot + Polar(k.to, plan.radius - (plan.body == Body::Hanging ? 3 : 25));
        endAngle = k.to;
    } else {
        end = k.hand + Polar(k.chainDir, k.chainLength);
        endAngle = k.chainDir;
    }
    // A swing that passes over her back goes behind her.
    pose.chainBehind = end.x > 2;
    pose.chain = {k.hand, end};
    if (plan.body == Body::Hanging) {
        pose.chain.insert(pose.chain.begin(), {{1.5, -42}, {1, -31}});
        pose.chainBehind = true;
    } else {
        pose.anchor = AnchorCarry::Held;
        pose.anchorAt = end;
        pose.anchorAngle = endAngle;
        pose.anchorBehind = pose.chainBehind;
    }
    return pose;
}

}  // namespace

HeroinePose GroundSlashPose(int step, int steps) { return SlashPose(kGroundSlash, step, steps); }
HeroinePose GroundSweepPose(int step, int steps) {
    HeroinePose pose = SlashPose(kGroundSweep, step, steps);
    // Crouched low: hips down, feet wide.
    pose.pelvis = {1, 14};
    pose.frontLeg = {{-12, 36}, 1};
    pose.backLeg = {{11, 36}, 1};
    return pose;
}
HeroinePose GroundRisingPose(int step, int steps) { return SlashPose(kGroundRising, step, steps); }
HeroinePose AirSlashPose(int step, int steps) { return SlashPose(kAirSlash, step, steps); }
HeroinePose AirSpinPose(int step, int steps) {
    HeroinePose pose = SlashPose(kAirSpin, step, steps);
    pose.slash.behind = step == 1;  // the first half of the turn passes behind her
    return pose;
}
HeroinePose AirChopPose(int step, int steps) { return SlashPose(kAirChop, step, steps); }
HeroinePose HangingSlashPose(int step, int steps) { return SlashPose(kHangingSlash, step, steps); }
HeroinePose HangingLowSlashPose(int step, int steps) { return SlashPose(kHangingLow, step, steps); }

HeroinePose HangingKickPose(int step, int steps) {
    // Hanging by both hands, the front leg kicks up in front with a short
    // crescent off her boot.
    HeroinePose pose = HangPose(0, 4);
    const int key = steps == 6 ? step : step * 6 / steps;
    const Vec2 hip{-2, 11};
    const double kick[6] = {1.2, 1.5, 2.3, 2.9, 2.4, 1.7};
    pose.frontLeg = {hip + Polar(kick[key], key == 0 ? 18 : 26), 1};
    pose.frontToe = key >= 2 && key <= 3 ? -0.3 : 0.4;
    pose.backLeg = {{6, key == 0 ? 30.0 : 37.0}, 1};
    pose.lean = key >= 2 && key <= 3 ? -0.2 : -0.05;
    pose.face = key >= 2 && key <= 3 ? Face::Shout : Face::Determined;
    // The crescent follows the boot up; on the way back down only the
    // fading trail of the top of the kick remains.
    const double alpha[6] = {0, 0.5, 0.95, 0.7, 0.3, 0};
    if (alpha[key] > 0) {
        const int head = key <= 3 ? key : 3;
        pose.slash = {true, hip, 32, kick[head - 1] - 0.2, kick[head] + 0.2, 9, alpha[key], false};
    }
    pose.scarfPhase = 2 * kPi * key / 6;
    return pose;
}

}  // namespace forge
