// The endings record file and the endings gallery.
#pragma once

#include <cstdint>

#include "platform/kit.h"

// The full ending pictures, shown after an ending and in the gallery.
extern GraphicHandle EndingLargeImages[4];

extern const char kEndingsRecordPath[];

// The gallery's state survives leaving it: the row under the cursor (0..3
// the endings SS, S, A, B, 4 back), the ending last selected, whether its
// full picture is open and the frames since it was opened or closed.
struct GalleryState {
    int32_t cursor;
    int32_t selected;
    int32_t viewing;
    int32_t viewFrames;
};
extern GalleryState TheGallery;

// The back row shows the option screen's "back to title" label, passed in.
void LoadGalleryImages(GraphicHandle backRowLabel);
// Reads the four seen flags. A flag that is missing or not 0 or 1 counts as
// not seen, with a log line naming it; a file that cannot be read leaves all
// unseen, with one line saying why. Temporary files of interrupted saves are
// removed first.
void ReadEndingsRecord();
// Writes the four seen flags through a temporary file; false (and a log line)
// when it could not be written, the old record then staying as it was.
bool WriteEndingsRecord();
void RunGallery();
