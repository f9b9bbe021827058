// The story scenes' backdrop and frames: the sky over the sea of clouds that
// scrolls behind the speakers (every layer repeats exactly every 1000 px, the
// width the scene scrolls by before it wraps), the window behind the five
// rows of text, and the right speaker's plate.
#include <cmath>
#include <functional>
#include <utility>

#include "images/hud_theme.h"
#include "images/scenery.h"
#include "images/screen_art.h"
#include "paint/glow.h"

namespace forge {
namespace {

// The text rows: five of 30 px from (85, 570).
constexpr double kWindowLeft = 40, kWindowTop = 532, kWindowRight = 960, kWindowBottom = 740;

// Draws a picture element at X and at its copies one period to either side,
// so whatever crosses the seam is whole on both sides.
void Repeated(double period, const std::function<void(double)>& draw) {
    for (double offset : {-period, 0.0, period}) draw(offset);
}

}  // namespace

void PaintStoryPanorama(Canvas& canvas, const ImageAsset& asset) {
    (void)asset;
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const double period = w;

    PaintSky(cr, 0, 0, w, h,
             {{0, Hex(0x3a62b0)},
              {0.35, Hex(0x6c98d8)},
              {0.58, Hex(0xb8d4ee)},
              {0.7, Hex(0xf4e2c8)},
              {1, Hex(0xfff0dc)}});
    const Haze far{Hex(0xc8dcf0), 0.5};
    const CelStyle thin = SceneryCel(Hex(0x6a80b0), 1.2);
    Repeated(period, [&](double dx) {
        AddGlow(cr, 620 + dx, 420, 380, Hex(0xfff0c8), 0.35, 0.05);
        DrawCloud(cr, 120 + dx, 150, 220, 34, Cel(0xf4f8ff, 0xc4d2ec, 0xffffff), thin, 51);
        DrawCloud(cr, 780 + dx, 95, 170, 26, Cel(0xeef4ff, 0xbccae6, 0xffffff), thin, 52);
        DrawCloud(cr, 460 + dx, 230, 120, 18, Cel(0xe8f0ff, 0xb4c4e2, 0xffffff), thin, 53);
        DrawSpire(cr, 620 + dx, 450, 70, 96, far, 0.7);
        DrawAster(cr, 260 + dx, 330, 110, Haze{Hex(0xc8dcf0), 0.45}, true);
        DrawBirds(cr, 880 + dx, 260, 80, Hex(0x4a5a80, 0.6), 9);
    });

    const double b = h + 10;
    DrawCloudRows(
        cr,
        {{420, b, 16, 40, 90, Cel(0xe4ecf8, 0xbccae0, 0xffffff), SceneryCel(Hex(0x8a9cc0), 1.2)},
         {462, b, 24, 70, 130, Cel(0xd4e0f4, 0xa8b8d8, 0xffffff), SceneryCel(Hex(0x6a7ca8), 1.5)},
         {540, b, 32, 100, 180, Cel(0xc2d0ec, 0x94a6cc, 0xfff6e8), SceneryCel(Hex(0x4e5e90), 1.8)},
         {650, b, 40, 130, 230, Cel(0xaebfe2, 0x8294c0, 0xfff0e0), SceneryCel(Hex(0x3e4c80), 2)}},
        0, w, 61, period);
}

void PaintStoryTextFrame(Canvas& canvas, const ImageAsset& asset) {
    (void)asset;
    cairo_t* cr = canvas.cr();
    const HudTheme& theme = FieldTheme();
    const double x = kWindowLeft, y = kWindowTop, w = kWindowRight - kWindowLeft,
                 h = kWindowBottom - kWindowTop;
    // Dark navy glass, deep enough for white text over the brightest sky.
    cairo_new_path(cr);
    RoundedRectPath(cr, x, y, w, h, 18);
    FillPathVertically(cr, y, y + h, {0.13, 0.17, 0.33, 0.88}, {0.05, 0.07, 0.16, 0.92});
    // A faint sheen along the top and an inner hairline.
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, x, y, w, h, 18);
    cairo_clip(cr);
    FillVerticalGradient(cr, x, y, w, 26, Rgba{1, 1, 1, 0.08}, Rgba{1, 1, 1, 0});
    cairo_restore(cr);
    StrokeRoundedRect(cr, x + 9, y + 9, w - 18, h - 18, 12, 1, theme.trim.WithAlpha(0.45));
    TrimRim(cr, theme, x, y, w, h, 18, 3);
    for (double cx : {x + 14, x + w - 14})
        for (double cy : {y + 14, y + h - 14}) Rivet(cr, theme, cx, cy, 3.5);
}

void PaintStoryNamePlate(Canvas& canvas, const ImageAsset& asset) {
    (void)asset;
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const HudTheme& theme = FieldTheme();
    // The right speaker's plate: a slate tab pointing across the screen to
    // whoever stands on the right, its arrow of three chevrons.
    const double tip = w - 4, body = w - h * 0.7;
    cairo_new_path(cr);
    cairo_move_to(cr, 4 + h * 0.3, 4);
    cairo_line_to(cr, body, 4);
    cairo_line_to(cr, tip, h / 2);
    cairo_line_to(cr, body, h - 4);
    cairo_line_to(cr, 4 + h * 0.3, h - 4);
    cairo_arc_negative(cr, 4 + h * 0.3, h / 2, h / 2 - 4, 3.14159265358979 / 2,
                       -3.14159265358979 / 2);
    cairo_close_path(cr);
    cairo_path_t* outline = cairo_copy_path(cr);
    FillPathVertically(cr, 0, h, {0.36, 0.36, 0.5, 0.95}, {0.16, 0.16, 0.26, 0.95});
    for (const auto& [colour, width] : {std::pair{theme.ink, 5.0}, std::pair{theme.trim, 2.0}}) {
        cairo_new_path(cr);
        cairo_append_path(cr, outline);
        SetColour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_path_destroy(outline);
    for (int k = 0; k < 3; ++k) {
        const double cx = w * 0.3 + k * h * 0.62, size = h * 0.24;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - size * 0.5, h / 2 - size);
        cairo_line_to(cr, cx + size * 0.5, h / 2);
        cairo_line_to(cr, cx - size * 0.5, h / 2 + size);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColour(cr, theme.ink);
        cairo_set_line_width(cr, h * 0.16);
        cairo_stroke_preserve(cr);
        SetColour(cr, theme.trimLight.Mix(theme.trim, k / 3.0));
        cairo_set_line_width(cr, h * 0.09);
        cairo_stroke(cr);
    }
}

}  // namespace forge
