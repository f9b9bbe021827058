// Fairies: a small flyer with two pairs of glassy wings, a bell dress and a
// star-tipped wand held forward. Drawn on a 64-unit grid facing left; the
// four frames are one wing beat (up, level, down, level) with the body
// bobbing against the beat.
#include <cmath>

#include "images/enemies_art.h"
#include "images/enemies_style.h"
#include "paint/frames.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGrid = 64;  // design units per frame side

struct FairyColours {
    Rgba dress, hair, wing;
};

// Picture sets 0-2 ("yousei1".."yousei3").
FairyColours ColoursFor(int index) {
    switch (index) {
        case 2: return {Hex(0x58b85a), Hex(0xb0703a), Hex(0xd8ffd0)};   // leaf dress, chestnut hair
        case 3: return {Hex(0x5a8ee8), Hex(0xc0d8f8), Hex(0xd6ecff)};   // sky dress, frost hair
        default: return {Hex(0xe86a9a), Hex(0xf8dc8a), Hex(0xffe0f0)};  // rose dress, honey hair
    }
}

const Rgba kSkin = Hex(0xffe2cc);

// One wing from its root at (X, Y): a teardrop out along angle A, LENGTH
// long, foreshortened across the beat by SQUASH; glassy, with a vein.
void DrawWing(cairo_t* cr, double x, double y, double a, double length, double width, double squash,
              const Rgba& tint) {
    // Lay each path in the wing's own frame; once restored, the path is
    // captured in the sheet's frame where it is drawn.
    const auto inWingFrame = [&](const auto& lay) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_scale(cr, squash, 1);
        lay();
        cairo_restore(cr);
        return Shape::Capture(cr);
    };
    const Shape wing = inWingFrame([&] {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, length * 0.3, -width, length * 0.95, -width * 0.9, length, 0);
        cairo_curve_to(cr, length * 0.95, width * 0.7, length * 0.35, width * 0.6, 0, 0);
        cairo_close_path(cr);
    });
    const Shape vein = inWingFrame([&] {
        cairo_move_to(cr, 1, 0);
        cairo_curve_to(cr, length * 0.4, -width * 0.25, length * 0.7, -width * 0.2, length * 0.85,
                       0);
    });

    CelStyle style = EnemyCel(0.8);
    style.lightDepth = 2;
    cairo_push_group(cr);
    DrawCel(cr, wing, {tint, tint.Darker(0.12), Hex(0xffffff)}, style);
    vein.Append(cr);
    SetColour(cr, tint.Darker(0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.8);
}

