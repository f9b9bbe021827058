// The lantern ghost: a sheet ghost trailing a wavy tail, holding a paper
// lantern out in front on a short pole. Drawn on an 80-unit grid facing left;
// the four frames ripple the tail, bob the body and swing the lantern.
#include <cmath>

#include "images/enemies_art.h"
#include "images/enemies_style.h"
#include "paint/frames.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGrid = 80;

struct GhostLook {
    bool lit;  // lantern burning (the plain picture) or out (the apparition)
    Rgba body;
    double bodyAlpha;
};

// The body: a round head flowing into a tail that trails up and to the right,
// its hem scalloped, the scallops moving with PHASE.
Shape Body(cairo_t* cr, double bob, double phase) {
    const double cx = 46, cy = 31 + bob;
    cairo_move_to(cr, 29, cy + 3);
    cairo_arc(cr, cx, cy, 17, kPi, 2 * kPi);
    cairo_curve_to(cr, 64, cy + 8, 64, cy + 15, 66, cy + 20);
    const double tipY = 64 + bob + 2.5 * std::sin(phase);
    cairo_curve_to(cr, 68, cy + 26, 70, tipY - 6, 72, tipY);
    // The hem back to the left: four scallops.
    const double hemY = 55 + bob;
    double x = 72;
    const double xs[] = {62, 50, 39, 30};
    for (int k = 0; k < 4; ++k) {
        const double dip = hemY + 3.5 + 2 * std::sin(phase + k * 1.7);
        cairo_curve_to(cr, x - 3, dip - (k == 0 ? 6 : 0), xs[k] + 3, dip, xs[k],
                       hemY - 1 + k * 0.5);
        x = xs[k];
    }
    cairo_curve_to(cr, 28, hemY - 8, 27.5, cy + 10, 29, cy + 3);
    cairo_close_path(cr);
    return Shape::Capture(cr);
}

// The pole from the hand at (HX, HY), and the lantern hanging from its tip.
void DrawLantern(cairo_t* cr, double hx, double hy, double swing, bool lit, double flicker) {
    const CelStyle style = EnemyCel();
    const double tipX = hx - 10, tipY = hy - 9;
    cairo_move_to(cr, hx + 2, hy + 1);
    cairo_line_to(cr, tipX, tipY);
    InkedStroke(cr, style, Hex(0x8a5a34), 2);

    cairo_save(cr);
    cairo_translate(cr, tipX, tipY);
    cairo_rotate(cr, swing);
    if (lit) FillRadialGlow(cr, 0, 17, 13.5, Hex(0xffc860, 0.6 * flicker), Hex(0xff9030, 0));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 6);
    SetColour(cr, style.ink);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);

    cairo_move_to(cr, -4, 8);
    cairo_curve_to(cr, -10, 10, -10, 24, -4, 26);
    cairo_line_to(cr, 4, 26);
    cairo_curve_to(cr, 10, 24, 10, 10, 4, 8);
    cairo_close_path(cr);
    const Shape paper = Shape::Capture(cr);
    const Rgba paperColour = lit ? Hex(0xffb040) : Hex(0x7a3a3a);
    DrawCel(cr, paper, lit ? CelColours{paperColour, paperColour, paperColour} : Tones(paperColour),
            style);
    cairo_save(cr);
    paper.Append(cr);
    cairo_clip(cr);
    // A lit lantern glows from inside; either way ribs cross the paper.
    if (lit) FillRadialGlow(cr, -1, 16, 9, Hex(0xfffbe0, flicker), Hex(0xffa030, 0));
    SetColour(cr, (lit ? Hex(0xc0501a) : Hex(0x3a1a22)).WithAlpha(0.7));
    cairo_set_line_width(cr, 1);
    for (double y = 12; y < 25; y += 3.5) {
        cairo_move_to(cr, -10, y);
        cairo_curve_to(cr, -4, y + 1.2, 4, y + 1.2, 10, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    const Rgba cap = Hex(0x3a2a30);
    FillRoundedRect(cr, -5, 6, 10, 3.5, 1, cap);
    FillRoundedRect(cr, -5, 25, 10, 3.5, 1, cap);
    cairo_restore(cr);
}

void DrawGhost(cairo_t* cr, const GhostLook& look, int frame) {
    const double bob[] = {0, -1, -2, -1};
    const double swing[] = {0.14, 0.05, -0.09, 0.05};
    const double flicker[] = {1.0, 0.82, 0.95, 0.78};
    const double b = bob[frame];
    const double phase = frame * kPi / 2;
    const Shape body = Body(cr, b, phase);
    CelStyle style = EnemyCel();
    style.shadeDepth = 3.5;

    if (!look.lit) {
        // The apparition's halo: the outline widened in faint steps.
        cairo_save(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (double width : {10.0, 7.0, 4.0}) {
            body.Append(cr);
            SetColour(cr, look.body.WithAlpha(0.16));
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }

    cairo_push_group(cr);
    DrawCel(cr, body, Tones(look.body), style);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, look.bodyAlpha);

    // A faint glow from the lantern on the ghost's front.
    if (look.lit) {
        cairo_save(cr);
        body.Append(cr);
        cairo_clip(cr);
        FillRadialGlow(cr, 20, 52 + b, 26, Hex(0xffb050, 0.35 * flicker[frame]), Hex(0xffb050, 0));
        cairo_restore(cr);
    }

    // Face: two slanted eyes looking left and a small round mouth.
    for (double ex : {36.5, 45.5}) {
        cairo_save(cr);
        cairo_translate(cr, ex, 30 + b);
        cairo_rotate(cr, -0.15);
        cairo_scale(cr, 2.4, 3.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColour(cr, style.ink);
        cairo_fill(cr);
        cairo_arc(cr, ex - 0.9, 28.6 + b, 0.9, 0, 2 * kPi);
        SetColour(cr, look.lit ? Hex(0xffe0a0) : Hex(0xffffff));
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 39, 38.5 + b);
    cairo_scale(cr, 2, 2.6 + 0.4 * std::sin(phase));
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, Hex(0x5a1a3a));
    cairo_fill(cr);

    const double handX = 27, handY = 48 + b;
    DrawLantern(cr, handX, handY, swing[frame], look.lit, flicker[frame]);
    // The sleeve reaching forward over the pole.
    cairo_move_to(cr, 35, 45 + b);
    cairo_curve_to(cr, 32, 46 + b, 29, 47 + b, handX + 1, handY);
    InkedStroke(cr, style, look.body, 6.5);
}

}  // namespace

void PaintLanternGhostSheet(Canvas& canvas, const ImageAsset& asset) {
    // "obake3" burns its lantern; "obake4" is the faint apparition.
    const GhostLook look = asset.index == 4 ? GhostLook{false, Hex(0xcff0ff), 0.85}
                                            : GhostLook{true, Hex(0xeee8ff), 1.0};
    ForEachFrame(canvas, asset, kGrid, kGrid,
                 [&](cairo_t* cr, int frame) { DrawGhost(cr, look, frame % 4); });
}

}  // namespace forge
