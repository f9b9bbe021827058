// The picture slots the stage load routines fill, and the one boss-finished
// test every stage shares. The routines themselves live beside their kin:
// stage_load, stage_start, stage_frames and boss_start.
#include "bosses/stage_script.h"

#include "bosses/boss.h"

GraphicHandle HudFrameImages[2];
GraphicHandle PreBossImage;
GraphicHandle BossGaugeBack, BossGaugeCover, BossGaugeSegment;
GraphicHandle BossPicturesA[4], BossPicturesB[4], BossPicturesC[4], BossPicturesD[4],
    BossPicturesE[4];
GraphicHandle BossPicturesF[8], BossPicturesG[8];
GraphicHandle BossPictureH, BossPictureI;
GraphicHandle ShotPictures0[10], ShotPictures1[4], ShotPictures2[4];

const BossFinishedTest BossFinishedTests[kStageTableSize] = {
    IsBossFinished, IsBossFinished, IsBossFinished, IsBossFinished, IsBossFinished,
    IsBossFinished, IsBossFinished, IsBossFinished, IsBossFinished,
};
