/*
 * Defines the game's progress values and lists them for the save state. TimeStep counts frames and
 * takes one second off TimeLeft every 60 frames, never letting it go below 0.
 */
#include "game/play_state.h"
#include "game/save_state.h"

int32_t StageIndex;
int32_t TimeLeft;
int32_t TimeLimit;
int32_t SecondCounter;
int32_t FieldBrightness;
GoalPointRecord GoalPoint;
int32_t ContinuesUsed;
int32_t EndingRank;
int32_t EndingsSeen[4];
int32_t KillLine;
static const SavedState Saved(StageIndex, TimeLeft, TimeLimit, SecondCounter, FieldBrightness,
                              GoalPoint, ContinuesUsed, EndingRank, EndingsSeen, KillLine);

void TimeStep() {
    SecondCounter += 1;
    if (SecondCounter >= 60) {
        TimeLeft -= 1;
        if (TimeLeft < 0) TimeLeft = 0;
        SecondCounter = 0;
    }
}
