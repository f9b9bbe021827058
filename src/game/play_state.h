// The progress of one game: the stage, its clock and goal, the continues and
// the ending.
#pragma once

#include <cstdint>

struct GoalPointRecord {
    double x, y;
};

extern int32_t StageIndex;
extern int32_t TimeLeft;
extern int32_t TimeLimit;
extern int32_t SecondCounter;
extern int32_t FieldBrightness;
extern GoalPointRecord GoalPoint;
// The field part ends when the heroine is closer to the goal point than this
// (squared distance, pixels): a radius of about 595.
constexpr double kGoalReachSquared = 353600;
extern int32_t ContinuesUsed;
extern int32_t EndingRank;  // 0 SS, 1 S, 2 A, 3 B
extern int32_t EndingsSeen[4];
// Falling 200 px below this line kills; set by the stage start routines.
extern int32_t KillLine;
// One field-play second is 60 frames; the counter carries over between stages.
void TimeStep();
