/*
 * Holds the storage for enemy placements, field enemies and the spawn counter, and resets the
 * first two by filling every byte.
 */
#include "enemies/enemies.h"

#include <cstring>

EnemyPlacement EnemyPlacements[kPlacementCount];
FieldEnemy FieldEnemies[kFieldEnemyCount];
int32_t EnemySpawnCounter;

void FillEnemyPlacements() {
    std::memset(EnemyPlacements, 0xFF, sizeof EnemyPlacements);
}

void ClearFieldEnemies() {
    std::memset(FieldEnemies, 0, sizeof FieldEnemies);
}

void LoadEnemyImages() {}
void LoadEnemyPlacement() {}
void UpdateEnemies() {}
void DrawEnemies() {}
