// The story portraits' common framing: a 400 x 500 bust of a puppet, head a
// little above the middle, mid-chest up, turned towards the middle of the
// screen from the side the scene puts the speaker on (Tavin stands left and
// faces right; everyone else stands right and faces left), with the foot of
// the picture faded out so the text window under it stays clean.
#pragma once

#include "images/heroine_puppet.h"
#include "paint/canvas.h"
#include "paint/cel.h"

namespace forge {

// Saves the context and maps a puppet's body space (sprite pixels, origin at
// its centre, facing left) onto CANVAS as a bust; FACERIGHT mirrors it. The
// caller draws the puppet and restores. Returns the style to draw it with.
PuppetStyle EnterBust(Canvas& canvas, bool faceRight);

// The story portraits fade out between these shares of the picture's height,
// clear of the text window below them.
constexpr double kStoryFadeFrom = 0.78, kStoryFadeTo = 0.95;

// The marks drawn round a face to carry its mood, in the units of the
// current transform.
// A four-pointed sparkle of SIZE.
void Sparkle(cairo_t* cr, Vec2 at, double size, const Rgba& colour);
// A drop of sweat hanging from AT, about 4 units tall.
void SweatDrop(cairo_t* cr, Vec2 at, const CelStyle& cel);
// The red cross of a throbbing vein, SIZE across.
void AngerMark(cairo_t* cr, Vec2 at, double size, const CelStyle& cel);
// Short strokes flying out from AT over the arc FROM..TO (radians): a start.
void ShockLines(cairo_t* cr, Vec2 at, double radius, double from, double to, double width,
                const Rgba& colour);

}  // namespace forge
