// The endings record file and the endings gallery.
#pragma once

#include "platform/kit.h"

// The full ending pictures, shown after an ending and in the gallery.
extern GraphicHandle EndingLargeImages[4];

void LoadGalleryImages();
void ReadEndingsRecord();
void WriteEndingsRecord();
void RunGallery();
