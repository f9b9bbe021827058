// Stages 5 to 7: the storm walls near the top of the spire. Massive towers
// of dark stone stand in the rain, lightning forks behind them and the
// aurora ripples above the storm (the night terrace and the throne arena
// use the same sky). Every use tiles this picture at 1200 x 600; the file
// is larger only so that no tile size the game ever sets leaves a gap, so
// the scene is painted once at 1200 x 600 and repeated over the file.
#include <cmath>

#include "images/stage_scenery.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTileW = 1200, kTileH = 600;

// A curtain of aurora: folds of light rising from a wavy lower hem, brightest
// at the hem and fading upwards, stronger in some folds than others.
void Aurora(cairo_t* cr, double x, double y, double length, double height, const Rgba& colour,
            std::uint32_t seed) {
    Dice dice(seed);
    const double phase = dice.Range(0, 2 * kPi);
    const TileNoise folds(seed, 23, 1);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (double t = 0; t < 1; t += 0.003) {
        const double px = x + length * t;
        const double hem =
            y + 36 * std::sin(t * 2.5 * kPi + phase) + 10 * std::sin(t * 9 * kPi + phase * 2);
        const double strength =
            colour.a * std::sin(t * kPi) * (0.35 + 0.65 * folds.Fractal(t, 0.5, 3));
        const double tall = height * (0.55 + 0.45 * folds.At(t * 0.5, 0.2));
        cairo_pattern_t* p = cairo_pattern_create_linear(0, hem - tall, 0, hem);
        const Rgba top = colour.Mix(Hex(0x8060ff), 0.5);
        cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.7, colour.r, colour.g, colour.b, 0.5 * strength);
        cairo_pattern_add_color_stop_rgba(p, 0.97, 0.85, 1, 0.95, 0.9 * strength);
        cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, px, hem - tall, length * 0.003 + 0.6, tall);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}

// A far forked bolt from (X, TOP) down LENGTH px, dimmed by the rain so it
// reads as distant light in the clouds rather than a strike.
void Lightning(cairo_t* cr, double x, double top, double length, std::uint32_t seed) {
    Dice dice(seed);
    Vec2 p{x, top};
    cairo_move_to(cr, p.x, p.y);
    std::vector<Vec2> joints;
    for (int k = 0; k < 12; ++k) {
        p = p + Vec2{dice.Range(-22, 22), length / 12};
        cairo_line_to(cr, p.x, p.y);
        joints.push_back(p);
    }
    AddGlowStroke(cr, 30, Hex(0x90b8f0), 0.5);
    for (int k : {3, 7}) {
        Vec2 q = joints[k];
        cairo_move_to(cr, q.x, q.y);
        for (int i = 0; i < 4; ++i) {
            q = q + Vec2{dice.Range(8, 26), length / 18};
            cairo_line_to(cr, q.x, q.y);
        }
        AddGlowStroke(cr, 16, Hex(0x90b8f0), 0.35);
    }
    AddGlow(cr, x, top + length * 0.4, length * 0.6, Hex(0x6080c0), 0.45, 0);
}

void PaintStormTile(Canvas& tile) {
    const double w = tile.width(), h = tile.height();
    cairo_t* cr = tile.cr();
    PaintSky(tile, {Hex(0x3a4468), Hex(0x232944), Hex(0x5e6890, 0.4), 801});
    DrawWrapped(cr, w, h, true, true, [&] {
        Aurora(cr, 40, 230, 720, 200, Hex(0x50f0b0, 0.9), 802);
        Aurora(cr, 560, 520, 600, 180, Hex(0x60d0ff, 0.7), 803);
        Lightning(cr, 840, 60, 400, 804);
    });
    // Far walls in the rain, then the haze.
    const PillarLook far{Hex(0x283048), Hex(0x3a4664), Hex(0x20263a), Hex(0, 0), 5, 12, 0, 6, 5};
    DrawWrapped(cr, w, h, true, false, [&] {
        PaintPillar(cr, h, 250, 40, 4, far, 810);
        PaintPillar(cr, h, 660, 60, 6, far, 811);
        PaintPillar(cr, h, 960, 34, 4, far, 812);
    });
    PaintHaze(tile, Hex(0x5a6890), 0.35, 3, 813);
    PaintRain(cr, w, h, 600, 40, 0.35, Hex(0xa8b8e0, 0.3), 814);
    // The near walls: great dark buttresses with a cold rim of lightning.
    const PillarLook near{
        Hex(0x1c2234), Hex(0x4a5a80), Hex(0x151a28), Hex(0x0c0e18), 3, 14, 1.5, 4, 6};
    DrawWrapped(cr, w, h, true, false, [&] {
        PaintPillar(cr, h, 470, 70, 8, near, 820);
        PaintPillar(cr, h, 1060, 46, 6, near, 821);
    });
    // Slit windows in the near walls, a cold light in each.
    const Vec2 slits[] = {{450, 120}, {490, 380}, {1050, 250}, {1070, 520}};
    for (const Vec2& s : slits)
        DrawWrapped(cr, w, h, true, true, [&] {
            FillRadialGlow(cr, s.x, s.y, 34, Hex(0x90c8ff, 0.35), Hex(0x90c8ff, 0));
            RoundedRectPath(cr, s.x - 4, s.y - 16, 8, 32, 4);
            SetColour(cr, Hex(0xc8e8ff));
            cairo_fill(cr);
        });
    PaintRain(cr, w, h, 260, 60, 0.35, Hex(0xc0d0f0, 0.3), 822);
    PaintLightShafts(cr, w, h, 3, 1.1, Hex(0xb0c8ff, 0.06), 823);
}

}  // namespace

void PaintStormBackground(Canvas& canvas) {
    Canvas tile(kTileW, kTileH, true);
    PaintStormTile(tile);
    cairo_t* cr = canvas.cr();
    for (int y = 0; y < canvas.height(); y += kTileH)
        for (int x = 0; x < canvas.width(); x += kTileW) {
            cairo_set_source_surface(cr, tile.surface(), x, y);
            cairo_paint(cr);
        }
}

}  // namespace forge
