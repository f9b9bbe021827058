// Field enemies: the placement table read from each area's file, the enemy
// slots, spawning and removal by distance, the kinds, hits, defeat, drawing.
#pragma once

#include <cstdint>

#include "game/geometry.h"

struct EnemyPlacement {
    double x, y;
    double width, height;
    int32_t imageSet;
    int32_t slot;
    int32_t kind;
    int32_t hitPoints;
    int32_t column1;  // read, not used
    int32_t armoured;
};
constexpr int kPlacementCount = 1000;
extern EnemyPlacement EnemyPlacements[kPlacementCount];

namespace EnemyState {
enum : int32_t {
    Free = 0,
    Defeated = 1,
    Dying = 2,
    Active = 3,
    Hit = 4,
    Recovering = 5,
};
}

struct FieldEnemy {
    int32_t state;
    double spawnX, spawnY;
    double x, y;
    double vx, vy;
    double boxLeft, boxTop, boxRight, boxBottom;
    double width, height;
    Circle feet[2];
    Circle thirdCircle;  // always zero
    Circle bodyCircle;
    uint8_t facingRight;
    uint8_t floating;
    int32_t kind;
    int32_t hp;
    int32_t animFrame;
    int32_t counter;
    int32_t armoured;
    int32_t imageSet;
    int32_t blendParam;
    int32_t blend;
    int32_t stateTimer;
    int32_t jumping;
    int32_t hitKind;
    int32_t slot;
    double jumpVelocity;
    double aimAngle;
    double spin;
};
constexpr int kFieldEnemyCount = 1000;
extern FieldEnemy FieldEnemies[kFieldEnemyCount];

inline Box BoxOf(const FieldEnemy& e) { return Box{e.boxLeft, e.boxTop, e.boxRight, e.boxBottom}; }

constexpr int kEnemyKindCount = 15;
constexpr int kEnemyPictureSets = 5;

void LoadEnemyImages();
// Every field of every row reads -1 (NaN for the decimal columns).
void FillEnemyPlacements();
void ClearFieldEnemies();
// Reads the placement file of the current stage and area. Rows naming a slot
// or kind the tables do not have, and rows past the table's end, are logged
// and dropped.
void LoadEnemyPlacement();
// Spawning, hits, movement, shapes, defeat.
void UpdateEnemies();
void DrawEnemies();

// The steps of UpdateEnemies, in their order.
void SpawnEnemies();
void HitEnemies();
void MoveEnemies();
void CarryEnemyShapes();
void CheckEnemyDefeat();
// The movement of the slot's kind (one of the 15).
void RunEnemyKind(int slot);
// The fling, spin and end of a dying enemy.
void RunDefeatSequence(int slot);
