// The block map: every cell of a stage area as a Block of the grid, read from
// its map file.
#pragma once

#include <cstdint>

#include "platform/kit.h"
#include "stage/block.h"

// Map size values of the current map.
extern int32_t MapColumns;
extern int32_t MapLineFeeds;  // rows - 1
extern int32_t MapWidth;      // pixels
extern int32_t MapHeight;     // pixels

constexpr int kBlockImageCount = 36;
extern GraphicHandle BlockImageTable[kBlockImageCount];

// Reads the map of StageIndex and BossMode into the grid. Lines longer than
// the grid's 350 columns are cut there and a map of more than 114 rows ends
// after its 114th; either is logged. A map that cannot be opened, is empty,
// holds bytes that are no block characters or ends in a short or empty row
// is logged and shown in the message box, naming the file, and the load
// returns false: the heroine would only fall through it, so the caller leaves
// play. A map that cannot be opened leaves the grid empty.
bool LoadBlockMap();
void ClearBlockGrid();
