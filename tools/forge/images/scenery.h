// The world seen from afar, shared by the title, the story panorama and the
// ending pictures: skies, the sea of clouds, the Vermina spire with its
// eight strata, the floating town of Aster and the Tide Bell.
//
// Scenery is outlined like the characters but in an ink tinted by the air
// (the farther, the paler), so the cast drawn over it stays the boldest
// thing on screen.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "images/heroine_puppet.h"
#include "paint/cel.h"

namespace forge {

struct SkyStop {
    double at;  // 0 top of the box .. 1 its bottom
    Rgba colour;
};

// A vertical sky gradient over the box.
void PaintSky(cairo_t* cr, double x, double y, double w, double h,
              std::initializer_list<SkyStop> stops);

// Scattered stars over the box, fewer towards its bottom; SEED picks them.
// A PERIOD above 0 repeats them every PERIOD px across.
void ScatterStars(cairo_t* cr, double x, double y, double w, double h, int count, double brightness,
                  std::uint32_t seed, double period = 0);

// The cel style of scenery: INK lines WIDTH px wide, light from the upper left.
CelStyle SceneryCel(const Rgba& ink, double width);

// One row of the sea of clouds: a scalloped top whose valleys lie on TOP,
// filled down to BOTTOM, across LEFT..RIGHT. Bumps are MINBUMP..MAXBUMP wide
// and rise up to BUMPHEIGHT. With a PERIOD above 0 the row repeats exactly
// every PERIOD px, so a picture scrolled by PERIOD joins without a seam.
struct CloudRow {
    double top, bottom;
    double bumpHeight;
    double minBump, maxBump;
    CelColours colours;
    CelStyle cel;
};
void DrawCloudRow(cairo_t* cr, const CloudRow& row, double left, double right, std::uint32_t seed,
                  double period = 0);
// Rows far to near, each with the next seed from SEED.
void DrawCloudRows(cairo_t* cr, std::initializer_list<CloudRow> rows, double left, double right,
                   std::uint32_t seed, double period = 0);

// A lone cloud: a scalloped top over a flat, softly rounded base line at
// BASEY, WIDTH across, its bumps up to HEIGHT tall.
void DrawCloud(cairo_t* cr, double centreX, double baseY, double width, double height,
               const CelColours& colours, const CelStyle& cel, std::uint32_t seed);

// Atmosphere: how much of the air's colour covers something far away.
struct Haze {
    Rgba air;
    double amount = 0;  // 0 near .. 1 lost in the air

    Rgba Over(const Rgba& colour) const { return colour.Mix(air.WithAlpha(colour.a), amount); }
    CelColours Over(const CelColours& c) const {
        return {Over(c.base), Over(c.shade), Over(c.light)};
    }
};

// The spire rising from BASEY (hidden in clouds there) to the tip of its
// crown at TOPY, centred on X, BASEWIDTH wide at the bottom; its crown's light
// is added with strength GLOW.
void DrawSpire(cairo_t* cr, double x, double baseY, double topY, double baseWidth, const Haze& haze,
               double glow);

// Aster, the floating town: an island of rock with roofs, trees and the bell
// tower, WIDTH across, the island's top edge centred on (X, Y). With RINGING
// the bell hangs in its tower and sends out rings of light.
void DrawAster(cairo_t* cr, double x, double y, double width, const Haze& haze, bool ringing);

// The Tide Bell, hanging from its crown loop at TOP, HEIGHT tall, with its
// blue light added at strength GLOW (0: dark).
void DrawTideBell(cairo_t* cr, Vec2 top, double height, double glow);

// A flock of small birds, WIDTH across, centred on (X, Y).
void DrawBirds(cairo_t* cr, double x, double y, double width, const Rgba& colour,
               std::uint32_t seed);

// Her anchor hung by its ring from her lowered back hand, behind her legs.
void HangAnchorBehind(HeroinePose* pose);

// The heroine in POSE with her soles on FEET, SCALE px per body unit, turned
// to the right when FACERIGHT (the puppet faces left), in portrait detail.
void DrawHeroineInScene(cairo_t* cr, const HeroinePose& pose, Vec2 feet, double scale,
                        bool faceRight);

}  // namespace forge
