// The head-up display's pictures: the two screen frames, the hit-point bar,
// the clock and the boss gauge with their bands, and the three digit sets
// with their labels. Positions on the 1000 x 750 screen decide the layout;
// the constants here mirror where the game draws each piece.
#pragma once

#include "images/painters.h"

namespace forge {

// "waku.png" (field) and "waku2.png" (boss fights): the panels right and
// below the play field, with the niches the HUD pieces sit in.
void PaintHudFrame(Canvas& canvas, const ImageAsset& asset);

// "chhp00.png", the hit-point trough, and "chhp01.png", one point of it.
void PaintHitPointBar(Canvas& canvas, const ImageAsset& asset);

// The clock ("time/t00".."t02") and the boss gauge ("hp/boss/hp00".."hp02"):
// the back with the full tube, the cover drawn on top, and the band that
// covers one spent share of the tube.
void PaintGauge(Canvas& canvas, const ImageAsset& asset);

// The score, chain and time digits and their labels; whether ASSET is in one
// of their folders.
void PaintHudLettering(Canvas& canvas, const ImageAsset& asset);
bool DrawsHudLettering(const ImageAsset& asset);

}  // namespace forge
