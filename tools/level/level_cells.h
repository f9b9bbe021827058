// How the level tools read a cell of the grid.
#pragma once

#include "stage/block_map.h"

// A cell the heroine (or an enemy) cannot stand inside: a block with a box or
// a line that is not a hook. Rails, hooks and the pictures laid over the scene
// ("(" and "~", boxes without lines) are open space.
bool IsSolidCell(const Block& b);

// A point inside a solid cell's block: inside its box where it has one (a
// plank fills only the top of its cell), anywhere in the cell where it has
// only lines.
bool IsSolidAt(const Block& b, double x, double y);

// A line she can stand on: any line that is not upright.
bool IsFloorLine(const BlockLine& line);
