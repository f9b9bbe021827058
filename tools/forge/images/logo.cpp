// The studio's mark, shown before the title: Kazamidori Works, a brass
// weathervane cockerel on its arrow inside a ring, over the studio's name.
#include <cmath>
#include <vector>

#include "images/screen_art.h"
#include "paint/cel.h"
#include "paint/glow.h"
#include "paint/lettering.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kInk = Hex(0x1f1524);
const CelColours kBrass = Cel(0xe8b64a, 0xa67820, 0xfff3ad);
const CelColours kCopper = Cel(0xd8703a, 0x9a4420, 0xffb080);

// The cockerel and its arrow in emblem units (about 100 tall), facing left.
void Weathervane(cairo_t* cr, const CelStyle& cel) {
    // The pole and the arrow it turns on.
    CapsulePath(cr, {4, 22}, 3.2, {4, 82}, 3.2);
    // Each DrawCel paints over what came before, so the pole goes first and the arrow and bird
    // cover it.
    DrawCel(cr, Shape::Capture(cr), kBrass.Behind(0.3), cel);
    // The arrow's point is at x -62 on the left, its shaft runs from x -50 to 56 between y 28 and
    // 34, and a notched fletching spans x 56 to 70.
    PolygonPath(cr, {{-62, 30},
                     {-48, 22},
                     {-50, 28},
                     {56, 28},
                     {60, 22},
                     {70, 22},
                     {64, 31},
                     {70, 40},
                     {60, 40},
                     {56, 34},
                     {-50, 34},
                     {-48, 40}});
    DrawCel(cr, Shape::Capture(cr), kBrass, cel);

    // Three sickle feathers of the tail, behind the body.
    for (int k = 0; k < 3; ++k) {
        // Each later feather starts its sweep 0.45 rad further round and sweeps less: k 0 runs
        // from -1.9 to 0 rad, k 1 to about 0.27, k 2 from -1.0 to about 0.54.
        const double lift = k * 0.45;
        std::vector<Vec2> spine;
        for (int i = 0; i <= 6; ++i) {
            const double t = i / 6.0;
            const double a = -1.9 + lift + t * (1.9 - lift * 0.4);
            // The spine circles (18, -2) with a radius that grows from 18 to 34 and drifts up to 8
            // units right, so each feather curls outward as it goes.
            spine.push_back(Vec2{18, -2} + Polar(a, 18 + 16 * t) + Vec2{t * 8, 0});
        }
        // The feathers narrow from 5.5 to 3.5 units wide, and the middle one is copper.
        RibbonPath(cr, spine, 5.5 - k, 1.2);
        DrawCel(cr, Shape::Capture(cr), k == 1 ? kCopper : kBrass, cel);
    }
    // Legs.
    for (double x : {-4.0, 8.0}) {
        // Each leg tapers from 2.4 to 1.8 and its foot sits 2 units left of the hip.
        CapsulePath(cr, {x, 10}, 2.4, {x - 2, 24}, 1.8);
        DrawCel(cr, Shape::Capture(cr), kBrass.Behind(0.2), cel);
    }
    // Comb and wattle in copper.
    for (const Vec2& c : {Vec2{-30, -47}, Vec2{-24, -50}, Vec2{-18, -48}}) {
        EllipsePath(cr, c, 4.2, 4.6);
        DrawCel(cr, Shape::Capture(cr), kCopper, cel);
    }
    EllipsePath(cr, {-31, -27}, 3.2, 4.6);
    DrawCel(cr, Shape::Capture(cr), kCopper, cel);
    // Body, neck and head as one piece, with the beak.
    SmoothClosedPath(cr,
                     {{-33, -42},
                      {-26, -46},
                      {-17, -42},
                      {-13, -26},
                      {2, -16},
                      {22, -14},
                      {30, -2},
                      {20, 12},
                      {0, 16},
                      {-16, 8},
                      {-24, -12},
                      {-32, -32}},
                     0.9);
    DrawCel(cr, Shape::Capture(cr), kBrass, cel);
    // The beak's tip at x -43 juts past the head's front at about x -33.
    PolygonPath(cr, {{-32, -40}, {-43, -35}, {-31, -33}});
    DrawCel(cr, Shape::Capture(cr), kCopper, cel);
    // The wing and the eye.
    EllipsePath(cr, {6, -1}, 14, 8, -0.25);
    DrawCel(cr, Shape::Capture(cr), kBrass.Behind(0.35), cel);
    EllipsePath(cr, {-25, -38}, 2.2, 2.2);
    FillWith(cr, kInk);
}

}  // namespace

