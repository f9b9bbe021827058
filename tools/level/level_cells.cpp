/*
 * A block cell blocks only if it exists, is neither hookable, a rail nor a picture with a box, and
 * has a box or any non-zero line. A point test uses the box when one exists.
 */
#include "level_cells.h"

#include <cmath>

static bool HasLine(const BlockLine& l) { return l.startX != l.endX || l.startY != l.endY; }
static bool HasBox(const Block& b) { return b.boxRight > b.boxLeft && b.boxBottom > b.boxTop; }

bool IsSolidCell(const Block& b) {
    if (!b.exists || b.hookable || b.blockClass == BlockClass::Rail ||
        b.blockClass == BlockClass::PictureWithBox) {
        return false;
    }
    return HasBox(b) || HasLine(b.lines[0]) || HasLine(b.lines[1]) || HasLine(b.lines[2]);
}

bool IsSolidAt(const Block& b, double x, double y) {
    if (!IsSolidCell(b)) return false;
    return !HasBox(b) || (x >= b.boxLeft && x < b.boxRight && y >= b.boxTop && y < b.boxBottom);
}

// A line with equal start and end X (vertical) is not a floor; a sloped one is.
bool IsFloorLine(const BlockLine& line) { return HasLine(line) && line.startX != line.endX; }
