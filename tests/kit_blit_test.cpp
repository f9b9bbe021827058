// The kit's own copy of a picture against SDL's software renderer: the same
// copy drawn both ways onto the same screen must leave the very same colours
// for every blend, scale (sharp or smooth), edge and modulation. (The
// screen's unused fourth byte is nobody's: nothing reads it.)
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/kit_blit.h"

namespace {

using kit::BlitBlend;
using kit::BlitState;

constexpr int kScreenW = 160;
constexpr int kScreenH = 120;
// 37 is 9 groups of four plus 1, so each row ends with a lone pixel after the last full group.
constexpr int kPictureW = 37;  // odd, so rows end between groups of four
constexpr int kPictureH = 23;

// A picture with every kind of alpha (clear, opaque, between) and colours
// that change along both axes, so a pixel taken from the wrong column or row,
// or blended by the wrong rule, shows.
std::vector<uint32_t> MakePicture() {
    std::vector<uint32_t> px(kPictureW * kPictureH);
    // A fixed seed gives the same picture every run, so a failing pixel reproduces.
    std::mt19937 random(7);
    for (int y = 0; y < kPictureH; ++y) {
        for (int x = 0; x < kPictureW; ++x) {
            // Clear along the left and top, as a glow's margins are.
            const uint32_t kind = x < 4 || y < 3 ? 0 : random() % 4;
            const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
            const uint32_t r = (x * 7 + y * 3) & 0xFF;
            const uint32_t g = random() & 0xFF;
            const uint32_t b = (255 - x * 5) & 0xFF;
            // Alpha sits in the top byte, then red, green and blue: the ARGB8888 layout the
            // texture is created with.
            px[static_cast<size_t>(y * kPictureW + x)] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    return px;
}

// The screen before the copy: noise, the unused byte included.
std::vector<uint32_t> MakeBackground(uint32_t seed) {
    std::vector<uint32_t> px(kScreenW * kScreenH);
    std::mt19937 random(seed);
    // Every byte is random, the unused top one included, and the comparison masks that byte away.
    for (uint32_t& p : px) p = random();
    return px;
}

// Any BlitBlend other than Alpha and Add maps to SDL's no-blend mode.
SDL_BlendMode SdlBlend(BlitBlend b) {
    switch (b) {
        case BlitBlend::Alpha: return SDL_BLENDMODE_BLEND;
        case BlitBlend::Add: return SDL_BLENDMODE_ADD;
        default: return SDL_BLENDMODE_NONE;
    }
}

// One software renderer on an XRGB screen like the game's, and the picture as
// its texture.
class BlitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL_Init(0) starts no subsystem; the software renderer here draws into a plain surface.
        ASSERT_EQ(SDL_Init(0), 0);
        screen_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(screen_, nullptr);
        // The software renderer writes straight into screen_'s pixels, so Screen() reads back what
        // SDL drew.
        renderer_ = SDL_CreateSoftwareRenderer(screen_);
        ASSERT_NE(renderer_, nullptr);
        picture_ = MakePicture();
        kit::ForgetShownColumns();  // a new picture, perhaps where the last one was
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STATIC, kPictureW, kPictureH);
        ASSERT_NE(texture_, nullptr);
        // The source pitch is 37 × 4 = 148 bytes, since picture_ rows are packed with no padding.
        SDL_UpdateTexture(texture_, nullptr, picture_.data(), kPictureW * 4);
    }
    void TearDown() override {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (screen_ != nullptr) SDL_FreeSurface(screen_);
        SDL_Quit();
    }

    uint32_t* Screen() { return static_cast<uint32_t*>(screen_->pixels); }

