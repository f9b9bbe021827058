// The stage's drawing passes: the background modes, the layer of every block
// image, blending and the order around the actors.
#include <vector>

#include "stage_map_fixture.h"

namespace {

// Each table gets its own range of handle numbers, so a draw record's image shows where it came
// from. Block images are 1000+i, the front strip is 2000 to 2003, the front picture is 3000 and
// the backgrounds are 4000 and 4001.
class StageDraw : public StageTest {
public:
    StageDraw() {
        for (int i = 0; i < kBlockImageCount; ++i) BlockImageTable[i] = 1000 + i;
        for (int i = 0; i < 4; ++i) FrontStrip[i] = 2000 + i;
        FrontPicture = 3000;
        StageBackgrounds[0] = 4000;
        StageBackgrounds[1] = 4001;
        BackgroundIndex = 0;
        BackgroundWidth = BackgroundHeight = 0;  // no background unless a test sets one
    }
    // Turns the draw log off so the next test does not inherit it.
    ~StageDraw() override { KitEnableDrawLog(false); }

    // The records of the picture draws of `pass` (background and blocks).
    static std::vector<DrawRecord> Draws(void (*pass)()) {
        // The off-then-on toggle is what lets each call read only this pass's records. The
        // one-draw counts of the layer test depend on it.
        KitEnableDrawLog(false);
        KitEnableDrawLog(true);
        pass();
        std::vector<DrawRecord> draws;
        for (const DrawRecord& r : KitDrawLog()) {
            // Only picture draws are kept. Blend, filter, box and string records are dropped.
            if (r.op == DrawOp::Image || r.op == DrawOp::ImageF || r.op == DrawOp::Rota) {
                draws.push_back(r);
            }
        }
        return draws;
    }
};

// The table maps each block image index to the pass that draws it, the op and the handle. Indexes
// 3, 5 and 7 are rotated hooks in front. Index 25 is a fractional front draw, 26 comes from the
// front strip and 27 is the front picture. Indexes 34 to 36, 101 and -1 draw nothing. Indexes 99
// and 100 draw image 1's handle in front.
TEST_F(StageDraw, EveryImageIsDrawnInItsLayer) {
    enum Pass { None, Back, Front };
    struct Case {
        int image;
        Pass pass;
        DrawOp op;
        GraphicHandle handle;
    } cases[] = {
        {0, Back, DrawOp::Image, 1000},    {1, Back, DrawOp::Image, 1001},
        {2, Back, DrawOp::Image, 1002},    {3, Front, DrawOp::Rota, 1003},
        {5, Front, DrawOp::Rota, 1005},    {7, Front, DrawOp::Rota, 1007},
        {8, Back, DrawOp::Image, 1008},    {24, Back, DrawOp::Image, 1024},
        {25, Front, DrawOp::ImageF, 1025}, {26, Front, DrawOp::ImageF, 2000},
        {27, Front, DrawOp::ImageF, 3000}, {28, Back, DrawOp::Image, 1028},
        {33, Back, DrawOp::Image, 1033},   {34, None, DrawOp::Image, 0},
        {35, None, DrawOp::Image, 0},      {36, None, DrawOp::Image, 0},
        {99, Front, DrawOp::Image, 1001},  {100, Front, DrawOp::Image, 1001},
        {101, None, DrawOp::Image, 0},     {-1, None, DrawOp::Image, 0},
    };
    LoadMap("#\n ");
    Block& b = *BlockAt(0, 0);
    b.x = 10.6;
    b.y = 20.3;
    b.scale = 1.5;
    CameraX = 0.5;
    CameraY = 0.25;
    ShakeX = 3;
    ShakeY = -2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        b.image = c.image;
        const std::vector<DrawRecord> back = Draws(DrawStageBack);
        const std::vector<DrawRecord> front = Draws(DrawStageFront);
        EXPECT_EQ(back.size(), c.pass == Back ? 1u : 0u);
        EXPECT_EQ(front.size(), c.pass == Front ? 1u : 0u);
        const std::vector<DrawRecord>& drawn = c.pass == Back ? back : front;
        // Record checks are skipped when no draw is expected or the count already failed, so
        // drawn[0] is never read from an empty vector.
        if (c.pass == None || drawn.size() != 1) continue;
        const DrawRecord& r = drawn[0];
        EXPECT_EQ(r.op, c.op);
        EXPECT_EQ(r.image, c.handle);
        EXPECT_TRUE(r.trans);
        // Screen position (13.1, 18.05): integer draws truncate, fractional
        // ones pass it on, hooks are centred and truncated and smoothed.
        if (c.op == DrawOp::Image) {
            EXPECT_EQ(r.x, 13);
            EXPECT_EQ(r.y, 18);
        } else if (c.op == DrawOp::ImageF) {
            EXPECT_DOUBLE_EQ(r.x, 10.6 - 0.5 + 3);
            EXPECT_DOUBLE_EQ(r.y, 20.3 - 0.25 - 2);
        } else {
            // The hook's centre lies 40 past the corner on each axis: 13.1+40 truncates to 53 and
            // 18.05+40 to 58.
            EXPECT_EQ(r.x, 53);
            EXPECT_EQ(r.y, 58);
            EXPECT_EQ(r.x2, 1.5);  // scale
            EXPECT_EQ(r.y2, 0);    // angle
            EXPECT_FALSE(r.mirror);
            EXPECT_EQ(r.filter, KitFilterBilinear);
        }
    }
}

