// Stage 0: twilight among the cliffs. Far rock spires stand in the violet
// haze, nearer floating rocks carry the ruined stone lanterns, stars come out
// between bands of dusky cloud. stage1.dat is the same place once the switch
// has been turned: every lantern burning, warm light spilling round them.
#include <cmath>

#include "images/stage_scenery.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Island {
    double x, y, half, top, depth;
    bool lantern;
    double lanternX;  // along the island, -1..1
};

const Island kIslands[] = {
    {150, 180, 72, 10, 70, true, -0.3}, {430, 330, 96, 12, 92, true, 0.35},
    {655, 120, 54, 8, 52, false, 0},    {700, 460, 82, 10, 80, true, -0.45},
    {250, 520, 58, 8, 56, true, 0.4},   {560, 225, 38, 6, 36, false, 0},
};

// A stone lantern standing on (X, Y), SIZE tall: base, post, fire box with
// its window, a roof with turned-up eaves and a knob.
void StoneLantern(cairo_t* cr, double x, double y, double size, bool lit) {
    const double k = size / 40;
    const CelStyle cel{Hex(0x221c3c), 1.2, Vec2{-0.6, -0.8}, 2.0 * k, 1.2 * k};
    const CelColours stone = Tone(Hex(0x5a5484), 0.3, 0.3);
    auto box = [&](double cx, double top, double w, double h) {
        cairo_rectangle(cr, x + (cx - w / 2) * k, y + top * k, w * k, h * k);
        DrawCel(cr, Shape::Capture(cr), stone, cel);
    };
    if (lit) AddGlow(cr, x, y - 24 * k, 30 * k, Hex(0xffb860), 0.55, 0.05);
    box(0, -4, 16, 4);
    box(0, -16, 6, 12);
    box(0, -19, 14, 3);
    box(0, -29, 12, 10);
    // The window of the fire box.
    cairo_rectangle(cr, x - 3.5 * k, y - 27 * k, 7 * k, 6 * k);
    SetColour(cr, lit ? Hex(0xffe08a) : Hex(0x1c1830));
    cairo_fill(cr);
    // The roof.
    cairo_move_to(cr, x - 13 * k, y - 29 * k);
    cairo_curve_to(cr, x - 8 * k, y - 31 * k, x - 4 * k, y - 35 * k, x, y - 37 * k);
    cairo_curve_to(cr, x + 4 * k, y - 35 * k, x + 8 * k, y - 31 * k, x + 13 * k, y - 29 * k);
    cairo_line_to(cr, x + 11 * k, y - 28.5 * k);
    cairo_line_to(cr, x - 11 * k, y - 28.5 * k);
    cairo_close_path(cr);
    DrawCel(cr, Shape::Capture(cr), stone, cel);
    cairo_arc(cr, x, y - 38.5 * k, 2 * k, 0, 2 * kPi);
    DrawCel(cr, Shape::Capture(cr), stone, cel);
    if (lit) {
        AddGlow(cr, x, y - 24 * k, 10 * k, Hex(0xffd080), 0.9, 0.3);
    }
}

// A broken column: a stump with a slanted break.
void BrokenColumn(cairo_t* cr, double x, double y, double height, double slant) {
    const CelStyle cel{Hex(0x221c3c), 1.2, Vec2{-0.6, -0.8}, 2.5, 1.5};
    PolygonPath(cr,
                {{x - 6, y}, {x + 6, y}, {x + 6, y - height - slant}, {x - 6, y - height + slant}});
    DrawCel(cr, Shape::Capture(cr), Tone(Hex(0x4e4878), 0.3, 0.3), cel);
    cairo_rectangle(cr, x - 8, y - 4, 16, 4);
    DrawCel(cr, Shape::Capture(cr), Tone(Hex(0x4e4878), 0.3, 0.3), cel);
}

