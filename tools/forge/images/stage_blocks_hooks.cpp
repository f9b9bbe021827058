// Hooks: the rings the anchor catches. The game draws them scaled about the
// cell's centre (up to 1.16 while they pulse) and often adds them to the
// screen instead of laying them over it, so a ring carries its own light: a
// pale halo that keeps it apart from dark backgrounds, dark ink that keeps it
// apart from light ones, bright metal that glows when added. Everything
// stays within 33 px of the centre so a pulsing ring is never clipped.
// The anchor takes a hook at (40, 70) of its cell: the ring's lower rim.
#include <cmath>

#include "images/enemies_style.h"
#include "images/stage_parts.h"
#include "paint/frames.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;
const Vec2 kCentre{40, 40};

struct RingLook {
    CelColours metal;
    Rgba halo;
    CelColours gem;
};

// A soft light band round a ring of RADIUS, WIDTH each side of it.
void Halo(cairo_t* cr, Vec2 c, double radius, double width, const Rgba& colour) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, std::max(0.0, radius - width), c.x,
                                                     c.y, radius + width);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, c.x, c.y, radius + width, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A metal ring of RADIUS (its middle line) and THICKNESS, shaded like a torus
// lit from the upper left, with a glint.
void Ring(cairo_t* cr, Vec2 c, double radius, double thickness, const CelColours& metal) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, radius + thickness / 2, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, c.x, c.y, radius - thickness / 2, 2 * kPi, 0);
    const Shape ring = Shape::Capture(cr);
    CelStyle cel = BlockCel(1.6);
    cel.shadeDepth = thickness * 0.35;
    cel.lightDepth = thickness * 0.25;
    DrawCel(cr, ring, metal, cel);
    // The glint on the upper left and a fainter one on the lower right.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, thickness * 0.28);
    SetColour(cr, Rgba{1, 1, 1, 0.9});
    cairo_arc(cr, c.x, c.y, radius + thickness * 0.05, kPi * 1.08, kPi * 1.38);
    cairo_stroke(cr);
    SetColour(cr, Rgba{1, 1, 1, 0.35});
    cairo_arc(cr, c.x, c.y, radius - thickness * 0.1, kPi * 0.15, kPi * 0.32);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A cut gem: a rhombus with a bright facet.
void Gem(cairo_t* cr, Vec2 c, double size, const CelColours& colours) {
    PolygonPath(cr, {c + Vec2{0, -size}, c + Vec2{size * 0.8, 0}, c + Vec2{0, size},
                     c + Vec2{-size * 0.8, 0}});
    DrawCel(cr, Shape::Capture(cr), colours, BlockCel(1.2));
    PolygonPath(cr, {c + Vec2{0, -size * 0.7}, c + Vec2{-size * 0.5, 0}, c + Vec2{0, -size * 0.1}});
    SetColour(cr, Rgba{1, 1, 1, 0.75});
    cairo_fill(cr);
}

// The hook ring the map's hook characters use, with a gem at its top and
// two studs on its sides.
void DrawHook(cairo_t* cr, const RingLook& look) {
    Halo(cr, kCentre, 23, 9, look.halo);
    Ring(cr, kCentre, 23, 8, look.metal);
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, kCentre.x + side * 23, kCentre.y, 2.6, 0, 2 * kPi);
        DrawCel(cr, Shape::Capture(cr), look.metal, BlockCel(1.1));
    }
    Gem(cr, kCentre + Vec2{0, -23}, 5.5, look.gem);
}

RingLook HookLook(int index) {
    const CelColours gold = Tone(Hex(0xf0c050), 0.3, 0.45);
    const CelColours silver = Tone(Hex(0xb8d4ec), 0.32, 0.5);
    const CelColours rose = Tone(Hex(0xf08aa8), 0.3, 0.45);
    switch (index) {
        case 1: return {gold, Hex(0xfff4c8, 0.55), Tone(Hex(0x40c8d8))};
        case 2: return {gold, Hex(0xfff4c8, 0.55), Tone(Hex(0x9a70e0))};
        case 3: return {gold, Hex(0xfff4c8, 0.55), Tone(Hex(0x50d890))};
        case 4: return {silver, Hex(0xe0f4ff, 0.6), Tone(Hex(0x3aa8f0))};
        default: return {rose, Hex(0xffe0ec, 0.55), Tone(Hex(0xf0e070))};
    }
}

}  // namespace

