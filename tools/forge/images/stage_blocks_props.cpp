// Props: the decorations every stage loads, the spiked block, the falling
// spike of the last arena, the mine carts and the mine's front-layer track.
#include <cmath>

#include "images/enemies_style.h"
#include "images/stage_parts.h"
#include "paint/frames.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A wheel with spokes turned by TURN.
void Wheel(cairo_t* cr, Vec2 c, double r, double turn, const CelColours& rim,
           const CelColours& hub) {
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    DrawCel(cr, Shape::Capture(cr), rim, BlockCel(1.4));
    cairo_save(cr);
    SetColour(cr, rim.shade.Darker(0.3));
    cairo_set_line_width(cr, std::max(1.2, r * 0.16));
    for (int k = 0; k < 3; ++k) {
        const Vec2 d = Polar(turn + k * kPi / 3, r * 0.72);
        cairo_move_to(cr, c.x - d.x, c.y - d.y);
        cairo_line_to(cr, c.x + d.x, c.y + d.y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_arc(cr, c.x, c.y, r * 0.3, 0, 2 * kPi);
    DrawCel(cr, Shape::Capture(cr), hub, BlockCel(1.0));
}

// ------------------------------------------------------------------ decorations

// y1: a tuft of grass with pale flowers, standing on the cell's floor.
void GrassTuft(cairo_t* cr) {
    const CelColours leaf = Tone(Hex(0x4a9a80), 0.3, 0.35);
    const double blades[][3] = {{22, 44, -0.5}, {30, 34, -0.2},  {38, 28, 0.05}, {45, 38, 0.3},
                                {53, 46, 0.55}, {34, 50, -0.35}, {48, 52, 0.4}};
    for (const auto& b : blades) {
        const double x = b[0], tip = b[1], lean = b[2];
        cairo_move_to(cr, x - 4, 81);
        cairo_curve_to(cr, x - 2, 66, x + lean * 20, tip + 10, x + lean * 26, tip);
        cairo_curve_to(cr, x + lean * 16 + 2, tip + 12, x + 3, 66, x + 4, 81);
        cairo_close_path(cr);
        DrawCel(cr, Shape::Capture(cr), leaf, BlockCel(1.3));
    }
    for (const Vec2& f : {Vec2{24, 50}, Vec2{45, 40}, Vec2{56, 55}}) {
        for (int k = 0; k < 5; ++k) {
            EllipsePath(cr, f + Polar(k * 2 * kPi / 5 - kPi / 2, 3.2), 2.6, 2.6);
            DrawCel(cr, Shape::Capture(cr), Tone(Hex(0xe0ecff), 0.2, 0.2), BlockCel(0.9));
        }
        cairo_arc(cr, f.x, f.y, 1.8, 0, 2 * kPi);
        SetColour(cr, Hex(0x7ab8f0));
        cairo_fill(cr);
    }
}

// y2: an iron lantern hanging from the cell's ceiling, a pale flame inside.
void HangingLantern(cairo_t* cr) {
    for (double y = 2; y < 26; y += 6) {
        EllipsePath(cr, {40, y + 2}, 1.8, 3.2);
        cairo_set_line_width(cr, 1.6);
        SetColour(cr, BlockInk());
        cairo_stroke(cr);
    }
    AddGlow(cr, 40, 44, 30, Hex(0xa8e0ff), 0.45, 0.05);
    const CelColours iron = Tone(Hex(0x4a5264), 0.3, 0.35);
    PolygonPath(cr, {{32, 30}, {48, 30}, {44, 24}, {36, 24}});
    DrawCel(cr, Shape::Capture(cr), iron, BlockCel(1.3));
    RoundedRectPath(cr, 31, 31, 18, 24, 3);
    DrawCel(cr, Shape::Capture(cr), Tone(Hex(0xd8f0ff), 0.15, 0.2), BlockCel(1.4));
    AddGlow(cr, 40, 45, 9, Hex(0xe0f8ff), 1.0, 0.35);
    for (double x : {31.0, 38.5, 46.0}) {
        cairo_rectangle(cr, x, 31, 3, 24);
        SetColour(cr, iron.base);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 30, 55, 20, 4);
    DrawCel(cr, Shape::Capture(cr), iron, BlockCel(1.2));
}

// y3: ivy hanging from the top of the cell to the bottom; stacked copies
// make one long vine.
void HangingIvy(cairo_t* cr) {
    const CelColours leaf = Tone(Hex(0x3e8a74), 0.3, 0.35);
    for (double x : {26.0, 52.0}) {
        cairo_move_to(cr, x, -2);
        for (double y = 0; y <= 82; y += 4)
            cairo_line_to(cr, x + 4 * std::sin(y / 80 * 2 * kPi + x), y);
        InkedStroke(cr, BlockCel(1.1), Hex(0x4a6a50), 2);
        for (double y = 6; y < 80; y += 13) {
            const double side = std::fmod(y, 26) < 13 ? -1 : 1;
            const Vec2 at{x + 4 * std::sin(y / 80 * 2 * kPi + x), y};
            const Vec2 tip = at + Vec2{side * 11, 5};
            cairo_move_to(cr, at.x, at.y);
            cairo_curve_to(cr, at.x + side * 3, at.y - 5, tip.x, tip.y - 6, tip.x, tip.y);
            cairo_curve_to(cr, tip.x - side * 2, tip.y + 3, at.x + side * 3, at.y + 5, at.x, at.y);
            cairo_close_path(cr);
            DrawCel(cr, Shape::Capture(cr), leaf, BlockCel(1.1));
        }
    }
}

// y4: a wooden signpost on the floor, its arrow pointing up.
void SignUp(cairo_t* cr) {
    const CelColours wood = Tone(Hex(0x7a6a5c), 0.3, 0.35);
    cairo_rectangle(cr, 36, 36, 8, 46);
    DrawCel(cr, Shape::Capture(cr), wood, BlockCel(1.4));
    PolygonPath(cr, {{40, 8}, {60, 28}, {50, 28}, {50, 42}, {30, 42}, {30, 28}, {20, 28}});
    DrawCel(cr, Shape::Capture(cr), wood, BlockCel(1.5));
    PolygonPath(cr, {{40, 15}, {52, 27}, {46, 27}, {46, 37}, {34, 37}, {34, 27}, {28, 27}});
    SetColour(cr, Hex(0xf0e4c0));
    cairo_fill(cr);
}

}  // namespace

void PaintDecoration(Canvas& canvas, const ImageAsset& asset) {
    cairo_t* cr = canvas.cr();
    switch (asset.index) {
        case 2: return HangingLantern(cr);
        case 3: return HangingIvy(cr);
        case 4: return SignUp(cr);
        default: return GrassTuft(cr);
    }
}

void PaintSpikeBlock(Canvas& canvas, const ImageAsset&) {
    // Iron spikes along the top (the box starts at y 10; one can stand on the
    // line at 30, at a cost) on a riveted block.
    cairo_t* cr = canvas.cr();
    const CelColours steel = Tone(Hex(0xa8b4c8), 0.35, 0.45);
    DrawWrapped(cr, kCell, 0, true, false, [&] {
        for (int k = 0; k < 4; ++k) {
            const double x = 10 + k * 20;
            PolygonPath(cr, {{x - 8, 32}, {x, 10}, {x + 8, 32}});
            DrawCel(cr, Shape::Capture(cr), steel, BlockCel(1.3));
        }
    });
    cairo_rectangle(cr, -10, 30, kCell + 20, 50);
    const Shape block = Shape::Capture(cr);
    DrawCel(cr, block, Tone(Hex(0x5a3848), 0.35, 0.3), BlockCel(1.5));
    // Warning stripes and rivets.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 36, kCell, 10);
    cairo_clip(cr);
    DrawWrapped(cr, kCell, 0, true, false, [&] {
        for (double x = -10; x < 90; x += 20) {
            PolygonPath(cr, {{x, 46}, {x + 10, 36}, {x + 18, 36}, {x + 8, 46}});
            SetColour(cr, Hex(0xe8c060));
            cairo_fill(cr);
        }
    });
    cairo_restore(cr);
    cairo_rectangle(cr, -10, 35.5, kCell + 20, 11);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, BlockInk());
    cairo_stroke(cr);
    for (double x : {20.0, 60.0})
        for (double y : {58.0, 70.0}) {
            cairo_arc(cr, x, y, 2, 0, 2 * kPi);
            DrawCel(cr, Shape::Capture(cr), steel, BlockCel(1.0));
        }
}

