// The stage load routines: every picture into its slot, the frame cuts, the
// restart points, and the shape of the routine tables.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>

#include "bosses_support.h"
#include "stage/block_grid.h"

namespace {

// ------------------------------------------------------------------ pictures

constexpr GraphicHandle kUntouched = 424242;

struct SlotCase {
    const char* name;
    GraphicHandle* slot;
    // Each entry names one global picture handle and the path each of stages 0 to 7 loads into it.
    // A null entry means the handle must still hold kUntouched, the value written before loading.
    const char* perStage[8];  // nullptr: the stage leaves the slot alone
};

// These shared paths appear in several rows of the table below.
const char* const kWaku = "dat/img/back/waku.png";
const char* const kWaku2 = "dat/img/back/waku2.png";
const char* const kS6 = "dat/img/stage6/stage6.png";
const char* const kB4 = "dat/img/stage4/b4.png";
const char* const kYb01 = "dat/img/stage2/yb01.png";
const char* const kKb00 = "dat/img/stage1/kb00.png";

const SlotCase kSlots[] = {
    {"hud field", &HudFrameImages[0], {kWaku, kWaku, kWaku, kWaku, kWaku, kWaku, kWaku, kWaku}},
    {"hud boss", &HudFrameImages[1], {kWaku2, kWaku2, kWaku2, kWaku, kWaku, kWaku, kWaku2, kWaku2}},
    {"background 0",
     &StageBackgrounds[0],
     {"dat/img/stage1/stage1.png", "dat/img/stage2/stage2.png", "dat/img/stage3/stage3.png",
      "dat/img/stage4/stage4.png", "dat/img/stage5/stage5.png", kS6, kS6, kS6}},
    {"background 1",
     &StageBackgrounds[1],
     {"dat/img/stage1/stage1.dat", "dat/img/stage2/stage2.png", "dat/img/stage3/stage3.png",
      "dat/img/stage4/stage4.png", "dat/img/stage5/stage5.png", kS6, kS6, kS6}},
    {"block 0",
     &BlockImageTable[0],
     {"dat/img/stage1/b1.png", "dat/img/stage2/b1.png", "dat/img/stage3/b1.png",
      "dat/img/stage4/b1.png", "dat/img/stage5/b1.png", "dat/img/stage6/b1.png",
      "dat/img/stage6/b1.png", "dat/img/stage6/b1.png"}},
    {"block 2",
     &BlockImageTable[2],
     {"dat/img/stage1/b3.png", "dat/img/stage2/b3.png", "dat/img/stage3/b3.png",
      "dat/img/stage4/b3.png", "dat/img/stage5/b3.png", "dat/img/stage6/b3.png",
      "dat/img/stage6/b3.png", "dat/img/stage6/b3.png"}},
    {"block 13", &BlockImageTable[13], {nullptr, nullptr, kB4, kB4, kB4, kB4, nullptr, kB4}},
    {"block 14",
     &BlockImageTable[14],
     {nullptr, nullptr, nullptr, "dat/img/stage4/rail01.png", "dat/img/stage5/rail01.png",
      "dat/img/stage6/rail01.png", nullptr, "dat/img/stage6/rail01.png"}},
    {"block 24",
     &BlockImageTable[24],
     {nullptr, nullptr, nullptr, "dat/img/stage4/rail11.png", "dat/img/stage5/rail11.png",
      "dat/img/stage6/rail11.png", nullptr, "dat/img/stage6/rail11.png"}},
    {"block 25",
     &BlockImageTable[25],
     {nullptr, nullptr, "dat/img/stage3/s1.png", nullptr, nullptr, nullptr, nullptr,
      "dat/img/stage3/s1.png"}},
    {"block 32",
     &BlockImageTable[32],
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "dat/img/stage8/b05.png"}},
    {"block 33",
     &BlockImageTable[33],
     {nullptr, nullptr, "dat/img/stage3/s2.png", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"front strip",
     &FrontStrip[3],
     {nullptr, nullptr, "dat/img/stage3/w1.png", nullptr, nullptr, "dat/img/stage3/w1.png", nullptr,
      "dat/img/stage3/w1.png"}},
    {"front picture",
     &FrontPicture,
     {nullptr, nullptr, "dat/img/stage3/w2.png", nullptr, nullptr, "dat/img/stage3/w2.png", nullptr,
      "dat/img/stage3/w2.png"}},
    {"boss A",
     &BossPicturesA[3],
     {"dat/img/stage1/k00.png", "dat/img/stage2/y00.png", "dat/img/stage3/s00.png",
      "dat/img/stage4/t00.png", "dat/img/stage5/f00.png", "dat/img/stage6/m00.png",
      "dat/img/stage7/n00.png", "dat/img/stage8/m03.png"}},
    {"boss B",
     &BossPicturesB[0],
     {"dat/img/stage1/k01.png", nullptr, "dat/img/stage3/s03.png", "dat/img/stage4/t03.png",
      "dat/img/stage5/f03.png", nullptr, nullptr, nullptr}},
    {"boss C",
     &BossPicturesC[0],
     {"dat/img/stage1/k02.png", "dat/img/stage2/y02.png", "dat/img/stage3/s02.png",
      "dat/img/stage4/t02.png", "dat/img/stage5/f02.png", "dat/img/stage6/m02.png", nullptr,
      nullptr}},
    {"boss D",
     &BossPicturesD[0],
     {nullptr, nullptr, "dat/img/stage3/s04.png", "dat/img/stage4/t04.png",
      "dat/img/stage5/f04.png", "dat/img/stage6/m04.png", "dat/img/stage7/n04.png", nullptr}},
    {"boss E",
     &BossPicturesE[0],
     {"dat/img/stage1/cb02.dat", "dat/img/stage1/cb02.dat", nullptr, nullptr, nullptr, nullptr,
      "dat/img/stage7/ufo01.png", nullptr}},
    {"boss F",
     &BossPicturesF[7],
     {nullptr, "dat/img/stage2/y03.png", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"boss G",
     &BossPicturesG[7],
     {nullptr, "dat/img/stage2/y04.png", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"boss H",
     &BossPictureH,
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "dat/img/stage8/m00.png"}},
    {"boss I",
     &BossPictureI,
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "dat/img/stage8/m01.png"}},
    {"shot 0 frame 0",
     &ShotPictures0[0],
     {kKb00, kYb01, "dat/img/stage3/sb00.png", "dat/img/stage4/tb01.png", "dat/img/stage4/tb01.png",
      "dat/img/eff/lunnet_shot.png", kYb01, kYb01}},
    {"shot 0 frame 1",
     &ShotPictures0[1],
     {nullptr, kKb00, nullptr, nullptr, nullptr, "dat/img/eff/lunnet_shot.png", kYb01, kKb00}},
    {"shot 0 frame 9",
     &ShotPictures0[9],
     {nullptr, kYb01, nullptr, nullptr, nullptr, nullptr, kYb01, kYb01}},
    {"shot 1",
     &ShotPictures1[3],
     {nullptr, nullptr, nullptr, nullptr, nullptr, "dat/img/eff/light2.png", nullptr, nullptr}},
    {"shot 2",
     &ShotPictures2[3],
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "dat/img/stage7/ufo01.png", nullptr}},
    {"pre-boss",
     &PreBossImage,
     {"dat/img/stage1/bm00.png", "dat/img/stage2/bm01.png", "dat/img/stage3/bm02.png",
      "dat/img/stage4/bm03.png", "dat/img/stage5/bm04.png", "dat/img/stage6/bm05.png",
      "dat/img/stage7/bm06.png", "dat/img/stage8/bm07.png"}},
};