// "S" makes a hook block. The record right after its rotated draw must put nearest filtering back,
// so later draws are not smoothed.
TEST_F(StageDraw, HookDrawSetsTheFilterBackToNearest) {
    LoadMap("S\n ");
    KitEnableDrawLog(true);
    DrawStageFront();
    const std::vector<DrawRecord>& log = KitDrawLog();
    size_t rota = 0;
    while (rota < log.size() && log[rota].op != DrawOp::Rota) ++rota;
    // This also fails when no rotated draw was found at all, because rota then equals the log
    // size.
    ASSERT_LT(rota + 1, log.size());
    EXPECT_EQ(log[rota + 1].op, DrawOp::SetFilter);
    EXPECT_EQ(log[rota + 1].filter, KitFilterNearest);
}

// Picture = (frame / 10) mod 4 of the strip: frame 25 gives 2 and handle 2002, and frame 40 wraps
// to 0 and handle 2000.
TEST_F(StageDraw, AnimatedStripTakesTenFramesPerPicture) {
    LoadMap("#\n ");
    BlockAt(0, 0)->image = 26;
    const int frames[][2] = {{0, 2000}, {9, 2000}, {10, 2001}, {25, 2002}, {39, 2003}, {40, 2000}};
    for (const auto& f : frames) {
        SceneFrame = f[0];
        const std::vector<DrawRecord> front = Draws(DrawStageFront);
        ASSERT_EQ(front.size(), 1u);
        EXPECT_EQ(front[0].image, f[1]) << "frame " << f[0];
    }
}

