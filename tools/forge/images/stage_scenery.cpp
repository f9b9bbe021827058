/*
 * Paints tileable background layers: a sky wash with streaks, a haze mixed over what is there,
 * rotated light shafts, stars, rain strokes, wavy rock pillars with cracks, and the outline of a
 * floating rock island. The noise painters size their TileNoise grids with Period so the cells fit
 * evenly across the canvas, and the scatter painters draw each item through DrawWrapped in both
 * directions. Each scatter painter seeds its own Dice from the caller's seed, so the same seed
 * repeats the picture, and the order of Range calls decides which value each item gets.
 * RockIslandPath only builds a path and leaves the drawing to its caller.
 */
#include "images/stage_scenery.h"

#include <algorithm>
#include <cmath>

#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Noise cells about SIZE px across that still fit a whole number of times.
int Period(double length, double size) {
    // Rounds to the nearest whole count and never goes below one: length 800 with size 300 gives
    // 2.67, so 3 cells; length 100 gives 0.33, which rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(length / size)));
}

// A wandering offset of period H: three sines with phases from DICE.
struct Wander {
    double phase[3], weight[3];
    // The phase and weight for each k are drawn in turn, and each weight is divided by k+1. So the
    // weights fall in [0.5,1], [0.25,0.5] and [0.167,0.333], and the sum never exceeds 1.83 in
    // size.
    explicit Wander(Dice& dice) {
        for (int k = 0; k < 3; ++k) {
            phase[k] = dice.Range(0, 2 * kPi);
            weight[k] = dice.Range(0.5, 1.0) / (k + 1);
        }
    }
    // Term k runs k+1 whole cycles over h, so At(y + h) equals At(y) and an edge built from it
    // meets itself across the top and bottom seam.
    double At(double y, double h) const {
        double sum = 0;
        for (int k = 0; k < 3; ++k)
            sum += weight[k] * std::sin(2 * kPi * (k + 1) * y / h + phase[k]);
        return sum;
    }
};

}  // namespace

void PaintSky(Canvas& canvas, const SkyLook& sky) {
    const double w = canvas.width(), h = canvas.height();
    const TileNoise wash(sky.seed, Period(w, 300), Period(h, 300));
    // Streak cells are about 400 px wide and 60 px tall, so the streaks stretch sideways.
    const TileNoise streaks(sky.seed + 1, Period(w, 400), Period(h, 60));
    ShadePixels(canvas, 0, 0, canvas.width(), canvas.height(), [&](int px, int py, Rgba& c) {
        const double u = (px + 0.5) / w, v = (py + 0.5) / h;
        Rgba colour = sky.low.Mix(sky.high, SmoothStep(0.3, 0.7, wash.Fractal(u, v, 4)));
        const double s = streaks.Fractal(u, v, 3);
        // The streak colour is mixed at full opacity, with its alpha used as the strength of the
        // mix; an alpha of 0 gives no streaks.
        colour = colour.Mix(sky.streak.WithAlpha(1), SmoothStep(0.56, 0.76, s) * sky.streak.a);
        // The sky is opaque and replaces whatever the canvas held.
        colour.a = 1;
        c = colour;
    });
}

void PaintHaze(Canvas& canvas, const Rgba& colour, double amount, int bands, std::uint32_t seed) {
    const double w = canvas.width(), h = canvas.height();
    const TileNoise haze(seed, Period(w, 350), std::max(1, bands));
    ShadePixels(canvas, 0, 0, canvas.width(), canvas.height(), [&](int px, int py, Rgba& c) {
        const double f = haze.Fractal((px + 0.5) / w, (py + 0.5) / h, 3);
        // The haze takes the pixel's own alpha, so clear pixels stay clear. BANDS sets the number
        // of vertical noise cells.
        c = c.Mix(colour.WithAlpha(c.a), amount * SmoothStep(0.42, 0.78, f));
    });
}