// Every picture a load routine asks for exists as one plain sheet, large
// enough for every frame division.
class StagePictures : public BossWorld {
public:
    void SetUp() override {
        // A single 1280 by 128 sheet is big enough for every frame size checked below, the largest
        // being the whole sheet.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 128, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, 0xFF336699u);
        ASSERT_EQ(IMG_SavePNG(s, "sheet.png"), 0);
        SDL_FreeSurface(s);
        // A first pass without files names every picture the routines load.
        std::set<std::string> paths;
        // Loading each stage with no files present logs one error line per missing picture. The
        // paths taken from those lines become copies of the sheet, directories included, so later
        // loads find every file.
        for (int stage = 0; stage < 8; ++stage) {
            KitClearLogLines();
            RunStageRoutine(&StageRecord::load, stage);
            for (const std::string& line : KitLogLines()) {
                const std::string prefix = "image load error: ";
                // rfind with position 0 is a starts-with test. Lines without the prefix are
                // skipped.
                if (line.rfind(prefix, 0) != 0) continue;
                std::string path = line.substr(prefix.size());
                while (!path.empty() && path.back() == '\n') path.pop_back();
                paths.insert(path);
            }
        }
        for (const std::string& path : paths) {
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            std::filesystem::copy_file("sheet.png", path);
        }
    }

