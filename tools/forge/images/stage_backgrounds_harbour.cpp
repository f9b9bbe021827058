// Stage 4: the sky harbour. Open sky among drifting clouds, crane towers of
// lattice girders rising through them, cargo hanging on long cables and
// small airships far off. The boss falls down this sky, so it tiles
// upwards as well as sideways.
#include <cmath>

#include "images/stage_scenery.h"
#include "paint/glow.h"

namespace forge {
namespace {

// A soft cloud: a cluster of puffs, lit from above, flat below.
void Cloud(cairo_t* cr, Vec2 c, double size, const Rgba& body, const Rgba& light,
           std::uint32_t seed) {
    Dice dice(seed);
    std::vector<Vec2> puffs;
    for (int k = 0; k < 7; ++k)
        puffs.push_back(c + Vec2{dice.Range(-size, size), dice.Range(-size * 0.3, size * 0.15)});
    for (const Vec2& p : puffs) {
        const double r = size * dice.Range(0.35, 0.6);
        FillRadialGlow(cr, p.x, p.y, r, body, body.WithAlpha(0));
    }
    for (const Vec2& p : puffs) {
        const double r = size * 0.3;
        FillRadialGlow(cr, p.x - r * 0.2, p.y - r * 0.5, r, light, light.WithAlpha(0));
    }
}

// A crane tower: two chords running the whole height, laced with diagonals.
void Lattice(cairo_t* cr, double h, double x, double width, const Rgba& colour, double line) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    SetColour(cr, colour);
    cairo_set_line_width(cr, line * 2);
    for (double chord : {x, x + width}) {
        cairo_move_to(cr, chord, -20);
        cairo_line_to(cr, chord, h + 20);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, line);
    const double step = h / std::round(h / width);
    for (double y = -step; y < h + step; y += step) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + width, y + step);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + width, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A crate hanging on a cable from above the picture.
void HangingCrate(cairo_t* cr, double h, double x, double y) {
    const CelStyle cel{Hex(0x1a2230), 1.3, Vec2{-0.6, -0.8}, 3, 2};
    for (double shift : {-h, 0.0}) {
        cairo_move_to(cr, x, shift + y - h + 30);
        cairo_line_to(cr, x, shift + y - 22);
    }
    cairo_set_line_width(cr, 1.6);
    SetColour(cr, Hex(0x2a3648));
    cairo_stroke(cr);
    cairo_move_to(cr, x, y - 22);
    cairo_line_to(cr, x - 18, y - 12);
    cairo_move_to(cr, x, y - 22);
    cairo_line_to(cr, x + 18, y - 12);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 20, y - 12, 40, 30);
    DrawCel(cr, Shape::Capture(cr), Tone(Hex(0x6a7c90), 0.3, 0.3), cel);
    SetColour(cr, Hex(0x3a4a5e));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x - 18, y - 10);
    cairo_line_to(cr, x + 18, y + 16);
    cairo_stroke(cr);
}

// A small airship far off.
void Airship(cairo_t* cr, double x, double y, double size) {
    const Rgba body = Hex(0x7890b0), shade = Hex(0x627a9c);
    EllipsePath(cr, {x, y}, size, size * 0.32);
    SetColour(cr, body);
    cairo_fill(cr);
    EllipsePath(cr, {x + size * 0.1, y + size * 0.1}, size * 0.85, size * 0.18);
    SetColour(cr, shade);
    cairo_fill(cr);
    PolygonPath(cr, {{x + size * 0.8, y},
                     {x + size * 1.15, y - size * 0.3},
                     {x + size * 1.15, y + size * 0.3}});
    SetColour(cr, shade);
    cairo_fill(cr);
    cairo_rectangle(cr, x - size * 0.25, y + size * 0.3, size * 0.5, size * 0.14);
    SetColour(cr, shade);
    cairo_fill(cr);
}

}  // namespace

void PaintHarbourBackground(Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    cairo_t* cr = canvas.cr();
    PaintSky(canvas, {Hex(0x7aa4cc), Hex(0x5a84b4), Hex(0xc8dcf0, 0.4), 701});
    // Far clouds and ships, then the far towers.
    Dice dice(702);
    for (int k = 0; k < 9; ++k) {
        const double x = dice.Range(0, w), y = dice.Range(0, h), s = dice.Range(60, 120);
        DrawWrapped(cr, w, h, true, true, [&] {
            Cloud(cr, {x, y}, s, Hex(0xdce8f4, 0.55), Hex(0xffffff, 0.4), 710 + k);
        });
    }
    DrawWrapped(cr, w, h, true, true, [&] {
        Airship(cr, 300, 120, 34);
        Airship(cr, 880, 380, 22);
    });
    DrawWrapped(cr, w, h, true, false, [&] {
        Lattice(cr, h, 130, 40, Hex(0x6a8cb0), 2);
        Lattice(cr, h, 640, 30, Hex(0x6a8cb0), 1.5);
        Lattice(cr, h, 980, 48, Hex(0x6a8cb0), 2);
    });
    PaintHaze(canvas, Hex(0xd0e0f0), 0.3, 3, 703);
    // Near towers, cargo and clouds.
    DrawWrapped(cr, w, h, true, false, [&] {
        Lattice(cr, h, 400, 70, Hex(0x2e4258), 3.5);
        Lattice(cr, h, 820, 56, Hex(0x34495f), 3);
    });
    DrawWrapped(cr, w, h, true, true, [&] {
        HangingCrate(cr, h, 560, 300);
        HangingCrate(cr, h, 1100, 520);
        HangingCrate(cr, h, 250, 470);
    });
    for (int k = 0; k < 5; ++k) {
        const double x = dice.Range(0, w), y = dice.Range(0, h), s = dice.Range(50, 90);
        DrawWrapped(cr, w, h, true, true, [&] {
            Cloud(cr, {x, y}, s, Hex(0xf0f6ff, 0.6), Hex(0xffffff, 0.5), 730 + k);
        });
    }
    PaintLightShafts(cr, w, h, 6, 1.2, Hex(0xffffff, 0.1), 704);
}

}  // namespace forge
