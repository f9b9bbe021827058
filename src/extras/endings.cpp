#include "extras/endings.h"

GraphicHandle EndingLargeImages[4];

void LoadGalleryImages() {
    static const char* const kLarge[4] = {
        "dat/img/special/large/ed_ss.jpg", "dat/img/special/large/ed_s.jpg",
        "dat/img/special/large/ed_a.jpg", "dat/img/special/large/ed_b.jpg"};
    for (int i = 0; i < 4; ++i) EndingLargeImages[i] = KitLoadImage(kLarge[i]);
}

void ReadEndingsRecord() {}
void WriteEndingsRecord() {}
void RunGallery() {}
