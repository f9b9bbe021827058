#include <cmath>
#include <cstring>

#include "enemies/enemies.h"
#include "player/block_contacts.h"  // same floor: enemies stand on blocks by her contact query
#include "player/player.h"          // same floor: enemies react to the heroine's distance and state

void UpdateEnemies() {
    SpawnEnemies();
    HitEnemies();
    MoveEnemies();
    CarryEnemyShapes();
    CheckEnemyDefeat();
}

// Enemies live near where they were placed: 1000 pixels from that place
// (not from the enemy) the slot is freed, and the row may spawn it again.
// The freed slot still falls and counts this frame with its zeroed values,
// so a respawned enemy starts with that half-pixel fall and a timer of 1.
static bool RemovedByDistance(FieldEnemy& e) {
    const double dx = ThePlayer.x - e.spawnX;
    const double dy = ThePlayer.y - e.spawnY;
    if (std::sqrt(dx * dx + dy * dy) < 1000) return false;
    std::memset(&e, 0, sizeof e);
    return true;
}

static void RunState(int slot) {
    FieldEnemy& e = FieldEnemies[slot];
    switch (e.state) {
        case EnemyState::Active: RunEnemyKind(slot); break;
        case EnemyState::Hit:
            // Reels back from the heroine, then recovers.
            e.floating = 0;
            if (e.stateTimer <= 9) e.vx = ThePlayer.x > e.x ? -1 : 1;
            if (e.stateTimer > 10) {
                e.state = EnemyState::Recovering;
                e.stateTimer = 0;
            }
            break;
        case EnemyState::Dying: RunDefeatSequence(slot); break;
        case EnemyState::Recovering:
            if (e.stateTimer > 0) e.state = EnemyState::Active;
            RunEnemyKind(slot);
            break;
        default: break;
    }
}

// Falling and landing on the block lines, and walls that stop the enemy.
static void CollideWithBlocks(FieldEnemy& e) {
    const BlockLine* floorLine = nullptr;
    const BlockLine* wallLine = nullptr;
    const BlockLine* ceilingLine = nullptr;
    bool standing = false;
    if (QueryBlockContacts(e.feet, 2, &floorLine, &wallLine, &ceilingLine, &e.thirdCircle,
                           &e.bodyCircle, e.x, e.y) != 0) {
        if (ceilingLine != nullptr) e.vy = 0;
        if (floorLine != nullptr) {
            if (e.vy > 0) {
                e.vy = 0;
                e.jumping = 0;
                e.y = std::tan(floorLine->angle) * (e.x - floorLine->startX) + floorLine->startY -
                      e.height / 2;
            }
            standing = true;
        }
        if (wallLine != nullptr) {
            const bool above = LineSide(SegmentOf(*wallLine), e.x, e.y) == 1;
            if ((!above && e.vx > 0) || (above && e.vx < 0)) {
                e.vx = 0;
                // Running into a wall knocks the armour off for good.
                e.armoured = 0;
            }
        }
    }
    if (standing) {
        if (e.jumping > 0) e.vy = e.jumpVelocity;  // the jump carries on off the floor
    } else if (e.floating == 0) {
        e.vy += 0.5;
        if (e.vy > 12) e.vy = 12;
    }
}

void MoveEnemies() {
    for (int slot = 0; slot < kFieldEnemyCount; ++slot) {
        FieldEnemy& e = FieldEnemies[slot];
        if (e.state <= EnemyState::Defeated) continue;
        if (!RemovedByDistance(e)) RunState(slot);
        CollideWithBlocks(e);
        e.counter += 1;
        e.stateTimer += 1;
        e.x += e.vx;
        e.y += e.vy;
    }
}

// Only y is put onto a floor line; the box and circles follow the velocity.
void CarryEnemyShapes() {
    for (FieldEnemy& e : FieldEnemies) {
        if (e.state <= EnemyState::Free) continue;
        e.boxLeft += e.vx;
        e.boxRight += e.vx;
        e.boxTop += e.vy;
        e.boxBottom += e.vy;
        for (Circle* c : {&e.feet[0], &e.feet[1], &e.bodyCircle}) {
            c->x += e.vx;
            c->y += e.vy;
        }
        e.feet[0].radius = e.feet[1].radius = 15;
    }
}
