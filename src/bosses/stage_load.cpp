// The stage load routines: every picture a stage draws, into its slot, and
// the restart point. A slot a stage leaves out keeps the previous stage's
// picture.
#include <cstdio>

#include "bosses/stage_script.h"
#include "player/anchor.h"
#include "player/player.h"
#include "stage/block_grid.h"
#include "stage/block_map.h"

namespace {

// A picture cut into `frames` frames of w x h in one row; frames 1 means a
// single picture into the slot's first handle.
struct Strip {
    const char* path;  // nullptr: the stage does not load this slot
    // Passed to KitLoadDivImage as count, columns and frame size; unused when frames is 1.
    int frames, w, h;
};

// Each pointer field may be null to skip its load, except hudBoss, the backgrounds, blockFolder
// and preBoss, which are loaded without a null test, so every row gives them.
struct StagePictures {
    const char* hudBoss;
    const char* background0;
    const char* background1;
    const char* blockFolder;  // b1..b3 of BlockImageTable 0..2
    const char* block13;
    const char* railFolder;  // rail01..rail11 of BlockImageTable 14..24
    const char* block25;
    const char* block32;
    const char* block33;
    bool frontLayer;  // the front-layer strip and picture
    const char* bossA;
    const char* bossB;
    const char* bossC;
    const char* bossD;
    const char* bossE;
    const char* bossF;
    const char* bossG;
    const char* bossH;
    const char* bossI;
    Strip shot0;
    bool shot0SecondFrame;  // the small ball as frame 1 after the strip
    Strip shot1;
    Strip shot2;
    const char* preBoss;
    // Only stages 4 to 7 set this.
    bool clearsAnchor;
    // Stage 7 alone leaves it false, so its restart point stays as it was and its startX and
    // startY go unused.
    bool setsRestart;
    double startX, startY;
};

constexpr const char* kWaku = "dat/img/back/waku.png";
constexpr const char* kWaku2 = "dat/img/back/waku2.png";
constexpr const char* kStage6Back = "dat/img/stage6/stage6.png";
constexpr const char* kB4 = "dat/img/stage4/b4.png";
constexpr const char* kSmallBall = "dat/img/stage1/kb00.png";
constexpr const char* kCatcher = "dat/img/stage1/cb02.dat";
// LoadStrip returns at once on its null path.
constexpr Strip kNone = {nullptr, 0, 0, 0};
// Ten 16 x 64 frames, the count PictureOf allows for picture set 0.
constexpr Strip kBoltStrip = {"dat/img/stage2/yb01.png", 10, 16, 64};

// Fields follow StagePictures in order; for example, stage 1 cuts kBoltStrip into
// ShotPictures0[0..9] and, with shot0SecondFrame true, then puts the small ball into frame 1.
const StagePictures kStagePictures[8] = {
    // stage 0: twilight cliffs
    {kWaku2, "dat/img/stage1/stage1.png", "dat/img/stage1/stage1.dat", "dat/img/stage1/",
     nullptr, nullptr, nullptr, nullptr, nullptr, false, "dat/img/stage1/k00.png",
     "dat/img/stage1/k01.png", "dat/img/stage1/k02.png", nullptr, kCatcher, nullptr, nullptr,
     nullptr, nullptr, {kSmallBall, 1, 0, 0}, false, kNone, kNone, "dat/img/stage1/bm00.png",
     false, true, 160, 2080},
    // stage 1: the castle tower
    {kWaku2, "dat/img/stage2/stage2.png", "dat/img/stage2/stage2.png", "dat/img/stage2/",
     nullptr, nullptr, nullptr, nullptr, nullptr, false, "dat/img/stage2/y00.png", nullptr,
     "dat/img/stage2/y02.png", nullptr, kCatcher, "dat/img/stage2/y03.png",
     "dat/img/stage2/y04.png", nullptr, nullptr, kBoltStrip, true, kNone, kNone,
     "dat/img/stage2/bm01.png", false, true, 320, 3360},
    // stage 2: the mine
    {kWaku2, "dat/img/stage3/stage3.png", "dat/img/stage3/stage3.png", "dat/img/stage3/", kB4,
     nullptr, "dat/img/stage3/s1.png", nullptr, "dat/img/stage3/s2.png", true,
     "dat/img/stage3/s00.png", "dat/img/stage3/s03.png", "dat/img/stage3/s02.png",
     "dat/img/stage3/s04.png", nullptr, nullptr, nullptr, nullptr, nullptr,
     {"dat/img/stage3/sb00.png", 1, 0, 0}, false, kNone, kNone, "dat/img/stage3/bm02.png", false,
     true, 320, 2960},
    // stage 3: the clockwork works
    {kWaku, "dat/img/stage4/stage4.png", "dat/img/stage4/stage4.png", "dat/img/stage4/", kB4,
     "dat/img/stage4/", nullptr, nullptr, nullptr, false, "dat/img/stage4/t00.png",
     "dat/img/stage4/t03.png", "dat/img/stage4/t02.png", "dat/img/stage4/t04.png", nullptr,
     nullptr, nullptr, nullptr, nullptr, {"dat/img/stage4/tb01.png", 1, 0, 0}, false, kNone,
     kNone, "dat/img/stage4/bm03.png", false, true, 280, 4080},
    // stage 4: the sky harbour
    {kWaku, "dat/img/stage5/stage5.png", "dat/img/stage5/stage5.png", "dat/img/stage5/", kB4,
     "dat/img/stage5/", nullptr, nullptr, nullptr, false, "dat/img/stage5/f00.png",
     "dat/img/stage5/f03.png", "dat/img/stage5/f02.png", "dat/img/stage5/f04.png", nullptr,
     nullptr, nullptr, nullptr, nullptr, {"dat/img/stage4/tb01.png", 1, 0, 0}, false, kNone,
     kNone, "dat/img/stage5/bm04.png", true, true, 320, 4080},
    // stage 5: the storm walls
    {kWaku, kStage6Back, kStage6Back, "dat/img/stage6/", kB4, "dat/img/stage6/", nullptr,
     nullptr, nullptr, true, "dat/img/stage6/m00.png", nullptr, "dat/img/stage6/m02.png",
     "dat/img/stage6/m04.png", nullptr, nullptr, nullptr, nullptr, nullptr,
     {"dat/img/eff/lunnet_shot.png", 4, 128, 128}, false, {"dat/img/eff/light2.png", 4, 64, 64},
     kNone, "dat/img/stage6/bm05.png", true, true, 560, 4960},
    // stage 6: the aurora terrace
    {kWaku2, kStage6Back, kStage6Back, "dat/img/stage6/", nullptr, nullptr, nullptr, nullptr,
     nullptr, false, "dat/img/stage7/n00.png", nullptr, nullptr, "dat/img/stage7/n04.png",
     "dat/img/stage7/ufo01.png", nullptr, nullptr, nullptr, nullptr, kBoltStrip, false, kNone,
     {"dat/img/stage7/ufo01.png", 4, 80, 80}, "dat/img/stage7/bm06.png", true, true, 160, 8560},
    // stage 7: the throne above the clouds
    {kWaku2, kStage6Back, kStage6Back, "dat/img/stage6/", kB4, "dat/img/stage6/",
     "dat/img/stage3/s1.png", "dat/img/stage8/b05.png", nullptr, true, "dat/img/stage8/m03.png",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "dat/img/stage8/m00.png",
     "dat/img/stage8/m01.png", kBoltStrip, true, kNone, kNone, "dat/img/stage8/bm07.png", true,
     false, 0, 0},
};

// The block pictures every stage loads from the same files.
struct SharedBlockPicture {
    int slot;
    const char* path;
};
// Reloaded from these same files on every stage load, after the three per-stage block pictures.
const SharedBlockPicture kSharedBlockPictures[] = {
    {3, "dat/img/stage1/h1.png"},  {4, "dat/img/stage1/h2.png"},  {5, "dat/img/stage1/h3.png"},
    {6, "dat/img/stage1/h4.png"},  {7, "dat/img/stage1/h5.png"},  {8, "dat/img/stage1/y1.png"},
    {9, "dat/img/stage5/b4.png"},  {10, "dat/img/stage1/g0.png"}, {11, "dat/img/stage1/up.png"},
    {12, "dat/img/stage1/bl.png"}, {28, "dat/img/stage1/hr0.png"}, {29, "dat/img/stage1/y2.png"},
    {30, "dat/img/stage1/y3.png"}, {31, "dat/img/stage1/y4.png"},
};

// A null path keeps the slot's previous handle.
void LoadSingle(const char* path, GraphicHandle* slot) {
    if (path) *slot = KitLoadImage(path);
}

// Four 80 x 80 frames in one row into slots[0..3]; LoadEightFrames does the same with eight.
void LoadFourFrames(const char* path, GraphicHandle* slots) {
    if (path) KitLoadDivImage(path, 4, 4, 1, 80, 80, slots);
}

void LoadEightFrames(const char* path, GraphicHandle* slots) {
    if (path) KitLoadDivImage(path, 8, 8, 1, 80, 80, slots);
}

void LoadStrip(const Strip& strip, GraphicHandle* slots) {
    if (!strip.path) return;
    // A one-frame strip is loaded whole into slots[0], ignoring w and h.
    if (strip.frames == 1) {
        slots[0] = KitLoadImage(strip.path);
    } else {
        KitLoadDivImage(strip.path, strip.frames, strip.frames, 1, strip.w, strip.h, slots);
    }
}

// Builds each path by joining folder and file name in a 96-byte buffer, for example
// dat/img/stage1/ and b1.png, and snprintf cuts a longer path to fit. The rail loop names rail01
// to rail11 through %02d and stores them in slots 14 to 24.
void LoadBlockPictures(const StagePictures& p) {
    static const char* const kBlockNames[3] = {"b1.png", "b2.png", "b3.png"};
    char path[96];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(path, sizeof path, "%s%s", p.blockFolder, kBlockNames[i]);
        BlockImageTable[i] = KitLoadImage(path);
    }
    for (const SharedBlockPicture& shared : kSharedBlockPictures) {
        BlockImageTable[shared.slot] = KitLoadImage(shared.path);
    }
    LoadSingle(p.block13, &BlockImageTable[13]);
    if (p.railFolder) {
        for (int i = 0; i < 11; ++i) {
            std::snprintf(path, sizeof path, "%srail%02d.png", p.railFolder, i + 1);
            BlockImageTable[14 + i] = KitLoadImage(path);
        }
    }
    LoadSingle(p.block25, &BlockImageTable[25]);
    LoadSingle(p.block32, &BlockImageTable[32]);
    LoadSingle(p.block33, &BlockImageTable[33]);
}

