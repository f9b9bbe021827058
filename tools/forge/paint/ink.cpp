/*
 * Draws outlined, cel-shaded shapes from a callback that lays the path: a flat fill, two crescents
 * cut by shifting the same path, then a round-jointed ink stroke.
 */
#include "paint/ink.h"

namespace forge {

Rgba InkColour() { return Hex(0x1c1526); }

void Crescent(cairo_t* cr, const ShapePath& shape, const Rgba& colour, double dx, double dy) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  // The colour is painted into a group clipped to the shape, then the shifted shape is cleared out
  // of that group, so only the uncovered rim reaches the canvas.
  cairo_push_group(cr);
  SetColour(cr, colour);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_translate(cr, dx, dy);
  cairo_new_path(cr);
  shape(cr);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
}

void InkShape(cairo_t* cr, const ShapePath& shape, const Rgba& base, double shade, double width) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  SetColour(cr, base);
  cairo_fill(cr);
  cairo_restore(cr);
  if (shade > 0) {
    // The shade shape moves up and left, leaving its crescent lower right; the highlight moves
    // half as far the other way.
    Crescent(cr, shape, base.Darker(0.28), -shade, -shade);
    Crescent(cr, shape, base.Lighter(0.35), shade / 2, shade / 2);
  }
  if (width > 0) InkOutline(cr, shape, width);
}

void InkOutline(cairo_t* cr, const ShapePath& shape, double width) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  SetColour(cr, InkColour());
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace forge
