/*
 * Builds additive light shapes out of Cairo gradients. Round glows and elliptical streaks share
 * one radial pattern, filled through a unit circle that the caller's transform stretches and
 * turns. Stars, rings and bands build their own linear or radial patterns. Every light gradient is
 * sampled at kStops evenly spaced offsets, and each stop goes through Light, so colour and alpha
 * fall together and the ADD operator leaves black where the light ends. Dice is a small seeded
 * linear congruential generator; its Unit feeds Range.
 */
#include "paint/glow.h"

#include <algorithm>
#include <cmath>

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Cairo interpolates linearly between stops, so each curved falloff below is drawn as sixteen
// straight pieces.
constexpr int kStops = 16;
const Rgba kWhite{1, 1, 1, 1};

double Clamp01(double v) { return std::max(0.0, std::min(1.0, v)); }

void AddStop(cairo_pattern_t* pattern, double offset, const Rgba& colour) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
}

// Glow stops from the centre (0) to the rim (1): white inside the core, the
// tint beyond, the light falling off as (1 - t)^2 so the rim has no edge.
void AddGlowStops(cairo_pattern_t* pattern, const Rgba& tint, double strength, double core) {
    for (int i = 0; i < kStops; ++i) {
        // Dividing by kStops - 1 puts the first stop at exactly 0 and the last at exactly 1.
        const double t = static_cast<double>(i) / (kStops - 1);
        // Whiteness is 1 at the centre and reaches 0 at t = core: with core 0.15, the stop at t =
        // 2/15 is still about 11% white. A core of 0 skips the division and leaves the tint pure.
        const double whiteness = core > 0 ? Clamp01(1 - t / core) : 0;
        // At the rim (t = 1) the falloff is 0, so the last stop is transparent black; halfway out
        // it is 0.25.
        const double falloff = (1 - t) * (1 - t);
        AddStop(pattern, t, Light(tint.Mix(kWhite, whiteness), Clamp01(falloff * strength)));
    }
}

// Fills the unit circle about the origin (after the caller's transform) with
// glow stops, adding light.
void FillUnitGlow(cairo_t* cr, const Rgba& tint, double strength, double core) {
    // The pattern runs from radius 0 to radius 1 about the origin, so the scale set by the caller
    // turns it into any ellipse without rebuilding the stops.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddGlowStops(pattern, tint, strength, core);
    // The operator and source are changed here without a save; AddStreak's save and restore keep
    // them from leaking to the caller.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source(cr, pattern);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

}  // namespace

Rgba Light(const Rgba& colour, double t) { return {colour.r * t, colour.g * t, colour.b * t, t}; }

void AddGlow(cairo_t* cr, double cx, double cy, double radius, const Rgba& tint, double strength,
             double core) {
    // A circle is a streak with equal radii and no turn.
    AddStreak(cr, cx, cy, radius, radius, 0, tint, strength, core);
}

void AddStreak(cairo_t* cr, double cx, double cy, double rx, double ry, double angle,
               const Rgba& tint, double strength, double core) {
    // A zero or negative radius would make the scale singular, so nothing is drawn.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    // The scale comes after the rotation, so it acts in the turned frame and RX lies along ANGLE
    // rather than along the canvas's x axis.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    FillUnitGlow(cr, tint, strength, core);
    cairo_restore(cr);
}

void AddStar(cairo_t* cr, double cx, double cy, int rays, double length, double width, double angle,
             const Rgba& tint, double strength) {
    // Each ray is a thin kite from the centre to its tip, lit along its length;
    // a wider, fainter kite under it softens the edges.
    struct Pass {
        double widthScale, strength;
    };
    // The wide, faint pass is 2.6 times wider at 0.3 of the strength. ADD saturates per channel
    // and the light is never negative, so the order of the passes does not change the result.
    const Pass passes[] = {{2.6, 0.3 * strength}, {1.0, strength}};
    for (const Pass& pass : passes) {
        const double w = width * pass.widthScale;
        // The gradient runs along the ray's own x axis from 0 to LENGTH, so every rotated ray
        // below reuses the one pattern.
        cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, length, 0);
        for (int i = 0; i < kStops; ++i) {
            // Along the ray, whiteness falls from 1 at the root to pure tint at 35% of the length.
            const double t = static_cast<double>(i) / (kStops - 1);
            // Linear, not squared: a thin ray loses light to its taper already.
            AddStop(
                along, t,
                Light(tint.Mix(kWhite, Clamp01(1 - t / 0.35)), Clamp01((1 - t) * pass.strength)));
        }
        for (int k = 0; k < rays; ++k) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // Ray k is turned 2πk/RAYS past ANGLE, so 4 rays point along ANGLE and at 90°, 180°
            // and 270° from it. With RAYS of 0 or less the loop does not run, so nothing divides
            // by zero.
            cairo_rotate(cr, angle + 2 * kPi * k / rays);
            cairo_new_path(cr);
            // The kite's back point lies W behind the centre, its side points W to either side of
            // the centre, and its tip LENGTH along x.
            cairo_move_to(cr, -w, 0);
            cairo_line_to(cr, 0, -w);
            cairo_line_to(cr, length, 0);
            cairo_line_to(cr, 0, w);
            cairo_close_path(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
            cairo_set_source(cr, along);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        cairo_pattern_destroy(along);
    }
}