// The back pass wraps the blended block's draw in a set-to-add and a reset-to-none pair. The actor
// box at index 5 shows the back layer is done before the actors. The front pass then emits that
// same set-and-reset pair with no picture between them before the hook.
TEST_F(StageDraw, BackLayerThenActorsThenFrontLayerWithBlendingResetAfterEachBlock) {
    // A plain block, a blended one and a plain one in the back layer; a
    // hook in the front layer.
    LoadMap("#=#S\n    ");
    BlockAt(1, 0)->blend = 1;
    BlockAt(1, 0)->blendParam = 123;
    KitEnableDrawLog(true);
    DrawStageBack();
    KitDrawBox(0, 0, 1, 1, 0, true);  // the actors
    DrawStageFront();
    struct Step {
        DrawOp op;
        GraphicHandle image;
        int blendMode, blendParam;
    };
    const Step expected[] = {
        {DrawOp::Image, 1001, KitBlendNone, 0},  {DrawOp::SetBlend, 0, KitBlendAdd, 123},
        {DrawOp::Image, 1002, KitBlendAdd, 123}, {DrawOp::SetBlend, 0, KitBlendNone, 0},
        {DrawOp::Image, 1001, KitBlendNone, 0},  {DrawOp::Box, 0, KitBlendNone, 0},
        {DrawOp::SetBlend, 0, KitBlendAdd, 123}, {DrawOp::SetBlend, 0, KitBlendNone, 0},
    };
    // Filter records from the hook draw are dropped so the step list need not include them.
    std::vector<DrawRecord> log;
    for (const DrawRecord& r : KitDrawLog()) {
        if (r.op != DrawOp::SetFilter) log.push_back(r);
    }
    // Eight listed steps plus the hook's rotated draw.
    ASSERT_GE(log.size(), 9u);
    for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].op, expected[i].op);
        if (expected[i].image != 0) {
            EXPECT_EQ(log[i].image, expected[i].image);
        }
        EXPECT_EQ(log[i].blendMode, expected[i].blendMode);
        // The blend parameter is compared only for add-mode draws and blend records; a plain
        // draw's parameter is left unchecked.
        if (expected[i].blendMode == KitBlendAdd || expected[i].op == DrawOp::SetBlend) {
            EXPECT_EQ(log[i].blendParam, expected[i].blendParam);
        }
    }
    EXPECT_EQ(log[8].op, DrawOp::Rota);  // the pulsing hook, blended
    EXPECT_EQ(log[8].image, BlockImageTable[BlockAt(3, 0)->image]);
}

TEST_F(StageDraw, RenderPassDrawsTheBackLayerBeforeTheFrontLayer) {
    LoadMap("#S\n  ");
    KitEnableDrawLog(true);
    RenderPass();
    int back = -1, front = -1;
    const std::vector<DrawRecord>& log = KitDrawLog();
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].op == DrawOp::Image && log[i].image == 1001 && back < 0)
            back = static_cast<int>(i);
        // Any hook handle from 1003 to 1005 counts as the front layer.
        if (log[i].op == DrawOp::Rota && log[i].image >= 1003 && log[i].image <= 1005) {
            front = static_cast<int>(i);
        }
    }
    ASSERT_GE(back, 0);
    EXPECT_GT(front, back);
}

// Blocks with exists cleared draw nothing in either pass. A map with no columns draws no blocks,
// but a 1000-by-750 background still gives its four pictures.
TEST_F(StageDraw, MissingBlocksAndEmptyMapsDrawNoBlocks) {
    LoadMap("#S\n  ");
    BlockAt(0, 0)->exists = 0;
    BlockAt(1, 0)->exists = 0;
    EXPECT_TRUE(Draws(DrawStageBack).empty());
    EXPECT_TRUE(Draws(DrawStageFront).empty());
    LoadMap("#S\n");  // zero columns
    BackgroundWidth = 1000;
    BackgroundHeight = 750;
    EXPECT_EQ(Draws(DrawStageBack).size(), 4u);  // the background alone
    EXPECT_TRUE(Draws(DrawStageFront).empty());
}

