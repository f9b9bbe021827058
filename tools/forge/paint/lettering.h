// Display lettering for labels, digits and banners: Pango glyphs with a thick
// dark outline, a gradient face and a gloss over the upper half.
#pragma once

#include <string>

#include "paint/canvas.h"

namespace forge {

struct LetterStyle {
    Rgba top, middle, bottom;  // the face, from the top of the glyphs down
    double outline = 0.05;     // ink width visible outside the glyphs, as a share of the box height
    double stretch = 1;        // vertical stretch of the glyphs (tall display letters)
    double lean = 0;           // forward shear (0.2: a brisk italic)
    double gloss = 0.22;       // white over the upper part of the face
    Rgba ink = Hex(0x1f1524);  // the outline, the sprites' own dark ink
};

// Draws TEXT centred in the box (X, Y, W, H) at the size at which SAMPLE
// fits the box, so every picture of a set (digits, the letters of a word)
// shares one size and one baseline.
void DrawLettering(cairo_t* cr, const std::string& text, const std::string& sample, double x,
                   double y, double w, double h, const LetterStyle& style);

}  // namespace forge