void AddRing(cairo_t* cr, double cx, double cy, double radius, double width, const Rgba& tint,
             double strength, bool hot) {
    // A WIDTH larger than RADIUS would give a negative inner radius, so the inner edge stops at
    // the centre.
    const double inner = std::max(0.0, radius - width);
    const double outer = radius + width;
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, inner, cx, cy, outer);
    for (int i = 0; i < kStops; ++i) {
        const double t = static_cast<double>(i) / (kStops - 1);
        // Each stop is mapped back to its real radius r, and u measures the distance from the
        // crest in WIDTHs. For example, radius 20 and width 5 give inner 15 and outer 25, and the
        // stop at t = 0.5 lies at r = 20 with u = 0, so the bump is 1 there.
        const double r = inner + (outer - inner) * t;
        const double u = Clamp01(std::fabs(r - radius) / width);
        const double bump = (1 - u * u) * (1 - u * u);
        // Cubing the bump keeps the white to the narrow crest: where the bump is 0.5, the
        // whiteness is 0.125.
        const Rgba colour = hot ? tint.Mix(kWhite, bump * bump * bump) : tint;
        AddStop(pattern, t, Light(colour, Clamp01(bump * strength)));
    }
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source(cr, pattern);
    cairo_new_path(cr);
    // Filling out to the outer circle covers the whole gradient, and the last stop carries no
    // light.
    cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
}

void AddBand(cairo_t* cr, double x, double y, double w, double h, const Rgba& tint, double strength,
             double endFade, bool hot) {
    // The light reaches nothing a little inside the box, so its edge rows and
    // columns add nothing even after the game stretches the picture.
    constexpr double kMargin = 0.06;
    cairo_pattern_t* across = cairo_pattern_create_linear(0, y, 0, y + h);
    for (int i = 0; i < kStops; ++i) {
        const double t = static_cast<double>(i) / (kStops - 1);
        // u is 0 on the middle line and reaches 1 at 3% of the height from either edge: at t =
        // 0.03, |2t - 1| = 0.94, and 0.94 / 0.94 = 1.
        const double u = Clamp01(std::fabs(2 * t - 1) / (1 - kMargin));
        const double bump = (1 - u * u) * (1 - u * u);
        AddStop(across, t,
                Light(hot ? tint.Mix(kWhite, bump * bump * bump) : tint, Clamp01(bump * strength)));
    }
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source(cr, across);
    if (endFade <= 0) {
        cairo_paint(cr);
    } else {
        cairo_pattern_t* along = cairo_pattern_create_linear(x, 0, x + w, 0);
        // The fade is capped at half the width, so the two end ramps can meet at most in the
        // middle.
        const double f = std::min(0.5, endFade);
        // The mask is transparent for the first f·kMargin of the width and opaque from f on,
        // mirrored at the far end. With endFade 0.15, the ramp runs from 0.009 W to 0.15 W.
        cairo_pattern_add_color_stop_rgba(along, f * kMargin, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(along, f, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(along, 1 - f, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(along, 1 - f * kMargin, 0, 0, 0, 0);
        // The mask's alpha scales the vertical light source at each x, so the ends fade while the
        // profile across the band stays the same.
        cairo_mask(cr, along);
        cairo_pattern_destroy(along);
    }
    cairo_restore(cr);
    cairo_pattern_destroy(across);
}

void AddGlowStroke(cairo_t* cr, double width, const Rgba& tint, double strength) {
    struct Pass {
        double widthScale, strength, whiteness;
    };
    // The passes run from widest and faintest to thinnest and whitest, the core pass taking the
    // full strength.
    const Pass passes[] = {{1.0, 0.18, 0}, {0.5, 0.45, 0.15}, {0.18, 1.0, 0.55}};
    cairo_save(cr);
    // The path is copied once and appended again before each pass, because every stroke clears the
    // current path.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // Round caps and joins keep the glow free of corners at the ends and bends of the path.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Pass& pass : passes) {
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        SetColour(cr, Light(tint.Mix(kWhite, pass.whiteness), Clamp01(pass.strength * strength)));
        cairo_set_line_width(cr, width * pass.widthScale);
        cairo_stroke(cr);
    }
    cairo_path_destroy(path);
    cairo_restore(cr);
}

double Dice::Unit() {
    // One linear congruential step modulo 2^32; unsigned overflow wraps, and the step depends on
    // that wrap.
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits, divided by 2^24, give a value in [0, 1); the largest is (2^24 - 1)/2^24.
    return static_cast<double>(state_ >> 8) / 16777216.0;
}

// When low is above high, the result runs downward and lies in (high, low].
double Dice::Range(double low, double high) { return low + (high - low) * Unit(); }

}  // namespace forge
