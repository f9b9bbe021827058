// The forge's heroine pictures, checked for what the game's drawing relies
// on: every sheet frame shows her and moves on from the last, her soles meet
// the floor line wherever she stands, the anchor leaves her hand at the
// launch point, and the anchor head and chain link point along angle 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "asset_table.h"
#include "forge_pictures.h"

namespace {

using Picture = ForgedPicture;

class ForgedHeroine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ForgePictures(tree_, {"dat/img/char/", "dat/img/inter_face/ch_name/"}));
    }

    Picture Load(const std::string& path) const { return LoadForgedPicture(tree_, path); }

    TempRunTree tree_;
};

// The game draws each sheet centred on her centre plus this offset (facing
// left); her body box is 40 x 70 around the centre, her floor 40 below it.
struct SheetOffset {
    const char* stem;
    int dx, dy;
};

}  // namespace

TEST_F(ForgedHeroine, EveryFrameShowsHerAndDiffersFromTheFrameBefore) {
    for (const forge::ImageAsset& asset : forge::ImageAssets()) {
        const bool sheet = asset.path.rfind("dat/img/char/m", 0) == 0;
        const bool portrait = asset.path.rfind("dat/img/inter_face/ch_name/ms", 0) == 0;
        if (!sheet && !portrait) continue;
        SCOPED_TRACE(asset.path);
        const Picture p = Load(asset.path);
        ASSERT_EQ(p.width, asset.Width());
        std::vector<std::uint32_t> previous;
        for (int frame = 0; frame < asset.Frames(); ++frame) {
            const int left = frame * asset.frameW;
            // At least a fifth of a standing 80 x 80 heroine's area is covered.
            EXPECT_GT(p.SolidPixels(left, 0, asset.frameW, asset.frameH), 800) << "frame " << frame;
            // Corners stay clear so nothing is cut off at the frame's edge.
            EXPECT_FALSE(p.Solid(left, 0) || p.Solid(left + asset.frameW - 1, 0))
                << "frame " << frame;
            std::vector<std::uint32_t> pixels;
            for (int y = 0; y < asset.frameH; ++y)
                for (int x = left; x < left + asset.frameW; ++x) pixels.push_back(p.At(x, y));
            if (frame > 0) {
                EXPECT_NE(pixels, previous) << "frame " << frame << " repeats the one before";
            }
            previous = pixels;
        }
    }
    // The three portraits are three different pictures.
    const Picture normal = Load("dat/img/inter_face/ch_name/ms00.png");
    EXPECT_NE(normal.pixels, Load("dat/img/inter_face/ch_name/ms01.png").pixels);
    EXPECT_NE(normal.pixels, Load("dat/img/inter_face/ch_name/ms02.png").pixels);
    EXPECT_GT(Load("dat/img/inter_face/ch_name/mn.png").SolidPixels(0, 0, 180, 32),
              180 * 32 * 3 / 4);
}

TEST_F(ForgedHeroine, HerSolesMeetTheFloorLineOnEverySheetShownOnTheGround) {
    // Sheets that end above her floor (the ground throws) put her soles on
    // their last row, as near the floor as the sheet allows.
    const SheetOffset kGround[] = {{"m00", 0, 0},       {"m01", 0, 0},       {"m05-2", -20, -10},
                                   {"m07-0", -20, -20}, {"m07-1", -20, -22}, {"m07-2", -20, -22}};
    for (const SheetOffset& sheet : kGround) {
        const std::string path = std::string("dat/img/char/") + sheet.stem + ".dat";
        SCOPED_TRACE(path);
        const forge::ImageAsset* asset = forge::FindImage(path);
        ASSERT_NE(asset, nullptr);
        const Picture p = Load(path);
        const int centreX = asset->frameW / 2 - sheet.dx, centreY = asset->frameH / 2 - sheet.dy;
        const int floorRow = std::min(centreY + 40, asset->frameH) - 1;
        for (int frame = 0; frame < asset->Frames(); ++frame) {
            // Lowest solid row under her body box.
            int lowest = -1;
            for (int y = 0; y < asset->frameH; ++y)
                if (p.SolidPixels(frame * asset->frameW + centreX - 20, y, 40, 1) > 0) lowest = y;
            EXPECT_EQ(lowest, floorRow) << "frame " << frame;
        }
    }
}

TEST_F(ForgedHeroine, TheAnchorLeavesFromTheLaunchPointAndBothChainPicturesPointAlongAngleZero) {
    // Facing left, the anchor is launched from her centre plus these offsets
    // at action frame 13, which the throw sheets show as frame 1.
    struct Launch {
        const char* stem;
        int sheetDy;  // the sheet's draw offset (dx is -20 on all of them)
        int launchX, launchY;
    };
    const Launch kLaunches[] = {{"m07-0", -20, -12, 0},   {"m07-1", -22, 0, -20},
                                {"m07-2", -22, -15, -10}, {"m08-0", -12, -12, 0},
                                {"m08-1", -12, 0, -20},   {"m08-2", -12, -15, -10}};
    for (const Launch& launch : kLaunches) {
        const std::string path = std::string("dat/img/char/") + launch.stem + ".dat";
        SCOPED_TRACE(path);
        const Picture p = Load(path);
        const int x = 140 + 70 + 20 + launch.launchX, y = 55 - launch.sheetDy + launch.launchY;
        ASSERT_TRUE(p.Solid(x, y));
        // Silver: bright and nearly grey.
        const std::uint32_t pixel = p.At(x, y);
        const int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
        EXPECT_GT(std::min({r, g, b}), 110);
        EXPECT_LT(std::max({r, g, b}) - std::min({r, g, b}), 60);
    }

    // The anchor's crown and flukes lie ahead of its head point, to the right;
    // only the ring and the stock lie behind.
    const Picture head = Load("dat/img/char/anchor_head.dat");
    EXPECT_GT(head.SolidPixels(20, 0, 20, 40), head.SolidPixels(0, 0, 20, 40) * 3 / 2);
    // A link reaches both side edges on its middle row, so links 16 px apart
    // join into one chain, and stays clear above and below.
    const Picture link = Load("dat/img/char/chane.dat");
    EXPECT_TRUE(link.Solid(0, 8) && link.Solid(15, 8));
    EXPECT_FALSE(link.Solid(8, 0) || link.Solid(8, 15));
}
