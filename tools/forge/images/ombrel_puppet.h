// Ombrel, the stranger of the story scenes, as one puppet: a grey hooded
// cloak falling to the feet, the face in the hood's shadow with one eye
// showing, a lock of silver hair over the other, a clasp with a blue stone.
//
// Body space as the heroine's: sprite pixels, origin at the centre, y down,
// facing LEFT; the head's centre about (0, -20), the hem on y = +40.
#pragma once

#include <cairo.h>

#include "images/heroine_puppet.h"

namespace forge {

enum class OmbrelMood {
    Watchful,  // the eye half shut, the mouth a line
    Amused,    // the eye narrowed in a smile, one corner of the mouth up
    Revealed,  // the eye wide and alight, the hood slipping back, a hand raised
};

struct OmbrelPose {
    OmbrelMood mood = OmbrelMood::Watchful;
    double headTilt = 0;  // positive = chin down
};

void DrawOmbrel(cairo_t* cr, const OmbrelPose& pose, const PuppetStyle& style);

}  // namespace forge
