/*
 * Provides building blocks for seamless tiles. TileNoise is value noise whose lattice wraps at a
 * chosen period. StoneCells (jittered seeds) and BrickCells (staggered courses) report, for any
 * point, a cell id, a distance to the cell edge and an inward direction. ShadeCell turns such a
 * sample into a colour with tone, bevel, ink and gap. DrawWrapped repeats drawing across tile
 * edges, and ShadePixels hands each pixel to a callback as straight colour and stores the result
 * premultiplied again.
 */
#include "paint/tiling.h"

#include <algorithm>
#include <cmath>

namespace forge {
namespace {

// Mixes three words into one with multiplies and xor-shifts; all arithmetic wraps modulo 2^32.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The top 24 bits of the hash, divided by 2^24, give a value in [0, 1).
double HashUnit(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return (Hash(a, b, c) >> 8) / 16777216.0;
}

// C++'s % keeps the sign of i, so period is added before a second %: Wrap(-1, 4) is 3.
int Wrap(int i, int period) { return ((i % period) + period) % period; }

// 6t^5 - 15t^4 + 10t^3 runs from 0 to 1 with zero first and second slopes at both ends, so cells
// join without creases; Fade(0.5) is 0.5.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

// Periods below 1 are raised to 1, so Wrap never divides by zero.
TileNoise::TileNoise(std::uint32_t seed, int periodX, int periodY)
    : seed_(seed), periodX_(std::max(1, periodX)), periodY_(std::max(1, periodY)) {}

double TileNoise::Lattice(int i, int j, int periodX, int periodY, int octave) const {
    // Each octave gets its own seed offset, and wrapping the indices makes lattice column periodX
    // equal column 0, which is what lets the noise tile.
    return HashUnit(seed_ + 977u * static_cast<std::uint32_t>(octave),
                    static_cast<std::uint32_t>(Wrap(i, periodX)),
                    static_cast<std::uint32_t>(Wrap(j, periodY)));
}

double TileNoise::Layer(double u, double v, int periodX, int periodY, int octave) const {
    // u and v are fractions of the tile: u = 1 lands on index periodX, which wraps to 0, so At(1,
    // v) equals At(0, v).
    const double x = u * periodX, y = v * periodY;
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    const double fx = Fade(x - i), fy = Fade(y - j);
    const double a = Lattice(i, j, periodX, periodY, octave);
    const double b = Lattice(i + 1, j, periodX, periodY, octave);
    const double c = Lattice(i, j + 1, periodX, periodY, octave);
    const double d = Lattice(i + 1, j + 1, periodX, periodY, octave);
    // Bilinear blend of the four corners, using faded weights instead of raw fractions.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double TileNoise::At(double u, double v) const { return Layer(u, v, periodX_, periodY_, 0); }

double TileNoise::Fractal(double u, double v, int octaves) const {
    double sum = 0, weight = 0, amplitude = 1;
    for (int k = 0; k < octaves; ++k) {
        // Each octave doubles both periods, keeping them whole so every layer still tiles, and
        // halves the amplitude; with 3 octaves the weights are 1, 0.5 and 0.25. Dividing by their
        // sum keeps the result in [0, 1), and octaves of 0 or less give 0.
        sum += amplitude * Layer(u, v, periodX_ << k, periodY_ << k, k);
        weight += amplitude;
        amplitude *= 0.5;
    }
    return weight > 0 ? sum / weight : 0;
}

void DrawWrapped(cairo_t* cr, double tileW, double tileH, bool wrapX, bool wrapY,
                 const std::function<void()>& draw) {
    // On a wrapped axis, draw runs at offsets of -1, 0 and +1 tile, so a shape crossing one edge
    // comes back in through the opposite one; with both axes wrapped, draw runs nine times.
    for (int dy = wrapY ? -1 : 0; dy <= (wrapY ? 1 : 0); ++dy)
        for (int dx = wrapX ? -1 : 0; dx <= (wrapX ? 1 : 0); ++dx) {
            cairo_save(cr);
            cairo_translate(cr, dx * tileW, dy * tileH);
            draw();
            cairo_restore(cr);
        }
}

void ShadePixels(Canvas& canvas, int x, int y, int w, int h,
                 const std::function<void(int px, int py, Rgba& colour)>& shade) {
    cairo_surface_t* surface = canvas.surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The rectangle is cut to the canvas, so out-of-range coordinates are skipped rather than
    // read.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(canvas.width(), x + w), y1 = std::min(canvas.height(), y + h);
    for (int py = y0; py < y1; ++py) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + py * stride);
        for (int px = x0; px < x1; ++px) {
            const std::uint32_t p = row[px];
            // Cairo stores premultiplied colour, so dividing by 255·a recovers straight colour. An
            // opaque canvas ignores the stored alpha, and a fully transparent pixel comes back as
            // black with alpha 0.
            const double a = canvas.opaque() ? 1.0 : (p >> 24) / 255.0;
            const double k = a > 0 ? 1.0 / (255.0 * a) : 0;
            Rgba colour{((p >> 16) & 0xff) * k, ((p >> 8) & 0xff) * k, (p & 0xff) * k, a};
            shade(px, py, colour);
            // The callback may change alpha too, except on an opaque canvas, where it is forced
            // back to 1.
            const double na = canvas.opaque() ? 1.0 : std::clamp(colour.a, 0.0, 1.0);
            auto channel = [na](double v) {
                return static_cast<std::uint32_t>(
                    std::lround(std::clamp(v, 0.0, 1.0) * na * 255.0));
            };
            // Colour is clamped and premultiplied again: red 1.0 at alpha 0.5 is stored as 128.
            row[px] = static_cast<std::uint32_t>(std::lround(na * 255.0)) << 24 |
                      channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

Rgba Over(const Rgba& top, const Rgba& below) {
    // Straight-alpha source-over: a half-transparent top over an opaque colour gives alpha 1, with
    // each channel the average of the two.
    const double a = top.a + below.a * (1 - top.a);
    if (a <= 0) return {0, 0, 0, 0};
    const double kb = below.a * (1 - top.a);
    return {(top.r * top.a + below.r * kb) / a, (top.g * top.a + below.g * kb) / a,
            (top.b * top.a + below.b * kb) / a, a};
}

double SmoothStep(double edge0, double edge1, double v) {
    // Equal edges make a hard step at edge0. Reversed edges make a falling ramp, which ShadeCell
    // uses.
    if (edge0 == edge1) return v < edge0 ? 0 : 1;
    const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// ------------------------------------------------------------------ stones

StoneCells::StoneCells(std::uint32_t seed, double w, double h, int columns, int rows, double jitter)
    : w_(w), h_(h), columns_(std::max(1, columns)), rows_(std::max(1, rows)) {
    // Each seed starts at its cell's centre and is moved by up to JITTER/2 cells on each axis, so
    // a jitter of 1 lets it reach the cell's edge.
    const double cw = w / columns_, ch = h / rows_;
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < columns_; ++i) {
            const double jx = (HashUnit(seed, i, j) - 0.5) * jitter;
            const double jy = (HashUnit(seed + 1, i, j) - 0.5) * jitter;
            seeds_.push_back({(i + 0.5 + jx) * cw, (j + 0.5 + jy) * ch});
        }
}

Vec2 StoneCells::Seed(int i, int j) const {
    const int wi = Wrap(i, columns_), wj = Wrap(j, rows_);
    const Vec2 base = seeds_[static_cast<std::size_t>(wj * columns_ + wi)];
    // Indices outside the grid reuse the wrapped seed, shifted by whole tiles. i - wi is a
    // multiple of columns_, so the integer division is exact: i = -1 with 4 columns gives wi = 3
    // and a shift of -w.
    return {base.x + (i - wi) / columns_ * w_, base.y + (j - wj) / rows_ * h_};
}

CellSample StoneCells::At(double x, double y) const {
    const double cw = w_ / columns_, ch = h_ / rows_;
    const int ci = static_cast<int>(std::floor(x / cw)), cj = static_cast<int>(std::floor(y / ch));
    Vec2 candidates[25];
    int ids[25];
    int count = 0, nearest = 0;
    double best = 1e30;
    // The search covers two cells in every direction around the point's cell, 25 seeds in all.
    for (int dj = -2; dj <= 2; ++dj)
        for (int di = -2; di <= 2; ++di) {
            const Vec2 s = Seed(ci + di, cj + dj);
            const double d = (s - Vec2{x, y}).Length();
            candidates[count] = s;
            ids[count] = Wrap(cj + dj, rows_) * columns_ + Wrap(ci + di, columns_);
            if (d < best) {
                best = d;
                nearest = count;
            }
            ++count;
        }
    CellSample sample;
    sample.id = ids[nearest];
    sample.edge = 1e30;
    const Vec2 s1 = candidates[nearest];
    // For each neighbour, e is the signed distance to the bisector between it and the nearest
    // seed, positive on the nearest seed's side. The smallest e is the depth inside the cell, and
    // that bisector's normal is the inward direction.
    for (int k = 0; k < count; ++k) {
        if (k == nearest) continue;
        const Vec2 n = (s1 - candidates[k]).Unit();
        const Vec2 mid = (s1 + candidates[k]) * 0.5;
        const double e = (x - mid.x) * n.x + (y - mid.y) * n.y;
        if (e < sample.edge) {
            sample.edge = e;
            sample.inward = n;
        }
    }
    return sample;
}

// ------------------------------------------------------------------ bricks

CellSample BrickCells::At(double x, double y) const {
    const double bw = w / perRow, bh = h / courses;
    // The double fmod wraps negative coordinates into [0, w) and [0, h).
    const double wx = std::fmod(std::fmod(x, w) + w, w), wy = std::fmod(std::fmod(y, h) + h, h);
    const int row = std::min(courses - 1, static_cast<int>(wy / bh));
    // Odd courses shift by half a brick, and the shifted x wraps too, so a brick cut at the right
    // edge continues at the left.
    const double shift = row % 2 ? bw / 2 : 0;
    const double sx = std::fmod(wx - shift + w, w);
    // The min keeps a rounding error at the far edge from producing a column past the last.
    const int column = std::min(perRow - 1, static_cast<int>(sx / bw));
    const Vec2 local{sx - column * bw - bw / 2, wy - row * bh - bh / 2};
    // Rounded box distance: positive inside.
    const double r = std::min(cornerRadius, std::min(bw, bh) / 2);
    // This is a rounded-box distance, and edge comes out positive inside. For a 40 x 20 brick with
    // radius 2, the centre gives q = (-18, -8) and edge 10; the point (18, 0) gives q = (0, -8)
    // and edge 2.
    const Vec2 q{std::fabs(local.x) - (bw / 2 - r), std::fabs(local.y) - (bh / 2 - r)};
    const double outside = std::hypot(std::max(q.x, 0.0), std::max(q.y, 0.0));
    const double inside = std::min(std::max(q.x, q.y), 0.0);
    CellSample sample;
    sample.id = row * perRow + column;
    sample.edge = r - outside - inside;
    const double sx2 = local.x < 0 ? -1 : 1, sy2 = local.y < 0 ? -1 : 1;
    Vec2 outward;
    // In a corner region the direction points diagonally toward the rounded corner; elsewhere it
    // lies along the axis whose edge is nearer.
    if (q.x > 0 && q.y > 0)
        outward = Vec2{q.x * sx2, q.y * sy2}.Unit();
    else if (q.x > q.y)
        outward = {sx2, 0};
    else
        outward = {0, sy2};
    sample.inward = outward * -1;
    return sample;
}

Rgba ShadeCell(const CellSample& sample, const CellLook& look) {
    // The tone is fixed per cell id and lies in [-1, 1), lightening or darkening the face by up to
    // toneSpread.
    const double tone = HashUnit(0x51u, static_cast<std::uint32_t>(sample.id), 7u) * 2 - 1;
    Rgba colour = tone >= 0 ? look.face.Lighter(tone * look.toneSpread)
                            : look.face.Darker(-tone * look.toneSpread);
    const double e = sample.edge;
    const double inner = look.gapWidth + look.inkWidth;
    const double facing =
        sample.inward.x * look.towardLight.x + sample.inward.y * look.towardLight.y;
    // band is 1 within the bevel strip just inside the ink and falls to 0 deeper in, over a
    // one-unit ramp.
    const double band = SmoothStep(inner + look.bevel + 0.5, inner + look.bevel - 0.5, e);
    // Where the inward direction points toward the light, the edge faces away from it and is
    // darkened; edges on the opposite side are lightened.
    const double shade = SmoothStep(0.1, 0.45, facing) * band;
    const double light = SmoothStep(-0.1, -0.45, facing) * band;
    colour = colour.Mix(colour.Darker(look.shadeAmount), shade);
    colour = colour.Mix(colour.Lighter(look.lightAmount), light);
    // Ink covers e below inner and the gap covers e below gapWidth, each with a one-unit soft
    // edge; the gap is mixed last so it sits outermost.
    colour = colour.Mix(look.ink, SmoothStep(inner + 0.5, inner - 0.5, e));
    colour = colour.Mix(look.gap, SmoothStep(look.gapWidth + 0.5, look.gapWidth - 0.5, e));
    return colour;
}

}  // namespace forge
