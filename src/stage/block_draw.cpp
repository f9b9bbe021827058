// The stage on screen: the background, the back layer of blocks before the
// actors and the front layer after them.
#include "effects/particles.h"  // up: blocks shake with the screen and draw the particles of their own layer
#include "game/camera.h"
#include "game/play_state.h"
#include "game/scene_state.h"
#include "game/stage_record.h"
#include "stage/block_grid.h"
#include "stage/block_kinds.h"
#include "stage/block_map.h"

namespace {

enum class Layer : uint8_t { None, Back, Hook, Cart, Strip, Picture, Fill };

// The layer and the way of drawing of each block image (none above 100).
struct LayerTable {
    Layer layers[101];
    constexpr LayerTable() : layers{} {
        for (Layer& l : layers) l = Layer::None;
        for (int i : {0, 1, 2, 28, 29, 30, 31, 32, 33}) layers[i] = Layer::Back;
        for (int i = 8; i <= 24; ++i) layers[i] = Layer::Back;
        for (int i = 3; i <= 7; ++i) layers[i] = Layer::Hook;
        layers[25] = Layer::Cart;
        layers[26] = Layer::Strip;
        layers[27] = Layer::Picture;
        layers[99] = Layer::Fill;
        layers[100] = Layer::Fill;
    }
};

constexpr LayerTable kLayerTable;

Layer LayerOf(int image) {
    return image >= 0 && image <= 100 ? kLayerTable.layers[image] : Layer::None;
}

double ScreenX(const Block& b) { return b.x - CameraX + ShakeX; }
double ScreenY(const Block& b) { return b.y - CameraY + ShakeY; }

// Hooks are drawn scaled about their centre, smoothed.
void DrawHook(const Block& b) {
    KitSetDrawFilter(KitFilterBilinear);
    KitDrawRotaImage(static_cast<int>(ScreenX(b) + 40), static_cast<int>(ScreenY(b) + 40), b.scale,
                     0.0, BlockImageTable[b.image], true, false);
    KitSetDrawFilter(KitFilterNearest);
}

void DrawFrontBlock(const Block& b, Layer layer) {
    switch (layer) {
        case Layer::Hook: DrawHook(b); break;
        case Layer::Cart: KitDrawImageF(ScreenX(b), ScreenY(b), BlockImageTable[25], true); break;
        case Layer::Strip: {
            // Ten frames per picture.
            const int frame = (SceneFrame % 40 + 40) % 40 / 10;
            KitDrawImageF(ScreenX(b), ScreenY(b), FrontStrip[frame], true);
            break;
        }
        case Layer::Picture: KitDrawImageF(ScreenX(b), ScreenY(b), FrontPicture, true); break;
        case Layer::Fill:
            KitDrawImage(static_cast<int>(ScreenX(b)), static_cast<int>(ScreenY(b)),
                         BlockImageTable[1], true);
            break;
        default: break;
    }
}

// Walks every existing block of the map in order (no culling: the kit clips).
template <typename Draw>
void ForEachExistingBlock(Draw draw) {
    for (int row = 0; row <= MapLineFeeds; ++row) {
        const Block* cells = &BlockGrid[row * kGridColumns];
        for (int column = 0; column < MapColumns; ++column) {
            if (cells[column].exists) draw(cells[column]);
        }
    }
}

// A layer pass: blocks that ask for it are blended, and the blending is set
// back after each so that one does not tint the next.
template <typename Draw>
void DrawLayer(Draw draw) {
    ForEachExistingBlock([&draw](const Block& b) {
        if (b.blend == 1) KitSetBlendMode(KitBlendAdd, b.blendParam);
        draw(b);
        if (b.blend == 1) KitSetBlendMode(KitBlendNone, 0);
    });
}

// The two positions of one axis of a background that scrolls as far as the
// map does, scaled down by `divisor`. A map smaller than the picture
// (divisor 0) gets a fixed background on that axis.
void ScrolledPair(double camera, int size, int divisor, int* a, int* b) {
    if (divisor == 0) {
        *a = 0;
        *b = size;
        return;
    }
    *a = static_cast<int>(-camera / divisor);
    *b = static_cast<int>(size - camera / divisor);
}

void DrawBackground() {
    const GraphicHandle picture = StageBackgrounds[BackgroundIndex == 1 ? 1 : 0];
    const int w = BackgroundWidth;
    const int h = BackgroundHeight;
    if (w <= 0 || h <= 0) return;  // no tile size: nothing to lay out

    const StageRecord& stage = CurrentStage();
    const BackgroundLayout layout = BossMode == 1 ? stage.bossBackground : stage.fieldBackground;
    if (layout == BackgroundLayout::CameraSpeed) {
        // Sideways at the camera's own speed, vertically as far as the map.
        const int x = -(static_cast<int>(CameraX) % w);
        int ya, yb;
        ScrolledPair(CameraY, h, MapHeight / h, &ya, &yb);
        KitDrawImage(x, ya, picture, true);
        KitDrawImage(x + w, ya, picture, true);
        KitDrawImage(x, yb, picture, true);
        KitDrawImage(x + w, yb, picture, true);
    } else if (layout == BackgroundLayout::TiledWithHooks) {
        // Tiled at the camera's speed, with the hooks behind the blocks too.
        const int x = -(static_cast<int>(CameraX) % w);
        const int y = -(static_cast<int>(CameraY) % h);
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 3; ++j) KitDrawImage(x + i * w, y + j * h, picture, true);
        }
        ForEachExistingBlock([](const Block& b) {
            if (LayerOf(b.image) == Layer::Hook) DrawHook(b);
        });
    } else {
        int xa, xb, ya, yb;
        ScrolledPair(CameraX, w, MapWidth / w, &xa, &xb);
        ScrolledPair(CameraY, h, MapHeight / h, &ya, &yb);
        KitDrawImage(xa, ya, picture, false);
        KitDrawImage(xa, yb, picture, false);
        KitDrawImage(xb, yb, picture, false);
        KitDrawImage(xb, ya, picture, false);
    }
}

}  // namespace

void DrawStageBack() {
    DrawBackground();
    DrawParticles(33);
    DrawLayer([](const Block& b) {
        if (LayerOf(b.image) == Layer::Back) {
            KitDrawImage(static_cast<int>(ScreenX(b)), static_cast<int>(ScreenY(b)),
                         BlockImageTable[b.image], true);
        }
    });
}

void DrawStageFront() {
    DrawLayer([](const Block& b) {
        const Layer layer = LayerOf(b.image);
        if (layer != Layer::Back && layer != Layer::None) DrawFrontBlock(b, layer);
    });
    DrawHookCountdowns();
}
