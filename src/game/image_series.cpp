/*
 * Fills OUT with one loaded picture per number; any path longer than 127 characters is cut short.
 */
#include "game/image_series.h"

#include <cstdio>

void LoadImageSeries(const char* pattern, int first, int count, GraphicHandle* out) {
    char path[128];
    for (int i = 0; i < count; ++i) {
        std::snprintf(path, sizeof path, pattern, first + i);
        out[i] = KitLoadImage(path);
    }
}
