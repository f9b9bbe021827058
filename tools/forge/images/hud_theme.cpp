/*
 * Holds the field and boss colour sets and the brass helpers that the HUD frame and gauge painters
 * share. Each theme is built once, on its first call, as a function-local static, so the returned
 * reference stays valid for the rest of the run. TrimRim, Recess and Rivet each lay a dark ink
 * layer and a lighter fill or metal on it, so every piece reads as outlined brass or a sunken
 * niche on either theme.
 */
#include "images/hud_theme.h"

namespace forge {

const HudTheme& FieldTheme() {
    // The nine colours fill HudTheme's fields in declaration order, from panel to ink; both themes
    // use the same ink.
    static const HudTheme theme{Hex(0x24305a), Hex(0x0f1530), Hex(0xd0a850),
                                Hex(0x8a6428), Hex(0xfff0b8), Hex(0x8ff4ff),
                                Hex(0x1660c8), Hex(0x0c1228), Hex(0x1f1524)};
    return theme;
}

const HudTheme& BossTheme() {
    static const HudTheme theme{Hex(0x43193a), Hex(0x1e0818), Hex(0xe0b060),
                                Hex(0x8a4a2a), Hex(0xfff0c8), Hex(0xff8ab0),
                                Hex(0xa01050), Hex(0x1a0614), Hex(0x1f1524)};
    return theme;
}

void TrimRim(cairo_t* cr, const HudTheme& theme, double x, double y, double w, double h,
             double radius, double width) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    RoundedRectPath(cr, x, y, w, h, radius);
    SetColour(cr, theme.ink);
    // The ink is stroked 4 px wider than the metal, so a rim of WIDTH 3 shows a 3 px metal band
    // with 2 px of ink on each side; stroke_preserve keeps the path for the second stroke.
    cairo_set_line_width(cr, width + 4);
    cairo_stroke_preserve(cr);
    // The gradient spans y to y + h, so the rim's top edge gets trimLight, it reaches trim at 35%
    // of the height and the bottom edge gets trimShade.
    cairo_pattern_t* metal = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(metal, 0, theme.trimLight.r, theme.trimLight.g,
                                     theme.trimLight.b);
    cairo_pattern_add_color_stop_rgb(metal, 0.35, theme.trim.r, theme.trim.g, theme.trim.b);
    cairo_pattern_add_color_stop_rgb(metal, 1, theme.trimShade.r, theme.trimShade.g,
                                     theme.trimShade.b);
    cairo_set_source(cr, metal);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_pattern_destroy(metal);
    cairo_restore(cr);
}

void Recess(cairo_t* cr, const HudTheme& theme, double x, double y, double w, double h,
            double radius) {
    FillRoundedRect(cr, x, y, w, h, radius, theme.panelDeep);
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, x, y, w, h, radius);
    // Clipping to the same rounded box keeps the 8 px top shadow inside the rounded corners.
    cairo_clip(cr);
    FillVerticalGradient(cr, x, y, w, 8, Rgba{0, 0, 0, 0.45}, Rgba{0, 0, 0, 0});
    cairo_restore(cr);
    // Drawn after the restore, so the clip no longer cuts off the outer half of the 2 px outline.
    StrokeRoundedRect(cr, x, y, w, h, radius, 2, theme.ink);
}

CelStyle HudCel(const HudTheme& theme) { return {theme.ink, 1.2, Vec2{-0.6, -0.8}, 2.5, 1.2}; }

void Rivet(cairo_t* cr, const HudTheme& theme, double x, double y, double r) {
    cairo_new_path(cr);
    // The ink disc is 1 px wider in radius than the dome, leaving a 1 px dark ring round it.
    cairo_arc(cr, x, y, r + 1, 0, 2 * 3.14159265358979323846);
    SetColour(cr, theme.ink);
    cairo_fill(cr);
    // The highlight sits up and left of centre by 0.35 r; for r 3.5 that is about 1.2 px each way.
    cairo_pattern_t* dome = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, 0, x, y, r);
    cairo_pattern_add_color_stop_rgb(dome, 0, theme.trimLight.r, theme.trimLight.g,
                                     theme.trimLight.b);
    cairo_pattern_add_color_stop_rgb(dome, 1, theme.trimShade.r, theme.trimShade.g,
                                     theme.trimShade.b);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * 3.14159265358979323846);
    cairo_set_source(cr, dome);
    cairo_fill(cr);
    cairo_pattern_destroy(dome);
}

}  // namespace forge
