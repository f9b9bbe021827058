// The forge's guardian pictures, checked for what the game's drawing and the
// story scenes rely on: every strip frame shows the whole boss and moves on
// from the last, the knight rises and sinks in the order the strips are
// played and stands on the floor, the bosses face left (the game mirrors them
// only when they turn), each story expression is its own face, and the
// pre-boss pictures are opaque backdrops of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "asset_table.h"
#include "forge_files.h"
#include "forge_pictures.h"

namespace {

using Picture = ForgedPicture;

const std::vector<std::string> kStrips = {
    "dat/img/stage1/k0", "dat/img/stage2/y0",    "dat/img/stage3/s0",
    "dat/img/stage4/t0", "dat/img/stage5/f0",    "dat/img/stage6/m0",
    "dat/img/stage7/n0", "dat/img/stage7/ufo01", "dat/img/stage8/m0"};
const char* const kGuardians[] = {"pelra",  "dorne", "wistel", "aubri",
                                  "cendal", "rossa", "glim",   "quensa"};
const char* const kSplashes[] = {"dat/img/stage1/bm00.png", "dat/img/stage2/bm01.png",
                                 "dat/img/stage3/bm02.png", "dat/img/stage4/bm03.png",
                                 "dat/img/stage5/bm04.png", "dat/img/stage6/bm05.png",
                                 "dat/img/stage7/bm06.png", "dat/img/stage8/bm07.png"};

// Each case forges only the pictures it reads.
class ForgedBosses : public ::testing::Test {
protected:
    void Forge(const std::vector<std::string>& prefixes) {
        ASSERT_TRUE(ForgePictures(tree_, prefixes));
    }
    Picture Load(const std::string& path) const { return LoadForgedPicture(tree_, path); }

    TempRunTree tree_;
};

std::vector<std::string> Portraits() {
    std::vector<std::string> prefixes;
    for (const char* name : kGuardians) prefixes.push_back(std::string("dat/img/adv/") + name);
    return prefixes;
}

std::vector<const forge::ImageAsset*> StripAssets() {
    std::vector<const forge::ImageAsset*> strips;
    for (const forge::ImageAsset& asset : forge::ImageAssets())
        if (forge::Selected(asset.path, kStrips)) strips.push_back(&asset);
    return strips;
}

// The mean x of the pixels in the box that pass TEST, or -1 with none.
template <typename Test>
double MeanX(const Picture& p, int left, int top, int w, int h, Test test) {
    double sum = 0;
    int count = 0;
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x)
            if (test(p, x, y)) {
                sum += x;
                ++count;
            }
    return count ? sum / count : -1;
}

}  // namespace

TEST_F(ForgedBosses, EveryStripFrameShowsTheWholeBossAndMovesOnFromTheFrameBefore) {
    Forge(kStrips);
    const std::vector<const forge::ImageAsset*> strips = StripAssets();
    ASSERT_EQ(strips.size(),
              28u);  // pictures A to D, F and G, the saucer, H and I of the eight stages
    for (const forge::ImageAsset* asset : strips) {
        SCOPED_TRACE(asset->path);
        const Picture p = Load(asset->path);
        ASSERT_EQ(p.width, asset->Width());
        ASSERT_EQ(p.height, asset->Height());
        const bool ground =
            asset->path == "dat/img/stage2/y03.png" || asset->path == "dat/img/stage2/y04.png";
        std::vector<std::uint32_t> previous;
        for (int frame = 0; frame < asset->Frames(); ++frame) {
            const int left = frame * asset->frameW, w = asset->frameW, h = asset->frameH;
            // A boss covers a good share of its frame, except where the knight is
            // all but under the floor.
            if (!ground) {
                EXPECT_GT(p.SolidPixels(left, 0, w, h), w * h / 10) << "frame " << frame;
            }
            // Nothing runs into the frame's edge, where the game would cut it off;
            // only the knight's floor may touch the bottom.
            int edge = 0;
            for (int y = 0; y < h; ++y) edge += p.Alpha(left, y) + p.Alpha(left + w - 1, y);
            for (int x = left; x < left + w; ++x)
                edge += p.Alpha(x, 0) + (ground ? 0 : p.Alpha(x, h - 1));
            EXPECT_EQ(edge, 0) << "frame " << frame << " touches its edge";
            std::vector<std::uint32_t> pixels;
            for (int y = 0; y < h; ++y)
                for (int x = left; x < left + w; ++x) pixels.push_back(p.At(x, y));
            if (frame > 0) {
                EXPECT_NE(pixels, previous) << "frame " << frame << " repeats the one before";
            }
            previous = pixels;
        }
    }
}

TEST_F(ForgedBosses, TheKnightRisesOutOfTheFloorAndSinksIntoItInPlayOrder) {
    Forge({"dat/img/stage2/y03", "dat/img/stage2/y04"});
    // Strips play from the last frame to the first: the rising strip's last
    // frame shows the least of her, the sinking strip's last frame the most.
    struct Case {
        const char* path;
        bool rising;
    };
    for (const Case& c :
         {Case{"dat/img/stage2/y03.png", true}, Case{"dat/img/stage2/y04.png", false}}) {
        SCOPED_TRACE(c.path);
        const Picture p = Load(c.path);
        ASSERT_EQ(p.width, 640);
        // The highest row she reaches in each frame (the hole and its chips stay
        // at the floor).
        std::vector<int> top;
        for (int frame = 0; frame < 8; ++frame) {
            int row = 80;
            while (row > 0 && p.SolidPixels(frame * 80, 80 - row, 80, 1) == 0) --row;
            top.push_back(80 - row);
        }
        for (int frame = 1; frame < 8; ++frame) {
            const int shownFirst = c.rising ? top[frame] : top[frame - 1];
            const int shownLater = c.rising ? top[frame - 1] : top[frame];
            EXPECT_LE(shownLater, shownFirst + 1) << "frame " << frame;
        }
        EXPECT_GT(std::abs(top.front() - top.back()), 40);
    }
}