void PaintLightShafts(cairo_t* cr, double w, double h, int count, double angle, const Rgba& colour,
                      std::uint32_t seed) {
    Dice dice(seed);
    const double c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
    for (int i = 0; i < count; ++i) {
        const double x = dice.Range(0, w), y = dice.Range(0, h);
        const double width = dice.Range(30, 90);
        const double length =
            0.9 * std::min(c > 0.01 ? w / c : 1e9, s > 0.01 ? h / s : 1e9) - width;
        const double strength = colour.a * dice.Range(0.5, 1.0);
        DrawWrapped(cr, w, h, true, true, [&] {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, angle);
            // The across gradient fades the shaft to clear at both sides. The along mask fades its
            // ends over the first and last 30 percent of its length.
            cairo_pattern_t* across = cairo_pattern_create_linear(0, -width / 2, 0, width / 2);
            cairo_pattern_add_color_stop_rgba(across, 0, colour.r, colour.g, colour.b, 0);
            cairo_pattern_add_color_stop_rgba(across, 0.5, colour.r, colour.g, colour.b, strength);
            cairo_pattern_add_color_stop_rgba(across, 1, colour.r, colour.g, colour.b, 0);
            cairo_pattern_t* along = cairo_pattern_create_linear(-length / 2, 0, length / 2, 0);
            cairo_pattern_add_color_stop_rgba(along, 0, 0, 0, 0, 0);
            cairo_pattern_add_color_stop_rgba(along, 0.3, 0, 0, 0, 1);
            cairo_pattern_add_color_stop_rgba(along, 0.7, 0, 0, 0, 1);
            cairo_pattern_add_color_stop_rgba(along, 1, 0, 0, 0, 0);
            cairo_rectangle(cr, -length / 2, -width / 2, length, width);
            cairo_clip(cr);
            cairo_set_source(cr, across);
            cairo_mask(cr, along);
            cairo_pattern_destroy(across);
            cairo_pattern_destroy(along);
            cairo_restore(cr);
        });
    }
}

void PaintStars(cairo_t* cr, double w, double h, int count, const Rgba& colour,
                std::uint32_t seed) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const double x = dice.Range(0, w), y = dice.Range(0, h);
        const double bright = dice.Range(0.3, 1.0);
        // About 12 percent of stars get a cross glint and a fixed 1.4 radius.
        const bool cross = dice.Unit() < 0.12;
        DrawWrapped(cr, w, h, true, true, [&] {
            cairo_arc(cr, x, y, cross ? 1.4 : dice.Range(0.5, 1.1), 0, 2 * kPi);
            SetColour(cr, colour.WithAlpha(colour.a * bright));
            cairo_fill(cr);
            if (cross) {
                AddStar(cr, x, y, 4, 7, 0.9, 0, colour, 0.6 * bright);
            }
        });
    }
}

void PaintRain(cairo_t* cr, double w, double h, int count, double length, double slant,
               const Rgba& colour, std::uint32_t seed) {
    Dice dice(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double x = dice.Range(0, w), y = dice.Range(0, h);
        const double l = length * dice.Range(0.6, 1.2);
        const double a = colour.a * dice.Range(0.4, 1.0);
        // The line width is set once, before the wrapped copies, so all of them share it.
        cairo_set_line_width(cr, dice.Range(0.8, 1.6));
        DrawWrapped(cr, w, h, true, true, [&] {
            cairo_move_to(cr, x, y);
            // SLANT is the sideways run per unit of fall: with slant 0.3 and l 20, the stroke ends
            // 6 px across and 20 px down.
            cairo_line_to(cr, x + slant * l, y + l);
            SetColour(cr, colour.WithAlpha(a));
            cairo_stroke(cr);
        });
    }
    cairo_restore(cr);
}

