// The backgrounds' shared scenery: sky, haze, light shafts, stars and rain,
// pillars and floating rocks. Every helper wraps round the picture's edges
// (noise on a torus, shapes drawn again one tile over, columns whose edges
// repeat with the height), so a background tiles left-right and top-bottom.
#pragma once

#include <cstdint>
#include <vector>

#include "images/stage_parts.h"

namespace forge {

// The whole picture: a soft cloudy wash between LOW and HIGH, with long
// thin streaks of STREAK drifting across it.
struct SkyLook {
    Rgba low, high;
    Rgba streak;  // alpha: the streaks' strength
    std::uint32_t seed;
};
void PaintSky(Canvas& canvas, const SkyLook& sky);

// Banks of haze: COLOUR laid over the picture up to AMOUNT where a slow
// noise rises, in patches BANDS high per tile.
void PaintHaze(Canvas& canvas, const Rgba& colour, double amount, int bands, std::uint32_t seed);

// Soft beams of light falling from the upper left at ANGLE (radians from the
// x axis, downwards), COUNT of them, added over the picture.
void PaintLightShafts(cairo_t* cr, double w, double h, int count, double angle, const Rgba& colour,
                      std::uint32_t seed);

// Pinpoint stars, a few with a small cross.
void PaintStars(cairo_t* cr, double w, double h, int count, const Rgba& colour, std::uint32_t seed);

// Slanting rain: COUNT thin streaks LENGTH long.
void PaintRain(cairo_t* cr, double w, double h, int count, double length, double slant,
               const Rgba& colour, std::uint32_t seed);

// A pillar running the picture's full height, its sides wandering with the
// height so the top joins the bottom: centre X, half width HALF, wander
// WANDER px. Filled with FILL, lit along its left side with RIM, darkened
// along its right side with SHADE, outlined in INK (alpha 0: no outline).
struct PillarLook {
    Rgba fill, rim, shade, ink;
    double rimWidth = 6, shadeWidth = 10, inkWidth = 1.5;
    double rough = 0;  // jagged edges: px of fine wander
    int strata = 0;    // cracks across it per picture height
};
void PaintPillar(cairo_t* cr, double h, double x, double half, double wander,
                 const PillarLook& look, std::uint32_t seed);

// The outline of a floating rock: a flat-topped mass HALF wide, TOP high
// above its centre line and a jagged underside DEPTH below it.
void RockIslandPath(cairo_t* cr, Vec2 centre, double half, double top, double depth,
                    std::uint32_t seed);

}  // namespace forge
