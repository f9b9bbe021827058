// The forge's pictures as the forge tests read them: a run of the picture
// forge into a temporary tree, and a forged picture as premultiplied pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "test_support.h"

struct ForgedPicture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // premultiplied ARGB, row by row

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int Alpha(int x, int y) const { return At(x, y) >> 24; }
    // What the pixel adds under additive blending: its brightest channel.
    int Light(int x, int y) const;
    // At least half covered.
    bool Solid(int x, int y) const { return Alpha(x, y) >= 128; }
    int SolidPixels(int left, int top, int w, int h) const;
};

// Forges the pictures whose game paths start with one of PREFIXES into the
// tree's dat folder; false when the forge fails.
bool ForgePictures(const TempRunTree& tree, const std::vector<std::string>& prefixes);

// The forged picture GAME_PATH of the tree; empty when it cannot be read.
ForgedPicture LoadForgedPicture(const TempRunTree& tree, const std::string& gamePath);
