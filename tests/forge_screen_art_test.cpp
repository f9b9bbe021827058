// The forge's screen pictures (title, options, gallery, endings, story
// scenes, checkpoint switch), checked for what the game's drawing relies on:
// the story panorama wraps without a seam, text always lands on dark ground,
// the story portraits fade out above the text window and differ per
// expression, the ending pictures are JPEG paintings whose small copies match
// the large ones, and sprites and lights leave clean edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "asset_table.h"
#include "forge_files.h"
#include "forge_pictures.h"

namespace {

using Picture = ForgedPicture;

class ForgedScreens : public ::testing::Test {
protected:
    // One forge run for the whole suite: the pictures are only read.
    static void SetUpTestSuite() {
        tree_ = std::make_unique<TempRunTree>();
        forged_ = ForgePictures(
            *tree_, {"dat/img/title/", "dat/img/option/", "dat/img/special/", "dat/img/adv/tavin",
                     "dat/img/adv/ombrel", "dat/img/adv/sb0", "dat/img/back/switch"});
    }
    static void TearDownTestSuite() { tree_.reset(); }
    void SetUp() override { ASSERT_TRUE(forged_); }

    static Picture Load(const std::string& path) { return LoadForgedPicture(*tree_, path); }
    static forge::Bytes Bytes(const std::string& path) {
        return forge::ReadFile(forge::OutputPath(tree_->path() + "/dat", path));
    }

    static std::unique_ptr<TempRunTree> tree_;
    static bool forged_;
};

std::unique_ptr<TempRunTree> ForgedScreens::tree_;
bool ForgedScreens::forged_ = false;

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

// Perceived brightness (0..255) of a premultiplied pixel laid over WHITE or
// over black.
double Brightness(std::uint32_t pixel, bool overWhite) {
    const int under = overWhite ? 255 - static_cast<int>(pixel >> 24) : 0;
    return 0.2126 * (Channel(pixel, 16) + under) + 0.7152 * (Channel(pixel, 8) + under) +
           0.0722 * (Channel(pixel, 0) + under);
}

int ColourDistance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift : {0, 8, 16, 24}) sum += std::abs(Channel(a, shift) - Channel(b, shift));
    return sum;
}

// The mean colour distance between columns A and B.
double ColumnDistance(const Picture& p, int a, int b) {
    double sum = 0;
    for (int y = 0; y < p.height; ++y) sum += ColourDistance(p.At(a, y), p.At(b, y));
    return sum / p.height;
}

int SolidPixels(const Picture& p) {
    int count = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) count += p.Alpha(x, y) >= 128;
    return count;
}

// Where the story player writes its five rows: from (85, 570), 30 px apart,
// up to 25 full-width characters of the 30 px font.
constexpr int kTextLeft = 85, kTextTop = 570, kTextRight = 835, kTextBottom = 722;

}  // namespace

TEST_F(ForgedScreens, TheStoryPanoramaJoinsItselfWhereTheSceneWrapsIt) {
    // The scene draws the panorama twice, 1000 px apart, scrolling: its last
    // column meets its first. That join must look like most other pairs of
    // neighbouring columns (outlines running straight down, like the spire's
    // sides, are the rare exception).
    const Picture p = Load("dat/img/adv/sb01.png");
    ASSERT_EQ(p.width, 1000);
    std::vector<double> neighbours;
    for (int x = 0; x + 1 < p.width; ++x) neighbours.push_back(ColumnDistance(p, x, x + 1));
    std::sort(neighbours.begin(), neighbours.end());
    EXPECT_LE(ColumnDistance(p, p.width - 1, 0), neighbours[neighbours.size() * 9 / 10]);
    // ... and not because the picture is one flat colour across.
    EXPECT_GT(ColumnDistance(p, 0, p.width / 2), 10.0);
}

