// The option screen. Its first page rebinds three buttons on the pad and sets
// the two volume levels, with save and back; the second moves jump, attack,
// anchor and pause to other keyboard keys, chooses how the picture is scaled
// and puts the keys back to the shipped ones. Left and right turn the page
// wherever they do not set a value.
#pragma once

#include <cstdint>

#include "platform/kit.h"

// Row labels: ot00..ot06 the first page's rows (ot06, "back to title", also
// on the second page and in the gallery), ot07 loaded but never drawn,
// ot08..ot13 the second page's own rows.
constexpr int kOptionLabelCount = 14;
extern GraphicHandle OptionRowLabels[kOptionLabelCount];
// The row under the cursor, 0..6 on either page. First page: 0..2 buttons,
// 3 and 4 volumes, 5 save, 6 back. Second page: 0..3 the jump, attack,
// anchor and pause keys, 4 scaling, 5 defaults, 6 back.
extern int32_t OptionCursor;
// 0 the pad and the volumes, 1 the keyboard and the picture.
extern int32_t OptionPage;

void LoadOptionImages();
void RunOptionScreen();
