// Effect pictures: the glows, bolts, beams and banners of the particle
// effects, the result letters, the curtain, and the two small glows the
// heroine's side uses (the close-attack spark and the pick-up item). Glows
// are drawn for additive blending: a white-hot core going through a colour to
// black, transparent edges.
#pragma once

#include "images/painters.h"

namespace forge {

// Every picture of the effects group, chosen by its path; whether one of the
// families lists ASSET.
void PaintEffectPicture(Canvas& canvas, const ImageAsset& asset);
bool DrawsEffectPicture(const ImageAsset& asset);

// "dat/img/char/hikari_eff.dat": the close-attack spark, drawn at 0.4-0.6.
void PaintAttackSpark(Canvas& canvas, const ImageAsset& asset);

// "dat/img/eff/power_up.dat": the healing item and its rising aura.
void PaintPowerUpItem(Canvas& canvas, const ImageAsset& asset);

}  // namespace forge
