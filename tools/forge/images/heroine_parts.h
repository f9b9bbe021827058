// Inside the heroine puppet: her palette and the parts the body drawing
// shares with the head and the props.
#pragma once

#include "images/heroine_puppet.h"

namespace forge {

// Warm against the cool stages: auburn hair, red scarf, brass, cream and a
// navy coat.
struct HeroinePalette {
    Rgba ink;
    CelColours skin, hair, coat, collar, scarf, brass, belt, trousers, boots, bootCuff, sole;
    CelColours silver, chain;
    Rgba eye, eyeShine, iris, mouth, blush, stripe;
};
const HeroinePalette& Palette();

// The cel style at SCALE: 2 device pixels of ink, light from the upper front.
CelStyle HeroineCel(const PuppetStyle& style);
// A thinner ink for small metal parts (chain links, buttons).
CelStyle FineCel(const PuppetStyle& style);

// The head with its hair and face, centred at CENTRE and turned by ANGLE
// (clockwise on screen; 0 upright).
void DrawHead(cairo_t* cr, Vec2 centre, double angle, const HeroinePose& pose,
              const PuppetStyle& style);

}  // namespace forge
