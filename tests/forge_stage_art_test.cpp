// The forge's stage pictures and boss shots, checked for what the game's
// drawing relies on: backgrounds are opaque and tile without a seam both
// ways, terrain tiles and keeps its shape (rock, ground with its surface at
// the collision line, a thin ledge on top), hooks stay inside the circle
// they pulse in, laid rails meet edge to edge, carts carry her at their
// deck line, and added shots fade out before their frame's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "asset_table.h"
#include "forge_pictures.h"

namespace {

using Picture = ForgedPicture;

// Each test forges only the pictures it looks at: the backgrounds are large.
class ForgedStageArt : public ::testing::Test {
protected:
    void Forge(const std::vector<std::string>& prefixes) {
        ASSERT_TRUE(ForgePictures(tree_, prefixes));
    }
    Picture Load(const std::string& path) const { return LoadForgedPicture(tree_, path); }

    TempRunTree tree_;
};

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xff); }

// How different two pixels look: the sum of their channel differences.
int Step(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift : {0, 8, 16, 24}) sum += std::abs(Channel(a, shift) - Channel(b, shift));
    return sum;
}

// The share of pixel pairs along two columns (or rows) whose step is sharp
// enough to see as an edge.
constexpr int kSharpStep = 48;

double SharpColumns(const Picture& p, int a, int b, int top, int bottom) {
    int sharp = 0;
    for (int y = top; y < bottom; ++y) sharp += Step(p.At(a, y), p.At(b, y)) > kSharpStep;
    return static_cast<double>(sharp) / (bottom - top);
}

double SharpRows(const Picture& p, int a, int b, int left, int right) {
    int sharp = 0;
    for (int x = left; x < right; ++x) sharp += Step(p.At(x, a), p.At(x, b)) > kSharpStep;
    return static_cast<double>(sharp) / (right - left);
}

// Whether every pixel of rows [TOP, BOTTOM) (columns [LEFT, RIGHT)) is opaque, or clear.
bool AllAlpha(const Picture& p, int left, int top, int right, int bottom, int alpha) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (p.Alpha(x, y) != alpha) return false;
    return true;
}

// The share of opaque pixels in rows [TOP, BOTTOM).
double Coverage(const Picture& p, int top, int bottom) {
    int opaque = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < p.width; ++x) opaque += p.Alpha(x, y) == 255;
    return static_cast<double>(opaque) / ((bottom - top) * p.width);
}

// The first and last of N pixels along an edge whose alpha reaches half.
struct Span {
    int first = -1, last = -1;
};
template <typename AlphaAt>
Span Covered(int n, AlphaAt alpha) {
    Span span;
    for (int i = 0; i < n; ++i)
        if (alpha(i) >= 128) {
            if (span.first < 0) span.first = i;
            span.last = i;
        }
    return span;
}

// A seam shows as more sharp steps from the last column (or row) of a tile
// to its first than between neighbours inside it. A background has hundreds
// of pairs: its seam may have no more than twice their average. An 80 px
// block has few, and the edge of a stone may fall on its seam: its seam may
// be no sharper than its sharpest pair inside.
struct SeamCheck {
    double seam, mean, highest;
};

template <typename Sharp>
SeamCheck Seam(int period, Sharp sharp) {
    double sum = 0, highest = 0;
    for (int i = 0; i + 1 < period; ++i) {
        const double s = sharp(i, i + 1);
        sum += s;
        highest = std::max(highest, s);
    }
    return {sharp(period - 1, 0), sum / (period - 1), highest};
}

SeamCheck ColumnSeam(const Picture& p, int period, int top, int bottom) {
    return Seam(period, [&](int a, int b) { return SharpColumns(p, a, b, top, bottom); });
}

SeamCheck RowSeam(const Picture& p, int period, int left, int right) {
    return Seam(period, [&](int a, int b) { return SharpRows(p, a, b, left, right); });
}

enum class Tile { Background, Block };

void ExpectNoSeam(const SeamCheck& check, const std::string& what, Tile tile = Tile::Block) {
    const double limit = tile == Tile::Background ? 2 * check.mean : check.highest;
    EXPECT_LE(check.seam, limit + 0.01)
        << what << ": sharp steps across the seam " << check.seam << ", inside " << check.mean
        << " on average, " << check.highest << " at most";
}

}  // namespace

