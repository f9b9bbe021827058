// One cell of the block grid (its box, its lines, its class and the state of
// its behaviour), and the grid of 40,000 cells itself.
#pragma once

#include <cstdint>

#include "game/geometry.h"

struct BlockLine {
    double startX, startY, endX, endY;
    double angle;  // atan2(endY - startY, endX - startX)
    double reserved0, reserved1;
};

inline Segment SegmentOf(const BlockLine& line) {
    return Segment{line.startX, line.startY, line.endX, line.endY};
}

namespace BlockClass {
enum : int32_t {
    Plain = 0,
    Crumbling = 1,
    Damaging = 2,
    DamagingPush = 5,
    Ridable = 7,
    PictureWithBox = 8,
    Rail = 9,
    Hook10 = 10,
    Hook11 = 11,
    RollingHook = 12,
    BalloonHook = 13,
    TriggerHook = 14,
    ChainHook = 15,
    Empty = 16,
};
}

struct Block {
    double x, y;
    double vx, vy;
    double boxLeft, boxTop, boxRight, boxBottom;
    double boxWidth, boxHeight;
    BlockLine lines[3];
    uint8_t exists;
    uint8_t active;
    uint8_t reserved;
    uint8_t hookable;
    int32_t blockClass;
    int32_t behaviour;
    int32_t counter;
    int32_t image;
    double railSpeed;
    double scale;
    int32_t blend;
    int32_t blendParam;
};

inline Box BoxOf(const Block& b) { return Box{b.boxLeft, b.boxTop, b.boxRight, b.boxBottom}; }

constexpr double kCellSize = 80.0;

constexpr int kGridColumns = 350;
constexpr int kGridCells = 40000;
// Whole rows of 350 cells that fit in the grid: a map never has more.
constexpr int kGridRows = kGridCells / kGridColumns;
extern Block BlockGrid[kGridCells];

// The cell at (column, row), or nullptr outside the grid.
Block* BlockAt(int column, int row);
// The cell at (column, row) unchecked, for walks bounded by the map size,
// which the loader keeps inside the grid.
inline Block& CellAt(int column, int row) { return BlockGrid[row * kGridColumns + column]; }

// A line from (x1, y1) to (x2, y2) with its angle.
BlockLine MakeBlockLine(double x1, double y1, double x2, double y2);
