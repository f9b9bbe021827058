// The field enemies' sheets: fairies in three colours and the lantern ghost,
// four frames each, facing left (the game mirrors them to face right).
#pragma once

#include "images/painters.h"

namespace forge {

// "yousei1".."yousei3": a wing-flap cycle, rose, leaf and sky coloured.
void PaintFairySheet(Canvas& canvas, const ImageAsset& asset);

// "obake3": the ghost with its lantern lit, drawn plainly in dark stages;
// "obake4": its pale apparition with the lantern out, drawn faint and
// additively while the stage is lit.
void PaintLanternGhostSheet(Canvas& canvas, const ImageAsset& asset);

}  // namespace forge
