// The rails the rolling hooks run under. Each line piece draws a beam
// standing on its map character's line: the line is the beam's underside,
// where the hook's trolley runs, and the beam's bands are measured straight
// up from it, so two pieces meeting at a cell edge have the same cross
// section there and laid rails join without a seam.
//
// The pieces and their lines (cell corners at 0 and 80):
//   rail01 "L" (0,0)-(80,40)   rail02 "N" (0,40)-(80,80)   going down 1:2
//   rail06 "U" (0,80)-(80,40)  rail07 "V" (0,40)-(80,0)    going up 1:2
//   rail08 "W" (0,0)-(80,80)   rail10 "Y" (0,80)-(80,0)    down and up 1:1
//   rail04 "Q" (0,80)-(80,80)  flat
// A slope whose line touches its cell's top edge pokes its beam into the
// cell above; the four joint pieces, laid in that cell, draw the poking
// part: rail03 "P" above an "L", rail05 "R" above a "V", rail09 "z" above a
// "W", rail11 "O" above a "Y".
#include <cmath>

#include "images/stage_parts.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct RailLine {
    double y0, y1;  // the line's height at x 0 and x 80
    double Y(double x) const { return y0 + (y1 - y0) * x / kCell; }
};

// The beam's bands, by height above the line.
constexpr double kInkBottom = 1.6, kGlint = 3.6, kShade = 6.0, kLight = 11.2, kBody = 13.2,
                 kInkTop = 14.8;

Rgba BeamColour(const RailTheme& theme, double d) {
    const Rgba ink = BlockInk();
    if (d < kInkBottom) return ink;
    if (d < kGlint) return theme.glint.Mix(theme.beam.shade, 0.35);
    if (d < kShade) return theme.beam.shade;
    if (d < kLight) return theme.beam.base;
    if (d < kBody) return theme.beam.light;
    return ink;
}

// The beam over LINE, moved down by SHIFT (80 for a joint piece drawing the
// top of the slope below it).
void PaintBeam(Canvas& canvas, const RailTheme& theme, const RailLine& line, double shift) {
    ShadePixels(canvas, 0, 0, kCell, kCell, [&](int px, int py, Rgba& c) {
        // Four samples a pixel keep the sloped edges smooth.
        Rgba sum{0, 0, 0, 0};
        for (double sx : {0.25, 0.75})
            for (double sy : {0.25, 0.75}) {
                const double d = line.Y(px + sx) + shift - (py + sy);
                if (d < 0 || d >= kInkTop) continue;
                const Rgba colour = BeamColour(theme, d);
                sum = {sum.r + colour.r * 0.25, sum.g + colour.g * 0.25, sum.b + colour.b * 0.25,
                       sum.a + 0.25};
            }
        if (sum.a <= 0) return;
        c = Over({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a}, c);
    });
    // Rivets along the middle of the web, at the same x in every piece.
    cairo_t* cr = canvas.cr();
    for (double x : {10.0, 30.0, 50.0, 70.0}) {
        const double y = line.Y(x) + shift - (kShade + kLight) / 2;
        cairo_arc(cr, x, y, 1.9, 0, 2 * kPi);
        DrawCel(cr, Shape::Capture(cr), theme.bracket, BlockCel(0.9));
    }
}

}  // namespace

void PaintRail(Canvas& canvas, const RailTheme& theme, int index) {
    // index -> the line of the piece, and whether it is the joint over it.
    struct Piece {
        RailLine line;
        double shift;
    };
    const RailLine down1{0, 40}, down2{40, 80}, up1{80, 40}, up2{40, 0}, down45{0, 80}, up45{80, 0},
        flat{80, 80};
    const Piece pieces[] = {
        {down1, 0}, {down2, 0},  {down1, kCell},  {flat, 0}, {up2, kCell},  {up1, 0},
        {up2, 0},   {down45, 0}, {down45, kCell}, {up45, 0}, {up45, kCell},
    };
    if (index < 1 || index > 11) return;
    const Piece& piece = pieces[index - 1];
    PaintBeam(canvas, theme, piece.line, piece.shift);
}

}  // namespace forge
