// Standing, walking, airborne, hurt and hanging poses.
#include <cmath>

#include "images/heroine_poses.h"

namespace forge {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSole = 36;  // ankle height when her soles rest on the floor (y = 40)

// 0 .. 1 .. 0 over one loop of STEPS.
double Swell(int step, int steps) { return (1 - std::cos(2 * kPi * step / steps)) / 2; }

}  // namespace

HeroinePose StandPose(int step, int steps) {
    const double breath = Swell(step, steps);
    HeroinePose pose;
    pose.torsoStretch = 0.7 * breath;
    pose.pelvis = {0, 8.6 + 0.3 * breath};
    pose.headTilt = 0.03 * breath;
    pose.frontArm = {{-5.2, 5.6 - 0.6 * breath}, -1};
    pose.backArm = {{6.8, 5.0 - 0.6 * breath}, -1};
    pose.frontLeg = {{-7.0, kSole}, 1};
    pose.backLeg = {{6.5, kSole}, 1};
    pose.scarfLift = 0.55 + 0.06 * breath;
    pose.scarfPhase = 2 * kPi * step / steps;
    pose.hairSway = 0.4 * breath;
    return pose;
}

HeroinePose WalkPose(int step, int steps) {
    // A brisk trot: each foot is planted for half the loop and swings through
    // the other half; the arms swing against the legs.
    const double phase = static_cast<double>(step) / steps;
    constexpr double kStride = 13, kLift = 8;
    auto foot = [&](double q, double* toe) {
        q -= std::floor(q);
        if (q < 0.5) {
            *toe = 0;
            return Vec2{-kStride + 4 * kStride * q, kSole};
        }
        const double u = (q - 0.5) / 0.5;
        *toe = 0.35 * std::sin(kPi * u);
        return Vec2{kStride - 2 * kStride * (0.5 - 0.5 * std::cos(kPi * u)),
                    kSole - kLift * std::sin(kPi * u)};
    };
    HeroinePose pose;
    Vec2 front = foot(phase, &pose.frontToe), back = foot(phase + 0.5, &pose.backToe);
    pose.frontLeg = {front, 1};
    pose.backLeg = {back, 1};
    pose.pelvis = {0, 8.8 + 0.9 * std::cos(4 * kPi * phase)};
    pose.lean = 0.12;
    const double swing = -front.x / kStride;  // +1 when the front leg is behind
    pose.frontArm = {{-1.5 - 7.5 * swing, 3.0 - 1.5 * std::fabs(swing)}, -1};
    pose.backArm = {{5.5 + 7.0 * swing, 2.5 - 1.5 * std::fabs(swing)}, -1};
    pose.coatSway = 2.0 + 0.8 * std::sin(4 * kPi * phase);
    pose.coatFlare = 0.3;
    pose.scarfLift = 0.7;
    pose.scarfPhase = 4 * kPi * phase;
    pose.hairSway = 1.5;
    pose.headTilt = -0.04;
    return pose;
}

HeroinePose AirPose(int step, int steps) {
    // One airborne pose with its cloth fluttering: front knee drawn up, back
    // leg trailing, arms out for balance.
    const double flutter = 2 * kPi * step / steps;
    const double bob = std::sin(flutter);
    HeroinePose pose;
    pose.pelvis = {0, 8};
    pose.lean = 0.06;
    pose.frontLeg = {{-8.5, 27 + bob * 0.8}, 1};
    pose.backLeg = {{7.0, 34.5 - bob * 0.8}, 1};
    pose.frontToe = 0.25;
    pose.backToe = 0.75;
    pose.frontArm = {{-17, -3 + bob}, -1};
    pose.backArm = {{14, -7 - bob}, 1};
    pose.frontFist = false;
    pose.backFist = false;
    pose.coatFlare = 0.8 + 0.2 * bob;
    pose.coatSway = 1.5;
    pose.scarfLift = 0.8;
    pose.scarfAngle = 0.35;
    pose.scarfPhase = flutter;
    pose.hairSway = 2;
    pose.face = Face::Determined;
    return pose;
}

HeroinePose HurtPose(int step, int steps) {
    // Knocked backwards, arms flung forward, eyes screwed shut; she shudders.
    const double jolt = step % 2 == 0 ? 1.0 : -0.6;
    HeroinePose pose;
    pose.pelvis = {2.5 + jolt * 0.6, 11};
    pose.lean = -0.38;
    pose.headTilt = -0.15;
    pose.frontArm = {{-12, -9 + jolt}, -1};
    pose.backArm = {{-3, -15 - jolt}, 1};
    pose.frontFist = false;
    pose.backFist = false;
    pose.frontLeg = {{-8, 34}, 1};
    pose.backLeg = {{7, 37}, 1};
    pose.frontToe = -0.2;
    pose.coatFlare = 0.6;
    pose.coatSway = -1.5;
    pose.scarfLift = 0.5;
    pose.scarfAngle = -0.4;
    pose.scarfPhase = 2 * kPi * step / steps;
    pose.hairSway = -1.5 + jolt;
    pose.face = Face::Hurt;
    return pose;
}

HeroinePose HangPose(int step, int steps) {
    // Climbing-rope grip: the back hand high on the chain above her head, the
    // front hand at her chest; legs dangling and swaying. The game draws the
    // chain itself over her from the hook down to her chest.
    const double sway = std::sin(2 * kPi * step / steps);
    HeroinePose pose;
    pose.anchor = AnchorCarry::None;
    pose.shoulderLift = 5;
    pose.pelvis = {0.5, 9};
    pose.lean = -0.04;
    pose.headTilt = -0.12;
    pose.backArm = {{0.5, -31}, 1};
    pose.backFistOverHead = true;
    pose.frontArm = {{-3, -5}, -1};
    pose.chain = {{0.5, -46}, {0.5, -31}, {-3, -5}};
    pose.chainBehind = true;
    pose.frontLeg = {{-4 + sway * 2.5, 36}, 1};
    pose.backLeg = {{5 - sway * 2.0, 37}, 1};
    pose.frontToe = 0.6;
    pose.backToe = 0.8;
    pose.coatFlare = 0.25;
    pose.coatSway = sway * 1.5;
    pose.scarfLift = 0.3 + 0.15 * sway;
    pose.scarfPhase = 2 * kPi * step / steps;
    pose.hairSway = sway;
    pose.face = Face::Determined;
    return pose;
}

}  // namespace forge
