// The whole map as the game draws it, one screen at a time, shrunk into one
// picture.
#pragma once

#include <cstdint>
#include <vector>

// A part of the world drawn at 1/`divisor` scale: world pixel (x, y) lands on
// picture pixel ((x - left) / divisor, (y - top) / divisor).
struct WorldView {
    int left = 0, top = 0;      // world pixels, multiples of the divisor
    int width = 0, height = 0;  // picture pixels
    int divisor = 4;
    double X(double worldX) const { return (worldX - left) / divisor; }
    double Y(double worldY) const { return (worldY - top) / divisor; }
    double Length(double world) const { return world / divisor; }
};

// The divisors a picture can be drawn at: the screens it is made of must cut
// into whole picture pixels.
bool ValidDivisor(int divisor);

// A view of the world rectangle [left, right) x [top, bottom) at 1/divisor.
WorldView MakeView(double left, double top, double right, double bottom, int divisor);

struct RgbPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // rows of width * 3 bytes
};

// Draws the grid as it stands now with the stage's block pictures and its
// background picture tiled behind them (dimmed outside the map), screen by
// screen through the game's own drawing passes, each screen averaged down.
// The camera, the shake and the particles are left as they were.
RgbPicture RenderMap(const WorldView& view);