// Loads in a fixed order: HUD frames, backgrounds, block pictures, front layer, boss pictures,
// shot pictures, the pre-boss picture and gauge, then the anchor and restart point.
// HudFrameImages[0] is kWaku for every stage; only slot 1 follows the row.
void LoadStage(int stage) {
    const StagePictures& p = kStagePictures[stage];
    HudFrameImages[0] = KitLoadImage(kWaku);
    HudFrameImages[1] = KitLoadImage(p.hudBoss);
    StageBackgrounds[0] = KitLoadImage(p.background0);
    StageBackgrounds[1] = KitLoadImage(p.background1);
    LoadBlockPictures(p);
    if (p.frontLayer) {
        // Four 320 x 80 frames in one row plus one picture, from the same files for every stage
        // that sets frontLayer.
        KitLoadDivImage("dat/img/stage3/w1.png", 4, 4, 1, 320, 80, FrontStrip);
        FrontPicture = KitLoadImage("dat/img/stage3/w2.png");
    }
    LoadFourFrames(p.bossA, BossPicturesA);
    LoadFourFrames(p.bossB, BossPicturesB);
    LoadFourFrames(p.bossC, BossPicturesC);
    LoadFourFrames(p.bossD, BossPicturesD);
    LoadFourFrames(p.bossE, BossPicturesE);
    // F and G take eight frames each, the others four.
    LoadEightFrames(p.bossF, BossPicturesF);
    LoadEightFrames(p.bossG, BossPicturesG);
    LoadSingle(p.bossH, &BossPictureH);
    LoadSingle(p.bossI, &BossPictureI);
    LoadStrip(p.shot0, ShotPictures0);
    // Must follow the shot0 strip, which would otherwise overwrite frame 1.
    if (p.shot0SecondFrame) ShotPictures0[1] = KitLoadImage(kSmallBall);
    LoadStrip(p.shot1, ShotPictures1);
    LoadStrip(p.shot2, ShotPictures2);
    PreBossImage = KitLoadImage(p.preBoss);
    // The gauge pictures come from the same files for all stages.
    BossGaugeBack = KitLoadImage("dat/img/inter_face/hp/boss/hp00.png");
    BossGaugeCover = KitLoadImage("dat/img/inter_face/hp/boss/hp01.png");
    BossGaugeSegment = KitLoadImage("dat/img/inter_face/hp/boss/hp02.png");
    if (p.clearsAnchor) ClearAnchor();
    if (p.setsRestart) {
        ThePlayer.startX = p.startX;
        ThePlayer.startY = p.startY;
    }
}

// Fixes the stage at compile time so LoadRoutines holds plain no-argument functions.
template <int Stage>
void LoadRoutine() {
    LoadStage(Stage);
}

}  // namespace

// Entry 8 has no load routine.
const StageRoutine LoadRoutines[kStageTableSize] = {
    LoadRoutine<0>, LoadRoutine<1>, LoadRoutine<2>, LoadRoutine<3>, LoadRoutine<4>,
    LoadRoutine<5>, LoadRoutine<6>, LoadRoutine<7>, nullptr,
};
