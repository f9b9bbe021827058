#include "stage/block_map.h"

#include <cstring>

Block BlockGrid[kGridCells];
int32_t MapColumns;
int32_t MapLineFeeds;
int32_t MapWidth;
int32_t MapHeight;
GraphicHandle BlockImageTable[kBlockImageCount];

Block* BlockAt(int column, int row) {
    if (column < 0 || column >= kGridColumns || row < 0) return nullptr;
    const long index = static_cast<long>(row) * kGridColumns + column;
    if (index >= kGridCells) return nullptr;
    return &BlockGrid[index];
}

void ClearBlockGrid() {
    std::memset(BlockGrid, 0, sizeof BlockGrid);
}

void LoadBlockMap() {
    ClearBlockGrid();
}
