/*
 * Implements the drawing helpers declared in canvas.h on Cairo and Pango. A Canvas owns one image
 * surface and the one context drawing on it, made together and destroyed context first. Every
 * other helper works on a context passed in: it builds or replaces the current path, sets a
 * source, then fills, strokes or paints. Text goes through one private layout builder with fixed
 * font options, so MeasureText, TextPath and DrawText agree on sizes and positions. FitTextSize
 * finds a size by calling MeasureText again and again.
 */
#include "paint/canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace forge {

// Each channel, alpha included, moves linearly and T is not clamped. T = 0.25 from black to white
// gives 0.25 in each colour channel.
Rgba Rgba::Mix(const Rgba& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
            a + (other.a - a) * t};
}

// Each byte is shifted down, masked and divided by 255, so 0xFF8000 gives (1, about 0.502, 0).
Rgba Hex(std::uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// Members start in declaration order (sizes, surface_, then cr_), so cairo_create always receives
// the surface made just before it.
Canvas::Canvas(int width, int height, bool opaque)
    : width_(width),
      height_(height),
      opaque_(opaque),
      surface_(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width,
                                          height)),
      cr_(cairo_create(surface_)) {
    // A fresh image surface is all zero: clear for ARGB32, black for RGB24.
}

Canvas::~Canvas() {
    // The context is released before the surface it draws on.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void SetColour(cairo_t* cr, const Rgba& colour) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is held between zero and half the shorter side: a 10 x 4 box with radius 6 gets
    // 2-pixel corners, and a negative radius gives square ones.
    const double r = std::max(0.0, std::min(radius, std::min(w, h) / 2));
    const double pi = 3.14159265358979323846;
    // A new sub-path keeps the arcs from joining an earlier current point. Corners run from the
    // top right, clockwise on screen, with angles measured in y-down space.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void FillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius,
                     const Rgba& colour) {
    // Any earlier path is dropped first, since RoundedRectPath only adds a sub-path.
    cairo_new_path(cr);
    RoundedRectPath(cr, x, y, w, h, radius);
    SetColour(cr, colour);
    cairo_fill(cr);
}

void StrokeRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius,
                       double lineWidth, const Rgba& colour) {
    // Inset by half the line so the stroke stays inside the box.
    const double half = lineWidth / 2;
    cairo_new_path(cr);
    // A 100-wide box with a 4-pixel line is traced 96 wide from x + 2, so the outer 2 pixels of
    // the stroke end at the box edge. The radius is then clamped against the inset size.
    RoundedRectPath(cr, x + half, y + half, w - lineWidth, h - lineWidth, radius);
    SetColour(cr, colour);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void FillVerticalGradient(cairo_t* cr, double x, double y, double w, double h, const Rgba& top,
                          const Rgba& bottom) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    FillPathVertically(cr, y, y + h, top, bottom);
}

void FillPathVertically(cairo_t* cr, double from, double to, const Rgba& top, const Rgba& bottom) {
    // The gradient runs along y in user space, so FROM and TO are absolute coordinates. Cairo's
    // default padding keeps TOP above FROM and BOTTOM below TO.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, from, 0, to);
    cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    // The context holds the pattern as its source, so the local reference can be released right
    // after the fill.
    cairo_pattern_destroy(pattern);
}

void FillRadialGlow(cairo_t* cr, double cx, double cy, double radius, const Rgba& centre,
                    const Rgba& edge) {
    // Both circles share the centre and the inner one has radius zero, so the colour depends only
    // on distance from (cx, cy). The fill is limited to the disc, so EDGE is not spread past
    // RADIUS.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(pattern, 0, centre.r, centre.g, centre.b, centre.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, edge.r, edge.g, edge.b, edge.a);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * 3.14159265358979323846);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void FadeOutToBottom(Canvas& canvas, double from, double to) {
    cairo_t* cr = canvas.cr();
    const double h = canvas.height();
    cairo_save(cr);
    // With DEST_IN, what is drawn keeps only as much as the source alpha allows. That is all of it
    // above FROM of the height, none below TO, and linear in between. On a 400-high canvas with
    // FROM 0.75, the fade runs from y 300 to 400.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, h * from, 0, h * to);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    cairo_pattern_destroy(fade);
    // The restore also puts back the operator and source, so later drawing composites normally.
    cairo_restore(cr);
}

