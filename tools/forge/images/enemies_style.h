// The cel look the field enemies share with the heroine: the same dark ink,
// light from the upper left, one shade and one highlight per colour.
#pragma once

#include "paint/cel.h"

namespace forge {

// INK design units of outline showing outside each shape.
inline CelStyle EnemyCel(double ink = 1.7) {
    return {Hex(0x1f1524), ink, Vec2{-0.6, -0.8}, 2.4, 1.1};
}

// A flat colour with its own shade and highlight.
inline CelColours Tones(const Rgba& base) { return {base, base.Darker(0.28), base.Lighter(0.38)}; }

// A stroked limb or pole: the ink line first, then the colour inside it.
inline void InkedStroke(cairo_t* cr, const CelStyle& style, const Rgba& colour, double width) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, style.ink);
    cairo_set_line_width(cr, width + 2 * style.inkWidth);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_path_destroy(path);
}

}  // namespace forge
