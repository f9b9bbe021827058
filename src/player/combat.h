// The heroine's actions, her sparks, the hazards that hurt her, the hit
// reactions, the healing items and the death sequence.
#pragma once

#include <cstdint>

#include "game/geometry.h"

namespace ActionKind {
enum : int32_t {
    CloseAttack = 2,
    ThrowForward = 3,
    ThrowUp = 4,
    ThrowDiagonal = 5,
    Hooked = 20,  // the throw whose anchor has hooked
};
}

struct PlayerAction {
    int32_t active;
    int32_t frame;
    int32_t kind;  // 2 close attack; 3, 4, 5 throws; 20 after a hook
    int32_t damage;
    int32_t duration;
    double hitLeft, hitTop, hitRight, hitBottom;
    double hitWidth, hitHeight;
};
extern PlayerAction ThePlayerAction;

inline Box HitBoxOf(const PlayerAction& a) {
    return Box{a.hitLeft, a.hitTop, a.hitRight, a.hitBottom};
}

struct Spark {
    int32_t active;
    int32_t age;
    int32_t alpha;
    uint8_t facingRight;
    double angle;
    double scale;
    double x, y;
    double vx, vy;
    double left, top, right, bottom;
    double width, height;
};
constexpr int kSparkCount = 100;
extern Spark Sparks[kSparkCount];

inline Box BoxOf(const Spark& s) { return Box{s.left, s.top, s.right, s.bottom}; }

struct Item {
    double x, y;
    double left, top, right, bottom;
    double width, height;
    int32_t active;
    int32_t kind;
    int32_t alpha;
    int32_t age;
    double direction;
    double speed;
};
constexpr int kItemCount = 128;
extern Item Items[kItemCount];

inline Box BoxOf(const Item& i) { return Box{i.left, i.top, i.right, i.bottom}; }

// Clears the action record and the spark pool (both resets do).
void ClearActionAndSparks();
// Runs the close attack, the throw start and the action's advance. Does
// nothing while the heroine is in a hit reaction or dying.
void UpdatePlayerAction();
void StartCloseAttack();
void UpdateSparks();
void DrawSparks();
// The hazard checks of movement modes 0, 1 and 2.
void CheckHazards(int mode);
// The handler of the current hit reaction.
void RunHitReaction();
void SpawnItems(int enemyIndex);
void UpdateItems();
void DrawItems();
void RunDeathSequence();
