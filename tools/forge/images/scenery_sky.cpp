// Skies, stars, clouds and birds.
#include <algorithm>
#include <cmath>
#include <vector>

#include "images/scenery.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;

// TraceBumps ends each bump's curve valley px below the row's top.
struct Bump {
    double width, height, valley;  // valley: the dip before the bump, px below the row's top
};

// Bumps for one stretch of LENGTH px (exactly, when FIT).
std::vector<Bump> MakeBumps(double length, double minBump, double maxBump, double bumpHeight,
                            std::uint32_t seed, bool fit) {
    // Bumps are rolled until their widths reach LENGTH, so the last one overshoots by up to its
    // own width. With FIT every width is scaled by LENGTH / total: 100 px rolled as 112 shrinks
    // each bump to about 0.89. A LENGTH of 0 or less gives no bumps.
    Dice dice(seed);
    std::vector<Bump> bumps;
    double total = 0;
    while (total < length) {
        Bump bump{dice.Range(minBump, maxBump), bumpHeight * dice.Range(0.45, 1.0),
                  bumpHeight * dice.Range(0, 0.25)};
        // Now and then a towering head breaks the row's rhythm.
        if (dice.Unit() < 0.18) {
            bump.width *= 1.5;
            bump.height *= 1.9;
        }
        total += bump.width;
        bumps.push_back(bump);
    }
    if (fit)
        for (Bump& bump : bumps) bump.width *= length / total;
    return bumps;
}

// The scalloped edge from the current point along the bumps, starting at X.
// Returns where it ends.
double TraceBumps(cairo_t* cr, const std::vector<Bump>& bumps, double x, double top,
                  double envelope, double envelopeWidth) {
    for (const Bump& bump : bumps) {
        const double next = x + bump.width;
        // Taller in the middle of a lone cloud, even across a row.
        const double middle = (x + next) / 2;
        // With ENVELOPEWIDTH 0 every bump gets full height. Otherwise the height follows a sine
        // over 0..ENVELOPEWIDTH, measured from x = 0 and peaking at the middle; the 0.2 floor
        // keeps the end bumps from flattening.
        const double shape =
            envelopeWidth > 0
                ? envelope * std::sin(kPi * std::clamp(middle / envelopeWidth, 0.0, 1.0))
                : 1;
        const double rise = 1.35 * bump.height * std::max(shape, 0.2);
        // Both controls sit at the dome's height just 4 % in from each end, giving a round head
        // with nearly upright sides.
        cairo_curve_to(cr, x + bump.width * 0.04, top - rise, next - bump.width * 0.04, top - rise,
                       next, top + bump.valley);
        x = next;
    }
    return x;
}

}  // namespace

void PaintSky(cairo_t* cr, double x, double y, double w, double h,
              std::initializer_list<SkyStop> stops) {
    // The gradient runs in user space from Y to Y+H, so the stops' 0..1 map onto the box. After
    // the fill the gradient stays the context's source.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, y, 0, y + h);
    for (const SkyStop& stop : stops)
        cairo_pattern_add_color_stop_rgba(sky, stop.at, stop.colour.r, stop.colour.g, stop.colour.b,
                                          stop.colour.a);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
}

void ScatterStars(cairo_t* cr, double x, double y, double w, double h, int count, double brightness,
                  std::uint32_t seed, double period) {
    Dice dice(seed);
    const double span = period > 0 ? period : w;
    for (int i = 0; i < count; ++i) {
        const double sx = dice.Unit() * span;
        // More stars high up: the square pulls them towards the top.
        const double depth = dice.Unit();
        // Depth 0.5 puts a star a quarter of the way down; its strength fades to 30 % at the
        // bottom.
        const double sy = y + h * depth * depth;
        const double size = dice.Range(0.6, 1.8);
        const double strength = brightness * (1 - depth * 0.7) * dice.Range(0.4, 1.0);
        const bool twinkle = dice.Unit() < 0.08;
        // With a period, the first copy lands at least 8 px left of X and copies step by PERIOD to
        // 8 px past the right, so glows straddling an edge show on both sides. For example, span
        // 200 and sx 50 give x − 150 (skipped), x + 50 and x + 250.
        const double first = period > 0 ? x + sx - std::ceil((sx + 8) / span) * span : x + sx;
        for (double cx = first; cx < x + w + 8; cx += span) {
            if (cx < x - 8) continue;
            AddGlow(cr, cx, sy, size * 2.5, Hex(0xdfe8ff), strength);
            if (twinkle)
                AddStar(cr, cx, sy, 4, size * 7, size * 0.8, 0, Hex(0xcfe0ff), strength * 0.8);
            if (period <= 0) break;
        }
    }
}

