/*
 * Renders a world rectangle into one shrunken RGB picture by moving the game's camera across it
 * one 960 x 720 screen at a time. For each screen it draws the tiled background and the stage
 * passes, reads the pixels back and averages divisor x divisor blocks into their place in the
 * picture. MakeView snaps the rectangle's corner to the divisor so that each screen lands on whole
 * picture pixels. RenderMap saves the camera, shake, background width and rasterise flag before
 * the loop and puts them back after it.
 */
#include "map_render.h"

#include <cmath>

#include "effects/particles.h"
#include "game/camera.h"
#include "platform/kit.h"
#include "stage/block_grid.h"
#include "stage/block_map.h"

namespace {

// One screen of the picture: a part of the 1000 x 750 draw screen that every
// divisor cuts into whole pixels.
constexpr int kTileW = 960;
constexpr int kTileH = 720;

// Rounds down to a multiple of step, also below zero: FloorTo(-5, 4) is floor(-1.25) = -2, times 4
// = -8.
int FloorTo(double v, int step) { return static_cast<int>(std::floor(v / step)) * step; }

// The stage's background picture tiled from the world's origin, so that
// neighbouring screens meet; darker outside the map, where no block stands.
void DrawTiledBackground(int cameraX, int cameraY) {
    const GraphicHandle picture = StageBackgrounds[BackgroundIndex == 1 ? 1 : 0];
    int w = 0, h = 0;
    // Returning on a failed or empty size also keeps the loops below from stepping by zero.
    if (KitGetImageSize(picture, &w, &h) != 0 || w <= 0 || h <= 0) return;
    // Starting at the picture-sized step at or above the screen's top keeps the tiles fixed to the
    // world's origin: cameraY 1000 with h 480 starts at 960 and draws at screen rows -40 and 440.
    for (int y = FloorTo(cameraY, h); y < cameraY + kTileH; y += h) {
        for (int x = FloorTo(cameraX, w); x < cameraX + kTileW; x += w) {
            KitDrawImage(x - cameraX, y - cameraY, picture, false);
        }
    }
    // The map's edges in screen pixels; the map spans MapColumns cells across and MapLineFeeds + 1
    // cells down.
    const int mapLeft = -cameraX, mapTop = -cameraY;
    const int mapRight = MapColumns * static_cast<int>(kCellSize) - cameraX;
    const int mapBottom = (MapLineFeeds + 1) * static_cast<int>(kCellSize) - cameraY;
    const unsigned shade = KitGetColour(0, 0, 0);
    // Empty or inverted boxes are skipped, e.g. the top band when the map's top lies above the
    // screen and mapTop is negative.
    const auto darken = [shade](int x1, int y1, int x2, int y2) {
        if (x2 > x1 && y2 > y1) KitDrawBox(x1, y1, x2, y2, shade, true);
    };
    KitSetBlendMode(KitBlendAlpha, 150);
    darken(0, 0, kTileW, mapTop);
    darken(0, mapBottom, kTileW, kTileH);
    // The side bands span only mapTop to mapBottom, so no corner is darkened twice.
    darken(0, mapTop, mapLeft, mapBottom);
    darken(mapRight, mapTop, kTileW, mapBottom);
    KitSetBlendMode(KitBlendNone, 0);
}

// Averages divisor x divisor blocks of the screen into the picture.
void ShrinkInto(const std::vector<uint8_t>& screen, int tileLeft, int tileTop,
                const WorldView& view, RgbPicture* out) {
    const int d = view.divisor;
    // Exact because each tile's offset from the view's corner is a multiple of the tile size,
    // which the divisor cuts evenly.
    const int x0 = (tileLeft - view.left) / d, y0 = (tileTop - view.top) / d;
    for (int ty = 0; ty < kTileH / d; ++ty) {
        const int py = y0 + ty;
        // The last row and column of tiles may overhang the picture; those pixels are dropped.
        if (py < 0 || py >= out->height) continue;
        for (int tx = 0; tx < kTileW / d; ++tx) {
            const int px = x0 + tx;
            if (px < 0 || px >= out->width) continue;
            int sum[3] = {};
            for (int sy = 0; sy < d; ++sy) {
                const uint8_t* row = &screen[((ty * d + sy) * kTileW + tx * d) * 3];
                // Bytes run R, G, B per pixel, so sx % 3 picks the channel while walking d pixels
                // of one row.
                for (int sx = 0; sx < d * 3; ++sx) sum[sx % 3] += row[sx];
            }
            uint8_t* dst = &out->rgb[(py * out->width + px) * 3];
            // Integer mean, rounded down: d 4 and a sum of 4000 give 250.
            for (int c = 0; c < 3; ++c) dst[c] = static_cast<uint8_t>(sum[c] / (d * d));
        }
    }
}

}  // namespace

bool ValidDivisor(int divisor) {
    return divisor >= 1 && kTileW % divisor == 0 && kTileH % divisor == 0;
}

WorldView MakeView(double left, double top, double right, double bottom, int divisor) {
    WorldView v;
    v.divisor = divisor;
    v.left = FloorTo(left, divisor);
    v.top = FloorTo(top, divisor);
    // Counted from the snapped left and rounded up so the right edge is covered: left -5, right
    // 100, d 4 give left -8 and width ceil(108 / 4) = 27.
    v.width = static_cast<int>(std::ceil((right - v.left) / divisor));
    v.height = static_cast<int>(std::ceil((bottom - v.top) / divisor));
    return v;
}

RgbPicture RenderMap(const WorldView& view) {
    RgbPicture out;
    out.width = view.width;
    out.height = view.height;
    out.rgb.assign(static_cast<size_t>(out.width) * out.height * 3, 0);

    const double cameraX = CameraX, cameraY = CameraY;
    const int32_t shakeX = ShakeX, shakeY = ShakeY, backgroundWidth = BackgroundWidth;
    const bool rasterise = KitRasterising();
    CameraX = CameraY = 0;
    ShakeX = ShakeY = 0;
    BackgroundWidth = 0;  // the game's own scrolled background stays out of the way
    KitSetRasterise(true);
    std::vector<uint8_t> screen(kTileW * kTileH * 3);
    // The picture's own edges in world pixels, which may reach past the requested rectangle.
    const int right = view.left + view.width * view.divisor;
    const int bottom = view.top + view.height * view.divisor;
    for (int top = view.top; top < bottom; top += kTileH) {
        for (int left = view.left; left < right; left += kTileW) {
            CameraX = left;
            CameraY = top;
            KitClearScreen();
            KitSetDrawBright(255, 255, 255);
            DrawTiledBackground(left, top);
            DrawStageBack();
            DrawStageFront();
            // A failed read leaves that part of the picture black, from the zeros assigned above.
            if (KitReadScreenPixels(0, 0, kTileW, kTileH, screen.data()) == 0) {
                ShrinkInto(screen, left, top, view, &out);
            }
        }
    }
    // Restores the caller's state after the final clear.
    KitClearScreen();
    KitSetRasterise(rasterise);
    CameraX = cameraX;
    CameraY = cameraY;
    ShakeX = shakeX;
    ShakeY = shakeY;
    BackgroundWidth = backgroundWidth;
    return out;
}