void Checkerboard(cairo_t* cr, double x, double y, double w, double h, double cell, const Rgba& a,
                  const Rgba& b) {
    // The box is painted in A through a clip. Every B cell then goes into one path, filled once.
    // Each row starts at column row % 2, so B takes the cells whose row + column is odd. Counts
    // round up: a 50 x 30 box with cell 20 gets 3 columns and 2 rows, and the clip trims the
    // partial cells.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, a);
    cairo_paint(cr);
    SetColour(cr, b);
    const int columns = static_cast<int>(std::ceil(w / cell));
    const int rows = static_cast<int>(std::ceil(h / cell));
    for (int row = 0; row < rows; ++row)
        for (int column = row % 2; column < columns; column += 2)
            cairo_rectangle(cr, x + column * cell, y + row * cell, cell, cell);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {

// A layout with fixed font options, so the pictures do not depend on the
// desktop's hinting settings.
PangoLayout* MakeLayout(cairo_t* cr, const TextStyle& style, const std::string& text) {
    // The caller owns the returned layout and must unref it.
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    // This is needed after changing the context's font options, so the layout drops metrics it has
    // already worked out.
    pango_layout_context_changed(layout);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.family.c_str());
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in device units, so pixelSize means pixels, not points.
    pango_font_description_set_absolute_size(font, style.pixelSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

}  // namespace

void MeasureText(cairo_t* cr, const TextStyle& style, const std::string& text, double* width,
                 double* height) {
    PangoLayout* layout = MakeLayout(cr, style, text);
    int w = 0, h = 0;
    // Pango reports the logical size in Pango units, divided by PANGO_SCALE below. An outline
    // width is added on each side: text 40 wide with outlineWidth 2 measures 44.
    pango_layout_get_size(layout, &w, &h);
    g_object_unref(layout);
    *width = static_cast<double>(w) / PANGO_SCALE + 2 * style.outlineWidth;
    *height = static_cast<double>(h) / PANGO_SCALE + 2 * style.outlineWidth;
}

void TextPath(cairo_t* cr, const TextStyle& style, const std::string& text, double x, double y,
              Align align) {
    double width = 0, height = 0;
    // The measured width already includes the outline, so alignment places the outlined text. With
    // Centre, x 100 and width 44, left is 78, and the glyph origin goes in by one outline width to
    // 80.
    MeasureText(cr, style, text, &width, &height);
    double left = x;
    if (align == Align::Centre) left = x - width / 2;
    if (align == Align::Right) left = x - width;

    PangoLayout* layout = MakeLayout(cr, style, text);
    cairo_new_path(cr);
    cairo_move_to(cr, left + style.outlineWidth, y + style.outlineWidth);
    pango_cairo_layout_path(cr, layout);
    g_object_unref(layout);
}

void DrawText(cairo_t* cr, const TextStyle& style, const std::string& text, double x, double y,
              Align align) {
    cairo_save(cr);
    TextPath(cr, style, text, x, y, align);
    // The stroke is twice outlineWidth wide and drawn before the fill, so the fill covers its
    // inner half and only outlineWidth shows outside the glyphs. stroke_preserve keeps the path
    // for that fill.
    if (style.outlineWidth > 0) {
        SetColour(cr, style.outline);
        cairo_set_line_width(cr, 2 * style.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

double FitTextSize(cairo_t* cr, const TextStyle& style, const std::string& text, double maxWidth,
                   double maxHeight, double minSize) {
    TextStyle trial = style;
    double width = 0, height = 0;
    MeasureText(cr, trial, text, &width, &height);
    // A size that already fits is returned as it is, so a larger size is never tried.
    if (width <= maxWidth && height <= maxHeight) return style.pixelSize;
    // Text grows about linearly with its size: start from the proportional
    // guess, then step down until it fits.
    const double ratio = std::min(maxWidth / width, maxHeight / height);
    // Size 32 with width 200 against a limit of 150 gives ratio 0.75 and a first try at 24. Each
    // failure steps down one pixel until minSize is passed, and then 0 is returned.
    for (double size = std::floor(style.pixelSize * ratio); size >= minSize; size -= 1) {
        trial.pixelSize = size;
        MeasureText(cr, trial, text, &width, &height);
        if (width <= maxWidth && height <= maxHeight) return size;
    }
    return 0;
}

}  // namespace forge