CelStyle SceneryCel(const Rgba& ink, double width) {
    // The light comes from up and left, and (−0.45, −0.89) is close to unit length. The last two
    // values grow with the ink width, floored at 2 and 1.
    return {ink, width, Vec2{-0.45, -0.89}, std::max(width * 2.5, 2.0), std::max(width * 1.2, 1.0)};
}

void DrawCloudRow(cairo_t* cr, const CloudRow& row, double left, double right, std::uint32_t seed,
                  double period) {
    const bool periodic = period > 0;
    // A periodic row's bumps are fitted to exactly one period; otherwise the length carries a
    // spare bump so the edge reaches past RIGHT.
    const std::vector<Bump> bumps =
        MakeBumps(periodic ? period : right - left + row.maxBump, row.minBump, row.maxBump,
                  row.bumpHeight, seed, periodic);
    // Periodic rows start on a multiple of PERIOD at least MAXBUMP left of LEFT, so pictures
    // sharing the period stay in phase: period 640, left 0 and maxBump 80 start at −640.
    double x =
        periodic ? std::floor((left - row.maxBump) / period) * period : left - row.maxBump * 0.5;
    cairo_new_path(cr);
    cairo_move_to(cr, x, row.bottom);
    cairo_line_to(cr, x, row.top + bumps.front().valley);
    do {
        x = TraceBumps(cr, bumps, x, row.top, 1, 0);
    } while (periodic && x < right + row.maxBump);
    cairo_line_to(cr, x, row.bottom);
    cairo_close_path(cr);
    DrawCel(cr, Shape::Capture(cr), row.colours, row.cel);
}

void DrawCloudRows(cairo_t* cr, std::initializer_list<CloudRow> rows, double left, double right,
                   std::uint32_t seed, double period) {
    // seed++ gives each row its own bumps, and later rows paint over earlier ones.
    for (const CloudRow& row : rows) DrawCloudRow(cr, row, left, right, seed++, period);
}

void DrawCloud(cairo_t* cr, double centreX, double baseY, double width, double height,
               const CelColours& colours, const CelStyle& cel, std::uint32_t seed) {
    const std::vector<Bump> bumps =
        MakeBumps(width, width * 0.12, width * 0.26, height, seed, true);
    const double left = centreX - width / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseY);
    cairo_save(cr);
    // The shift makes TraceBumps' x run 0..WIDTH, so its sine envelope peaks at the cloud's
    // middle; cairo keeps the traced path in place after the restore.
    cairo_translate(cr, left, 0);
    TraceBumps(cr, bumps, 0, baseY - height * 0.15, 1, width);
    cairo_restore(cr);
    // The base: flat, with rounded ends tucked under.
    cairo_curve_to(cr, centreX + width * 0.52, baseY + height * 0.22, centreX + width * 0.3,
                   baseY + height * 0.2, centreX, baseY + height * 0.16);
    cairo_curve_to(cr, centreX - width * 0.3, baseY + height * 0.2, centreX - width * 0.52,
                   baseY + height * 0.22, left, baseY);
    cairo_close_path(cr);
    DrawCel(cr, Shape::Capture(cr), colours, cel);
}

void DrawBirds(cairo_t* cr, double x, double y, double width, const Rgba& colour,
               std::uint32_t seed) {
    Dice dice(seed);
    cairo_save(cr);
    SetColour(cr, colour);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < 5; ++i) {
        // Birds fall within ±WIDTH/2 across and ±WIDTH/4 up and down. Flap lifts the wingtips from
        // level with the body (−0.3) to 0.8 of the span above it (0.5).
        const double bx = x + dice.Range(-0.5, 0.5) * width;
        const double by = y + dice.Range(-0.25, 0.25) * width;
        const double span = width * dice.Range(0.05, 0.09);
        const double flap = dice.Range(-0.3, 0.5);
        cairo_new_path(cr);
        cairo_move_to(cr, bx - span, by - span * (0.3 + flap));
        cairo_curve_to(cr, bx - span * 0.5, by - span * 0.5, bx - span * 0.2, by - span * 0.3, bx,
                       by);
        cairo_curve_to(cr, bx + span * 0.2, by - span * 0.3, bx + span * 0.5, by - span * 0.5,
                       bx + span, by - span * (0.3 + flap));
        cairo_set_line_width(cr, std::max(1.2, span * 0.22));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace forge
