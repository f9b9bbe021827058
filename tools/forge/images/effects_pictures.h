// The effect pictures' painters, one list per file of drawings; the effects
// group's painter looks a file's path up in them.
#pragma once

#include <vector>

#include "images/painters.h"

namespace forge {

struct EffectPainter {
    const char* path;
    PaintFn paint;
};

// Round glows, rings, puffs and flashes (effects_glows.cpp).
const std::vector<EffectPainter>& GlowPictures();
// Bolts, beams, flares, the warning frame and the marker (effects_bolts.cpp).
const std::vector<EffectPainter>& BoltPictures();
// Result letters, banner words, backdrops and the curtain (effects_letters.cpp).
const std::vector<EffectPainter>& LetterPictures();

}  // namespace forge
