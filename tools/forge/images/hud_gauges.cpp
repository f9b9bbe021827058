// The gauges. The clock and the boss gauge share one build: a glass tube in a
// rimmed case. The back shows the tube full (sea water for the time left, a
// crimson charge for the boss's strength); the game lays one band per spent
// share over it from the top, then the cover with the glass, the ticks and
// the ornament. The hit-point trough and its one-point sliver sit along the
// bottom of the screen.
#include <cmath>

#include "images/hud_art.h"
#include "images/hud_theme.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The tube inside the picture (the picture's corner is the clock's).
constexpr double kTubeX = kTubeLeft - kClockX, kTubeY = kTubeTop - kClockY;
constexpr double kTubeW = kTubeRight - kTubeLeft, kTubeH = kTubeBottom - kTubeTop;

void PaintGaugeBack(cairo_t* cr, const HudTheme& theme, double w, double h) {
    FillRoundedRect(cr, 1, 1, w - 2, h - 2, 16, theme.panelDeep);
    TrimRim(cr, theme, 4, 4, w - 8, h - 8, 13, 4);
    // The contents: lit from above, with slow ripples and a few bubbles.
    FillVerticalGradient(cr, kTubeX, kTubeY, kTubeW, kTubeH, theme.liquidTop, theme.liquidBottom);
    cairo_save(cr);
    cairo_rectangle(cr, kTubeX, kTubeY, kTubeW, kTubeH);
    cairo_clip(cr);
    SetColour(cr, Rgba{1, 1, 1, 0.13});
    cairo_set_line_width(cr, 2);
    for (double y = kTubeY + 18; y < kTubeY + kTubeH; y += 26) {
        cairo_move_to(cr, kTubeX, y);
        for (double x = 0; x <= kTubeW; x += 12)
            cairo_line_to(cr, kTubeX + x, y + 3 * std::sin(x / kTubeW * 4 * kPi + y));
    }
    cairo_stroke(cr);
    Dice dice(7);
    for (int i = 0; i < 14; ++i) {
        const double x = kTubeX + dice.Range(12, kTubeW - 12),
                     y = kTubeY + dice.Range(20, kTubeH - 10);
        const double r = dice.Range(1.5, 4.5);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        SetColour(cr, Rgba{1, 1, 1, 0.3});
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The bell of the Tide Bell clock, a small emblem under its tube, with
// waves either side.
void Bell(cairo_t* cr, const HudTheme& theme, double cx, double cy) {
    cairo_move_to(cr, cx - 4, cy - 9);
    cairo_curve_to(cr, cx - 9, cy - 8, cx - 9, cy + 2, cx - 12, cy + 7);
    cairo_line_to(cr, cx + 12, cy + 7);
    cairo_curve_to(cr, cx + 9, cy + 2, cx + 9, cy - 8, cx + 4, cy - 9);
    cairo_close_path(cr);
    const Shape bell = Shape::Capture(cr);
    cairo_arc(cr, cx, cy + 9, 3, 0, 2 * kPi);
    const Shape clapper = Shape::Capture(cr);
    const CelColours metal{theme.trim, theme.trimShade, theme.trimLight};
    DrawCel(cr, clapper, metal, HudCel(theme));
    DrawCel(cr, bell, metal, HudCel(theme));
    cairo_save(cr);
    SetColour(cr, theme.liquidTop);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double side : {-1.0, 1.0}) {
        const double x0 = cx + side * 20;
        cairo_move_to(cr, x0, cy + 4);
        for (int k = 1; k <= 3; ++k)
            cairo_curve_to(cr, x0 + side * (k * 10 - 7), cy - 2, x0 + side * (k * 10 - 3), cy - 2,
                           x0 + side * k * 10, cy + 4);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The boss gauge's emblem: a cut gem in a gold setting.
void Gem(cairo_t* cr, const HudTheme& theme, double cx, double cy) {
    const double setting[][2] = {{-30, 0}, {-14, -9}, {14, -9}, {30, 0}, {14, 9}, {-14, 9}};
    for (const auto& p : setting) cairo_line_to(cr, cx + p[0], cy + p[1]);
    cairo_close_path(cr);
    const Shape mount = Shape::Capture(cr);
    const double facets[][2] = {{0, -12}, {11, 0}, {0, 12}, {-11, 0}};
    for (const auto& p : facets) cairo_line_to(cr, cx + p[0], cy + p[1]);
    cairo_close_path(cr);
    const Shape gem = Shape::Capture(cr);
    const Rgba stone = theme.liquidBottom.Lighter(0.2);
    DrawCel(cr, mount, {theme.trim, theme.trimShade, theme.trimLight}, HudCel(theme));
    DrawCel(cr, gem, {stone, stone.Darker(0.35), stone.Lighter(0.5)}, HudCel(theme));
}

void PaintGaugeCover(cairo_t* cr, const HudTheme& theme, double w, double h, bool boss) {
    // Glass: a bright streak down the left, a faint one down the right.
    FillRoundedRect(cr, kTubeX + 8, kTubeY + 6, 7, kTubeH - 12, 3.5, Rgba{1, 1, 1, 0.22});
    FillRoundedRect(cr, kTubeX + kTubeW - 14, kTubeY + 10, 3, kTubeH - 20, 1.5,
                    Rgba{1, 1, 1, 0.12});
    // Ticks every tenth along the right edge, half ticks between.
    cairo_save(cr);
    SetColour(cr, theme.trimLight.WithAlpha(0.85));
    for (int k = 1; k < 20; ++k) {
        const double y = std::floor(kTubeY + kTubeH * k / 20) + 0.5;
        cairo_move_to(cr, kTubeX + kTubeW - (k % 2 ? 5 : 10), y);
        cairo_line_to(cr, kTubeX + kTubeW, y);
    }
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The tube's own rim, and a cap across its top.
    TrimRim(cr, theme, kTubeX - 2, kTubeY - 2, kTubeW + 4, kTubeH + 4, 4, 3);
    RoundedRectPath(cr, kTubeX - 6, 3, kTubeW + 12, kTubeY - 3, 5);
    const Shape cap = Shape::Capture(cr);
    DrawCel(cr, cap, {theme.trim, theme.trimShade, theme.trimLight}, HudCel(theme));
    for (double x : {kTubeX + 4, kTubeX + kTubeW - 4}) Rivet(cr, theme, x, (kTubeY + 3) / 2, 2.5);
    const double emblemY = (kTubeY + kTubeH + h) / 2;
    if (boss)
        Gem(cr, theme, w / 2, emblemY);
    else
        Bell(cr, theme, w / 2, emblemY - 2);
}

// A spent share of the tube: dark glass, rounded by shading across its
// width and even from top to bottom, so stacked copies join seamlessly.
void PaintGaugeBand(cairo_t* cr, const HudTheme& theme, double w, double h) {
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, w, 0);
    const Rgba edge = theme.spent.Darker(0.4), middle = theme.spent.Lighter(0.08);
    cairo_pattern_add_color_stop_rgb(across, 0, edge.r, edge.g, edge.b);
    cairo_pattern_add_color_stop_rgb(across, 0.35, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(across, 0.7, theme.spent.r, theme.spent.g, theme.spent.b);
    cairo_pattern_add_color_stop_rgb(across, 1, edge.r, edge.g, edge.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, across);
    cairo_fill(cr);
    cairo_pattern_destroy(across);
}

}  // namespace

void PaintGauge(Canvas& canvas, const ImageAsset& asset) {
    cairo_t* cr = canvas.cr();
    const bool boss = asset.path.find("/boss/") != std::string::npos;
    const HudTheme& theme = boss ? BossTheme() : FieldTheme();
    const char part = asset.Stem().back();  // 0 back, 1 cover, 2 band
    const double w = canvas.width(), h = canvas.height();
    if (part == '0')
        PaintGaugeBack(cr, theme, w, h);
    else if (part == '1')
        PaintGaugeCover(cr, theme, w, h, boss);
    else
        PaintGaugeBand(cr, theme, w, h);
}

// "chhp00": a rimmed trough whose floor lies under the points (x 10..748,
// y 12..28 of the picture), ticked every 50 points from the full end;
// "chhp01": one point, a glossy coral sliver, its right pixel a shade darker
// so a full bar reads as fine segments.
void PaintHitPointBar(Canvas& canvas, const ImageAsset& asset) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const HudTheme& theme = FieldTheme();
    if (asset.Stem() == "chhp01") {
        const Rgba colours[] = {Hex(0xffc0b0), Hex(0xff6a5a), Hex(0xe83848), Hex(0xa01838)};
        for (int column = 0; column < static_cast<int>(w); ++column) {
            cairo_pattern_t* down = cairo_pattern_create_linear(0, 0, 0, h);
            const double stops[] = {0, 0.25, 0.6, 1};
            for (int i = 0; i < 4; ++i) {
                const Rgba c = column % 2 ? colours[i].Darker(0.15) : colours[i];
                cairo_pattern_add_color_stop_rgb(down, stops[i], c.r, c.g, c.b);
            }
            cairo_rectangle(cr, column, 0, 1, h);
            cairo_set_source(cr, down);
            cairo_fill(cr);
            cairo_pattern_destroy(down);
        }
        return;
    }
    const double floorX = 10, floorY = 12, floorW = w - 22, floorH = 16;
    TrimRim(cr, theme, floorX - 5, floorY - 5, floorW + 10, floorH + 10, 8, 3);
    FillRoundedRect(cr, floorX - 2, floorY - 2, floorW + 4, floorH + 4, 5, Hex(0x1c0c18));
    FillVerticalGradient(cr, floorX, floorY, floorW, 5, Rgba{0, 0, 0, 0.5}, Rgba{0, 0, 0, 0});
    SetColour(cr, Hex(0x5a3048));
    cairo_set_line_width(cr, 1);
    for (double x = floorX + floorW - 100; x > floorX; x -= 100) {
        cairo_move_to(cr, std::floor(x) + 0.5, floorY + 3);
        cairo_line_to(cr, std::floor(x) + 0.5, floorY + floorH - 3);
    }
    cairo_stroke(cr);
}

}  // namespace forge