void PaintFallingSpike(Canvas& canvas, const ImageAsset&) {
    // A shard of crystal light, heavy end up, point down: it drops from the
    // throne's ceiling again and again. Its box is 70 x 80 from x 5.
    cairo_t* cr = canvas.cr();
    AddGlow(cr, 40, 46, 36, Hex(0xffe8a0), 0.4, 0.05);
    PolygonPath(cr, {{20, 6}, {60, 6}, {56, 26}, {44, 74}, {40, 79}, {36, 74}, {24, 26}});
    DrawCel(cr, Shape::Capture(cr), Tone(Hex(0xf4e8c0), 0.28, 0.4), BlockCel(1.6));
    PolygonPath(cr, {{40, 8}, {50, 24}, {40, 72}});
    SetColour(cr, Hex(0xc8b8e8, 0.8));
    cairo_fill(cr);
    PolygonPath(cr, {{27, 10}, {36, 10}, {38, 50}, {31, 26}});
    SetColour(cr, Rgba{1, 1, 1, 0.75});
    cairo_fill(cr);
    RoundedRectPath(cr, 16, 1, 48, 9, 3);
    DrawCel(cr, Shape::Capture(cr), Tone(Hex(0xd8b050), 0.3, 0.45), BlockCel(1.4));
}

void PaintCart(Canvas& canvas, const ImageAsset& asset) {
    // Both carts are 160 x 100 with their deck at y 80, where she stands.
    // s1 is drawn in front of her: a tub whose front wall hides her feet.
    // s2 is drawn behind her: a flat wagon with a rail at its back.
    cairo_t* cr = canvas.cr();
    const CelColours iron = Tone(Hex(0x5c6878), 0.3, 0.35);
    const CelColours wood = Tone(Hex(0x806a54), 0.3, 0.35);
    const CelColours hub = Tone(Hex(0xc8a050), 0.3, 0.4);
    if (asset.index == 1) {
        PolygonPath(cr, {{10, 58}, {150, 58}, {142, 92}, {18, 92}});
        const Shape tub = Shape::Capture(cr);
        DrawCel(cr, tub, wood, BlockCel(1.6));
        cairo_save(cr);
        tub.Append(cr);
        cairo_clip(cr);
        SetColour(cr, wood.shade.Darker(0.2));
        cairo_set_line_width(cr, 1.4);
        for (double y : {69.0, 80.0}) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, 160, y);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        // Iron bands and a rim.
        for (double x : {28.0, 80.0, 132.0}) {
            cairo_rectangle(cr, x - 4, 58, 8, 34);
            DrawCel(cr, Shape::Capture(cr), iron, BlockCel(1.2));
        }
        cairo_rectangle(cr, 6, 54, 148, 7);
        DrawCel(cr, Shape::Capture(cr), iron, BlockCel(1.5));
    } else {
        for (double x : {16.0, 144.0}) {
            cairo_rectangle(cr, x - 3, 56, 6, 26);
            DrawCel(cr, Shape::Capture(cr), iron, BlockCel(1.2));
        }
        cairo_rectangle(cr, 12, 56, 136, 5);
        DrawCel(cr, Shape::Capture(cr), iron, BlockCel(1.2));
        cairo_rectangle(cr, 4, 81.6, 152, 8);
        DrawCel(cr, Shape::Capture(cr), wood, BlockCel(1.6));
        cairo_rectangle(cr, 12, 88, 136, 5);
        DrawCel(cr, Shape::Capture(cr), iron, BlockCel(1.3));
    }
    for (double x : {36.0, 124.0}) Wheel(cr, {x, 91}, 9, 0.3, iron, hub);
}