void PaintHookRing(Canvas& canvas, const ImageAsset& asset) {
    DrawHook(canvas.cr(), HookLook(asset.index));
}

void PaintChainTenHook(Canvas& canvas, const ImageAsset&) {
    // Worth a chain of ten: a violet ring crowned with a star, sparks round it.
    cairo_t* cr = canvas.cr();
    Halo(cr, kCentre, 23, 9, Hex(0xf4e0ff, 0.65));
    AddStar(cr, kCentre.x, kCentre.y, 8, 31, 2.2, kPi / 8, Hex(0xd0a0ff), 0.55);
    Ring(cr, kCentre, 23, 8, Tone(Hex(0xb080f0), 0.3, 0.45));
    std::vector<Vec2> star;
    for (int k = 0; k < 10; ++k)
        star.push_back(kCentre + Vec2{0, -23} + Polar(-kPi / 2 + k * kPi / 5, k % 2 ? 4.2 : 9.5));
    PolygonPath(cr, star);
    DrawCel(cr, Shape::Capture(cr), Tone(Hex(0xffe070), 0.3, 0.5), BlockCel(1.3));
    for (double a : {kPi * 0.2, kPi * 0.5, kPi * 0.8}) {
        cairo_arc(cr, kCentre.x + 23 * std::cos(a), kCentre.y + 23 * std::sin(a), 2.4, 0, 2 * kPi);
        DrawCel(cr, Shape::Capture(cr), Tone(Hex(0x80f0ff), 0.3, 0.5), BlockCel(1.0));
    }
}

void PaintSpringHook(Canvas& canvas, const ImageAsset&) {
    // A ring hung from a coiled spring: it sinks, then throws her up.
    cairo_t* cr = canvas.cr();
    const Vec2 c{40, 49};
    Halo(cr, c, 18, 8, Hex(0xe8fff0, 0.55));
    Halo(cr, {40, 16}, 8, 8, Hex(0xe8fff0, 0.4));
    const CelColours steel = Tone(Hex(0x9ee0b0), 0.32, 0.45);
    const CelColours plate = Tone(Hex(0x5a7080), 0.3, 0.4);
    // Coils: the back halves dark and thin, the front halves bright.
    auto coil = [&](double y, double from, double to, double ink, double width,
                    const Rgba& colour) {
        cairo_save(cr);
        cairo_translate(cr, 40, y);
        cairo_scale(cr, 10, 3.2);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, from, to);
        cairo_restore(cr);
        InkedStroke(cr, BlockCel((ink - width) / 2), colour, width);
    };
    for (int k = 0; k < 5; ++k) coil(9 + k * 4.6, kPi, 2 * kPi, 3.4, 1.4, steel.shade);
    for (int k = 0; k < 5; ++k) coil(9 + k * 4.6, 0, kPi, 4.6, 2.2, steel.light);
    FillRoundedRect(cr, 27, 2, 26, 6, 2, BlockInk());
    FillRoundedRect(cr, 28.5, 3.2, 23, 3.6, 1.5, plate.base);
    cairo_move_to(cr, 40, 30);
    cairo_line_to(cr, 40, 33);
    cairo_set_line_width(cr, 5);
    SetColour(cr, BlockInk());
    cairo_stroke(cr);
    Ring(cr, c, 17, 7, steel);
    // An arrow up inside the ring: this one throws.
    PolygonPath(cr, {{40, 40}, {47, 48}, {43, 48}, {43, 56}, {37, 56}, {37, 48}, {33, 48}});
    DrawCel(cr, Shape::Capture(cr), Tone(Hex(0xfff080), 0.3, 0.5), BlockCel(1.2));
}

