// Seamless tiles: noise, cell patterns and drawing that wrap round a tile's
// edges, so copies laid side by side or stacked join without a seam. Stage
// backgrounds and terrain blocks are built from these.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "paint/cel.h"

namespace forge {

// Smooth value noise on a torus: the unit square holds PERIODX x PERIODY
// lattice cells and wraps, so At(u, v) == At(u + 1, v) == At(u, v + 1).
class TileNoise {
public:
    TileNoise(std::uint32_t seed, int periodX, int periodY);
    double At(double u, double v) const;  // 0..1
    // OCTAVES layers, each twice as fine and half as strong, still wrapping; 0..1.
    double Fractal(double u, double v, int octaves) const;

private:
    double Lattice(int i, int j, int periodX, int periodY, int octave) const;
    double Layer(double u, double v, int periodX, int periodY, int octave) const;
    std::uint32_t seed_;
    int periodX_, periodY_;
};

// Calls DRAW once for every whole-tile shift (-1, 0, +1 tiles along each axis
// that wraps), with the context moved by it: a shape crossing one edge of
// the TILEW x TILEH tile comes back in on the opposite edge.
void DrawWrapped(cairo_t* cr, double tileW, double tileH, bool wrapX, bool wrapY,
                 const std::function<void()>& draw);

// Per-pixel painting over the box (X, Y, W, H) of the canvas: SHADE gets each
// pixel's straight (not premultiplied) colour and may change it.
void ShadePixels(Canvas& canvas, int x, int y, int w, int h,
                 const std::function<void(int px, int py, Rgba& colour)>& shade);

// TOP laid over BELOW (straight colours with alpha).
Rgba Over(const Rgba& top, const Rgba& below);

// 0 below EDGE0, 1 above EDGE1, smooth in between (EDGE0 > EDGE1 reverses it).
double SmoothStep(double edge0, double edge1, double v);

// Where a point lies in a pattern of cells (stones, bricks, plates): which
// cell, how far inside it from its nearest edge, and the direction from that
// edge into the cell.
struct CellSample {
    int id = 0;         // stable per cell, for its tone
    double edge = 0;    // distance to the nearest edge, pixels (0 on the edge)
    Vec2 inward{0, 1};  // unit vector from the nearest edge into the cell
};

// Rough stones: a jittered COLUMNS x ROWS grid of seeds over a W x H tile,
// each pixel belonging to its nearest seed (wrapping on both axes).
class StoneCells {
public:
    StoneCells(std::uint32_t seed, double w, double h, int columns, int rows, double jitter);
    CellSample At(double x, double y) const;

private:
    Vec2 Seed(int i, int j) const;  // any i, j: wraps with a tile shift
    double w_, h_;
    int columns_, rows_;
    std::vector<Vec2> seeds_;
};

// Courses of rounded bricks over a W x H tile: COURSES rows, each of
// PERROW bricks, every other row shifted by half a brick.
struct BrickCells {
    double w, h;
    int courses, perRow;
    double cornerRadius;
    CellSample At(double x, double y) const;
};

// How a cell pattern is coloured: a gap between cells, an ink line round
// each cell, then the cell's face, darkened along the edges facing away
// from the light and lit along the edges facing it.
struct CellLook {
    Rgba face;
    double toneSpread;  // faces vary by up to this much darker or lighter
    Rgba gap;
    Rgba ink;
    double gapWidth;  // half the gap on each side of an edge
    double inkWidth;
    double bevel;  // width of the shade and light bands
    Vec2 towardLight;
    double shadeAmount, lightAmount;
};

// The colour of SAMPLE under LOOK.
Rgba ShadeCell(const CellSample& sample, const CellLook& look);

}  // namespace forge
