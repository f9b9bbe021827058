/*
 * Draws display text by laying one glyph path and using it three times: stroked wide in ink,
 * filled with a three-stop vertical gradient, then optionally brightened above a gloss line. The
 * size comes from the sample string, so texts that share a sample share a size.
 */
#include "paint/lettering.h"

#include <utility>

namespace forge {

void DrawLettering(cairo_t* cr, const std::string& text, const std::string& sample, double x,
                   double y, double w, double h, const LetterStyle& style) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Lay the glyphs out in a box squeezed by the stretch, then stretch it back.
    const double boxH = h / style.stretch;
    cairo_scale(cr, 1, style.stretch);
    TextStyle glyphs;
    glyphs.outlineWidth = boxH * style.outline;
    glyphs.pixelSize = boxH;
    const double leanRoom = boxH * style.lean;
    // Two units of slack on each axis, plus the lean's horizontal overhang, are held back. With
    // boxH 40 and lean 0.2, the sample must fit in w - 10.
    glyphs.pixelSize = FitTextSize(cr, glyphs, sample, w - 2 - leanRoom, boxH - 2, 4);
    double width = 0, height = 0;
    MeasureText(cr, glyphs, sample, &width, &height);
    const double top = (boxH - height) / 2;
    if (style.lean != 0) {
        cairo_matrix_t shear;
        // The shear moves x by lean·(boxH/2 - y), so the middle line stays put, the top leans
        // right and the bottom left.
        cairo_matrix_init(&shear, 1, 0, -style.lean, 1, style.lean * boxH / 2, 0);
        cairo_transform(cr, &shear);
    }

    TextPath(cr, glyphs, text, w / 2, top, Align::Centre);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, style.ink);
    // The stroke is twice the visible outline, because the inner half lies under the face fill
    // drawn next.
    cairo_set_line_width(cr, glyphs.outlineWidth * 2);
    cairo_stroke(cr);

    cairo_pattern_t* face = cairo_pattern_create_linear(0, top, 0, top + height);
    for (const auto& [offset, colour] :
         {std::pair{0.2, style.top}, std::pair{0.55, style.middle}, std::pair{0.85, style.bottom}})
        cairo_pattern_add_color_stop_rgba(face, offset, colour.r, colour.g, colour.b, colour.a);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    if (style.gloss > 0) {
        cairo_clip(cr);
        // The rectangle reaches from far above the box down to 42% of the glyph height, and the
        // clip to the glyphs trims it to the upper face.
        cairo_rectangle(cr, -w, -h, 3 * w, top + height * 0.42 + h);
        SetColour(cr, Rgba{1, 1, 1, style.gloss});
        cairo_fill(cr);
    }
    cairo_path_destroy(path);
    cairo_restore(cr);
}

}  // namespace forge
