/*
 * Holds the progress of one game, resets it for a new game and at each stage start, and counts the
 * field clock down.
 */
#include "shell/play_state.h"

#include "bosses/boss.h"
#include "enemies/enemies.h"
#include "player/player.h"

int32_t StageIndex;
int32_t TimeLeft;
int32_t TimeLimit;
int32_t SecondCounter;
int32_t FieldBrightness;
GoalPointRecord GoalPoint;
int32_t ContinuesUsed;
int32_t EndingRank;
int32_t EndingsSeen[4];

void ResetPlayStateForNewGame() {
    ResetPlayerForNewGame();
    ContinuesUsed = 0;
    EndingRank = 0;
}

void ClearForStageStart() {
    ClearFieldEnemies();
    ClearBoss();
    ClearAttackArea();
    ThePlayer.hp = ThePlayer.maxHp;
    ThePlayer.actionState = ActionState::Free;
}

void TimeStep() {
    SecondCounter += 1;
    if (SecondCounter >= 60) {
        TimeLeft -= 1;
        // TimeLeft stops at 0, while the frame counter keeps restarting every 60 frames.
        if (TimeLeft < 0) TimeLeft = 0;
        SecondCounter = 0;
    }
}