TEST_F(ForgedScreens, TextAlwaysLandsOnDarkGround) {
    // White text needs ground no brighter than this (a contrast of about 7:1).
    constexpr double kDarkEnough = 95;
    // The text frame, laid over the brightest possible panorama (white).
    const Picture frame = Load("dat/img/adv/sb00.png");
    ASSERT_EQ(frame.width, 1000);
    double brightest = 0;
    for (int y = kTextTop; y < kTextBottom; ++y)
        for (int x = kTextLeft; x < kTextRight; ++x)
            brightest = std::max(brightest, Brightness(frame.At(x, y), true));
    EXPECT_LE(brightest, kDarkEnough);
    // Above the name plates the scene shows through untouched.
    for (int y = 0; y < 440; y += 7)
        for (int x = 0; x < frame.width; x += 7) ASSERT_EQ(frame.Alpha(x, y), 0) << x << "," << y;

    // The ending scenes write their text straight onto the ending pictures.
    for (const char* stem : {"ed_ss", "ed_s", "ed_a", "ed_b"}) {
        SCOPED_TRACE(stem);
        const Picture ending = Load(std::string("dat/img/special/large/") + stem + ".jpg");
        ASSERT_EQ(ending.width, 1000);
        // JPEG ringing may lift a few pixels; the ground as a whole stays dark.
        std::vector<double> values;
        for (int y = kTextTop; y < kTextBottom; ++y)
            for (int x = kTextLeft; x < kTextRight; ++x)
                values.push_back(Brightness(ending.At(x, y), false));
        std::sort(values.begin(), values.end());
        EXPECT_LE(values[values.size() * 99 / 100], kDarkEnough);
    }

    // The option screen's keyboard page writes each key's name into a socket
    // from x 300, 220 wide, 10 px below its row's top.
    const Picture keys = Load("dat/img/option/ob2.png");
    ASSERT_EQ(keys.width, 1000);
    for (int row : {110, 180, 250, 320}) {
        double socketLight = 0;
        for (int y = row + 6; y < row + 46; ++y)
            for (int x = 306; x < 514; ++x)
                socketLight = std::max(socketLight, Brightness(keys.At(x, y), false));
        EXPECT_LE(socketLight, kDarkEnough) << "key socket of row " << row;
    }
}

TEST_F(ForgedScreens, PortraitsDifferPerExpressionAndClearTheTextWindowAndTheMiddle) {
    struct Cast {
        const char* name;
        int expressions;
        bool standsLeft;  // Tavin stands left and faces right; the others the other way
    };
    for (const Cast& cast : {Cast{"tavin", 6, true}, Cast{"ombrel", 3, false}}) {
        std::vector<Picture> faces;
        for (int e = 1; e <= cast.expressions; ++e) {
            const std::string path = std::string("dat/img/adv/") + cast.name + (e < 10 ? "0" : "") +
                                     std::to_string(e) + ".png";
            SCOPED_TRACE(path);
            const Picture p = Load(path);
            ASSERT_EQ(p.width, 400);
            ASSERT_EQ(p.height, 500);
            // A bust, not a sliver.
            EXPECT_GT(SolidPixels(p), p.width * p.height / 4);
            // Drawn centred on y 330, so rows from 480 lie on the text window's
            // first row: faded out by then. The top and the edge towards the middle
            // of the screen are clear too, so nothing is cut off there.
            const int inner = cast.standsLeft ? p.width - 1 : 0;
            for (int x = 0; x < p.width; ++x) {
                EXPECT_EQ(p.Alpha(x, 0), 0) << "top, x " << x;
                for (int y = 480; y < p.height; ++y) ASSERT_EQ(p.Alpha(x, y), 0) << x << "," << y;
            }
            for (int y = 0; y < p.height; ++y)
                EXPECT_LT(p.Alpha(inner, y), 8) << "inner edge, y " << y;
            faces.push_back(p);
        }
        // Every two expressions differ clearly in the head and hands (the upper
        // three fifths), not by a few pixels.
        for (std::size_t a = 0; a < faces.size(); ++a)
            for (std::size_t b = a + 1; b < faces.size(); ++b) {
                int changed = 0;
                for (int y = 0; y < 300; ++y)
                    for (int x = 0; x < 400; ++x)
                        changed += ColourDistance(faces[a].At(x, y), faces[b].At(x, y)) > 120;
                EXPECT_GT(changed, 1500)
                    << cast.name << " expressions " << a + 1 << " and " << b + 1;
            }
    }
}

