// How one character of a block map becomes a cell of the grid.
#pragma once

#include "stage/block.h"

// Writes the cell (column, row) for the map byte `byte`: position, class,
// image, box, lines, behaviour and flags. Bytes missing from the character
// table, the line feed and the end of the file (-1) give the unlisted cell.
// Random hook images and random counters are drawn here, in call order.
void FillBlockFromCharacter(Block& block, int column, int row, int byte);
// Whether the character table lists `byte` (the line feed and the end of the
// file are not map characters).
bool IsBlockCharacter(int byte);