void PaintStudioLogo(Canvas& canvas, const ImageAsset& asset) {
    (void)asset;
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    // Deep navy, lighter behind the mark.
    FillVerticalGradient(cr, 0, 0, w, h, Hex(0x0c1028), Hex(0x141a3c));
    FillRadialGlow(cr, w / 2, h * 0.42, 360, Hex(0x2c3a78), Hex(0x2c3a78, 0));

    const double cx = w / 2, cy = h * 0.4, scale = 2.1;
    // The ring: a brass band with the four points of the compass.
    for (int k = 0; k < 4; ++k) {
        // Each point reaches from radius 118 to a tip at 150 and is 18 wide at its root, so it
        // stands 26 px out past the ring's outer edge at 124.
        const double a = k * kPi / 2 - kPi / 2;
        const Vec2 tip = Vec2{cx, cy} + Polar(a, 150);
        const Vec2 side = Polar(a + kPi / 2, 9);
        const Vec2 root = Vec2{cx, cy} + Polar(a, 118);
        PolygonPath(cr, {root + side, tip, root - side});
        // The points are drawn before the ring so the ring covers their roots between radius 118
        // and 124.
        DrawCel(cr, Shape::Capture(cr), kBrass, {kInk, 2.5, {-0.55, -0.83}, 3, 1.5});
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 124, 0, 2 * kPi);
    cairo_arc_negative(cr, cx, cy, 108, 2 * kPi, 0);
    // The outer arc and the reversed inner arc under the even-odd rule make a band from radius 108
    // to 124; the 5 px ink stroke outlines both of its edges before the brass fills it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* metal = cairo_pattern_create_linear(0, cy - 124, 0, cy + 124);
    cairo_pattern_add_color_stop_rgb(metal, 0, 1.0, 0.95, 0.68);
    cairo_pattern_add_color_stop_rgb(metal, 0.45, 0.91, 0.71, 0.29);
    cairo_pattern_add_color_stop_rgb(metal, 1, 0.65, 0.47, 0.13);
    cairo_set_source(cr, metal);
    cairo_fill(cr);
    cairo_pattern_destroy(metal);
    // The drawing state was not saved, so the fill rule is set back by hand for the fills that
    // follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillRadialGlow(cr, cx, cy, 106, Hex(0x2a3670), Hex(0x182050));

    cairo_save(cr);
    // With this translate and scale, emblem point (x, y) lands at (cx + 2.1(x - 4), cy + 2.1(y -
    // 12)); the arrow's centre line at y 31 falls about 40 px below the ring's centre.
    cairo_translate(cr, cx - 4 * scale, cy - 12 * scale);
    cairo_scale(cr, scale, scale);
    // The line widths are divided by the scale so they come out at 2.5 and 3.5 screen pixels,
    // matching the compass points.
    Weathervane(cr, {kInk, 2.5 / scale, {-0.55, -0.83}, 3.5 / scale, 1.8 / scale});
    cairo_restore(cr);
    // Placed near the comb, whose middle circle at (-24, -50) maps to about (cx - 59, cy - 130).
    AddGlow(cr, cx - 52, cy - 118, 40, Hex(0xfff0c0), 0.6, 0.1);

    LetterStyle name;
    name.top = Hex(0xffffff);
    name.middle = Hex(0xffe6a0);
    name.bottom = Hex(0xd09030);
    name.outline = 0.06;
    // A 660 px box centred across the screen and 70 px tall, starting at 66% of the height.
    DrawLettering(cr, "KAZAMIDORI WORKS", "KAZAMIDORI WORKS", w / 2 - 330, h * 0.66, 660, 70, name);
    TextStyle kana;
    kana.pixelSize = 30;
    kana.fill = Hex(0xe8e0f8);
    kana.outline = kInk;
    kana.outlineWidth = 2;
    // The kana line is centred 84 px below the name's top, 14 px under its box.
    DrawText(cr, kana, "かざみどり工房", w / 2, h * 0.66 + 84, Align::Centre);
}

}  // namespace forge
