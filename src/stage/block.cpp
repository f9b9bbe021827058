/*
 * Holds the block grid and its bounds-checked lookup. MakeBlockLine stores the angle of a line
 * together with its endpoints.
 */
#include "stage/block.h"

#include <cmath>

#include "game/save_state.h"

Block BlockGrid[kGridCells];
static const SavedState Saved(BlockGrid);

Block* BlockAt(int column, int row) {
    if (column < 0 || column >= kGridColumns || row < 0) return nullptr;
    // Computed in long so a large row cannot overflow int. Row 114 is partial: column 99 gives
    // index 39999, which is kept, while column 100 gives 40000, which is rejected.
    const long index = static_cast<long>(row) * kGridColumns + column;
    if (index >= kGridCells) return nullptr;
    return &BlockGrid[index];
}

BlockLine MakeBlockLine(double x1, double y1, double x2, double y2) {
    BlockLine line{};
    line.startX = x1;
    line.startY = y1;
    line.endX = x2;
    line.endY = y2;
    line.angle = std::atan2(y2 - y1, x2 - x1);
    return line;
}