void PaintPillar(cairo_t* cr, double h, double x, double half, double wander,
                 const PillarLook& look, std::uint32_t seed) {
    Dice dice(seed);
    // The left and right edges each draw their own Wander, before any crack values are drawn from
    // the same dice.
    const Wander left(dice), right(dice);
    const TileNoise jag(seed, 2, Period(h, 18));
    auto edge = [&](const Wander& slow, double u, double y) {
        // Wraps y/h into [0,1) for the noise; the +4 keeps fmod's argument positive for y down to
        // −40 as long as h exceeds 10.
        const double v = std::fmod(y / h + 4, 1.0);
        return wander * slow.At(y, h) + look.rough * (jag.Fractal(u, v, 3) - 0.5) * 2;
    };
    cairo_new_path(cr);
    // The outline runs 40 px past the top and bottom, down the left edge and then up the right, so
    // the pillar covers the whole height.
    for (double y = -40; y <= h + 40; y += 4) cairo_line_to(cr, x - half + edge(left, 0.25, y), y);
    for (double y = h + 40; y >= -40; y -= 4) cairo_line_to(cr, x + half + edge(right, 0.75, y), y);
    cairo_close_path(cr);
    const Shape pillar = Shape::Capture(cr);
    // The ink width drops to 0 when the ink is fully transparent.
    const CelStyle cel{look.ink, look.ink.a > 0 ? look.inkWidth : 0, Vec2{-1, 0}, look.shadeWidth,
                       look.rimWidth};
    DrawCel(cr, pillar, {look.fill, look.shade, look.rim}, cel);
    if (look.strata <= 0) return;
    // Cracks across the rock, each with a lit lip above it.
    cairo_save(cr);
    pillar.Append(cr);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < look.strata; ++k) {
        // Places one crack in each of the strata bands, between 20 and 80 percent of the way
        // through its band.
        const double y = h * (k + dice.Range(0.2, 0.8)) / look.strata;
        const double tilt = dice.Range(-6, 6), from = dice.Range(-0.2, 0.3),
                     to = dice.Range(0.7, 1.2);
        // Each crack is drawn again one height up and one down, so a crack near an edge continues
        // across the tile seam.
        for (double shift : {-h, 0.0, h}) {
            const double x0 = x - half + 2 * half * from, x1 = x - half + 2 * half * to;
            // The rim-coloured stroke is drawn first, 1.5 px lower, and the darker crack is
            // stroked over it.
            cairo_move_to(cr, x0, y + shift + 1.5);
            cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + shift + tilt + 1.5, x0 + 2 * (x1 - x0) / 3,
                           y + shift - tilt + 1.5, x1, y + shift + 1.5);
            SetColour(cr, look.rim.WithAlpha(0.6));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_move_to(cr, x0, y + shift);
            cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + shift + tilt, x0 + 2 * (x1 - x0) / 3,
                           y + shift - tilt, x1, y + shift);
            SetColour(cr, look.shade.Darker(0.3));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void RockIslandPath(cairo_t* cr, Vec2 centre, double half, double top, double depth,
                    std::uint32_t seed) {
    Dice dice(seed);
    std::vector<Vec2> points;
    // The top, left to right, nearly flat.
    for (int k = 0; k <= 4; ++k) {
        const double t = k / 4.0;
        // The top bulges to its full height at the middle (t 0.5) and drops to 0.7 of it at the
        // ends.
        points.push_back(centre + Vec2{-half + 2 * half * t,
                                       -top * (0.7 + 0.3 * std::sin(t * kPi)) + dice.Range(-2, 2)});
    }
    // The underside, right to left, hanging to a jagged point.
    const int n = 7;
    // t runs from 6/7 down to 1/7, which skips the end points the top row already placed. Raising
    // sag to the power 1.6 sharpens the lowest point.
    for (int k = 1; k < n; ++k) {
        const double t = 1 - static_cast<double>(k) / n;
        const double sag = std::sin(t * kPi);
        const double x = -half + 2 * half * t + dice.Range(-half * 0.06, half * 0.06);
        points.push_back(centre + Vec2{x, depth * std::pow(sag, 1.6) * dice.Range(0.7, 1.05)});
    }
    SmoothClosedPath(cr, points, 0.55);
}

}  // namespace forge
