#include "bosses/boss.h"

#include <cstring>

#include "bosses/boss_behaviours.h"

Boss TheBoss;
BossAction TheBossAction;
AttackArea TheAttackArea;
AttackState& TheAttackState = TheAttackArea.attack;
BossShot (&BossShots)[kBossShotCount] = TheAttackArea.shots;

void ClearBoss() {
    std::memset(&TheBoss, 0, sizeof TheBoss);
}

void ClearBossAction() {
    std::memset(&TheBossAction, 0, sizeof TheBossAction);
}

void ClearAttackArea() {
    std::memset(&TheAttackArea, 0, sizeof TheAttackArea);
}

int StartAttack(int pattern, int duration) {
    if (TheAttackState.active != 0) return TheAttackState.pattern;
    TheAttackState.active = 1;
    TheAttackState.pattern = pattern;
    TheAttackState.frames = 0;
    TheAttackState.duration = duration;
    return TheAttackState.pattern;
}

void RunAttackStep() {
    if (TheAttackState.active <= 0) return;
    const int pattern = TheAttackState.pattern;
    if (pattern >= 0 && pattern < kAttackPatternCount && AttackPatterns[pattern]) {
        AttackPatterns[pattern]();
    }
    TheAttackState.frames += 1;
}

void EndAttackCheck() {
    if (TheAttackState.active < 1) return;
    if (TheBoss.state == BossState::Defeated) TheAttackState.active = 0;
    if (TheAttackState.frames >= TheAttackState.duration) ClearAttackArea();
}

int IsBossFinished(int) {
    return (TheBoss.state == BossState::Defeated && TheBoss.stateFrames > 120) ? 1 : 0;
}

void UpdateBoss() {}
void DrawBoss() {}
void DrawBossGauge() {}
