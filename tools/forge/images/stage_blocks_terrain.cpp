// The terrain blocks of a stage folder. b2 is solid rock and tiles in every
// direction; b1 is ground, the same rock under a top band whose surface is
// its collision line at y 10, so it sits on b2 without a seam; b3 is a thin
// ledge, a 30 px slab along the top of its cell with open air below. Each
// reads apart at a glance: a mass, a mass with a lit top, a floating bar.
#include <cmath>

#include "images/stage_parts.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kGroundTop = 10;  // b1's surface line

// The colour of the rock at (X, Y) of the tile, texture included.
class Rock {
public:
    explicit Rock(const TerrainTheme& theme)
        : theme_(theme),
          stones_(theme.seed, kCell, kCell, theme.columns, theme.rows, theme.jitter),
          bricks_{kCell, kCell, theme.rows, theme.columns, 3},
          grit_(theme.seed + 5, 4, 4) {}

    Rgba At(double x, double y) const {
        const CellSample s =
            theme_.pattern == RockPattern::Stones ? stones_.At(x, y) : bricks_.At(x, y);
        Rgba colour = ShadeCell(s, theme_.rock);
        const double n = grit_.Fractal(x / kCell, y / kCell, 4) - 0.5;
        colour =
            n > 0 ? colour.Lighter(n * theme_.grit * 2) : colour.Darker(-n * theme_.grit * 2.4);
        colour.a = 1;
        return colour;
    }

private:
    const TerrainTheme& theme_;
    StoneCells stones_;
    BrickCells bricks_;
    TileNoise grit_;
};

void PaintRock(Canvas& canvas, const TerrainTheme& theme, int top) {
    const Rock rock(theme);
    ShadePixels(canvas, 0, top, kCell, kCell - top,
                [&](int px, int py, Rgba& c) { c = rock.At(px + 0.5, py + 0.5); });
}

// Small details on the rock, wrapped so they tile: ore crystals in stones,
// rivets at the corners of plates.
void RockFlecks(cairo_t* cr, const TerrainTheme& theme, double top) {
    if (theme.fleck.a <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, kCell, kCell - top);
    cairo_clip(cr);
    const CelStyle cel = BlockCel(1.0);
    if (theme.pattern == RockPattern::Bricks) {
        const double bw = kCell / theme.columns, bh = kCell / theme.rows;
        DrawWrapped(cr, kCell, kCell, true, true, [&] {
            for (int row = 0; row < theme.rows; ++row) {
                const double shift = row % 2 ? bw / 2 : 0;
                for (int col = 0; col < theme.columns; ++col)
                    for (double fx : {6.5, bw - 6.5})
                        for (double fy : {6.5, bh - 6.5}) {
                            cairo_arc(cr, shift + col * bw + fx, row * bh + fy, 1.9, 0, 2 * kPi);
                            DrawCel(cr, Shape::Capture(cr), Tone(theme.fleck, 0.4, 0.5), cel);
                        }
            }
        });
    } else {
        Dice dice(theme.seed + 3);
        for (int k = 0; k < 2; ++k) {
            // The same crystals in the ground's rock as in the plain rock's.
            const double x = dice.Range(8, 72), y = dice.Range(8, 72), a = dice.Range(-0.6, 0.6);
            DrawWrapped(cr, kCell, kCell, true, true, [&] {
                for (int i = 0; i < 2; ++i) {
                    const Vec2 c{x + i * 4.5, y + i * 2.5};
                    const double s = i ? 2.0 : 2.9;
                    PolygonPath(cr, {c + Polar(a - kPi / 2, s * 1.6), c + Polar(a, s * 0.7),
                                     c + Polar(a + kPi / 2, s * 1.2), c + Polar(a + kPi, s * 0.7)});
                    DrawCel(cr, Shape::Capture(cr), Tone(theme.fleck, 0.35, 0.5), cel);
                }
            });
        }
    }
    cairo_restore(cr);
}

// A band of planks, slabs or cap stones across the tile, rows [TOP, BOTTOM):
// PERROW pieces per tile, inked all round, textured along the grain.
void PaintBand(Canvas& canvas, int top, int bottom, int perRow, double corner,
               const CelColours& colours, std::uint32_t seed, double grain) {
    const BrickCells cells{kCell, static_cast<double>(bottom - top), 1, perRow, corner};
    const CellLook look{colours.base, 0.08, BlockInk(),       BlockInk(), 0,
                        1.4,          2.4,  Vec2{-0.6, -0.8}, 0.28,       0.3};
    const TileNoise texture(seed, 2, 8);
    ShadePixels(canvas, 0, top, kCell, bottom - top, [&](int px, int py, Rgba& c) {
        const double x = px + 0.5, y = py + 0.5 - top;
        const CellSample s = cells.At(x, y);
        Rgba colour = ShadeCell(s, look);
        // Grain runs along the band: noise stretched sideways.
        const double n = texture.Fractal(x / kCell, y / kCell, 3) - 0.5;
        colour = n > 0 ? colour.Lighter(n * grain) : colour.Darker(-n * grain * 1.3);
        colour.a = SmoothStep(-0.5, 0.5, s.edge);
        c = Over(colour, c);
    });
}

