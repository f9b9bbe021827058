// The image forge: paints every picture of the asset table with its generator
// and writes it under the output dat folder.
#pragma once

#include <string>
#include <vector>

#include "asset_table.h"
#include "forge_files.h"
#include "images/painters.h"

namespace forge {

// The encoded file of one picture (PNG, or JPEG for ".jpg") drawn by PAINT.
Bytes RenderImage(const ImageAsset& asset, PaintFn paint);

// Writes every picture whose game path starts with one of ONLY (all when
// empty) under DATDIR; a picture no generator draws is a failure, named on
// stderr.
ForgeResult ForgeImages(const std::string& datDir, const std::vector<std::string>& only = {});

}  // namespace forge