TEST_F(ForgedStageArt, BackgroundsAreOpaqueAndTileWithoutASeamBothWays) {
    struct Background {
        const char* path;
        int periodX, periodY;  // the tile every use of it lays out
    };
    // The storm walls' file is larger than any tile the reachable uses set;
    // they all tile it at 1200 x 600, so it repeats at that size inside.
    const Background backgrounds[] = {
        {"dat/img/stage1/stage1.png", 800, 600},  {"dat/img/stage1/stage1.dat", 800, 600},
        {"dat/img/stage2/stage2.png", 1500, 600}, {"dat/img/stage3/stage3.png", 1500, 600},
        {"dat/img/stage4/stage4.png", 1200, 600}, {"dat/img/stage5/stage5.png", 1200, 600},
        {"dat/img/stage6/stage6.png", 1200, 600},
    };
    std::vector<std::string> paths;
    for (const Background& b : backgrounds) paths.push_back(b.path);
    Forge(paths);
    for (const Background& b : backgrounds) {
        SCOPED_TRACE(b.path);
        const Picture p = Load(b.path);
        const forge::ImageAsset* asset = forge::FindImage(b.path);
        ASSERT_NE(asset, nullptr);
        ASSERT_EQ(p.width, asset->Width());
        int clear = 0;
        for (std::uint32_t pixel : p.pixels) clear += (pixel >> 24) != 0xff;
        EXPECT_EQ(clear, 0) << "pixels that are not opaque";
        ExpectNoSeam(ColumnSeam(p, b.periodX, 0, b.periodY), "left-right", Tile::Background);
        ExpectNoSeam(RowSeam(p, b.periodY, 0, b.periodX), "top-bottom", Tile::Background);
        // Beyond its tile the picture repeats it.
        for (int y = 0; y < p.height; y += 7)
            for (int x = b.periodX; x < p.width; x += 5)
                ASSERT_EQ(p.At(x, y), p.At(x - b.periodX, y));
        for (int y = b.periodY; y < p.height; y += 3)
            for (int x = 0; x < p.width; x += 11) ASSERT_EQ(p.At(x, y), p.At(x, y - b.periodY));
    }
}

TEST_F(ForgedStageArt, TerrainTilesAndReadsAsRockGroundOrLedge) {
    std::vector<std::string> paths;
    for (int folder = 1; folder <= 6; ++folder)
        for (int block = 1; block <= 3; ++block)
            paths.push_back("dat/img/stage" + std::to_string(folder) + "/b" +
                            std::to_string(block) + ".png");
    Forge(paths);
    for (int folder = 1; folder <= 6; ++folder) {
        const std::string dir = "dat/img/stage" + std::to_string(folder) + "/";
        SCOPED_TRACE(dir);
        const Picture ground = Load(dir + "b1.png"), rock = Load(dir + "b2.png"),
                      ledge = Load(dir + "b3.png");
        ASSERT_EQ(rock.width, 80);
        // Rock: solid, tiling every way.
        EXPECT_TRUE(AllAlpha(rock, 0, 0, 80, 80, 255));
        ExpectNoSeam(ColumnSeam(rock, 80, 0, 80), "rock left-right");
        ExpectNoSeam(RowSeam(rock, 80, 0, 80), "rock top-bottom");
        // Ground: open air over its surface line at y 10, solid below it, the
        // same rock as b2 further down so it stands on b2 without a seam.
        EXPECT_TRUE(AllAlpha(ground, 0, 0, 80, 1, 0)) << "the top row is air";
        EXPECT_GE(Coverage(ground, 11, 14), 0.9)
            << "the surface, notched at most where pieces meet";
        EXPECT_TRUE(AllAlpha(ground, 0, 14, 80, 80, 255)) << "solid under the surface";
        ExpectNoSeam(ColumnSeam(ground, 80, 0, 80), "ground left-right");
        for (int y = 40; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                ASSERT_EQ(ground.At(x, y), rock.At(x, y)) << x << ", " << y;
        // Ledge: a bar along the top of its cell with air below.
        EXPECT_GE(Coverage(ledge, 2, 26), 0.85) << "the bar, holes and joints aside";
        for (int x = 0; x < 80; ++x) EXPECT_EQ(ledge.Alpha(x, 2) | ledge.Alpha(x, 24), 255) << x;
        EXPECT_TRUE(AllAlpha(ledge, 0, 44, 80, 80, 0)) << "air under the bar";
        ExpectNoSeam(ColumnSeam(ledge, 80, 0, 80), "ledge left-right");
    }
}

TEST_F(ForgedStageArt, HooksAreRingsThatStayInsideTheirPulse) {
    Forge({"dat/img/stage1/h"});
    // The game scales hooks up to 1.16 about the cell's centre: nothing may
    // lie beyond 40 / 1.16 px from it, or the pulse would clip the ring.
    for (int n = 1; n <= 5; ++n) {
        const std::string path = "dat/img/stage1/h" + std::to_string(n) + ".png";
        SCOPED_TRACE(path);
        const Picture hook = Load(path);
        ASSERT_EQ(hook.width, 80);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                if (std::hypot(x + 0.5 - 40, y + 0.5 - 40) > 40 / 1.16) {
                    ASSERT_EQ(hook.Alpha(x, y), 0) << x << ", " << y;
                }
            }
        // A solid ring round an open middle.
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159265 / 4;
            EXPECT_EQ(hook.Alpha(40 + static_cast<int>(std::lround(23 * std::cos(a))),
                                 40 + static_cast<int>(std::lround(23 * std::sin(a)))),
                      255)
                << "ring at angle " << k;
        }
        EXPECT_LT(hook.Alpha(40, 40), 64) << "open middle";
    }
}