TEST_F(ForgedScreens, EndingPicturesAreDistinctJpegPaintingsAndTheSmallOnesMatchTheLarge) {
    const char* const stems[] = {"ed_ss", "ed_s", "ed_a", "ed_b"};
    std::vector<Picture> large;
    for (const char* stem : stems) {
        SCOPED_TRACE(stem);
        const std::string big = std::string("dat/img/special/large/") + stem + ".jpg";
        const std::string small = std::string("dat/img/special/small/") + stem + ".jpg";
        for (const std::string& path : {big, small}) {
            const forge::Bytes bytes = Bytes(path);
            ASSERT_GT(bytes.size(), 2u);
            EXPECT_TRUE(bytes[0] == 0xff && bytes[1] == 0xd8) << path << " is not a JPEG";
        }
        const Picture l = Load(big), s = Load(small);
        ASSERT_EQ(l.width, 1000);
        ASSERT_EQ(s.width, 400);
        ASSERT_EQ(s.height, 300);
        // The gallery's small copy is the same painting: compare it with the
        // large one averaged over 5 x 5 blocks (two small pixels across).
        double total = 0;
        int samples = 0;
        for (int by = 0; by + 5 <= l.height; by += 5)
            for (int bx = 0; bx + 5 <= l.width; bx += 5) {
                int sum[3] = {0, 0, 0}, smallSum[3] = {0, 0, 0};
                for (int y = by; y < by + 5; ++y)
                    for (int x = bx; x < bx + 5; ++x)
                        for (int c = 0; c < 3; ++c) sum[c] += Channel(l.At(x, y), c * 8);
                for (int y = by * 2 / 5; y < by * 2 / 5 + 2; ++y)
                    for (int x = bx * 2 / 5; x < bx * 2 / 5 + 2; ++x)
                        for (int c = 0; c < 3; ++c) smallSum[c] += Channel(s.At(x, y), c * 8);
                for (int c = 0; c < 3; ++c) total += std::abs(sum[c] / 25.0 - smallSum[c] / 4.0);
                samples += 3;
            }
        EXPECT_LT(total / samples, 10.0);
        large.push_back(l);
    }
    for (std::size_t a = 0; a < large.size(); ++a)
        for (std::size_t b = a + 1; b < large.size(); ++b) {
            double total = 0;
            for (int y = 0; y < 750; y += 3)
                for (int x = 0; x < 1000; x += 3)
                    total += ColourDistance(large[a].At(x, y), large[b].At(x, y));
            EXPECT_GT(total / (250.0 * 334.0), 60.0) << stems[a] << " looks like " << stems[b];
        }
}

TEST_F(ForgedScreens, PlatesBarsAndSwitchFramesHaveCleanEdges) {
    // Plates: rounded corners clear, the middle solid (the glass a little
    // see-through).
    for (const char* path :
         {"dat/img/title/t03.png", "dat/img/title/t06.png", "dat/img/option/ot00.png",
          "dat/img/option/ot06.png", "dat/img/option/ot13.png",
          "dat/img/special/edtext/title_ss.png", "dat/img/special/edtext/secret.dat",
          "dat/img/adv/sb02.png", "dat/img/adv/sb03.png"}) {
        SCOPED_TRACE(path);
        const Picture p = Load(path);
        ASSERT_GT(p.width, 0);
        for (int x : {0, p.width - 1})
            for (int y : {0, p.height - 1})
                EXPECT_EQ(p.Alpha(x, y), 0) << "corner " << x << "," << y;
        EXPECT_GE(p.Alpha(p.width / 2, p.height / 2), 230);
    }

    // The cursor bars are added light: nothing on their border rows and columns.
    for (const char* path : {"dat/img/title/t02.png", "dat/img/special/sb01.dat"}) {
        SCOPED_TRACE(path);
        const Picture p = Load(path);
        ASSERT_EQ(p.width, 1000);
        int worst = 0;
        for (int x = 0; x < p.width; ++x)
            worst = std::max({worst, p.Light(x, 0), p.Light(x, p.height - 1)});
        for (int y = 0; y < p.height; ++y)
            worst = std::max({worst, p.Light(0, y), p.Light(p.width - 1, y)});
        EXPECT_LE(worst, 1);
        EXPECT_GT(p.Light(p.width / 2, p.height / 2), 60);
    }

    // The switch: four frames of turning, each inside its cell, each moving on
    // from the last, the lever or crystal filling the anchor's trigger box
    // (10, 10) to (70, 80).
    for (const char* path : {"dat/img/back/switch.dat", "dat/img/back/switch2.dat"}) {
        SCOPED_TRACE(path);
        const Picture p = Load(path);
        ASSERT_EQ(p.width, 320);
        ASSERT_EQ(p.height, 80);
        std::vector<std::uint32_t> previous;
        for (int frame = 0; frame < 4; ++frame) {
            const int left = frame * 80;
            for (int i = 0; i < 80; ++i) {
                EXPECT_LT(p.Alpha(left + i, 0), 8) << "frame " << frame;
                EXPECT_LT(p.Alpha(left, i), 8) << "frame " << frame;
                EXPECT_LT(p.Alpha(left + 79, i), 8) << "frame " << frame;
            }
            int inBox = 0;
            std::vector<std::uint32_t> pixels;
            for (int y = 0; y < 80; ++y)
                for (int x = left; x < left + 80; ++x) {
                    pixels.push_back(p.At(x, y));
                    inBox += x - left >= 10 && x - left < 70 && y >= 10 && p.Alpha(x, y) >= 128;
                }
            EXPECT_GT(inBox, 60 * 70 / 5) << "frame " << frame;
            if (frame > 0) {
                EXPECT_NE(pixels, previous) << "frame " << frame << " repeats the one before";
            }
            previous = pixels;
        }
    }
}
