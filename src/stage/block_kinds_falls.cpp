// Blocks that sink, launch or drop: springs, the crumbling floor and the
// falling hazard.
#include <cmath>

#include "game/camera.h"
#include "game/math.h"
#include "game/sound_effects.h"
#include "stage/block_kinds_internal.h"

// The first 30 frames of a block the heroine stands on: still on frame 0,
// then sinking slowly, drifting by DRIFT sideways. False once they are over.
static bool SinkUnderWeight(Block& b, int t, double drift) {
    if (t == 0) {
        b.vx = 0;
        b.vy = 0;
        return true;
    }
    if (t <= 29) {
        b.vy = 0.2;
        b.vx = drift;
        return true;
    }
    return false;
}

// Sinks for 29 frames under the heroine's weight, launches on frame 30
// (kind 19 straight up, kind 28 up and to the right), falls, and is back
// home at frame 600.
template <int Kind>
void Spring(int column, int row) {
    Block& b = CellAt(column, row);
    const int t = b.counter;
    if (SinkUnderWeight(b, t, Kind == 19 ? 0 : -0.2)) return;
    if (t == 30) {
        if (Kind == 19) {
            RequestSound(Se::Spring);
            b.vy = -20;
            b.vx = 0;
        } else {
            b.vy = -10;
            b.vx = 10;
        }
    }
    if (t >= 30 && t <= 599) b.vy += 0.2;
    if (t >= 600) SendBlockHome(b, column, row);
}
template void Spring<19>(int, int);
template void Spring<28>(int, int);

// Gives way, shakes for a second, then falls away for good with the sideways
// drift of its last shaking frame.
void CrumblingFloor(int column, int row) {
    Block& b = CellAt(column, row);
    const int t = b.counter;
    if (SinkUnderWeight(b, t, 0)) return;
    if (t <= 89) {
        b.vx = 2 * std::sin((t % 5) * 2 * kPi / 5);
    } else if (t <= 599) {
        b.vy += 0.2;
    }
}

// Drops from its home cell again and again: once 1000 px below the camera
// it is back home and running from the start.
void FallingHazard(int column, int row) {
    Block& b = CellAt(column, row);
    const int t = b.counter;
    if (t == 1) {
        b.vx = 0;
        b.vy = 0;
    } else if (t >= 2 && t <= 599) {
        b.vx = 0;
        b.vy += 0.2;
    }
    if (b.y - CameraY >= 1000) {
        b.vx = 0;
        b.vy = 0;
        b.x = kCellSize * column;
        b.y = kCellSize * row;
        b.counter = 0;
        b.active = 1;
        b.boxLeft = b.x + 5;
        b.boxTop = b.y;
        b.boxRight = b.x + 5 + b.boxWidth;
        b.boxBottom = b.y + b.boxHeight;
    }
}
