// The stage load routine: every picture a stage draws, into its slot, and the
// restart point. A slot a stage leaves out keeps the previous stage's picture.
#include <cstdio>

#include "bosses/stage_pictures.h"
#include "player/anchor.h"
#include "player/player.h"
#include "stage/block_grid.h"
#include "stage/block_map.h"
#include "stages/stage_routines.h"

namespace {

// The block pictures every stage loads from the same files.
struct SharedBlockPicture {
    int slot;
    const char* path;
};
// These slots are written on every load, after the stage's own blocks 0 to 2.
const SharedBlockPicture kSharedBlockPictures[] = {
    {3, "dat/img/stage1/h1.png"},  {4, "dat/img/stage1/h2.png"},   {5, "dat/img/stage1/h3.png"},
    {6, "dat/img/stage1/h4.png"},  {7, "dat/img/stage1/h5.png"},   {8, "dat/img/stage1/y1.png"},
    {9, "dat/img/stage5/b4.png"},  {10, "dat/img/stage1/g0.png"},  {11, "dat/img/stage1/up.png"},
    {12, "dat/img/stage1/bl.png"}, {28, "dat/img/stage1/hr0.png"}, {29, "dat/img/stage1/y2.png"},
    {30, "dat/img/stage1/y3.png"}, {31, "dat/img/stage1/y4.png"},
};

// A null path loads nothing, so the slot keeps the earlier stage's picture.
void LoadSingle(const char* path, GraphicHandle* slot) {
    if (path) *slot = KitLoadImage(path);
}

// The image is split into four 80×80 frames in one row. LoadEightFrames does the same with eight.
void LoadFourFrames(const char* path, GraphicHandle* slots) {
    if (path) KitLoadDivImage(path, 4, 4, 1, 80, 80, slots);
}

void LoadEightFrames(const char* path, GraphicHandle* slots) {
    if (path) KitLoadDivImage(path, 8, 8, 1, 80, 80, slots);
}

// A one-frame strip is loaded whole, without splitting, so its w and h are not used. Kit's
// kSmallBallShot has them as 0.
void LoadStrip(const PictureStrip& strip, GraphicHandle* slots) {
    if (!strip.path) return;
    if (strip.frames == 1) {
        slots[0] = KitLoadImage(strip.path);
    } else {
        KitLoadDivImage(strip.path, strip.frames, strip.frames, 1, strip.w, strip.h, slots);
    }
}

// Blocks 0 to 2 always come from the stage's folder, and blockFolder is never checked for null
// here.
void LoadBlockPictures(const StagePictures& p) {
    static const char* const kBlockNames[3] = {"b1.png", "b2.png", "b3.png"};
    char path[96];
    for (int i = 0; i < 3; ++i) {
        // The 96-byte buffer cuts off a longer folder path; snprintf still ends it with a zero
        // byte.
        std::snprintf(path, sizeof path, "%s%s", p.blockFolder, kBlockNames[i]);
        BlockImageTable[i] = KitLoadImage(path);
    }
    for (const SharedBlockPicture& shared : kSharedBlockPictures) {
        BlockImageTable[shared.slot] = KitLoadImage(shared.path);
    }
    LoadSingle(p.block13, &BlockImageTable[13]);
    // The rail pictures rail01.png to rail11.png fill slots 14 to 24.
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

}  // namespace

// The HUD, background and pre-boss pictures are loaded without a null check, unlike the optional
// slots.
void LoadStage(const StageRecord& stage) {
    const StagePictures& p = stage.pictures;
    HudFrameImages[0] = KitLoadImage(kHudFrame);
    HudFrameImages[1] = KitLoadImage(p.hudBoss);
    StageBackgrounds[0] = KitLoadImage(p.background0);
    StageBackgrounds[1] = KitLoadImage(p.background1);
    LoadBlockPictures(p);
    // The front layer is four 320×80 frames plus a single picture, and both come from fixed files.
    if (p.frontLayer) {
        KitLoadDivImage("dat/img/stage3/w1.png", 4, 4, 1, 320, 80, FrontStrip);
        FrontPicture = KitLoadImage("dat/img/stage3/w2.png");
    }
    LoadFourFrames(p.bossA, BossPicturesA);
    LoadFourFrames(p.bossB, BossPicturesB);
    LoadFourFrames(p.bossC, BossPicturesC);
    LoadFourFrames(p.bossD, BossPicturesD);
    LoadFourFrames(p.bossE, BossPicturesE);
    LoadEightFrames(p.bossF, BossPicturesF);
    LoadEightFrames(p.bossG, BossPicturesG);
    LoadSingle(p.bossH, &BossPictureH);
    LoadSingle(p.bossI, &BossPictureI);
    LoadStrip(p.shot0, ShotPictures0);
    // This must follow LoadStrip(p.shot0), which would otherwise overwrite frame 1. Stage 7 sets
    // it, so frame 1 of its bolt strip becomes the small ball shot.
    if (p.shot0SecondFrame) ShotPictures0[1] = KitLoadImage(kSmallBallShot.path);
    LoadStrip(p.shot1, ShotPictures1);
    LoadStrip(p.shot2, ShotPictures2);
    PreBossImage = KitLoadImage(p.preBoss);
    BossGaugeBack = KitLoadImage("dat/img/inter_face/hp/boss/hp00.png");
    BossGaugeCover = KitLoadImage("dat/img/inter_face/hp/boss/hp01.png");
    BossGaugeSegment = KitLoadImage("dat/img/inter_face/hp/boss/hp02.png");
    // The anchor is cleared only at load here. EnterBossArena clears it again for every boss
    // entry.
    if (stage.loadClearsAnchor) ClearAnchor();
    // Without setsRestart, the restart point an earlier stage or checkpoint left stays in place.
    if (stage.setsRestart) {
        ThePlayer.startX = stage.startX;
        ThePlayer.startY = stage.startY;
    }
}
