// Painters of the heroine's pictures: her sprite sheets, the chain link and
// the anchor head the game turns along the chain, the HUD portraits and the
// name plate.
#pragma once

#include "asset_table.h"
#include "paint/canvas.h"

namespace forge {

// Her sprite sheets; whether ASSET is one of the sheets she has poses for.
void PaintHeroineSheet(Canvas& canvas, const ImageAsset& asset);
bool DrawsHeroineSheet(const ImageAsset& asset);
void PaintChainLink(Canvas& canvas, const ImageAsset& asset);
void PaintAnchorHead(Canvas& canvas, const ImageAsset& asset);
void PaintHeroinePortrait(Canvas& canvas, const ImageAsset& asset);
void PaintHeroineNamePlate(Canvas& canvas, const ImageAsset& asset);

}  // namespace forge
