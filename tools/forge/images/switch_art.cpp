// The checkpoint switch, four frames of turning (waiting, two in between,
// turned): set 0 a brass lever on the castle's stone plinth, set 1 the mine's
// crystal in its timber frame, waking from dull violet to bright blue. The
// anchor catches on the lever's part of the cell (10, 10 to 70, 80).
#include <cmath>
#include <string>

#include "images/screen_art.h"
#include "paint/cel.h"
#include "paint/frames.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kInk = Hex(0x1f1524);
const CelStyle kCel{kInk, 1.6, {-0.55, -0.83}, 2.4, 1.2};
const CelStyle kFine{kInk, 1.0, {-0.55, -0.83}, 1.5, 0.8};

void Lever(cairo_t* cr, int frame) {
    const double turn = frame / 3.0;  // 0 waiting .. 1 turned
    // The lever arm, swung from up-left to up-right about its pivot.
    const Vec2 pivot{40, 58};
    const double angle = -kPi / 2 + (-0.8 + 1.6 * turn);
    const Vec2 knob = pivot + Polar(angle, 36);
    CapsulePath(cr, pivot, 3.2, knob, 2.6);
    DrawCel(cr, Shape::Capture(cr), Cel(0x9aa2b0, 0x5e6676, 0xe0e6f0), kCel);
    EllipsePath(cr, knob, 7, 7);
    DrawCel(cr, Shape::Capture(cr), Cel(0xe0362c, 0x9c1d21, 0xff8c68), kCel);
    // The stone plinth with its slot and a brass hub.
    PolygonPath(cr, {{12, 78}, {68, 78}, {64, 56}, {16, 56}});
    DrawCel(cr, Shape::Capture(cr), Cel(0x8a92a4, 0x5a6274, 0xb8c0d0), kCel);
    PolygonPath(cr, {{22, 59}, {58, 59}, {58, 63}, {22, 63}});
    DrawCel(cr, Shape::Capture(cr), Cel(0x2a2a38, 0x1a1a24, 0x3a3a48), kFine);
    EllipsePath(cr, pivot, 5.5, 5.5);
    DrawCel(cr, Shape::Capture(cr), Cel(0xe8b64a, 0xa67820, 0xfff3ad), kCel);
    // The lamp on the plinth's face: dark, then kindling, then alight.
    const Rgba dark = Hex(0x5a3a20), lit = Hex(0xffd040);
    EllipsePath(cr, {40, 70}, 4.5, 4.5);
    DrawCel(cr, Shape::Capture(cr),
            CelColours{dark.Mix(lit, turn), dark.Mix(lit, turn).Darker(0.3),
                       dark.Mix(lit, turn).Lighter(0.5)},
            kFine);
    if (frame == 3) AddGlow(cr, 40, 70, 14, Hex(0xffb030), 0.9, 0.25);
}

void Crystal(cairo_t* cr, int frame) {
    const double turn = frame / 3.0;
    // The timber frame: two posts and a beam.
    const CelColours timber = Cel(0x9a6a3a, 0x6a4422, 0xc89a60);
    for (double x : {14.0, 60.0}) {
        PolygonPath(cr, {{x, 78}, {x + 6, 78}, {x + 6, 14}, {x, 14}});
        DrawCel(cr, Shape::Capture(cr), timber, kCel);
    }
    PolygonPath(cr, {{10, 12}, {70, 12}, {70, 20}, {10, 20}});
    DrawCel(cr, Shape::Capture(cr), timber, kCel);
    // The crystal on its chain, turning: its facets narrow and widen as it
    // swings round, its colour waking.
    cairo_save(cr);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, kInk);
    cairo_move_to(cr, 40, 20);
    cairo_line_to(cr, 40, 28);
    cairo_stroke(cr);
    cairo_restore(cr);
    const Rgba dull = Hex(0x6a4a8a), bright = Hex(0x6ae0ff);
    const Rgba base = dull.Mix(bright, turn);
    if (frame > 0) AddGlow(cr, 40, 48, 18 + 14 * turn, Hex(0x60d0ff), 0.35 + 0.55 * turn, 0.2);
    const double spin = frame * kPi / 5;
    const double front = 10 * std::cos(spin), side = 10 * std::sin(spin);
    const Vec2 top{40, 28}, bottom{40, 72};
    PolygonPath(cr, {top, {40 - 10, 42}, {40 - 8, 58}, bottom, {40 + 8, 58}, {40 + 10, 42}});
    DrawCel(cr, Shape::Capture(cr), CelColours{base, base.Darker(0.35), base.Lighter(0.6)}, kCel);
    // The facet edges, moving across the face as it turns.
    cairo_save(cr);
    SetColour(cr, base.Lighter(0.7));
    cairo_set_line_width(cr, 1.2);
    for (double edge : {front * 0.6, side * 0.6}) {
        cairo_move_to(cr, top.x, top.y);
        cairo_line_to(cr, 40 + edge, 44);
        cairo_line_to(cr, 40 + edge * 0.8, 58);
        cairo_line_to(cr, bottom.x, bottom.y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    if (frame == 3) {
        AddStar(cr, 40, 48, 4, 22, 2.2, kPi / 4, Hex(0xbff4ff), 0.9);
        AddGlow(cr, 40, 48, 8, Hex(0xffffff), 0.8, 0.4);
    }
}

}  // namespace

void PaintCheckpointSwitch(Canvas& canvas, const ImageAsset& asset) {
    const bool mine = asset.path.find("switch2") != std::string::npos;
    ForEachFrame(canvas, asset, 80, 80, [&](cairo_t* cr, int frame) {
        if (mine)
            Crystal(cr, frame);
        else
            Lever(cr, frame);
    });
}

}  // namespace forge
