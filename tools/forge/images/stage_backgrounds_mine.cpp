// Stage 2: down the mine. A deep cavern of blue-grey rock veined with
// glowing teal crystal; timber scaffolds and ladders climb through the dust,
// miners' lamps hang from the beams.
#include <cmath>

#include "images/enemies_style.h"
#include "images/stage_scenery.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The cavern's far wall: layered rock in soft bands, split by faint cracks
// into great masses, lighter where the rock bulges towards the lamps.
void CavernWall(Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    const StoneCells masses(501, w, h, 6, 3, 0.9);
    const TileNoise strata(502, 3, 9);
    const TileNoise bulge(503, 5, 2);
    ShadePixels(canvas, 0, 0, canvas.width(), canvas.height(), [&](int px, int py, Rgba& c) {
        const double u = (px + 0.5) / w, v = (py + 0.5) / h;
        const double layer = strata.Fractal(u + 0.04 * std::sin(v * 2 * kPi * 3), v, 4);
        Rgba colour = Hex(0x2c2e3a).Mix(Hex(0x474b5c), SmoothStep(0.25, 0.75, layer));
        colour = colour.Mix(Hex(0x5a6070), SmoothStep(0.55, 0.85, bulge.Fractal(u, v, 3)) * 0.5);
        const CellSample mass = masses.At(px + 0.5, py + 0.5);
        const double facing = mass.inward.x * -0.6 + mass.inward.y * -0.8;
        colour = colour.Mix(Hex(0x1c1d26), SmoothStep(3, 0.5, mass.edge) * 0.3);
        colour = colour.Mix(Hex(0x6a7084),
                            SmoothStep(12, 4, mass.edge) * SmoothStep(-0.2, -0.6, facing) * 0.25);
        colour.a = 1;
        c = colour;
    });
}

// A vein of crystals: a glowing crack with points growing out of it.
void CrystalVein(cairo_t* cr, Vec2 from, Vec2 to, std::uint32_t seed) {
    Dice dice(seed);
    cairo_move_to(cr, from.x, from.y);
    const int n = 6;
    std::vector<Vec2> points{from};
    for (int k = 1; k <= n; ++k) {
        const Vec2 p = Lerp(from, to, static_cast<double>(k) / n) +
                       Vec2{dice.Range(-10, 10), dice.Range(-10, 10)};
        cairo_line_to(cr, p.x, p.y);
        points.push_back(p);
    }
    AddGlowStroke(cr, 18, Hex(0x40e0d0), 0.9);
    for (const Vec2& p : points) {
        if (dice.Unit() < 0.4) continue;
        FillRadialGlow(cr, p.x, p.y, 40, Hex(0x40d8d0, 0.28), Hex(0x40d8d0, 0));
        for (int k = 0; k < 3; ++k) {
            const double a = -kPi / 2 + dice.Range(-1.0, 1.0), len = dice.Range(8, 18),
                         wd = len * 0.3;
            const Vec2 tip = p + Polar(a, len), side = Polar(a + kPi / 2, wd);
            PolygonPath(cr, {p + side, tip, p - side});
            DrawCel(cr, Shape::Capture(cr), Tone(Hex(0x58d8d0), 0.35, 0.5),
                    {Hex(0x182028), 1.0, Vec2{-0.6, -0.8}, 1.5, 1.0});
        }
    }
}

// A scaffold tower: two posts running the full height with cross braces and
// a ladder, every piece outlined.
void Scaffold(cairo_t* cr, double h, double x, double width, const CelColours& wood,
              std::uint32_t seed) {
    const CelStyle cel{Hex(0x1c1a20), 1.3, Vec2{-0.6, -0.8}, 2.0, 1.2};
    Dice dice(seed);
    const double floor = 150;  // a landing every 150 px: four per picture
    for (double shift : {-h, 0.0}) {
        for (int k = 0; k < 5; ++k) {
            const double y = shift + k * floor + 40;
            // Braces first, behind the posts.
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + width, y + floor);
            InkedStroke(cr, cel, wood.shade, 4.4);
            cairo_rectangle(cr, x - 10, y - 6, width + 20, 10);
            DrawCel(cr, Shape::Capture(cr), wood, cel);
        }
    }
    for (double post : {x, x + width}) {
        cairo_rectangle(cr, post - 6, -20, 12, h + 40);
        DrawCel(cr, Shape::Capture(cr), wood, cel);
    }
    // A ladder up the middle.
    const double lx = x + width * dice.Range(0.35, 0.55);
    for (double side : {-9.0, 9.0}) {
        cairo_rectangle(cr, lx + side - 2, -20, 4, h + 40);
        SetColour(cr, wood.shade.Darker(0.2));
        cairo_fill(cr);
    }
    for (double y = 6; y < h; y += 20) {
        cairo_rectangle(cr, lx - 9, y, 18, 3);
        SetColour(cr, wood.base.Darker(0.1));
        cairo_fill(cr);
    }
}

// A miner's lamp on a short chain, with its glow.
void Lamp(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y - 30);
    cairo_line_to(cr, x, y - 8);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, Hex(0x14141a));
    cairo_stroke(cr);
    FillRadialGlow(cr, x, y, 90, Hex(0xb0e0ff, 0.3), Hex(0xb0e0ff, 0));
    RoundedRectPath(cr, x - 5, y - 8, 10, 14, 3);
    DrawCel(cr, Shape::Capture(cr), Tone(Hex(0xe8f4ff), 0.2, 0.3),
            {Hex(0x14141a), 1.2, Vec2{-0.6, -0.8}, 1.5, 1});
    AddGlow(cr, x, y - 1, 12, Hex(0xe0f8ff), 0.9, 0.3);
}

}  // namespace

void PaintMineBackground(Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    cairo_t* cr = canvas.cr();
    CavernWall(canvas);
    const Vec2 veins[][2] = {{{60, 90}, {330, 180}},
                             {{520, 420}, {760, 330}},
                             {{900, 120}, {1130, 230}},
                             {{1230, 470}, {1470, 400}},
                             {{300, 520}, {420, 600}}};
    int seed = 510;
    for (const auto& v : veins)
        DrawWrapped(cr, w, h, true, true, [&] { CrystalVein(cr, v[0], v[1], seed); }), ++seed;
    PaintHaze(canvas, Hex(0x5a6070), 0.34, 3, 520);
    // Far scaffolds, then nearer ones.
    const CelColours far = {Hex(0x4a4650), Hex(0x3c3842), Hex(0x58545e)};
    const CelColours near = {Hex(0x5e5248), Hex(0x4a4038), Hex(0x766a5c)};
    DrawWrapped(cr, w, h, true, false, [&] {
        Scaffold(cr, h, 380, 90, far, 530);
        Scaffold(cr, h, 1060, 70, far, 531);
    });
    PaintHaze(canvas, Hex(0x646a78), 0.2, 4, 521);
    DrawWrapped(cr, w, h, true, false, [&] { Scaffold(cr, h, 700, 130, near, 532); });
    const Vec2 lamps[] = {{440, 160}, {720, 330}, {1110, 480}, {1400, 90}, {150, 380}};
    for (const Vec2& lamp : lamps)
        DrawWrapped(cr, w, h, true, true, [&] { Lamp(cr, lamp.x, lamp.y); });
    // Dust drifting in the lamplight.
    PaintStars(cr, w, h, 90, Hex(0xc8d8e0, 0.45), 540);
    PaintLightShafts(cr, w, h, 4, 1.35, Hex(0xc0e0f0, 0.07), 541);
}

}  // namespace forge
