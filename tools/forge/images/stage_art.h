// Stage pictures and boss shots: the backgrounds of the six stage folders,
// the terrain, hooks, props, rails, carts and front-layer pieces, and what
// the bosses fire. Blocks share the sprites' cel look (dark ink, light from
// the upper left); backgrounds are cool and soft so the warm heroine and the
// inked blocks stand out in front of them.
#pragma once

#include "images/painters.h"

namespace forge {

// Every picture of the stage group, chosen by its folder and name; whether
// one of the drawings answers to ASSET's name.
void PaintStagePicture(Canvas& canvas, const ImageAsset& asset);
bool DrawsStagePicture(const ImageAsset& asset);

// The boss shots and the cage picture, chosen by name.
void PaintBossShot(Canvas& canvas, const ImageAsset& asset);
bool DrawsBossShot(const ImageAsset& asset);

}  // namespace forge
