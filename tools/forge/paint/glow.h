// Light for pictures the game draws with additive blending. Every helper adds
// light with Cairo's ADD operator and lets the colour fall to black as its
// alpha falls, so a glow's edge adds nothing on screen and overlapping glows
// brighten each other the way they will in play.
#pragma once

#include <cstdint>

#include "paint/canvas.h"

namespace forge {

// COLOUR at strength T (0..1): scaled by T with alpha T, the way additive
// light looks once premultiplied.
Rgba Light(const Rgba& colour, double t);

// A round glow: white-hot inside CORE x RADIUS, TINT further out, fading to
// nothing at RADIUS with a smooth falloff. STRENGTH scales the whole light.
void AddGlow(cairo_t* cr, double cx, double cy, double radius, const Rgba& tint,
             double strength = 1, double core = 0.15);

// The same glow squeezed into an ellipse of radii RX, RY turned by ANGLE:
// rays, streaks and flare spikes.
void AddStreak(cairo_t* cr, double cx, double cy, double rx, double ry, double angle,
               const Rgba& tint, double strength = 1, double core = 0.15);

// RAYS spikes of LENGTH from the centre outwards, WIDTH wide at their root,
// spread evenly round the centre, the first pointing along ANGLE.
void AddStar(cairo_t* cr, double cx, double cy, int rays, double length, double width, double angle,
             const Rgba& tint, double strength = 1);

// A ring whose light peaks on the circle of RADIUS and falls off over WIDTH
// on either side; white on the crest when HOT.
void AddRing(cairo_t* cr, double cx, double cy, double radius, double width, const Rgba& tint,
             double strength = 1, bool hot = true);

// A band lying along the x axis over the box (X, Y, W, H): brightest on its
// middle line, fading to nothing at its top and bottom edges, and over
// ENDFADE x W at its two ends (0 keeps the ends at full strength so stretched
// copies join without a seam); white on the middle line when HOT.
void AddBand(cairo_t* cr, double x, double y, double w, double h, const Rgba& tint,
             double strength = 1, double endFade = 0.15, bool hot = true);

// Strokes the current path (and clears it) three times, wide and faint to
// thin and nearly white: a line of lightning or a neon edge WIDTH across.
void AddGlowStroke(cairo_t* cr, double width, const Rgba& tint, double strength = 1);

// A fixed-seed random source for the jitter of hand-drawn pictures (bolt
// zigzags, smoke lumps): the same picture on every run.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1013904223u) {}
    double Unit();                          // [0, 1)
    double Range(double low, double high);  // [low, high)

private:
    std::uint32_t state_;
};

}  // namespace forge