    static void FillWithSentinel() {
        // Besides the table slots, it marks the whole block table, shot set 0, the front strips
        // and the three gauge handles. Both the untouched checks and the shared-slot checks then
        // start from a known value.
        for (const SlotCase& c : kSlots) *c.slot = kUntouched;
        for (GraphicHandle& h : BlockImageTable) h = kUntouched;
        for (GraphicHandle& h : ShotPictures0) h = kUntouched;
        for (GraphicHandle& h : FrontStrip) h = kUntouched;
        BossGaugeBack = BossGaugeCover = BossGaugeSegment = kUntouched;
    }
};

TEST_F(StagePictures, EveryStageFillsItsSlotsAndLeavesTheOthers) {
    for (int stage = 0; stage < 8; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        FillWithSentinel();
        KitClearLogLines();
        RunStageRoutine(&StageRecord::load, stage);
        // The streamed front() is only evaluated when the expectation fails, that is when the log
        // is not empty.
        EXPECT_TRUE(KitLogLines().empty()) << KitLogLines().front();
        for (const SlotCase& c : kSlots) {
            const char* expected = c.perStage[stage];
            if (expected == nullptr) {
                EXPECT_EQ(*c.slot, kUntouched) << c.name;
            } else {
                // Loaded slots are compared by the path they were loaded from, not by handle
                // value.
                EXPECT_EQ(KitImagePath(*c.slot), expected) << c.name;
            }
        }
        // Shared by every stage; 26 and 27 are never loaded.
        EXPECT_EQ(KitImagePath(BlockImageTable[3]), "dat/img/stage1/h1.png");
        EXPECT_EQ(KitImagePath(BlockImageTable[7]), "dat/img/stage1/h5.png");
        EXPECT_EQ(KitImagePath(BlockImageTable[8]), "dat/img/stage1/y1.png");
        EXPECT_EQ(KitImagePath(BlockImageTable[9]), "dat/img/stage5/b4.png");
        EXPECT_EQ(KitImagePath(BlockImageTable[10]), "dat/img/stage1/g0.png");
        EXPECT_EQ(KitImagePath(BlockImageTable[11]), "dat/img/stage1/up.png");
        EXPECT_EQ(KitImagePath(BlockImageTable[12]), "dat/img/stage1/bl.png");
        EXPECT_EQ(KitImagePath(BlockImageTable[28]), "dat/img/stage1/hr0.png");
        EXPECT_EQ(KitImagePath(BlockImageTable[29]), "dat/img/stage1/y2.png");
        EXPECT_EQ(KitImagePath(BlockImageTable[31]), "dat/img/stage1/y4.png");
        EXPECT_EQ(BlockImageTable[26], kUntouched);
        EXPECT_EQ(BlockImageTable[27], kUntouched);
        // The three boss gauge pictures are expected from every stage's load.
        EXPECT_EQ(KitImagePath(BossGaugeBack), "dat/img/inter_face/hp/boss/hp00.png");
        EXPECT_EQ(KitImagePath(BossGaugeCover), "dat/img/inter_face/hp/boss/hp01.png");
        EXPECT_EQ(KitImagePath(BossGaugeSegment), "dat/img/inter_face/hp/boss/hp02.png");
    }
}

