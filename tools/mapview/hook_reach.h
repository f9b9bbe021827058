// Where the anchor catches nothing: the open cells from which none of the
// five throws (forward and diagonal both ways, straight up) reaches a hook.
#pragma once

#include <vector>

// One flag per cell of the current map, row by row (columns x rows): true
// where no hook of the grid, as it stands now, is in reach of a throw from
// the cell's centre. Solid cells are false.
std::vector<bool> CellsWithoutHookInReach();
