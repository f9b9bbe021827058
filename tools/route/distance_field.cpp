/*
 * Builds a grid of path lengths to a goal over the map's cells plus kSkyRows rows of open sky
 * above map row 0, then answers point queries from it. The constructor seeds the open cells near
 * the goal circle and runs Dijkstra over eight-neighbour steps: straight steps cost kCellSize and
 * diagonal steps cost kCellSize times the square root of 2. At then adds the straight distance
 * from a point to nearby reached cells. The map is read only in the constructor, so later changes
 * to it are not seen.
 */
#include "distance_field.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>

#include "level_cells.h"
#include "stage/block_map.h"

namespace {

// Rows of open sky above the map: the goals lie 800 px above it.
constexpr int kSkyRows = 20;
// Marks cells that no open path reaches; At also returns it when none of the nine cells around a
// point was reached.
constexpr double kFar = 1e9;

}  // namespace

DistanceField::DistanceField(double goalX, double goalY, double radius) {
    columns_ = MapColumns;
    // top_ is negative: field row r is map row r + top_, so field row 0 lies kSkyRows rows above
    // the map.
    top_ = -kSkyRows;
    rows_ = MapLineFeeds + 1 + kSkyRows;
    cells_.assign(static_cast<size_t>(columns_) * rows_, kFar);
    // Cells off the grid count as closed, and any row above the map is open sky; otherwise the map
    // cell decides.
    const auto open = [this](int c, int r) {
        if (c < 0 || c >= columns_ || r < 0 || r >= rows_) return false;
        const int mapRow = r + top_;
        return mapRow < 0 || !IsSolidCell(CellAt(c, mapRow));
    };
    const auto centre = [this](int c, int r, double* x, double* y) {
        *x = (c + 0.5) * kCellSize;
        *y = (r + top_ + 0.5) * kCellSize;
    };
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            double x, y;
            centre(c, r, &x, &y);
            const double d = std::hypot(x - goalX, y - goalY) - radius;
            // Only open cells whose centre is within one cell of the goal circle's edge seed the
            // search; a centre inside the circle gives a negative d, which is clamped to 0.
            if (!open(c, r) || d > kCellSize) continue;
            cells_[r * columns_ + c] = std::max(0.0, d);
            queue.push({cells_[r * columns_ + c], r * columns_ + c});
        }
    }
    const double diagonal = kCellSize * std::sqrt(2.0);
    while (!queue.empty()) {
        const auto [d, i] = queue.top();
        queue.pop();
        // A cell can be queued several times as its distance drops; any entry above the cell's
        // current best is stale and is skipped.
        if (d > cells_[i]) continue;
        const int c = i % columns_, r = i / columns_;
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if ((dr == 0 && dc == 0) || !open(c + dc, r + dr)) continue;
                // No cutting past the corner of a solid cell.
                if (dr != 0 && dc != 0 && (!open(c + dc, r) || !open(c, r + dr))) continue;
                // For example, two straight steps from a seed at 0 give 2 * kCellSize, and one
                // diagonal step gives about 1.41 * kCellSize.
                const double next = d + (dr != 0 && dc != 0 ? diagonal : kCellSize);
                const int j = (r + dr) * columns_ + c + dc;
                if (next < cells_[j]) {
                    cells_[j] = next;
                    queue.push({next, j});
                }
            }
        }
    }
}

// Takes the least of cell distance plus straight distance to that cell's centre over the 3x3 cells
// around the point, so the value changes smoothly within a cell; floor puts y = -1 in the sky row
// just above the map.
double DistanceField::At(double x, double y) const {
    const int column = static_cast<int>(std::floor(x / kCellSize));
    const int row = static_cast<int>(std::floor(y / kCellSize)) - top_;
    double best = kFar;
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            if (c < 0 || c >= columns_ || r < 0 || r >= rows_) continue;
            const double d = cells_[r * columns_ + c];
            if (d >= kFar) continue;
            const double cx = (c + 0.5) * kCellSize, cy = (r + top_ + 0.5) * kCellSize;
            best = std::min(best, d + std::hypot(x - cx, y - cy));
        }
    }
    return best;
}