TEST_F(ForgedStageArt, PiecesMeantToRepeatJoinWithoutASeam) {
    struct Piece {
        const char* path;
        bool stacked;  // repeats downwards (else sideways)
    };
    // The launch post also stands at every line's end, a column down the
    // map's right edge; ivy hangs in long runs; spikes line a floor.
    const Piece pieces[] = {{"dat/img/stage1/up.png", true},
                            {"dat/img/stage1/y3.png", true},
                            {"dat/img/stage5/b4.png", false}};
    Forge({"dat/img/stage1/up", "dat/img/stage1/y3", "dat/img/stage5/b4"});
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.path);
        const Picture p = Load(piece.path);
        ASSERT_EQ(p.width, 80);
        if (piece.stacked)
            ExpectNoSeam(RowSeam(p, 80, 0, 80), "top-bottom");
        else
            ExpectNoSeam(ColumnSeam(p, 80, 0, 80), "left-right");
        const Span edge = piece.stacked ? Covered(80, [&](int x) { return p.Alpha(x, 0); })
                                        : Covered(80, [&](int y) { return p.Alpha(0, y); });
        EXPECT_GE(edge.first, 0) << "it reaches the edge it joins at";
    }
}

namespace {

// A rail piece's map line (heights at x 0 and 80), by picture number.
struct RailLine {
    int index;
    double y0, y1;
};
const RailLine kRailLines[] = {{1, 0, 40}, {2, 40, 80}, {4, 80, 80}, {6, 80, 40},
                               {7, 40, 0}, {8, 0, 80},  {10, 80, 0}};

std::string RailPath(const std::string& folder, int index) {
    char name[64];
    std::snprintf(name, sizeof name, "dat/img/%s/rail%02d.png", folder.c_str(), index);
    return name;
}

}  // namespace

TEST_F(ForgedStageArt, RailsStandOnTheirLinesAndMeetEdgeToEdge) {
    Forge({"dat/img/stage4/rail", "dat/img/stage5/rail", "dat/img/stage6/rail"});
    // Pieces laid side by side in one row, and joint pieces laid over the top
    // of the slope below them: the rail crosses their shared edge as one.
    struct Join {
        int first, second;  // left and right, or upper and lower
        bool stacked;
    };
    const Join joins[] = {
        {4, 4, false}, {4, 6, false}, {6, 7, false}, {2, 4, false},  {1, 2, false}, {8, 4, false},
        {2, 6, false}, {8, 6, false}, {4, 3, false}, {5, 4, false},  {4, 9, false}, {11, 4, false},
        {3, 1, true},  {5, 7, true},  {9, 8, true},  {11, 10, true},
    };
    for (const char* folder : {"stage4", "stage5", "stage6"}) {
        SCOPED_TRACE(folder);
        for (const RailLine& line : kRailLines) {
            const Picture piece = Load(RailPath(folder, line.index));
            ASSERT_EQ(piece.width, 80) << line.index;
            // The underside of the beam is the line: the lowest covered pixel of a
            // column lies just above it.
            for (int x : {8, 40, 72}) {
                const Span span = Covered(80, [&](int y) { return piece.Alpha(x, y); });
                const double underside = line.y0 + (line.y1 - line.y0) * (x + 0.5) / 80;
                EXPECT_NEAR(span.last + 1, underside, 1.5) << "rail" << line.index << " at x " << x;
            }
        }
        for (const Join& join : joins) {
            SCOPED_TRACE("rail" + std::to_string(join.first) + " to rail" +
                         std::to_string(join.second));
            const Picture a = Load(RailPath(folder, join.first)),
                          b = Load(RailPath(folder, join.second));
            const Span sa = join.stacked ? Covered(80, [&](int x) { return a.Alpha(x, 79); })
                                         : Covered(80, [&](int y) { return a.Alpha(79, y); });
            const Span sb = join.stacked ? Covered(80, [&](int x) { return b.Alpha(x, 0); })
                                         : Covered(80, [&](int y) { return b.Alpha(0, y); });
            ASSERT_GE(sa.first, 0) << "no rail at the edge";
            ASSERT_GE(sb.first, 0) << "no rail at the edge";
            // A row of pixels crosses a 1:2 slope two pixels apart.
            const int slack = join.stacked ? 2 : 1;
            EXPECT_NEAR(sa.first, sb.first, slack);
            EXPECT_NEAR(sa.last, sb.last, slack);
        }
    }
}