// The wand's star: five points, turned a little each frame.
void DrawStar(cairo_t* cr, double cx, double cy, double turn) {
    FillRadialGlow(cr, cx, cy, 7, Hex(0xfff6b0, 0.8), Hex(0xfff6b0, 0));
    for (int k = 0; k < 10; ++k) {
        const double a = -kPi / 2 + k * kPi / 5 + turn;
        const double r = k % 2 ? 1.6 : 4;
        if (k == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    const Shape star = Shape::Capture(cr);
    CelStyle style = EnemyCel(0.6);
    style.shadeDepth = 0.8;
    DrawCel(cr, star, Tones(Hex(0xffe25a)), style);
}

void DrawHead(cairo_t* cr, const FairyColours& colours, double hx, double hy) {
    const CelStyle style = EnemyCel();
    cairo_arc(cr, hx + 9.5, hy - 5, 4.5, 0, 2 * kPi);
    const Shape bun = Shape::Capture(cr);
    cairo_arc(cr, hx, hy, 10, 0, 2 * kPi);
    const Shape face = Shape::Capture(cr);
    // Fringe across the brow, the crown, and the back of the head to the nape.
    cairo_move_to(cr, hx - 10, hy - 2);
    cairo_curve_to(cr, hx - 10, hy - 11, hx - 1, hy - 13, hx + 4, hy - 11.5);
    cairo_curve_to(cr, hx + 11, hy - 9, hx + 12.5, hy + 2, hx + 9, hy + 8.5);
    cairo_curve_to(cr, hx + 7, hy + 5, hx + 6.5, hy + 1, hx + 5, hy - 2);
    cairo_curve_to(cr, hx + 3, hy - 4.5, hx + 1, hy - 5, hx - 1, hy - 4);
    cairo_curve_to(cr, hx - 3, hy - 6.5, hx - 6, hy - 6, hx - 7, hy - 3.5);
    cairo_curve_to(cr, hx - 8, hy - 4.5, hx - 9.5, hy - 4, hx - 10, hy - 2);
    cairo_close_path(cr);
    const Shape hair = Shape::Capture(cr);
    DrawCel(cr, bun, Tones(colours.hair), style);
    // Face and hair read as one piece: both outlines, then both fills.
    const CelColours skin = Tones(kSkin), hairTones = Tones(colours.hair);
    DrawCelGroup(cr, {&face, &hair}, {&skin, &hairTones}, style);

    // Eyes looking left, a blush and a small mouth.
    for (double ex : {hx - 6.2, hx - 0.8}) {
        cairo_save(cr);
        cairo_translate(cr, ex, hy + 1.5);
        cairo_scale(cr, 1.6, 2.4);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColour(cr, style.ink);
        cairo_fill(cr);
        cairo_arc(cr, ex - 0.5, hy + 0.4, 0.75, 0, 2 * kPi);
        SetColour(cr, Rgba{1, 1, 1, 1});
        cairo_fill(cr);
    }
    FillRadialGlow(cr, hx + 2.5, hy + 5, 2.5, Hex(0xff8aa0, 0.6), Hex(0xff8aa0, 0));
    cairo_move_to(cr, hx - 5.5, hy + 6.5);
    cairo_line_to(cr, hx - 3.5, hy + 6.8);
    SetColour(cr, style.ink);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void DrawFairy(cairo_t* cr, const FairyColours& colours, int frame) {
    // Wing beat: up, level, down, level. The body rises on the down stroke.
    const double beat[] = {-0.55, -0.05, 0.5, -0.05};
    const double squash[] = {0.92, 1.0, 0.8, 1.0};
    const double bob[] = {1.5, 0.5, -1.0, 0.5};
    const double b = beat[frame];
    const double y0 = bob[frame];
    const double sq = squash[frame];
    const CelStyle style = EnemyCel();

    // Back pair, then front pair, rooted between the shoulders.
    const double rootX = 37, rootY = 31 + y0;
    const Rgba backWing = colours.wing.Mix(colours.dress, 0.25);
    DrawWing(cr, rootX + 1, rootY - 1, -1.1 + b * 0.9, 25, 9, sq, backWing);
    DrawWing(cr, rootX + 1, rootY + 2, 0.5 + b * 0.5, 17, 6, sq, backWing);
    DrawWing(cr, rootX, rootY, -0.8 + b, 29, 10.5, sq, colours.wing);
    DrawWing(cr, rootX, rootY + 3, 0.72 + b * 0.55, 19, 7, sq, colours.wing);

    // Legs dangling under the dress.
    cairo_move_to(cr, 30, 45 + y0);
    cairo_line_to(cr, 31, 52 + y0);
    cairo_move_to(cr, 35, 45 + y0);
    cairo_line_to(cr, 37.5, 51 + y0);
    InkedStroke(cr, style, kSkin, 2.5);

    // Bell dress with a white hem.
    cairo_move_to(cr, 29, 31 + y0);
    cairo_line_to(cr, 36, 31 + y0);
    cairo_curve_to(cr, 39, 37 + y0, 41, 42 + y0, 42, 46 + y0);
    cairo_curve_to(cr, 36, 48.5 + y0, 29, 48.5 + y0, 24, 46 + y0);
    cairo_curve_to(cr, 25, 41 + y0, 27, 36 + y0, 29, 31 + y0);
    cairo_close_path(cr);
    const Shape dress = Shape::Capture(cr);
    DrawCel(cr, dress, Tones(colours.dress), style);
    cairo_move_to(cr, 25.5, 44.5 + y0);
    cairo_curve_to(cr, 30, 46.5 + y0, 36, 46.5 + y0, 40.8, 44.5 + y0);
    SetColour(cr, Rgba{1, 1, 1, 0.9});
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);

    // The wand arm reaching forward, and the star at its tip.
    const double wandX = 14, wandY = 33 + y0 - b * 2;
    cairo_move_to(cr, 29, 34 + y0);
    cairo_line_to(cr, 21, 36 + y0);
    InkedStroke(cr, style, kSkin, 2.5);
    cairo_move_to(cr, 21, 36.5 + y0);
    cairo_line_to(cr, wandX, wandY);
    SetColour(cr, style.ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    DrawStar(cr, wandX, wandY, frame * 0.3);

    DrawHead(cr, colours, 30, 21 + y0);
}

}  // namespace

void PaintFairySheet(Canvas& canvas, const ImageAsset& asset) {
    const FairyColours colours = ColoursFor(asset.index);
    ForEachFrame(canvas, asset, kGrid, kGrid,
                 [&](cairo_t* cr, int frame) { DrawFairy(cr, colours, frame % 4); });
}

}  // namespace forge
