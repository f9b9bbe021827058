#include "player/combat.h"

#include <cstring>

PlayerAction ThePlayerAction;
Spark Sparks[kSparkCount];
Item Items[kItemCount];

void ClearActionAndSparks() {
    std::memset(&ThePlayerAction, 0, sizeof ThePlayerAction);
    std::memset(Sparks, 0, sizeof Sparks);
}

void UpdatePlayerAction() {}
void StartCloseAttack() {}
void UpdateSparks() {}
void DrawSparks() {}
void CheckHazards(int) {}
void RunHitReaction() {}
void SpawnItems(int) {}
void UpdateItems() {}
void DrawItems() {}
void RunDeathSequence() {}
