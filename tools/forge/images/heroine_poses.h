// The heroine's poses, one function per animation. STEP counts in play order
// (0 is the first pose in time); the game plays every sheet from its last
// frame to its first, so step s goes into frame (steps - 1 - s).
#pragma once

#include "images/heroine_puppet.h"

namespace forge {

// Idle, moving and reacting.
HeroinePose StandPose(int step, int steps);
HeroinePose WalkPose(int step, int steps);
HeroinePose AirPose(int step, int steps);
HeroinePose HurtPose(int step, int steps);
HeroinePose HangPose(int step, int steps);

// Close attacks: a slash with the anchor on its chain.
HeroinePose GroundSlashPose(int step, int steps);      // diagonal, high to low (played)
HeroinePose GroundSweepPose(int step, int steps);      // low sweep along the floor
HeroinePose GroundRisingPose(int step, int steps);     // rising, low to high
HeroinePose AirSlashPose(int step, int steps);         // played
HeroinePose AirSpinPose(int step, int steps);          // level spin
HeroinePose AirChopPose(int step, int steps);          // overhead chop downwards
HeroinePose HangingSlashPose(int step, int steps);     // played
HeroinePose HangingKickPose(int step, int steps);      // a kick with a short lash
HeroinePose HangingLowSlashPose(int step, int steps);  // a lash underneath

// Anchor throws. KIND is the throw's action kind (3 forward, 4 up, 5
// diagonal; 6 for the unused downward throw in the air). At the launch step
// the hand and the anchor's ring sit on the game's launch point.
HeroinePose GroundThrowPose(int kind, int step, int steps);
HeroinePose AirThrowPose(int kind, int step, int steps);

// The step at which the anchor leaves her hand (action frame 13 of 2-frame
// steps), and the launch point of a throw KIND, facing left.
constexpr int kThrowLaunchStep = 6;
Vec2 ThrowLaunchPoint(int kind);
double ThrowLaunchAngle(int kind);

}  // namespace forge