TEST_F(ForgedBosses, GuardiansFaceLeftAndTheKnightStandsOnTheFloor) {
    std::vector<std::string> prefixes = Portraits();
    prefixes.insert(prefixes.end(), {"dat/img/stage2/y00", "dat/img/stage2/y02"});
    Forge(prefixes);
    // Both eyes sit at the front of the face; a portrait centres the head, so
    // the whites of the eyes lie left of the middle (the same puppet draws the
    // strips, which the game mirrors only when a boss turns to the right).
    for (const char* file : {"pelra01", "dorne01", "wistel01", "aubri03", "cendal01", "rossa04",
                             "glim02", "quensa01"}) {
        SCOPED_TRACE(file);
        const Picture portrait = Load(std::string("dat/img/adv/") + file + ".png");
        ASSERT_EQ(portrait.width, 400);
        const double eyes = MeanX(portrait, 0, 0, 400, 500, [](const Picture& p, int x, int y) {
            return p.At(x, y) == 0xfffbf8ffu;
        });
        ASSERT_GT(eyes, 0);
        EXPECT_LT(eyes, 200 - 10);
    }
    // The knight lands with her centre 48 px above the floor and is drawn 10 px
    // lower, so her soles end on the frame's row 78 whenever she stands.
    for (const char* path : {"dat/img/stage2/y00.png", "dat/img/stage2/y02.png"}) {
        SCOPED_TRACE(path);
        const Picture strip = Load(path);
        for (int frame = 0; frame < 4; ++frame) {
            int lowest = -1;
            for (int y = 0; y < 80; ++y)
                if (strip.SolidPixels(frame * 80, y, 80, 1) > 0) lowest = y;
            EXPECT_EQ(lowest, 78) << "frame " << frame;
        }
    }
}

TEST_F(ForgedBosses, EachStoryExpressionIsItsOwnFaceOnAClearBust) {
    Forge(Portraits());
    int portraits = 0;
    for (const char* name : kGuardians) {
        SCOPED_TRACE(name);
        std::vector<Picture> faces;
        for (int n = 1;; ++n) {
            const std::string path = std::string("dat/img/adv/") + name + (n < 10 ? "0" : "") +
                                     std::to_string(n) + ".png";
            if (!forge::FindImage(path)) break;
            faces.push_back(Load(path));
            const Picture& p = faces.back();
            ASSERT_EQ(p.width, 400) << path;
            ASSERT_EQ(p.height, 500) << path;
            // Transparent round the bust (a weapon's glow may reach a corner faintly)
            // and faded out along the bottom edge.
            for (const int corner :
                 {p.Alpha(0, 0), p.Alpha(399, 0), p.Alpha(0, 499), p.Alpha(399, 499)})
                EXPECT_LT(corner, 32) << path;
            EXPECT_EQ(p.SolidPixels(0, 499, 400, 1), 0) << path;
            EXPECT_GT(p.SolidPixels(0, 0, 400, 500), 400 * 500 / 4) << path;
            ++portraits;
        }
        // Any two expressions differ in the face itself, not only in a gesture.
        for (std::size_t a = 0; a < faces.size(); ++a)
            for (std::size_t b = a + 1; b < faces.size(); ++b) {
                int differing = 0;
                for (int y = 120; y < 240; ++y)
                    for (int x = 100; x < 260; ++x)
                        differing += faces[a].At(x, y) != faces[b].At(x, y);
                EXPECT_GT(differing, 400) << "expressions " << a + 1 << " and " << b + 1;
            }
    }
    EXPECT_EQ(portraits, 26);
}

TEST_F(ForgedBosses, PreBossPicturesAreOpaqueBackdropsOfTheirOwn) {
    Forge(std::vector<std::string>(std::begin(kSplashes), std::end(kSplashes)));
    std::vector<Picture> pictures;
    for (const char* path : kSplashes) {
        SCOPED_TRACE(path);
        pictures.push_back(Load(path));
        const Picture& p = pictures.back();
        ASSERT_EQ(p.width, 1000);
        ASSERT_EQ(p.height, 750);
        int seeThrough = 0;
        for (std::uint32_t pixel : p.pixels) seeThrough += (pixel >> 24) != 0xff;
        EXPECT_EQ(seeThrough, 0);
        // Lettering over the dark name band: bright glyph faces beside dark ink.
        int bright = 0, dark = 0;
        for (int y = 630; y < 740; ++y)
            for (int x = 40; x < 560; ++x) {
                bright += p.Light(x, y) > 200;
                dark += p.Light(x, y) < 40;
            }
        EXPECT_GT(bright, 2000);
        EXPECT_GT(dark, 5000);
    }
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_NE(pictures[a].pixels, pictures[b].pixels);
}
