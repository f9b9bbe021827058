// Stage 3: the clockwork works. This background slides sideways with the
// camera, like a wall just behind the rails: great gears turn in the steam
// behind riveted bulkheads, pipes run up through it, pale light falls
// through the grates.
#include <cmath>

#include "images/stage_scenery.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A gear of RADIUS with TEETH, a hub and spokes, filled flat in its colours.
void Gear(cairo_t* cr, Vec2 c, double radius, int teeth, double turn, const CelColours& metal,
          const Rgba& ink, double inkWidth) {
    const double tooth = std::max(5.0, radius * 0.12);
    cairo_new_sub_path(cr);
    for (int k = 0; k < teeth; ++k) {
        const double a = turn + 2 * kPi * k / teeth, step = 2 * kPi / teeth;
        for (const auto& [da, r] :
             {std::pair{0.0, radius}, std::pair{step * 0.12, radius + tooth},
              std::pair{step * 0.45, radius + tooth}, std::pair{step * 0.57, radius}}) {
            const Vec2 p = c + Polar(a + da, r);
            cairo_line_to(cr, p.x, p.y);
        }
    }
    cairo_close_path(cr);
    // Holes between the spokes.
    const int spokes = radius > 60 ? 6 : 4;
    for (int k = 0; k < spokes; ++k) {
        const double a0 = turn + 2 * kPi * k / spokes + 0.22,
                     a1 = turn + 2 * kPi * (k + 1) / spokes - 0.22;
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.x, c.y, radius * 0.78, a0, a1);
        cairo_arc_negative(cr, c.x, c.y, radius * 0.34, a1 - 0.1, a0 + 0.1);
        cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    const Shape gear = Shape::Capture(cr);
    DrawCel(cr, gear, metal, {ink, inkWidth, Vec2{-0.6, -0.8}, radius * 0.06, radius * 0.04});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_arc(cr, c.x, c.y, radius * 0.18, 0, 2 * kPi);
    DrawCel(cr, Shape::Capture(cr), metal, {ink, inkWidth, Vec2{-0.6, -0.8}, 3, 2});
}

// A pipe running the whole height at X, with flanged joints.
void Pipe(cairo_t* cr, double h, double x, double radius, const CelColours& metal,
          const Rgba& ink) {
    const CelStyle cel{ink, 1.3, Vec2{-1, 0}, radius * 0.5, radius * 0.35};
    cairo_rectangle(cr, x - radius, -20, 2 * radius, h + 40);
    DrawCel(cr, Shape::Capture(cr), metal, cel);
    for (double y = 70; y < h + 70; y += 200)
        for (double shift : {-h, 0.0}) {
            cairo_rectangle(cr, x - radius - 4, y + shift, 2 * radius + 8, 10);
            DrawCel(cr, Shape::Capture(cr), metal, cel);
        }
}

}  // namespace

void PaintWorksBackground(Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    cairo_t* cr = canvas.cr();
    PaintSky(canvas, {Hex(0x2c3c48), Hex(0x1c2630), Hex(0x4c6470, 0.3), 601});
    // The far gears, faint in the steam.
    const CelColours far{Hex(0x34505a), Hex(0x2a424c), Hex(0x426270)};
    struct G {
        double x, y, r;
        int teeth;
    };
    const G farGears[] = {{180, 140, 130, 24},
                          {420, 420, 90, 16},
                          {760, 200, 150, 28},
                          {1050, 470, 110, 20},
                          {1000, 90, 60, 12}};
    for (const G& g : farGears)
        DrawWrapped(cr, w, h, true, true, [&] {
            Gear(cr, {g.x, g.y}, g.r, g.teeth, g.x * 0.01, far, Hex(0, 0), 0);
        });
    PaintHaze(canvas, Hex(0x7a98a4), 0.3, 3, 602);
    // Bulkhead panels: big riveted plates, set back.
    const BrickCells plates{w, h, 4, 6, 6};
    const CellLook plate{Hex(0x2a3a46), 0.08, Hex(0x16202a),    Hex(0x16202a), 1,
                         0.8,           4,    Vec2{-0.6, -0.8}, 0.2,           0.2};
    ShadePixels(canvas, 0, 0, canvas.width(), canvas.height(), [&](int px, int py, Rgba& c) {
        // The plates stand only in bands; between them the steam shows through.
        const double x = px + 0.5, y = py + 0.5;
        const double band = std::fmod(x, 400);
        if (band > 130) return;
        Rgba colour = ShadeCell(plates.At(x, y), plate);
        c = c.Mix(colour, SmoothStep(130, 122, band) * SmoothStep(0, 8, band));
    });
    // Pipes up through it, brass and steel.
    const CelColours brass{Hex(0x8a7448), Hex(0x6a5838), Hex(0xb09860)};
    const CelColours steel{Hex(0x4e6470), Hex(0x3c4e58), Hex(0x6a8490)};
    DrawWrapped(cr, w, h, true, false, [&] {
        Pipe(cr, h, 160, 11, steel, Hex(0x121a20));
        Pipe(cr, h, 190, 6, brass, Hex(0x121a20));
        Pipe(cr, h, 560, 14, steel, Hex(0x121a20));
        Pipe(cr, h, 960, 8, brass, Hex(0x121a20));
    });
    // Nearer gears, brass, in the gaps.
    const CelColours near{Hex(0x7a6a4c), Hex(0x5e5038), Hex(0x9a8a64)};
    const G nearGears[] = {
        {330, 260, 56, 12}, {690, 540, 44, 10}, {830, 330, 70, 14}, {1130, 150, 40, 9}};
    for (const G& g : nearGears)
        DrawWrapped(cr, w, h, true, true, [&] {
            Gear(cr, {g.x, g.y}, g.r, g.teeth, g.y * 0.01, near, Hex(0x121a20), 1.4);
        });
    PaintHaze(canvas, Hex(0x8aa8b4), 0.12, 5, 603);
    PaintLightShafts(cr, w, h, 5, 1.3, Hex(0xd8f0ff, 0.09), 604);
    PaintStars(cr, w, h, 40, Hex(0xfff0c0, 0.5), 605);  // sparks in the air
}

}  // namespace forge
