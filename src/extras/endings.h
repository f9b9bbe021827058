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
// Reads the four seen flags; a missing file prints "readError".
void ReadEndingsRecord();
// Writes the four seen flags through a temporary file; failures are silent.
void WriteEndingsRecord();
void RunGallery();
