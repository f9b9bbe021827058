// The forge's effect, enemy and HUD pictures, checked for what the game's
// drawing relies on: added glows leave no box edge, rotated frames keep a
// clear border, the HUD frame leaves the play field clear, and the gauges
// show their bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asset_table.h"
#include "forge_files.h"
#include "forge_pictures.h"

namespace {

using Picture = ForgedPicture;

const std::vector<std::string> kArtPrefixes = {
    "dat/img/eff/",           "dat/img/enemy/",    "dat/img/back/waku",  "dat/img/inter_face/time/",
    "dat/img/inter_face/hp/", "dat/img/stage8/mb", "dat/img/stage3/sb0", "dat/img/char/hikari_eff"};

class ForgedArt : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ForgePictures(tree_, kArtPrefixes)); }

    Picture Load(const std::string& path) const { return LoadForgedPicture(tree_, path); }

    // The largest value of MEASURE on the one-pixel border of every frame.
    template <typename Measure>
    int WorstOnFrameBorders(const forge::ImageAsset& asset, Measure measure) const {
        const Picture picture = Load(asset.path);
        EXPECT_EQ(picture.width, asset.Width()) << asset.path;
        int worst = 0;
        for (int frame = 0; frame < asset.Frames() && picture.width == asset.Width(); ++frame) {
            const int left = frame % asset.across * asset.frameW,
                      top = frame / asset.across * asset.frameH;
            const int right = left + asset.frameW - 1, bottom = top + asset.frameH - 1;
            for (int x = left; x <= right; ++x)
                worst = std::max({worst, measure(picture, x, top), measure(picture, x, bottom)});
            for (int y = top; y <= bottom; ++y)
                worst = std::max({worst, measure(picture, left, y), measure(picture, right, y)});
        }
        return worst;
    }

    TempRunTree tree_;
};

}  // namespace

TEST_F(ForgedArt, AddedGlowsFadeToNothingAtEveryFrameEdge) {
    int checked = 0;
    for (const forge::ImageAsset& asset : forge::ImageAssets()) {
        if (asset.look != forge::Look::Glow || asset.group == forge::Group::Boss ||
            !forge::Selected(asset.path, kArtPrefixes))
            continue;
        // The full-screen flash lights the whole screen by design.
        if (asset.path == "dat/img/eff/white_out.dat") continue;
        const int light = WorstOnFrameBorders(
            asset, [](const Picture& p, int x, int y) { return p.Light(x, y); });
        EXPECT_LE(light, 4) << asset.path << " adds a visible box edge";
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

TEST_F(ForgedArt, RotatedSpritesKeepAClearBorderRoundEveryFrame) {
    // Enemies spin as they die and the result letters stand side by side: a
    // pixel on a frame's border would show as a seam or a clipped edge.
    int checked = 0;
    for (const forge::ImageAsset& asset : forge::ImageAssets()) {
        const bool letter =
            asset.group == forge::Group::Effects && asset.look == forge::Look::Sprite;
        if (asset.group != forge::Group::Enemies && !letter) continue;
        const int alpha = WorstOnFrameBorders(
            asset, [](const Picture& p, int x, int y) { return p.Alpha(x, y); });
        EXPECT_EQ(alpha, 0) << asset.path;
        ++checked;
    }
    EXPECT_EQ(checked, 5 + 11);
}

TEST_F(ForgedArt, HudFramesLeaveThePlayFieldClearAndBackTheHudPieces) {
    for (const char* path : {"dat/img/back/waku.png", "dat/img/back/waku2.png"}) {
        SCOPED_TRACE(path);
        const Picture frame = Load(path);
        ASSERT_EQ(frame.width, 1000);
        int covered = 0;
        for (int y = 14; y < 640; ++y)
            for (int x = 14; x < 780; ++x) covered += frame.Alpha(x, y) != 0;
        EXPECT_EQ(covered, 0) << "pixels of the frame over the play field";
        // Solid panel behind the clock, the portrait, the score and the hit points.
        struct Point {
            int x, y;
        };
        for (const Point& point : {Point{995, 300}, Point{800, 480}, Point{760, 680},
                                   Point{15, 745}, Point{300, 740}, Point{995, 745}})
            EXPECT_EQ(frame.Alpha(point.x, point.y), 255) << point.x << ", " << point.y;
    }
}

TEST_F(ForgedArt, GaugesShowTheirContentsAndBandsThroughTheCover) {
    struct Gauge {
        const char* back;
        const char* cover;
        const char* band;
    };
    const Gauge gauges[] = {
        {"dat/img/inter_face/time/t00.png", "dat/img/inter_face/time/t01.png",
         "dat/img/inter_face/time/t02.png"},
        {"dat/img/inter_face/hp/boss/hp00.png", "dat/img/inter_face/hp/boss/hp01.png",
         "dat/img/inter_face/hp/boss/hp02.png"},
    };
    // The bands are stretched over x 834..977, y 136..456 of the screen; the
    // pictures sit at (820, 120).
    const int left = 834 - 820, right = 977 - 820, top = 136 - 120, bottom = 456 - 120;
    for (const Gauge& gauge : gauges) {
        SCOPED_TRACE(gauge.back);
        const Picture back = Load(gauge.back), cover = Load(gauge.cover), band = Load(gauge.band);
        ASSERT_FALSE(back.pixels.empty() || cover.pixels.empty() || band.pixels.empty());
        int opaqueBack = 0, clearCover = 0, area = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                opaqueBack += back.Alpha(x, y) == 255;
                clearCover += cover.Alpha(x, y) < 100;
                ++area;
            }
        EXPECT_EQ(opaqueBack, area) << "the back shows the full tube";
        EXPECT_GT(clearCover, area * 8 / 10) << "the cover hides the tube";
        // A band hides what it covers, and its rows are alike so that stacked
        // bands of any height join without a seam.
        for (int y = 0; y < band.height; ++y)
            for (int x = 0; x < band.width; ++x) {
                ASSERT_EQ(band.Alpha(x, y), 255) << x << ", " << y;
                ASSERT_EQ(band.At(x, y), band.At(x, 0)) << x << ", " << y;
            }
    }
    // One hit point is solid too: 369 of them side by side make the bar.
    const Picture point = Load("dat/img/inter_face/hp/ch/chhp01.png");
    ASSERT_EQ(point.width, 2);
    for (int y = 0; y < point.height; ++y)
        for (int x = 0; x < point.width; ++x) EXPECT_EQ(point.Alpha(x, y), 255);
}