void PaintLaunchPost(Canvas& canvas, const ImageAsset&) {
    // A launch post: a pillar running the whole height of its cell (stacked
    // copies make one pillar, so it also closes off the right edge of a map)
    // with glowing arrows up it and a ring on its side.
    cairo_t* cr = canvas.cr();
    const CelColours stone = Tone(Hex(0x5a6478), 0.3, 0.35);
    cairo_rectangle(cr, 6, -10, 26, kCell + 20);
    DrawCel(cr, Shape::Capture(cr), stone, BlockCel(1.6));
    FillVerticalGradient(cr, 12, 0, 14, kCell, Hex(0x2a3040), Hex(0x2a3040));
    for (double y : {12.0, 52.0}) {
        AddGlow(cr, 19, y + 6, 13, Hex(0x60e0ff), 0.5);
        PolygonPath(cr, {{19, y},
                         {26, y + 8},
                         {22, y + 8},
                         {22, y + 14},
                         {16, y + 14},
                         {16, y + 8},
                         {12, y + 8}});
        DrawCel(cr, Shape::Capture(cr), Tone(Hex(0x90f0ff), 0.3, 0.5), BlockCel(1.0));
    }
    const Vec2 c{52, 40};
    Halo(cr, c, 15, 7, Hex(0xe0f8ff, 0.5));
    cairo_rectangle(cr, 30, 37, 9, 6);
    DrawCel(cr, Shape::Capture(cr), Tone(Hex(0xb8d4ec)), BlockCel(1.2));
    Ring(cr, c, 14, 6.5, Tone(Hex(0xb8d4ec), 0.32, 0.5));
}

void PaintBalloon(Canvas& canvas, const ImageAsset&) {
    // A small balloon with a ring under it; she hangs on and floats down.
    cairo_t* cr = canvas.cr();
    const CelStyle cel = BlockCel(1.6);
    EllipsePath(cr, {40, 27}, 25, 25);
    const Shape envelope = Shape::Capture(cr);
    DrawCel(cr, envelope, Tone(Hex(0xe8f0f4), 0.25, 0.3), cel);
    // Teal gores clipped to the envelope, then the envelope's own light.
    cairo_save(cr);
    envelope.Append(cr);
    cairo_clip(cr);
    for (double x : {-10.0, 10.0}) {
        cairo_move_to(cr, 40 + x * 0.2, 2);
        cairo_curve_to(cr, 40 + x * 1.9, 12, 40 + x * 1.9, 40, 40 + x * 0.3, 52);
        cairo_curve_to(cr, 40 + x * 1.0, 40, 40 + x * 1.0, 14, 40 + x * 0.2, 2);
        cairo_close_path(cr);
    }
    cairo_rectangle(cr, 35, 0, 10, 60);
    SetColour(cr, Hex(0x3aa8b8));
    cairo_fill(cr);
    cairo_restore(cr);
    EllipsePath(cr, {31, 16}, 6, 9, -0.5);
    SetColour(cr, Rgba{1, 1, 1, 0.55});
    cairo_fill(cr);
    // Cords to the ring.
    cairo_move_to(cr, 31, 49);
    cairo_line_to(cr, 37, 60);
    cairo_move_to(cr, 49, 49);
    cairo_line_to(cr, 43, 60);
    InkedStroke(cr, BlockCel(0.5), Hex(0x8a7a68), 0.8);
    FillRoundedRect(cr, 33, 48, 14, 6, 2, BlockInk());
    FillRoundedRect(cr, 34.5, 49.2, 11, 3.6, 1.5, Hex(0xd8a060));
    Ring(cr, {40, 65}, 6, 4, Tone(Hex(0xf0c050), 0.3, 0.45));
}

void PaintRollingHook(Canvas& canvas, const ImageAsset&) {
    // A trolley running along the rail above its cell, a ring hanging from it.
    cairo_t* cr = canvas.cr();
    const CelColours brass = Tone(Hex(0xe0b050), 0.3, 0.45);
    const CelColours iron = Tone(Hex(0x5a6878), 0.3, 0.4);
    const Vec2 c{40, 46};
    Halo(cr, c, 17, 8, Hex(0xfff0c8, 0.55));
    for (double x : {30.0, 50.0}) {
        cairo_arc(cr, x, 5, 5, 0, 2 * kPi);
        DrawCel(cr, Shape::Capture(cr), iron, BlockCel(1.3));
        cairo_arc(cr, x, 5, 1.6, 0, 2 * kPi);
        SetColour(cr, brass.light);
        cairo_fill(cr);
    }
    PolygonPath(cr, {{24, 8}, {56, 8}, {52, 17}, {28, 17}});
    DrawCel(cr, Shape::Capture(cr), brass, BlockCel(1.4));
    cairo_rectangle(cr, 37.5, 16, 5, 12);
    DrawCel(cr, Shape::Capture(cr), iron, BlockCel(1.3));
    Ring(cr, c, 17, 7, brass);
}

}  // namespace forge
