// The option screen: three buttons rebound on the pad, two volume levels,
// save and back.
#pragma once

#include <cstdint>

#include "platform/kit.h"

// Row labels ot00..ot07 (ot07 is loaded but never drawn); the gallery shows
// ot06, "back to title", as its own back row.
extern GraphicHandle OptionRowLabels[8];
// The row under the cursor: 0..2 buttons, 3 and 4 volumes, 5 save, 6 back.
extern int32_t OptionCursor;

void LoadOptionImages();
void RunOptionScreen();