TEST_F(ForgedStageArt, CartsAndTrackCarryHerWhereTheirBoxesAre) {
    Forge({"dat/img/stage3/s1", "dat/img/stage3/s2", "dat/img/stage3/w"});
    // Both carts: she stands on the deck line at y 80 and shows above it; the
    // tub (drawn in front of her) hides her feet behind its front wall, the
    // flat wagon (drawn behind her) has its deck under her feet.
    const Picture tub = Load("dat/img/stage3/s1.png"), wagon = Load("dat/img/stage3/s2.png");
    ASSERT_EQ(tub.width, 160);
    EXPECT_TRUE(AllAlpha(tub, 40, 0, 120, 50, 0));
    EXPECT_TRUE(AllAlpha(wagon, 40, 0, 120, 50, 0));
    EXPECT_TRUE(AllAlpha(tub, 20, 64, 140, 90, 255)) << "front wall";
    EXPECT_TRUE(AllAlpha(wagon, 10, 82, 150, 87, 255)) << "deck";
    EXPECT_TRUE(AllAlpha(wagon, 40, 64, 120, 79, 0)) << "open over the deck";
    // The track strip: carts ride its box from y 20; four frames that move.
    const Picture strip = Load("dat/img/stage3/w1.png");
    ASSERT_EQ(strip.width, 4 * 320);
    EXPECT_TRUE(AllAlpha(strip, 0, 0, 4 * 320, 18, 0));
    EXPECT_TRUE(AllAlpha(strip, 0, 21, 4 * 320, 29, 255));
    for (int frame = 1; frame < 4; ++frame) {
        int differ = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 320; ++x) differ += strip.At(x, y) != strip.At(frame * 320 + x, y);
        EXPECT_GT(differ, 100) << "frame " << frame << " is the first again";
    }
    // The track piece: a rail along its top, tiling sideways.
    const Picture track = Load("dat/img/stage3/w2.png");
    EXPECT_TRUE(AllAlpha(track, 0, 1, 80, 12, 255));
    ExpectNoSeam(ColumnSeam(track, 80, 0, 80), "track left-right");
}

TEST_F(ForgedStageArt, AddedShotsFadeOutInsideEveryFrame) {
    const std::vector<std::string> shots = {"dat/img/stage1/kb00.png", "dat/img/stage2/yb01.png",
                                            "dat/img/stage3/sb00.png", "dat/img/stage4/tb01.png",
                                            "dat/img/eff/lunnet_shot.png"};
    Forge(shots);
    for (const std::string& path : shots) {
        SCOPED_TRACE(path);
        const forge::ImageAsset* asset = forge::FindImage(path);
        ASSERT_NE(asset, nullptr);
        const Picture p = Load(path);
        ASSERT_EQ(p.width, asset->Width());
        int worst = 0, brightest = 0;
        for (int frame = 0; frame < asset->Frames(); ++frame) {
            const int left = frame * asset->frameW, right = left + asset->frameW - 1;
            for (int y = 0; y < asset->frameH; ++y) {
                worst = std::max({worst, p.Light(left, y), p.Light(right, y)});
                for (int x = left; x <= right; ++x) brightest = std::max(brightest, p.Light(x, y));
            }
            for (int x = left; x <= right; ++x)
                worst = std::max({worst, p.Light(x, 0), p.Light(x, asset->frameH - 1)});
        }
        EXPECT_LE(worst, 4) << "a visible box edge";
        EXPECT_GT(brightest, 200) << "a shot bright enough to see";
    }
}
