// Picture generators and how the image forge picks one for each file.
//
// A generator paints the whole picture of one table entry onto a canvas that
// already has the entry's size (frames laid out as the table says) and the
// background of its look (black for opaque pictures, clear for the rest).
// To replace the placeholders of a group, write a generator in its own file
// and bind it in painters.cpp; the longest matching path prefix wins, and
// every file without a binding keeps its placeholder.
#pragma once

#include "asset_table.h"
#include "paint/canvas.h"

namespace forge {

using PaintFn = void (*)(Canvas& canvas, const ImageAsset& asset);

struct PainterBinding {
  Group group;
  const char* pathPrefix;  // "" binds every picture of the group
  PaintFn paint;
};

// The bindings, in one table (painters.cpp).
const std::vector<PainterBinding>& PainterBindings();

// The generator for ASSET: the binding of its group with the longest prefix of
// its path, else PaintPlaceholder.
PaintFn FindPainter(const ImageAsset& asset);

// ------------------------------------------------------------------ placeholders

// The group's colour, shared by placeholders and contact sheets.
Rgba GroupColour(Group group);

// A labelled stand-in for every frame of ASSET: a coloured rounded frame with
// a translucent fill, the file's short name and the frame number.
void PaintPlaceholder(Canvas& canvas, const ImageAsset& asset);

// One frame's stand-in, for generators that draw some frames of a sheet and
// leave the rest marked as missing.
void PaintPlaceholderFrame(Canvas& canvas, const ImageAsset& asset, int frame);

}  // namespace forge
