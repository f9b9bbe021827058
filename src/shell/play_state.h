// The progress of one game and the clearing points of the scene flow.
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
extern int32_t ContinuesUsed;
extern int32_t EndingRank;  // 0 SS, 1 S, 2 A, 3 B
extern int32_t EndingsSeen[4];

// New game: the heroine's record, her action and sparks, the continues and
// the ending choice.
void ResetPlayStateForNewGame();
// First thing of a stage start: enemies, the boss record (with its game-over
// flag) and the attack and shot area are cleared; full HP, normal state.
void ClearForStageStart();
// One field-play second is 60 frames; the counter carries over between stages.
void TimeStep();