// General mode draws four copies in the order left-top, left-bottom, right-bottom, right-top,
// pinned at 0 on an axis where the map is smaller than the picture. Stage 3 scrolls x = -(cameraX
// mod width): 1234.7 mod 500 = 234.7 gives -234 and 266, and -120.5 gives 120. Stage 4 boss tiles
// both axes: 987.6 mod 400 gives rows -187, 213 and 613. A zero size draws nothing.
TEST_F(StageDraw, BackgroundModes) {
    struct Pos {
        int x, y;
    };
    struct Case {
        const char* name;
        int stage, boss, index, w, h, mapW, mapH;
        double cameraX, cameraY;
        bool trans;
        std::vector<Pos> expected;
    } cases[] = {
        {"general: scrolls as far as the map",
         0,
         0,
         0,
         500,
         400,
         2000,
         1200,
         400.9,
         300.5,
         false,
         {{-100, -100}, {-100, 299}, {399, 299}, {399, -100}}},
        {"second picture after the switch",
         1,
         1,
         1,
         500,
         400,
         2000,
         1200,
         0,
         0,
         false,
         {{0, 0}, {0, 400}, {500, 400}, {500, 0}}},
        {"general, map narrower than the picture",
         5,
         0,
         0,
         500,
         400,
         400,
         1200,
         400.9,
         300.5,
         false,
         {{0, -100}, {0, 299}, {500, 299}, {500, -100}}},
        {"general, map lower than the picture",
         2,
         0,
         0,
         500,
         400,
         2000,
         300,
         400.9,
         300.5,
         false,
         {{-100, 0}, {-100, 400}, {399, 400}, {399, 0}}},
        {"stage 3: sideways at the camera's speed",
         3,
         0,
         0,
         500,
         400,
         2000,
         1200,
         1234.7,
         300.5,
         true,
         {{-234, -100}, {266, -100}, {-234, 299}, {266, 299}}},
        {"stage 3 left of zero",
         3,
         1,
         0,
         500,
         400,
         100,
         1200,
         -120.5,
         300.5,
         true,
         {{120, -100}, {620, -100}, {120, 299}, {620, 299}}},
        {"stage 3, map lower than the picture",
         3,
         0,
         0,
         500,
         400,
         2000,
         80,
         10,
         300.5,
         true,
         {{-10, 0}, {490, 0}, {-10, 400}, {490, 400}}},
        {"stage 4 boss: tiled",
         4,
         1,
         0,
         500,
         400,
         80,
         80,
         1234.7,
         987.6,
         true,
         {{-234, -187}, {-234, 213}, {-234, 613}, {266, -187}, {266, 213}, {266, 613}}},
        {"stage 4 field is general",
         4,
         0,
         0,
         500,
         400,
         2000,
         1200,
         400.9,
         300.5,
         false,
         {{-100, -100}, {-100, 299}, {399, 299}, {399, -100}}},
        {"no tile size", 0, 0, 0, 0, 0, 2000, 1200, 0, 0, false, {}},
    };
    LoadMap("##\n");  // no blocks to draw
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageIndex = c.stage;
        BossMode = c.boss;
        BackgroundIndex = c.index;
        BackgroundWidth = c.w;
        BackgroundHeight = c.h;
        MapWidth = c.mapW;
        MapHeight = c.mapH;
        CameraX = c.cameraX;
        CameraY = c.cameraY;
        const std::vector<DrawRecord> draws = Draws(DrawStageBack);
        ASSERT_EQ(draws.size(), c.expected.size());
        for (size_t i = 0; i < draws.size(); ++i) {
            EXPECT_EQ(draws[i].op, DrawOp::Image);
            EXPECT_EQ(draws[i].image, 4000 + c.index);
            EXPECT_EQ(draws[i].x, c.expected[i].x) << i;
            EXPECT_EQ(draws[i].y, c.expected[i].y) << i;
            EXPECT_EQ(draws[i].trans, c.trans);
        }
    }
}

// Hooks are counted in the back pass only. Just the stage 4 boss arena puts its hook there; the
// stage 4 field and the stage 3 boss do not.
TEST_F(StageDraw, StageFourBossArenaDrawsItsHooksBehindTheBlocksToo) {
    LoadMap("#S\n  ");
    BackgroundWidth = 500;
    BackgroundHeight = 400;
    struct Case {
        int stage, boss;
        size_t hooksBehind;
    } cases[] = {{4, 1, 1}, {4, 0, 0}, {3, 1, 0}};
    for (const Case& c : cases) {
        StageIndex = c.stage;
        BossMode = c.boss;
        size_t hooks = 0;
        for (const DrawRecord& r : Draws(DrawStageBack)) hooks += r.op == DrawOp::Rota;
        EXPECT_EQ(hooks, c.hooksBehind) << c.stage << "," << c.boss;
    }
}

}  // namespace
