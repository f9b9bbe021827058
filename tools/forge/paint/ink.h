// Flat-shaded shapes with the house's dark outline: a base fill, one shade
// on the side away from the light, one highlight on the side facing it, and
// a dark line round the whole. A shape is given as a function that lays its
// path, so the same outline serves the fill, the shading and the line.
#pragma once

#include <functional>

#include "paint/canvas.h"

namespace forge {

using ShapePath = std::function<void(cairo_t*)>;

// The outline every sprite wears: a dark, slightly coloured ink.
Rgba InkColour();

// Paints COLOUR on the part of SHAPE that SHAPE moved by (DX, DY) does not
// cover: a crescent on the side opposite the move.
void Crescent(cairo_t* cr, const ShapePath& shape, const Rgba& colour, double dx, double dy);

// A cel-shaded shape lit from the upper left: BASE fill, a shade crescent
// SHADE px deep on the lower right, a highlight crescent half as deep on the
// upper left, then the outline of WIDTH px (0 draws none).
void InkShape(cairo_t* cr, const ShapePath& shape, const Rgba& base, double shade = 3,
              double width = 2);

// Only the outline of SHAPE.
void InkOutline(cairo_t* cr, const ShapePath& shape, double width = 2);

}  // namespace forge
