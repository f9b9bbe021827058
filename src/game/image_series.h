// Numbered pictures loaded in one go: "ot%02d.png" for 0..7, "%d.png" for
// the digits.
#pragma once

#include "platform/kit.h"

// Loads PATTERN (a printf pattern with one integer field) for the numbers
// FIRST .. FIRST + COUNT - 1, in that order, into OUT[0 .. COUNT - 1].
void LoadImageSeries(const char* pattern, int first, int count, GraphicHandle* out);