// A thin shadow the top band casts on the rock below it.
void ShadowBelow(Canvas& canvas, int y, int depth) {
    ShadePixels(canvas, 0, y, kCell, depth, [&](int, int py, Rgba& c) {
        const double t = 1 - (py + 0.5 - y) / depth;
        c = c.Darker(0.35 * t * t);
    });
}

// ------------------------------------------------------------------ ground tops

// Moss: a soft band whose surface is the line at y 10, hanging in tufts
// below it, with blades standing above.
void GrassTop(cairo_t* cr, const TerrainTheme& theme) {
    const CelStyle cel = BlockCel(1.4);
    auto lower = [](double x) {
        const double u = 2 * kPi * x / kCell;
        return 21 + 2.2 * std::sin(2 * u) + 1.4 * std::sin(3 * u + 1.1);
    };
    cairo_move_to(cr, -20, kGroundTop);
    cairo_line_to(cr, kCell + 20, kGroundTop);
    for (double x = kCell + 20; x >= -20; x -= 2) cairo_line_to(cr, x, lower(x));
    cairo_close_path(cr);
    const Shape band = Shape::Capture(cr);
    DrawCel(cr, band, theme.topColours, cel);
    // Tufts hanging from the band, and blades above it.
    const double tufts[][2] = {{13, 8}, {44, 6}, {63, 9}};
    DrawWrapped(cr, kCell, 0, true, false, [&] {
        for (const auto& t : tufts) {
            const double x = t[0], y = lower(x) - 2;
            cairo_move_to(cr, x - 5, y);
            cairo_curve_to(cr, x - 3, y + t[1] * 0.6, x - 1, y + t[1], x, y + t[1]);
            cairo_curve_to(cr, x + 1.5, y + t[1] * 0.7, x + 3, y + 2, x + 6, y);
            cairo_close_path(cr);
            DrawCel(cr, Shape::Capture(cr), theme.topColours, cel);
        }
        const double blades[][3] = {{6, 5, -0.3},   {10, 3, 0.2},   {27, 6, -0.1}, {31, 3.5, 0.35},
                                    {52, 4, -0.25}, {56, 2.5, 0.1}, {73, 5, 0.25}};
        for (const auto& b : blades) {
            const double x = b[0], tip = b[1], lean = b[2];
            cairo_move_to(cr, x - 2.6, kGroundTop + 2);
            cairo_curve_to(cr, x - 1.5, kGroundTop - 2, x + lean * 6, tip + 2, x + lean * 8, tip);
            cairo_curve_to(cr, x + lean * 4 + 1.2, tip + 3, x + 1.8, kGroundTop - 2, x + 2.6,
                           kGroundTop + 2);
            cairo_close_path(cr);
            DrawCel(cr, Shape::Capture(cr), theme.accent, BlockCel(1.1));
        }
    });
    // Redraw the band's face over the blades' roots so they grow out of it.
    cairo_save(cr);
    band.Append(cr);
    cairo_clip(cr);
    CelFill(cr, band, theme.topColours, cel);
    cairo_restore(cr);
}

// Bolts along a band at X positions, its middle at Y.
void Bolts(cairo_t* cr, const CelColours& colours, std::initializer_list<double> xs, double y,
           double r) {
    DrawWrapped(cr, kCell, 0, true, false, [&] {
        for (double x : xs) {
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            DrawCel(cr, Shape::Capture(cr), colours, BlockCel(1.0));
        }
    });
}

// A band of cap stones or boards from the surface down to BOTTOM over the
// rock. The rock starts under the band, so its rounded corners show rock,
// not holes.
void BandOverRock(Canvas& canvas, const TerrainTheme& theme, int bottom, int perRow, double corner,
                  double grain) {
    PaintRock(canvas, theme, 16);
    RockFlecks(canvas.cr(), theme, bottom);
    ShadowBelow(canvas, bottom, 6);
    PaintBand(canvas, kGroundTop, bottom, perRow, corner, theme.topColours, theme.seed + 1, grain);
}

