// Stage 1: inside the old castle tower, in the rain. Tall arched windows in
// the dark inner wall look out on the night: the castle's other towers with
// a few lit windows, rain drifting across them in sheets.
#include <cmath>

#include "images/stage_scenery.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kArchTop = 40, kArchBottom = 540;  // each window, in every 600 px
constexpr double kArchHalf = 165;

// A far tower: a straight column of HALF width with crenels drawn across it
// every picture height and a few windows.
void FarTower(cairo_t* cr, double h, double x, double half, std::uint32_t seed) {
    const PillarLook look{Hex(0x2e3852), Hex(0x46547a), Hex(0x252d44), Hex(0, 0), 4, 8, 0, 0, 0};
    PaintPillar(cr, h, x, half, 0, look, seed);
    Dice dice(seed);
    for (int k = 0; k < 7; ++k) {
        const double wx = x + dice.Range(-half * 0.6, half * 0.6), wy = dice.Range(0, h);
        const bool lit = dice.Unit() < 0.45;
        DrawWrapped(cr, 0, h, false, true, [&] {
            RoundedRectPath(cr, wx - 3, wy - 7, 6, 12, 3);
            SetColour(cr, lit ? Hex(0xe8e0b0) : Hex(0x1c2232));
            cairo_fill(cr);
            if (lit) AddGlow(cr, wx, wy, 14, Hex(0xc8d0ff), 0.35);
        });
    }
    // Bands of stone where floors would be.
    for (int k = 0; k < 3; ++k) {
        const double y = h * (k + 0.3) / 3;
        cairo_rectangle(cr, x - half - 4, y, 2 * half + 8, 7);
        SetColour(cr, Hex(0x2c3650));
        cairo_fill(cr);
        cairo_rectangle(cr, x - half - 4, y, 2 * half + 8, 2);
        SetColour(cr, Hex(0x4c5a78));
        cairo_fill(cr);
    }
}

// The window openings of the inner wall, one per column, as a path.
void ArchesPath(cairo_t* cr, double w, double h, double grow) {
    for (double cx : {w / 6, w / 2, 5 * w / 6})
        for (double shift : {-h, 0.0, h}) {
            const double top = kArchTop + shift - grow, bottom = kArchBottom + shift + grow;
            const double half = kArchHalf + grow;
            cairo_new_sub_path(cr);
            cairo_move_to(cr, cx - half, bottom);
            cairo_line_to(cr, cx - half, top + half);
            // A pointed arch: two arcs meeting at the top.
            cairo_curve_to(cr, cx - half, top + half * 0.45, cx - half * 0.45, top + half * 0.08,
                           cx, top);
            cairo_curve_to(cr, cx + half * 0.45, top + half * 0.08, cx + half, top + half * 0.45,
                           cx + half, top + half);
            cairo_line_to(cr, cx + half, bottom);
            cairo_close_path(cr);
        }
}

void InnerWall(Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    cairo_t* cr = canvas.cr();
    // The wall is drawn on its own layer, bricks included, then laid over the
    // view with the windows cut out.
    Canvas wall(canvas.width(), canvas.height(), false);
    const BrickCells bricks{w, h, 12, 15, 4};
    const CellLook look{
        Hex(0x2c3448), 0.06, Hex(0x232a3a), Hex(0x232a3a), 1.0, 0, 4, Vec2{-0.6, -0.8}, 0.12, 0.1};
    const TileNoise stain(7, 6, 3);
    ShadePixels(wall, 0, 0, wall.width(), wall.height(), [&](int px, int py, Rgba& c) {
        Rgba colour = ShadeCell(bricks.At(px + 0.5, py + 0.5), look);
        const double n = stain.Fractal((px + 0.5) / w, (py + 0.5) / h, 4);
        colour = colour.Mix(Hex(0x1c2534), SmoothStep(0.5, 0.8, n) * 0.6);
        colour.a = 1;
        c = colour;
    });
    cairo_t* wc = wall.cr();
    // The window reveals: a deep jamb round each opening, lit from the window.
    ArchesPath(wc, w, h, 14);
    SetColour(wc, Hex(0x3a4660));
    cairo_fill(wc);
    ArchesPath(wc, w, h, 5);
    SetColour(wc, Hex(0x4e5c7a));
    cairo_fill(wc);
    cairo_set_operator(wc, CAIRO_OPERATOR_CLEAR);
    ArchesPath(wc, w, h, 0);
    cairo_fill(wc);
    cairo_set_operator(wc, CAIRO_OPERATOR_OVER);
    // Ink round the openings and the jambs.
    SetColour(wc, BlockInk());
    cairo_set_line_width(wc, 2);
    ArchesPath(wc, w, h, 0);
    cairo_stroke(wc);
    cairo_set_line_width(wc, 1.2);
    ArchesPath(wc, w, h, 14);
    cairo_stroke(wc);
    // Mullion and sill of each window.
    const CelStyle cel{BlockInk(), 1.4, Vec2{-0.6, -0.8}, 2.5, 1.5};
    const CelColours stone = Tone(Hex(0x4a5672), 0.3, 0.3);
    for (double cx : {w / 6, w / 2, 5 * w / 6})
        for (double shift : {-h, 0.0, h}) {
            cairo_rectangle(wc, cx - 5, kArchTop + shift + 30, 10, kArchBottom - kArchTop - 30);
            DrawCel(wc, Shape::Capture(wc), stone, cel);
            cairo_arc(wc, cx, kArchTop + shift + 62, 20, 0, 2 * kPi);
            cairo_new_sub_path(wc);
            cairo_arc_negative(wc, cx, kArchTop + shift + 62, 13, 2 * kPi, 0);
            DrawCel(wc, Shape::Capture(wc), stone, cel);
            cairo_rectangle(wc, cx - kArchHalf - 20, kArchBottom + shift, 2 * kArchHalf + 40, 12);
            DrawCel(wc, Shape::Capture(wc), stone, cel);
        }
    cairo_set_source_surface(cr, wall.surface(), 0, 0);
    cairo_paint(cr);
}

}  // namespace

void PaintCastleBackground(Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    cairo_t* cr = canvas.cr();
    PaintSky(canvas, {Hex(0x56648a), Hex(0x3a4666), Hex(0x8898bc, 0.35), 401});
    const double towers[][2] = {{120, 40}, {330, 26},  {520, 55}, {780, 34},
                                {980, 46}, {1200, 30}, {1380, 42}};
    DrawWrapped(cr, w, h, true, false, [&] {
        for (int k = 0; k < 7; ++k) FarTower(cr, h, towers[k][0], towers[k][1], 410 + k);
    });
    PaintHaze(canvas, Hex(0x6a7a98), 0.32, 3, 402);
    PaintRain(cr, w, h, 700, 36, 0.22, Hex(0xb8c8e8, 0.35), 403);
    PaintLightShafts(cr, w, h, 3, 1.25, Hex(0xc8d8ff, 0.08), 404);
    InnerWall(canvas);
    // Rain blown in through the windows, a little over the wall.
    PaintRain(cr, w, h, 120, 22, 0.22, Hex(0xa8b8d8, 0.25), 405);
}

}  // namespace forge
