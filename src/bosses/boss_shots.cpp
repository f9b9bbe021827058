#include "bosses/boss_shots.h"

#include "bosses/boss.h"

int FindFreeShot() {
    for (int i = 0; i < kBossShotCount; ++i) {
        if (BossShots[i].state == 0) return i;
    }
    return -1;
}

void HitShots() {}
void UpdateShots() {}
void DrawShots() {}
