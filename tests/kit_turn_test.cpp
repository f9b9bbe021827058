// Turned and scaled draws against the renderer's own rotated copy: the kit
// skips copies that cannot reach the screen and draws turned pictures from
// pre-turned frames. Skipped and unturned draws must leave the very same
// pixels; a pre-turned draw may differ from the exact copy only within the
// stated bound.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/kit.h"
#include "test_support.h"

namespace {

constexpr int kW = 1000;
constexpr int kH = 750;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// The bound of a pre-turned draw: the mean difference per colour channel over
// the pixels either draw touched, in levels of 255. The angle's rounding and
// half a pixel of placement (the frame's margin scales with the picture) stay
// under it; a wrong angle, centre, size or mirror costs tens of levels.
constexpr double kTurnedMeanBound = 10.0;

// A 48 x 32 picture that shows every fault of a turn: soft edges, a bright
// corner at the top right and a gradient along x, so a mirrored, swapped or
// misplaced copy lands on different pixels.
SDL_Surface* MakeFixture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 48; ++x) {
            const double dx = (x - 23.5) / 24.0;
            const double dy = (y - 15.5) / 16.0;
            const double d = std::sqrt(dx * dx + dy * dy);
            Uint32 a = d >= 1.0 ? 0 : static_cast<Uint32>(255 * (1.0 - d * d));
            Uint32 r = 60 + static_cast<Uint32>(x * 4);
            Uint32 g = 40;
            Uint32 b = 200 - static_cast<Uint32>(y * 5);
            if (x >= 34 && x < 44 && y >= 4 && y < 10) a = r = g = 255;
            px[y * (s->pitch / 4) + x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    return s;
}

struct TurnCase {
    const char* name;
    double cx, cy, scale, angle;
    int blend, param;
    bool trans, mirror;
    bool exact;  // must match pixel for pixel
};

// The renderer's own rotated copy, as the kit drew every turned picture
// before: one software renderer on a surface of the draw screen's format.
class ExactCopy {
public:
    ExactCopy() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        SDL_Surface* pic = MakeFixture();
        texture_ = SDL_CreateTextureFromSurface(renderer_, pic);
        SDL_FreeSurface(pic);
    }
    ~ExactCopy() {
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    std::vector<Uint8> Draw(const TurnCase& c, SDL_Color back) {
        SDL_SetRenderDrawColor(renderer_, back.r, back.g, back.b, 255);
        SDL_RenderClear(renderer_);
        const bool smooth = c.scale != 1.0;
        SDL_SetTextureScaleMode(texture_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_BlendMode mode = c.trans ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        if (c.blend == KitBlendAlpha) mode = SDL_BLENDMODE_BLEND;
        if (c.blend == KitBlendAdd) mode = SDL_BLENDMODE_ADD;
        SDL_SetTextureBlendMode(texture_, mode);
        SDL_SetTextureAlphaMod(texture_,
                               static_cast<Uint8>(c.blend == KitBlendNone ? 255 : c.param));
        const double w = 48 * c.scale;
        const double h = 32 * c.scale;
        const SDL_FRect dst{static_cast<float>(c.cx - w / 2), static_cast<float>(c.cy - h / 2),
                            static_cast<float>(w), static_cast<float>(h)};
        SDL_RenderCopyExF(renderer_, texture_, nullptr, &dst, c.angle * kDegreesPerRadian, nullptr,
                          c.mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        std::vector<Uint8> rgb(static_cast<size_t>(kW * kH * 3));
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), kW * 3);
        return rgb;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
};

class KitTurn : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_Surface* pic = MakeFixture();
        ASSERT_EQ(IMG_SavePNG(pic, "pic.png"), 0);
        SDL_FreeSurface(pic);
        pic_ = KitLoadImage("pic.png");
        ASSERT_GT(pic_, 0);
    }

    std::vector<Uint8> KitDraw(const TurnCase& c, SDL_Color back) {
        KitSetBackgroundColour(back.r, back.g, back.b);
        KitClearScreen();
        KitSetBlendMode(c.blend, c.param);
        if (c.scale != 1.0) KitSetDrawFilter(KitFilterBilinear);
        KitDrawRotaImage(c.cx, c.cy, c.scale, c.angle, pic_, c.trans, c.mirror);
        KitSetDrawFilter(KitFilterNearest);
        KitSetBlendMode(KitBlendNone, 0);
        std::vector<Uint8> rgb(static_cast<size_t>(kW * kH * 3));
        EXPECT_EQ(KitReadScreenPixels(0, 0, kW, kH, rgb.data()), 0);
        return rgb;
    }

    KitSession session_;
    GraphicHandle pic_ = 0;
};

TEST_F(KitTurn, SkippedAndTurnedDrawsMatchTheExactRotatedCopy) {
    const double pi = 3.14159265358979323846;
    const TurnCase cases[] = {
        // Unturned: the plain copy, exact.
        {"unturned scaled", 500, 375, 2.5, 0.0, KitBlendAlpha, 200, true, false, true},
        // Out of the screen: skipped, exact; the last one pokes a corner in
        // and must still be drawn.
        {"far left", -5000, 300, 3.0, 1.0, KitBlendAdd, 100, true, false, true},
        {"far below", 500, 9000, 1.0, 2.0, KitBlendNone, 0, true, true, true},
        {"just beyond the right edge", kW + 91, 375, 3.0, 0.6, KitBlendAdd, 255, true, false, true},
        {"corner in the screen", -40, -30, 3.0, 0.6, KitBlendAdd, 255, true, false, false},
        // Opaque: always the exact rotated copy.
        {"opaque turned", 400, 300, 2.0, 0.9, KitBlendNone, 0, false, false, true},
        // Pre-turned frames: within the bound.
        {"step angle", 400, 300, 1.0, pi / 4, KitBlendNone, 0, true, false, false},
        {"between steps", 600, 400, 1.0, 0.3, KitBlendAlpha, 160, true, false, false},
        {"grown additive", 500, 375, 3.4, 2.0, KitBlendAdd, 62, true, false, false},
        {"shrunk", 300, 200, 0.5, -1.0, KitBlendAlpha, 255, true, false, false},
        {"mirrored", 500, 375, 2.0, 0.7, KitBlendNone, 0, true, true, false},
        {"mirrored upside down", 500, 375, 1.5, pi, KitBlendAdd, 200, true, true, false},
    };
    const SDL_Color back{40, 70, 90, 255};
    ExactCopy exact;
    for (const TurnCase& c : cases) {
        const std::vector<Uint8> want = exact.Draw(c, back);
        const std::vector<Uint8> got = KitDraw(c, back);
        long touched = 0, total = 0, mismatched = 0;
        for (size_t i = 0; i < want.size(); i += 3) {
            const Uint8 b[3] = {back.r, back.g, back.b};
            bool either = false, differ = false;
            for (int k = 0; k < 3; ++k) {
                either = either || want[i + k] != b[k] || got[i + k] != b[k];
                differ = differ || want[i + k] != got[i + k];
                total += std::abs(want[i + k] - got[i + k]);
            }
            touched += either ? 1 : 0;
            mismatched += differ ? 1 : 0;
        }
        if (c.exact) {
            EXPECT_EQ(mismatched, 0) << c.name;
            continue;
        }
        ASSERT_GT(touched, 0) << c.name << ": nothing drawn";
        const double mean = static_cast<double>(total) / (3.0 * static_cast<double>(touched));
        EXPECT_LE(mean, kTurnedMeanBound) << c.name;
    }
}

}  // namespace
