// Walking the frames of a sheet: each frame drawn in its own design grid.
#pragma once

#include <functional>

#include "asset_table.h"
#include "paint/canvas.h"

namespace forge {

// Calls DRAW once per frame of ASSET, row by row, with the context moved to
// the frame's corner, clipped to it and scaled so the frame measures
// GRIDW x GRIDH design units, whatever its size in the table.
void ForEachFrame(Canvas& canvas, const ImageAsset& asset, double gridW, double gridH,
                  const std::function<void(cairo_t* cr, int frame)>& draw);

}  // namespace forge
