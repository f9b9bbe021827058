#include "level_cells.h"

#include <cmath>

static bool HasLine(const BlockLine& l) { return l.startX != l.endX || l.startY != l.endY; }

bool IsSolidCell(const Block& b) {
    if (!b.exists || b.hookable || b.blockClass == BlockClass::Rail) return false;
    const bool hasBox = b.boxRight > b.boxLeft && b.boxBottom > b.boxTop;
    return hasBox || HasLine(b.lines[0]) || HasLine(b.lines[1]) || HasLine(b.lines[2]);
}

bool IsFloorLine(const BlockLine& line) { return HasLine(line) && line.startX != line.endX; }
