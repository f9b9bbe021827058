// Rolling hooks: once hooked they roll along the rail lines in view, fall
// where there is none, and go home once far below the camera.
#include <cmath>

#include "game/camera.h"
#include "game/sound_effects.h"
#include "stage/block_grid.h"
#include "stage/block_kinds_internal.h"

namespace {

struct RailSpeeds {
    double start, step, top;  // no step: a constant speed
};

constexpr RailSpeeds RailSpeedsOf(int kind) {
    return kind == 4   ? RailSpeeds{2, 0.1, 10}
           : kind == 5 ? RailSpeeds{2, 0.2, 15}
           : kind == 9 ? RailSpeeds{10, 0, 0}
                       : RailSpeeds{15, 0, 0};
}

}  // namespace

template <int Kind>
void RollingHook(int column, int row) {
    constexpr RailSpeeds speeds = RailSpeedsOf(Kind);
    Block& b = CellAt(column, row);
    if (b.counter % 10 == 0) RequestSound(Se::Rail);
    if (b.counter == 1) {
        b.railSpeed = speeds.start;
    } else if (b.counter > 1 && speeds.step > 0 && b.railSpeed < speeds.top) {
        b.railSpeed += speeds.step;
    }
    b.vy += 0.2;

    // The last rail line touching the top edge's middle sets the direction.
    const Circle wheel{b.x + 40, b.y, 32};
    const ViewWindow w = BlockViewWindow();
    for (int c = w.firstColumn; c < w.endColumn; ++c) {
        for (int r = w.firstRow; r < w.endRow; ++r) {
            const Block& rail = CellAt(c, r);
            if (rail.blockClass != BlockClass::Rail) continue;
            for (const BlockLine& line : rail.lines) {
                if (SegmentTouchesCircle(wheel, SegmentOf(line))) {
                    b.vx = std::cos(line.angle) * b.railSpeed;
                    b.vy = std::sin(line.angle) * b.railSpeed;
                }
            }
        }
    }

    if (b.y - CameraY > 800) SendBlockHome(b, column, row);
}
template void RollingHook<4>(int, int);
template void RollingHook<5>(int, int);
template void RollingHook<9>(int, int);
template void RollingHook<34>(int, int);
