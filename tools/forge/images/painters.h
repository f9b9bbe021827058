// Picture generators and how the image forge picks one for each file.
//
// A generator paints the whole picture of one table entry onto a canvas that
// already has the entry's size (frames laid out as the table says) and the
// background of its look (black for opaque pictures, clear for the rest).
// Every file of the table has exactly one: bind a new generator in
// painters.cpp (the longest matching path prefix wins). A file that no binding
// draws stops the forge with its name, so a missing drawing never ships.
#pragma once

#include "asset_table.h"
#include "paint/canvas.h"

namespace forge {

using PaintFn = void (*)(Canvas& canvas, const ImageAsset& asset);

struct PainterBinding {
    Group group;
    const char* pathPrefix;  // "" binds every picture of the group
    PaintFn paint;
    // For a generator that looks each file up in its own list: whether it has
    // a drawing for ASSET. Null when it draws every file its prefix covers.
    bool (*draws)(const ImageAsset& asset) = nullptr;
};

// The bindings, in one table (painters.cpp).
const std::vector<PainterBinding>& PainterBindings();

// The generator for ASSET: the binding of its group with the longest prefix of
// its path; null when that binding has no drawing for it, or there is none.
PaintFn FindPainter(const ImageAsset& asset);

}  // namespace forge
