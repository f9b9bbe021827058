#include <cmath>

#include "enemies/enemies.h"
#include "game/math.h"
#include "game/play_state.h"
#include "player/player.h"  // same floor: enemies face, chase and aim at the heroine
#include "stage/block_grid.h"
#include "stage/block_map.h"

namespace {

// Four pictures, six frames each, turned towards the heroine.
void Animate(FieldEnemy& e) {
    e.animFrame = (e.counter % 24) / 6;
    e.facingRight = ThePlayer.x > e.x ? 1 : 0;
}

// Walkers turn by time alone: a wall only stops them until the next turn.
void Walk(FieldEnemy& e, int period, double speed, bool leftFirst) {
    const int m = e.counter % period;
    const bool firstHalf = m < period / 2;
    e.animFrame = (e.counter % 24) / 6;
    e.vx = (firstHalf == leftFirst) ? -speed : speed;
    e.facingRight = e.vx > 0 ? 1 : 0;
    e.floating = 0;
}

// Hoppers jump straight up.
void Hop(FieldEnemy& e, int period) {
    Animate(e);
    e.vx = 0;
    if (e.counter % period == 0) {
        e.jumping = 1;
        e.jumpVelocity = -14;
        e.vy = -14;
    }
}

// Flyers go down first and wobble sideways by a pixel per frame.
void Fly(FieldEnemy& e, int period) {
    Animate(e);
    const int m = e.counter % period;
    e.vy = m < period / 2 ? 3 : -3;
    e.vx = std::sin((e.counter % 10) * kPi / 5);
    e.floating = 1;
}

void WalkerLeft300(FieldEnemy& e) { Walk(e, 300, 3, true); }
void WalkerRight300(FieldEnemy& e) { Walk(e, 300, 3, false); }
void Hopper100(FieldEnemy& e) { Hop(e, 100); }
void WalkerLeft200(FieldEnemy& e) { Walk(e, 200, 2, true); }
void WalkerRight200(FieldEnemy& e) { Walk(e, 200, 2, false); }
void Flyer300(FieldEnemy& e) { Fly(e, 300); }
void Hopper180(FieldEnemy& e) { Hop(e, 180); }
void Flyer200(FieldEnemy& e) { Fly(e, 200); }
void Flyer160(FieldEnemy& e) { Fly(e, 160); }

void Stander(FieldEnemy& e) {
    Animate(e);
    e.floating = 0;
}

void Hoverer(FieldEnemy& e) {
    Animate(e);
    e.vy = std::sin((e.counter % 10) * kPi / 5);
    e.floating = 1;
}

// In the dark it drifts towards the heroine and can be hurt; in the light it
// stands faint and hits bounce off it.
void LanternGhost(FieldEnemy& e) {
    Animate(e);
    e.animFrame = 0;
    e.floating = 1;
    if (FieldBrightness < 61) {
        e.blend = 0;
        e.armoured = 0;
        const double dx = ThePlayer.x - e.x;
        const double dy = ThePlayer.y - e.y;
        if (std::sqrt(dx * dx + dy * dy) < 200) {
            e.vx = dx / 30;
            e.vy = dy / 30;
        } else {
            e.vx = e.vy = 0;
        }
    } else {
        e.blend = 1;
        e.blendParam = 60;
        e.armoured = 1;
        e.vx = e.vy = 0;
    }
}

// Waits, weightless, until the heroine is within 160 pixels to its right;
// then it jumps and hangs still from its 30th frame.
void PopUp(FieldEnemy& e) {
    Animate(e);
    e.vx = 0;
    if (e.x - ThePlayer.x > 160) {
        e.counter = 0;
        e.vy = 0;
        e.floating = 1;
        return;
    }
    if (e.counter == 1) {
        e.jumping = 1;
        e.jumpVelocity = -14;
        e.vy = -14;
    }
    if (e.counter == 30) e.vy = 0;
}

// Hangs 160 pixels below the rail it rides.
void RailRider(FieldEnemy& e) {
    Animate(e);
    if (e.x - ThePlayer.x > 400) {
        e.counter = 0;
        e.vx = e.vy = 0;
        return;
    }
    e.vy += 0.2;
    Circle probe{e.x + 40, e.y - 160, 32};
    const ViewWindow w = BlockViewWindow();
    for (int column = w.firstColumn; column < w.endColumn; ++column) {
        for (int row = w.firstRow; row < w.endRow; ++row) {
            const Block* b = BlockAt(column, row);
            if (b == nullptr || b->blockClass != BlockClass::Rail) continue;
            for (const BlockLine& line : b->lines) {
                if (SegmentTouchesCircle(probe, SegmentOf(line)) == 0) continue;
                e.vx = 7 * std::cos(line.angle);
                e.vy = 7 * std::sin(line.angle);
                probe.y = std::tan(line.angle) * (probe.x - line.startX) + line.startY;
            }
        }
    }
}

// Aims once, on its second frame, and flies straight on.
void Dart(FieldEnemy& e) {
    Animate(e);
    e.floating = 1;
    if (e.counter == 1) {
        e.aimAngle = std::atan2(ThePlayer.y - e.y, ThePlayer.x - e.x);
        e.vx = 7 * std::cos(e.aimAngle);
        e.vy = 7 * std::sin(e.aimAngle);
    }
}

using EnemyKind = void (*)(FieldEnemy&);

const EnemyKind kKinds[kEnemyKindCount] = {
    WalkerLeft300,   // 0
    WalkerRight300,  // 1
    Hopper100,       // 2
    WalkerLeft200,   // 3
    WalkerRight200,  // 4
    Flyer300,        // 5
    Hopper180,       // 6
    Flyer200,        // 7
    Stander,         // 8
    Flyer160,        // 9
    Hoverer,         // 10
    LanternGhost,    // 11
    PopUp,           // 12
    RailRider,       // 13
    Dart,            // 14
};

}  // namespace

void RunEnemyKind(int slot) {
    FieldEnemy& e = FieldEnemies[slot];
    if (e.kind < 0 || e.kind >= kEnemyKindCount) return;
    kKinds[e.kind](e);
}