void DrawIsland(cairo_t* cr, const Island& island, bool lit, int index) {
    const Vec2 c{island.x, island.y};
    RockIslandPath(cr, c, island.half, island.top, island.depth, 300 + index);
    const Shape rock = Shape::Capture(cr);
    const CelStyle cel{Hex(0x231d40), 1.3, Vec2{-0.6, -0.8}, 7, 3};
    DrawCel(cr, rock, {Hex(0x3d386a), Hex(0x2c2752), Hex(0x5d5894)}, cel);
    // Strata lines across the underside.
    cairo_save(cr);
    rock.Append(cr);
    cairo_clip(cr);
    SetColour(cr, Hex(0x2a2550, 0.7));
    cairo_set_line_width(cr, 1.2);
    for (int k = 1; k <= 3; ++k) {
        const double y = c.y + island.depth * k / 4.5;
        cairo_move_to(cr, c.x - island.half, y + 3);
        cairo_curve_to(cr, c.x - island.half / 3, y - 2, c.x + island.half / 3, y + 4,
                       c.x + island.half, y - 1);
    }
    cairo_stroke(cr);
    if (lit && island.lantern) {
        const double lx = c.x + island.lanternX * island.half;
        FillRadialGlow(cr, lx, c.y - island.top, island.half * 0.9, Hex(0xffa850, 0.35),
                       Hex(0xffa850, 0));
    }
    cairo_restore(cr);
    // A cap of moss along the top.
    cairo_move_to(cr, c.x - island.half * 0.95, c.y - island.top * 0.75);
    cairo_curve_to(cr, c.x - island.half * 0.4, c.y - island.top * 1.05, c.x + island.half * 0.4,
                   c.y - island.top * 1.05, c.x + island.half * 0.95, c.y - island.top * 0.75);
    cairo_curve_to(cr, c.x + island.half * 0.5, c.y - island.top * 0.3, c.x - island.half * 0.5,
                   c.y - island.top * 0.3, c.x - island.half * 0.95, c.y - island.top * 0.75);
    cairo_close_path(cr);
    DrawCel(cr, Shape::Capture(cr), Tone(Hex(0x3a6e6c), 0.3, 0.3),
            {Hex(0x231d40), 1.0, Vec2{0, -1}, 1.5, 1.2});
    const double ground = c.y - island.top * 0.95;
    if (island.lantern)
        StoneLantern(cr, c.x + island.lanternX * island.half, ground, 30 + island.half * 0.15, lit);
    else
        BrokenColumn(cr, c.x + island.half * 0.2, ground, island.half * 0.5, 3);
}

}  // namespace

void PaintCliffsBackground(Canvas& canvas, bool lit) {
    const double w = canvas.width(), h = canvas.height();
    cairo_t* cr = canvas.cr();
    PaintSky(canvas, {Hex(0x48447e), Hex(0x2e3160), Hex(0xb88fc0, lit ? 0.42 : 0.32), 101});
    PaintStars(cr, w, h, 80, Hex(0xeef0ff, 0.85), 102);

    // The far spires, pale in the haze.
    const PillarLook far{Hex(0x4f4c86), Hex(0x6a67a2), Hex(0x413e76), Hex(0, 0), 5, 12, 0, 9, 7};
    const double spires[][3] = {{110, 46, 16}, {420, 66, 20}, {680, 34, 12}};
    DrawWrapped(cr, w, h, true, false, [&] {
        for (int k = 0; k < 3; ++k)
            PaintPillar(cr, h, spires[k][0], spires[k][1], spires[k][2], far, 200 + k);
    });
    PaintHaze(canvas, Hex(0x9890c4), 0.38, 3, 103);

    // Nearer: floating rocks with their lanterns and broken columns.
    int index = 0;
    for (const Island& island : kIslands) {
        DrawWrapped(cr, w, h, true, true, [&] { DrawIsland(cr, island, lit, index); });
        ++index;
    }
    PaintHaze(canvas, Hex(0xa69ed0), 0.16, 4, 104);
    PaintLightShafts(cr, w, h, 5, 1.15, Hex(0xe0d8ff, 0.09), 105);
    if (lit) {
        // Embers rising from the lanterns.
        Dice dice(106);
        for (int i = 0; i < 40; ++i) {
            const double x = dice.Range(0, w), y = dice.Range(0, h), r = dice.Range(1.5, 3.5);
            DrawWrapped(cr, w, h, true, true,
                        [&] { AddGlow(cr, x, y, r * 2.5, Hex(0xffc070), 0.55); });
        }
    }
}

}  // namespace forge