    // The screen after SDL's copy; then the kit's copy onto the same
    // background is compared with it pixel for pixel. Returns the number of
    // pixels that differ (and notes the first).
    int Differences(const SDL_Rect& part, const SDL_FRect& dst, const BlitState& st,
                    uint32_t seed, std::string* first) {
        // Both copies start from the same seeded noise, so a pixel that one side writes and the
        // other leaves alone shows up as a difference.
        const std::vector<uint32_t> background = MakeBackground(seed);
        std::memcpy(Screen(), background.data(), background.size() * 4);
        // The texture's blend, colour and alpha modulation and scale mode all come from the same
        // BlitState the kit's copy is given.
        SDL_SetTextureBlendMode(texture_, SdlBlend(st.blend));
        SDL_SetTextureColorMod(texture_, st.r, st.g, st.b);
        SDL_SetTextureAlphaMod(texture_, st.a);
        SDL_SetTextureScaleMode(texture_, st.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_RenderCopyF(renderer_, texture_, &part, &dst);
        // Flushing makes SDL carry out the batched copy before its pixels are read back.
        SDL_RenderFlush(renderer_);
        const std::vector<uint32_t> bySdl(Screen(), Screen() + background.size());

        // The background is restored before the kit draws, so both results start from identical
        // pixels.
        std::memcpy(Screen(), background.data(), background.size() * 4);
        // The row stride is given in pixels: the surface pitch in bytes divided by four.
        const kit::PixelView screenView{Screen(), kScreenW, kScreenH, screen_->pitch / 4};
        const kit::PixelView pictureView{picture_.data(), kPictureW, kPictureH, kPictureW};
        // True means the kit drew the copy itself. A false here would leave the bare background
        // and show up as differences.
        EXPECT_TRUE(kit::CopyPicture(screenView, pictureView, part, dst, st));
        int differ = 0;
        for (size_t i = 0; i < bySdl.size(); ++i) {
            // Only the low three bytes are compared; the fourth is the screen's unused byte.
            if (((bySdl[i] ^ Screen()[i]) & 0x00FFFFFFu) == 0) continue;
            // Only the first difference is described, but differ still counts every one.
            if (differ++ == 0) {
                char note[96];
                std::snprintf(note, sizeof note, "at %zu,%zu SDL %08x kit %08x", i % kScreenW,
                              i / kScreenW, bySdl[i], Screen()[i]);
                *first = note;
            }
        }
        return differ;
    }

    SDL_Surface* screen_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<uint32_t> picture_;
};

constexpr SDL_Rect kWhole{0, 0, kPictureW, kPictureH};
constexpr BlitState kPlain{BlitBlend::Alpha, 255, 255, 255, 255, false};
constexpr BlitState kSpark{BlitBlend::Add, 255, 180, 90, 200, false};
constexpr BlitState kFaded{BlitBlend::Alpha, 255, 255, 255, 128, false};
constexpr BlitState kTinted{BlitBlend::Alpha, 90, 200, 255, 255, false};
constexpr BlitState kOpaque{BlitBlend::None, 255, 255, 255, 255, false};
constexpr BlitState kOpaqueDim{BlitBlend::None, 128, 64, 255, 77, false};
// The smooth states repeat their sharp twins with the last field set, which selects linear scaling
// in SDL.
constexpr BlitState kSmoothPlain{BlitBlend::Alpha, 255, 255, 255, 255, true};
constexpr BlitState kSmoothSpark{BlitBlend::Add, 255, 180, 90, 200, true};
constexpr BlitState kSmoothFaded{BlitBlend::Alpha, 200, 255, 255, 128, true};
constexpr BlitState kSmoothOpaque{BlitBlend::None, 255, 255, 255, 255, true};

struct Case {
    const char* name;
    SDL_Rect part;
    SDL_FRect dst;
    BlitState state;
};

// Sizes such as 125.8 by 78.2 are 3.4 times 37 by 23. The cases that draw nothing must still leave
// exactly the background SDL leaves.
const Case kCases[] = {
    {"plain blend, whole pixels", kWhole, {20, 30, 37, 23}, kPlain},
    {"plain blend, fractions cut", kWhole, {20.9f, 30.6f, 37.4f, 23.9f}, kPlain},
    {"plain blend past the left", kWhole, {-11.5f, 30, 37, 23}, kPlain},
    {"plain blend past the top", kWhole, {20, -9.8f, 37, 23}, kPlain},
    {"plain blend past the right", kWhole, {140, 30, 37, 23}, kPlain},
    {"plain blend past the bottom", kWhole, {20, 110.2f, 37, 23}, kPlain},
    {"plain blend grown, inside", kWhole, {10, 10, 125.8f, 78.2f}, kPlain},
    {"plain blend grown past two edges", kWhole, {-30.3f, -20.7f, 125.8f, 78.2f}, kPlain},
    {"spark grown 3.4 times", kWhole, {12, 15, 125.8f, 78.2f}, kSpark},
    {"spark grown past the left and top", kWhole, {-40.5f, -33.2f, 125.8f, 78.2f}, kSpark},
    {"spark grown past the right and bottom", kWhole, {90.1f, 70.7f, 125.8f, 78.2f}, kSpark},
    {"spark unscaled", kWhole, {3, 4, 37, 23}, kSpark},
    {"spark shrunk", kWhole, {50.5f, 60.5f, 13.7f, 8.5f}, kSpark},
    {"spark shrunk past the right", kWhole, {151, 60, 13.7f, 8.5f}, kSpark},
    {"faded, shrunk", kWhole, {70, 40, 11, 7}, kFaded},
    {"faded, grown", kWhole, {5, 6, 74, 46}, kFaded},
    {"tinted, past the bottom right", kWhole, {140.5f, 100.5f, 37, 23}, kTinted},
    {"tinted, stretched one way", kWhole, {30, 20, 111, 23}, kTinted},
    {"opaque", kWhole, {60, 50, 37, 23}, kOpaque},
    {"opaque, grown past the left", kWhole, {-20, 50, 88, 40}, kOpaque},
    {"opaque, dimmed and faded", kWhole, {60, 50, 51, 31}, kOpaqueDim},
    {"part of the picture, grown", {5, 3, 11, 9}, {20, 20, 38.3f, 30.6f}, kSpark},
    {"part of the picture, plain", {30, 17, 7, 6}, {-3, 40, 7, 6}, kPlain},
    {"one pixel wide", kWhole, {80, 10, 1, 50}, kSpark},
    {"three wide, odd tail", {0, 0, 3, 23}, {81, 10, 3, 23}, kPlain},
    {"five wide, grown", {2, 2, 5, 5}, {90, 90, 15.5f, 15.5f}, kTinted},
    {"larger than the screen", kWhole, {-50, -40, 260, 200}, kSpark},
    {"thinner than a pixel: nothing", kWhole, {40, 40, 0.6f, 30}, kSpark},
    {"wholly off the screen: nothing", kWhole, {-60, 40, 37, 23}, kPlain},
    {"touching the right edge: nothing", kWhole, {160, 40, 37, 23}, kPlain},
    {"smooth spark grown 3.4 times", kWhole, {12, 15, 125.8f, 78.2f}, kSmoothSpark},
    {"smooth spark grown past the left and top", kWhole, {-40.5f, -33.2f, 125.8f, 78.2f},
     kSmoothSpark},
    {"smooth spark shrunk", kWhole, {50.5f, 60.5f, 13.7f, 8.5f}, kSmoothSpark},
    {"smooth plain blend grown", kWhole, {10, 10, 91, 57}, kSmoothPlain},
    {"smooth plain blend past the right", kWhole, {130, 10, 91, 57}, kSmoothPlain},
    {"smooth, faded and tinted", kWhole, {20.2f, 30.7f, 61.3f, 39.9f}, kSmoothFaded},
    {"smooth, opaque, stretched one way", kWhole, {5, 5, 37, 100}, kSmoothOpaque},
    {"smooth but unscaled: as sharp", kWhole, {20, 30, 37, 23}, kSmoothPlain},
    {"smooth, two by two grown", {35, 21, 2, 2}, {40, 40, 30, 30}, kSmoothSpark},
    {"smooth part of the picture", {5, 3, 11, 9}, {-7, 90, 38.3f, 30.6f}, kSmoothFaded},
};

TEST_F(BlitTest, EveryCaseLeavesTheSdlRenderersPixels) {
    // The seed rises by one per case, so no two cases share a background.
    uint32_t seed = 1;
    for (const Case& c : kCases) {
        std::string first;
        EXPECT_EQ(Differences(c.part, c.dst, c.state, seed++, &first), 0) << c.name << ": " << first;
    }
}

// Random copies catch the roundings the table's round numbers miss: sizes
// and scales that step the picture unevenly, fractions, every modulation.
TEST_F(BlitTest, RandomCopiesLeaveTheSdlRenderersPixels) {
    // The fixed seed replays the same 600 copies every run, so a failing copy can be rebuilt from
    // its number.
    std::mt19937 random(2024);
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    auto fraction = [&random]() { return static_cast<float>(random() % 1000) / 1000.0f; };
    for (int i = 0; i < 600; ++i) {
        SDL_Rect part{below(kPictureW), below(kPictureH), 0, 0};
        // The width is 1 to kPictureW − x, which keeps the part inside the picture: x = 30 allows
        // widths 1 to 7.
        part.w = 1 + below(kPictureW - part.x);
        part.h = 1 + below(kPictureH - part.y);
        // One copy in three is unscaled; the rest scale by 0.1 to just under 4.1.
        const float scale = below(3) == 0 ? 1.0f : 0.1f + 4.0f * fraction();
        // Positions run from −60 to 159 across and −50 to 119 down, plus a fraction. Copies
        // therefore start off the left or top, inside, or near the right and bottom.
        const SDL_FRect dst{static_cast<float>(below(220) - 60) + fraction(),
                            static_cast<float>(below(170) - 50) + fraction(),
                            part.w * scale + (below(2) ? fraction() : 0.0f), part.h * scale};
        // Half the modulations stay at 255, which changes nothing; the rest are any byte.
        auto mod = [&]() { return static_cast<uint8_t>(below(2) ? 255 : below(256)); };
        const BlitState st{static_cast<BlitBlend>(below(3)), mod(), mod(), mod(), mod(),
                           below(2) == 0 && part.w > 1 && part.h > 1};
        std::string first;
        // ASSERT stops at the first copy that differs, and its message holds everything needed to
        // rebuild that copy.
        ASSERT_EQ(Differences(part, dst, st, 100 + i, &first), 0)
            << "copy " << i << " of " << part.w << "x" << part.h << " at " << part.x << ","
            << part.y << " to " << dst.x << "," << dst.y << " " << dst.w << "x" << dst.h
            << ", blend " << static_cast<int>(st.blend) << ": " << first;
    }
}

TEST_F(BlitTest, CopiesBeyondReachAreLeftToSdl) {
    const kit::PixelView screenView{Screen(), kScreenW, kScreenH, screen_->pitch / 4};
    const kit::PixelView pictureView{picture_.data(), kPictureW, kPictureH, kPictureW};
    // A NaN position, a width of 1e30 and an x of −1e9 are each expected to be handed back with
    // false rather than drawn.
    const float nan = std::nanf("");
    for (const SDL_FRect& dst : {SDL_FRect{nan, 0, 10, 10}, SDL_FRect{0, 0, 1e30f, 10},
                                 SDL_FRect{-1e9f, 0, 10, 10}}) {
        EXPECT_FALSE(kit::CopyPicture(screenView, pictureView, kWhole, dst, kPlain));
    }
    // A smoothed single row: the stretch mixes two rows, and there is one.
    EXPECT_FALSE(kit::CopyPicture(screenView, pictureView, SDL_Rect{0, 0, kPictureW, 1},
                                  SDL_FRect{0, 0, 80, 3}, kSmoothPlain));
}

}  // namespace
