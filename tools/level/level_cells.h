// How the level tools read a cell of the grid.
#pragma once

#include "stage/block_map.h"

// A cell the heroine (or an enemy) cannot stand inside: a block with a box or
// a line that is not a hook. Pictures, rails and hooks are open space.
bool IsSolidCell(const Block& b);

// A line she can stand on: any line that is not upright.
bool IsFloorLine(const BlockLine& line);
