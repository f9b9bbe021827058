// The game's icon for the desktop: Tavin with her anchor on a tile of dusk
// sky, in the sizes desktops look for.
#pragma once

#include <string>

#include "forge_files.h"
#include "paint/canvas.h"

namespace forge {

// The sizes written, in pixels (square).
constexpr int kAppIconSizes[] = {48, 64, 128, 256};

// Draws the icon over the whole (square, transparent) CANVAS.
void PaintAppIcon(Canvas& canvas);

// Writes OUT/hicolor/<N>x<N>/apps/NAME.png for every size.
ForgeResult ForgeAppIcons(const std::string& outDir, const std::string& name);

}  // namespace forge