void PaintTrestleStrip(Canvas& canvas, const ImageAsset& asset) {
    // A conveyor bridge four cells long, carts riding its belt at y 20: the
    // belt's studs and the rollers under it move frame by frame.
    const CelColours iron = Tone(Hex(0x5c6878), 0.3, 0.35);
    const CelColours belt = Tone(Hex(0x3c4048), 0.3, 0.3);
    const CelColours wood = Tone(Hex(0x766250), 0.3, 0.35);
    const CelColours hub = Tone(Hex(0xc8a050), 0.3, 0.4);
    ForEachFrame(canvas, asset, 320, 80, [&](cairo_t* cr, int frame) {
        const double step = 5.0 * (3 - frame);  // played last frame first
        // Legs and braces down to the cell's floor.
        for (double x : {40.0, 160.0, 280.0}) {
            cairo_move_to(cr, x - 30, 80);
            cairo_line_to(cr, x + 30, 34);
            cairo_move_to(cr, x + 30, 80);
            cairo_line_to(cr, x - 30, 34);
            InkedStroke(cr, BlockCel(1.4), wood.shade, 4.2);
            cairo_rectangle(cr, x - 5, 32, 10, 50);
            DrawCel(cr, Shape::Capture(cr), wood, BlockCel(1.4));
        }
        cairo_rectangle(cr, -10, 20, 340, 10);
        DrawCel(cr, Shape::Capture(cr), belt, BlockCel(1.5));
        for (double x = -20 + step; x < 330; x += 20) {
            cairo_rectangle(cr, x, 21.5, 6, 3);
            SetColour(cr, Hex(0x8a96a8));
            cairo_fill(cr);
        }
        for (double x = 20; x < 320; x += 40) Wheel(cr, {x, 36}, 7, step * 0.09, iron, hub);
    });
}

void PaintTrestle(Canvas& canvas, const ImageAsset&) {
    // The cart track in front of everything: a rail on sleepers along the top
    // of the cell, where the cart's wheels run, on a timber trestle.
    cairo_t* cr = canvas.cr();
    const CelColours wood = Tone(Hex(0x6e5c4c), 0.3, 0.35);
    const CelColours iron = Tone(Hex(0x7c889a), 0.3, 0.4);
    cairo_move_to(cr, 0, 80);
    cairo_line_to(cr, 80, 12);
    cairo_move_to(cr, 80, 80);
    cairo_line_to(cr, 0, 12);
    InkedStroke(cr, BlockCel(1.5), wood.shade, 5);
    for (double x : {0.0, 80.0}) {
        cairo_rectangle(cr, x - 6, 8, 12, 80);
        DrawCel(cr, Shape::Capture(cr), wood, BlockCel(1.4));
    }
    cairo_rectangle(cr, -10, 6, 100, 8);
    DrawCel(cr, Shape::Capture(cr), wood, BlockCel(1.4));
    cairo_rectangle(cr, -10, 0, 100, 5);
    DrawCel(cr, Shape::Capture(cr), iron, BlockCel(1.2));
}

}  // namespace forge
