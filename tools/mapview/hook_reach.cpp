#include "hook_reach.h"

#include <algorithm>
#include <cmath>

#include "level_cells.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "stage/block_map.h"

namespace {

// The head's box and contact circle, as the flight uses them.
constexpr double kHeadHalf = 16;
constexpr double kHeadRadius = 20;

// Calls `visit` with every block of the cells around (x, y), where any box
// or line that can reach the point lies (the widest reach 240 px to the right).
template <typename Visit>
bool AnyBlockNear(double x, double y, Visit visit) {
    const int column = static_cast<int>(x / kCellSize), row = static_cast<int>(y / kCellSize);
    const int c0 = std::max(0, column - 4), c1 = std::min<int>(MapColumns - 1, column + 1);
    const int r0 = std::max(0, row - 2), r1 = std::min<int>(MapLineFeeds, row + 1);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const Block& b = CellAt(c, r);
            if (b.exists && visit(b)) return true;
        }
    }
    return false;
}

// The hook test: a hookable block whose box the head box overlaps.
bool HeadCatches(double x, double y) {
    const Box head{x - kHeadHalf, y - kHeadHalf, x + kHeadHalf, y + kHeadHalf};
    return AnyBlockNear(
        x, y, [&head](const Block& b) { return b.hookable && BoxesOverlap(head, BoxOf(b)) != 0; });
}

// The flight's contact test: the head circle touching a line of any block
// but a rail turns it back.
bool HeadTouchesLine(double x, double y) {
    const Circle head{x, y, kHeadRadius};
    return AnyBlockNear(x, y, [&head](const Block& b) {
        if (b.blockClass == BlockClass::Rail) return false;
        for (const BlockLine& line : b.lines) {
            if (SegmentTouchesCircle(head, SegmentOf(line)) != 0) return true;
        }
        return false;
    });
}

// The head flies out from the heroine standing at (x, y) until it passes its
// range or touches a block line; it may hook on the way.
bool ThrowCatches(double x, double y, int32_t kind, bool facingRight) {
    const AnchorThrow thrown = ThrowOf(kind, facingRight);
    const double hx = x + thrown.offsetX, hy = y + thrown.offsetY;
    const double dx = std::cos(thrown.angle), dy = std::sin(thrown.angle);
    for (double d = kAnchorFlightSpeed; d <= kAnchorRange + kAnchorFlightSpeed;
         d += kAnchorFlightSpeed) {
        const double px = hx + dx * d, py = hy + dy * d;
        if (px < 0 || py < 0) return false;
        if (HeadCatches(px, py)) return true;
        if (HeadTouchesLine(px, py)) return false;
    }
    return false;
}

}  // namespace

std::vector<bool> CellsWithoutHookInReach() {
    const int rows = MapLineFeeds + 1;
    std::vector<bool> dead(static_cast<size_t>(MapColumns) * rows, false);
    const struct {
        int32_t kind;
        bool facingRight;
    } throws[] = {
        {ActionKind::ThrowForward, true},  {ActionKind::ThrowForward, false},
        {ActionKind::ThrowDiagonal, true}, {ActionKind::ThrowDiagonal, false},
        {ActionKind::ThrowUp, true},
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < MapColumns; ++c) {
            if (IsSolidCell(CellAt(c, r))) continue;
            const double x = c * kCellSize + kCellSize / 2, y = r * kCellSize + kCellSize / 2;
            bool any = false;
            for (const auto& t : throws) any = any || ThrowCatches(x, y, t.kind, t.facingRight);
            dead[static_cast<size_t>(r) * MapColumns + c] = !any;
        }
    }
    return dead;
}