TEST_F(StagePictures, FramesAreCutAsEachSlotExpects) {
    // Each cut runs one stage's load and checks the size of one frame handle. Loads run in list
    // order without a reset, so only the listed handle matters. Stage 0's shot 0 frame 0 is the
    // whole 1280 by 128 sheet.
    struct Cut {
        int stage;
        GraphicHandle* frame;
        int w, h;
    } cuts[] = {
        {0, &BossPicturesA[3], 80, 80}, {1, &BossPicturesF[7], 80, 80},
        {1, &ShotPictures0[9], 16, 64}, {5, &ShotPictures0[3], 128, 128},
        {5, &ShotPictures1[3], 64, 64}, {6, &ShotPictures2[3], 80, 80},
        {2, &FrontStrip[3], 320, 80},   {0, &ShotPictures0[0], 1280, 128},
    };
    for (const Cut& c : cuts) {
        RunStageRoutine(&StageRecord::load, c.stage);
        int w = 0, h = 0;
        ASSERT_EQ(KitGetImageSize(*c.frame, &w, &h), 0) << "stage " << c.stage;
        EXPECT_EQ(w, c.w) << "stage " << c.stage;
        EXPECT_EQ(h, c.h) << "stage " << c.stage;
    }
}

TEST_F(BossWorld, LoadRoutinesSetTheRestartPointAndLaterStagesDropTheAnchor) {
    // Stage 7 leaves the start point at the -1 written before each load.
    const double starts[8][2] = {{160, 2080}, {320, 3360}, {320, 2960}, {280, 4080},
                                 {320, 4080}, {560, 4960}, {160, 8560}, {-1, -1}};
    for (int stage = 0; stage < 8; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ThePlayer.startX = ThePlayer.startY = -1;
        // Phase 2 is set beforehand, so stages 4 to 7 show their reset to 0 while stages 0 to 3
        // leave it.
        TheAnchor.phase = 2;
        RunStageRoutine(&StageRecord::load, stage);
        EXPECT_EQ(ThePlayer.startX, starts[stage][0]);
        EXPECT_EQ(ThePlayer.startY, starts[stage][1]);
        EXPECT_EQ(TheAnchor.phase, stage >= 4 ? 0 : 2);
    }
}

// Routine A of two stages is the same when the routine and its intro pan are.
static bool SameFieldFrame(int a, int b) {
    // Two stages match when frameA is the same routine and all four intro-pan fields are equal.
    const StageRecord& s = StageAt(a);
    const StageRecord& t = StageAt(b);
    const IntroPan& p = s.introPan;
    const IntroPan& q = t.introPan;
    return s.frameA == t.frameA && p.goalOffset == q.goalOffset && p.firstY == q.firstY &&
           p.driftFromGoalY == q.driftFromGoalY && p.handOverAbove == q.handOverAbove;
}

TEST(StageTables, SharedEntriesAndSpares) {
    // Stage 8 is a spare entry: its load, start and boss entries are null, yet it shares stage 5's
    // routine A and stage 7's routine B.
    EXPECT_EQ(StageAt(8).load, nullptr);
    EXPECT_EQ(StageAt(8).start, nullptr);
    EXPECT_EQ(StageAt(8).bossMap, nullptr);
    EXPECT_EQ(StageAt(8).bossStart, nullptr);
    EXPECT_TRUE(SameFieldFrame(4, 1));
    for (int i : {6, 7, 8}) EXPECT_TRUE(SameFieldFrame(i, 5)) << i;
    for (int i : {0, 1, 2, 3}) EXPECT_FALSE(SameFieldFrame(i, 5)) << i;
    EXPECT_EQ(StageAt(8).frameB, StageAt(7).frameB);
    // All nine entries, the spare included, use the same finished test.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(StageAt(i).bossFinished, &IsBossFinished);
}

}  // namespace
