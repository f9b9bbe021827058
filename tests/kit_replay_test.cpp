// The replay log: a recorded frame drawn again straight through SDL leaves
// the very pixels the game's frame left, so the benches' floor is the same
// picture; and nothing is kept while the log is off.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/kit.h"
#include "platform/kit_replay.h"
#include "test_support.h"

namespace {

class KitReplayLog : public ::testing::Test {
protected:
    void SetUp() override {
        // A soft-edged picture, so every blend and filter shows in the pixels.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 24, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* px = static_cast<Uint32*>(s->pixels);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Uint32 a = static_cast<Uint32>(x * 6 + y * 2);
                px[y * (s->pitch / 4) + x] = a << 24 | (200u - y * 4) << 16 | (x * 5u) << 8 | 90u;
            }
        }
        ASSERT_EQ(IMG_SavePNG(s, "pic.png"), 0);
        SDL_FreeSurface(s);
        pic_ = KitLoadImage("pic.png");
        ASSERT_GT(pic_, 0);
    }

    // One of every kind of draw, each under a different draw state.
    void DrawFrame() {
        KitSetBackgroundColour(20, 30, 50);
        KitClearScreen();
        KitDrawImage(10, 10, pic_, true);
        KitSetBlendMode(KitBlendAdd, 120);
        KitDrawImageF(60.5, 10.25, pic_, true);
        KitSetDrawFilter(KitFilterBilinear);
        KitDrawRotaImage(200, 200, 2.5, 0.8, pic_, true, true);
        KitDrawRotaImage(400, 200, 1.5, 0.0, pic_, true, false);
        KitSetBlendMode(KitBlendAlpha, 170);
        KitSetDrawBright(200, 120, 255);
        KitDrawModiImage(500, 300, 620, 320, 600, 400, 490, 380, pic_, true);
        KitDrawExtendImage(700, 500, 640, 560, pic_, true);
        KitSetDrawFilter(KitFilterNearest);
        KitDrawRectImage(100, 600, 5, 4, 20, 12, pic_, false);
        KitDrawBox(300, 600, 420, 700, 0x3366CC, true);
        KitDrawBox(450, 600, 520, 650, 0xFFEE00, false);
        KitSetDrawBright(255, 255, 255);
        KitSetBlendMode(KitBlendNone, 0);
        KitDrawRotaImage(800, 150, 2.0, 2.2, pic_, false, false);
    }

    std::vector<Uint8> Screen() {
        std::vector<Uint8> rgb(1000 * 750 * 3);
        EXPECT_EQ(KitReadScreenPixels(0, 0, 1000, 750, rgb.data()), 0);
        return rgb;
    }

    KitSession session_;
    GraphicHandle pic_ = 0;
};

TEST_F(KitReplayLog, ReplayedFrameLeavesTheSamePixels) {
    DrawFrame();  // the first draws make the textures and turned frames
    KitRecordReplay(true);
    DrawFrame();
    KitRecordReplay(false);
    const std::vector<Uint8> game = Screen();
    // One record for the clear and one for each draw.
    EXPECT_EQ(KitReplayLength(), 11);

    KitSetBackgroundColour(255, 0, 255);
    KitClearScreen();
    KitReplay();
    EXPECT_TRUE(Screen() == game);
    // Replaying again, over whatever is there, gives the same picture.
    KitReplay();
    EXPECT_TRUE(Screen() == game);
}

TEST_F(KitReplayLog, NothingIsKeptWhileOff) {
    DrawFrame();
    EXPECT_EQ(KitReplayLength(), 0);
    KitRecordReplay(true);
    KitSetRasterise(false);
    DrawFrame();  // no pixels, so no renderer calls either
    EXPECT_EQ(KitReplayLength(), 0);
}

}  // namespace
