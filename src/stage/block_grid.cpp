/*
 * Holds the stage's background and front-layer pictures, registered with the saved state, and
 * gives the camera window that rail and rider behaviours scan. UpdateBlocks walks every active
 * cell of the map, runs its behaviour, moves the block and counts the frame.
 */
#include "stage/block_grid.h"

#include <algorithm>

#include "game/camera.h"
#include "game/save_state.h"
#include "stage/block_kinds.h"
#include "stage/block_map.h"

GraphicHandle StageBackgrounds[2];
int32_t BackgroundIndex;
int32_t BackgroundWidth;
int32_t BackgroundHeight;
GraphicHandle FrontStrip[4];
GraphicHandle FrontPicture;
static const SavedState Saved(StageBackgrounds, BackgroundIndex, BackgroundWidth, BackgroundHeight,
                              FrontStrip, FrontPicture);

// Cells are 80 px square. Example: CameraX 1000 gives columns from (1000 − 500) / 80 = 6 up to but
// not including min(MapColumns, 2500 / 80 = 31).
ViewWindow BlockViewWindow() {
    ViewWindow w;
    w.firstColumn = std::max(0, static_cast<int>((CameraX - 500) / 80));
    w.endColumn = std::min(static_cast<int>(MapColumns), static_cast<int>((CameraX + 1500) / 80));
    w.firstRow = std::max(0, static_cast<int>((CameraY - 1000) / 80));
    // The last row of the map is never in the window.
    w.endRow = std::min(static_cast<int>(MapLineFeeds), static_cast<int>((CameraY + 1000) / 80));
    return w;
}

// The box and every line move by the same velocity as the position, so collisions stay with the
// drawn image.
static void MoveBlock(Block& b) {
    b.x += b.vx;
    b.boxLeft += b.vx;
    b.boxRight += b.vx;
    b.y += b.vy;
    b.boxTop += b.vy;
    b.boxBottom += b.vy;
    for (BlockLine& line : b.lines) {
        line.startX += b.vx;
        line.endX += b.vx;
        line.startY += b.vy;
        line.endY += b.vy;
    }
}

void UpdateBlocks() {
    ClearHookCountdowns();
    for (int row = 0; row <= MapLineFeeds; ++row) {
        Block* cells = &BlockGrid[row * kGridColumns];
        for (int column = 0; column < MapColumns; ++column) {
            Block& b = cells[column];
            if (!b.active) continue;
            // The behaviour sees the counter from before this frame; even a
            // behaviour that sends its block home leaves it counted.
            if (static_cast<unsigned>(b.behaviour) < kBlockBehaviourCount) {
                BlockBehaviours[b.behaviour](column, row);
            }
            MoveBlock(b);
            ++b.counter;
        }
    }
}