void PaintGround(Canvas& canvas, const TerrainTheme& theme) {
    cairo_t* cr = canvas.cr();
    switch (theme.top) {
        case GroundTop::Grass:
            PaintRock(canvas, theme, 16);
            RockFlecks(cr, theme, 16);
            GrassTop(cr, theme);
            break;
        case GroundTop::CapStones: BandOverRock(canvas, theme, 26, 2, 2.5, 0.12); break;
        case GroundTop::Boards:
            BandOverRock(canvas, theme, 24, 1, 1.5, 0.22);
            Bolts(cr, theme.accent, {7, 33, 47, 73}, 17, 2.0);
            break;
    }
}

// ------------------------------------------------------------------ ledges

void PaintLedge(Canvas& canvas, const TerrainTheme& theme) {
    cairo_t* cr = canvas.cr();
    const CelColours& c = theme.ledgeColours;
    switch (theme.ledge) {
        case LedgeKind::Slab: {
            // Stone slabs: moss hanging under them on the cliffs, iron knee
            // brackets holding them to the walls elsewhere.
            DrawWrapped(cr, kCell, 0, true, false, [&] {
                for (double x : {16.0, 56.0}) {
                    if (theme.top == GroundTop::Grass) {
                        cairo_move_to(cr, x - 9, 27);
                        cairo_curve_to(cr, x - 7, 34, x - 3, 37, x, 37);
                        cairo_curve_to(cr, x + 3, 33, x + 4, 38, x + 7, 35);
                        cairo_curve_to(cr, x + 9, 32, x + 11, 30, x + 12, 27);
                        cairo_close_path(cr);
                        DrawCel(cr, Shape::Capture(cr), theme.topColours, BlockCel(1.2));
                    } else {
                        PolygonPath(
                            cr,
                            {{x - 4, 27}, {x + 14, 27}, {x + 14, 31}, {x + 2, 41}, {x - 4, 41}});
                        DrawCel(cr, Shape::Capture(cr), theme.accent, BlockCel(1.3));
                        cairo_arc(cr, x - 0.5, 36, 1.4, 0, 2 * kPi);
                        SetColour(cr, BlockInk());
                        cairo_fill(cr);
                    }
                }
            });
            PaintBand(canvas, 0, 30, 2, 3, c, theme.seed + 2, 0.16);
            break;
        }
        case LedgeKind::Planks: {
            // Boards on a cross beam, bound with iron straps.
            PaintBand(canvas, 13, 28, 1, 1.5,
                      {c.base.Darker(0.3), c.shade.Darker(0.3), c.light.Darker(0.3)},
                      theme.seed + 3, 0.25);
            PaintBand(canvas, 0, 14, 2, 1.5, c, theme.seed + 2, 0.25);
            DrawWrapped(cr, kCell, 0, true, false, [&] {
                for (double x : {18.0, 58.0}) {
                    FillRoundedRect(cr, x - 3.5, -1, 7, 30, 1.5, BlockInk());
                    FillRoundedRect(cr, x - 2.2, 0.5, 4.4, 27, 1, theme.accent.base);
                    FillRoundedRect(cr, x - 2.2, 0.5, 1.6, 27, 0.8, theme.accent.light);
                }
            });
            break;
        }
        case LedgeKind::Girder: {
            // An I-beam: flanges top and bottom, a web pierced by round holes.
            const CelColours web{c.base.Darker(0.25), c.shade.Darker(0.25), c.light.Darker(0.2)};
            PaintBand(canvas, 6, 24, 1, 0, web, theme.seed + 3, 0.08);
            ShadePixels(canvas, 0, 6, kCell, 18, [&](int px, int py, Rgba& col) {
                for (double hx : {20.0, 60.0}) {
                    const double d = std::hypot(px + 0.5 - hx, py + 0.5 - 15);
                    if (d < 6.4) col = col.Mix(BlockInk(), SmoothStep(4.6, 5.2, d));
                    col.a *= SmoothStep(4.2, 4.8, d);
                }
            });
            PaintBand(canvas, 0, 7, 1, 1, c, theme.seed + 2, 0.08);
            PaintBand(canvas, 23, 30, 1, 1, c, theme.seed + 4, 0.08);
            Bolts(cr, theme.accent, {5, 35, 45, 75}, 3.5, 1.6);
            Bolts(cr, theme.accent, {5, 35, 45, 75}, 26.5, 1.6);
            break;
        }
    }
}

}  // namespace

void PaintTerrain(Canvas& canvas, const TerrainTheme& theme, int which) {
    switch (which) {
        case 1: PaintGround(canvas, theme); break;
        case 2:
            PaintRock(canvas, theme, 0);
            RockFlecks(canvas.cr(), theme, 0);
            break;
        default: PaintLedge(canvas, theme); break;
    }
}

}  // namespace forge
