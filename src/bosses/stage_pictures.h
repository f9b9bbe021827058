// The picture slots the stage load routines fill and the boss, its shots and
// the HUD draw from. A slot a stage does not load keeps what an earlier stage
// put there.
#pragma once

#include "platform/kit.h"

extern GraphicHandle HudFrameImages[2];  // field, boss
extern GraphicHandle PreBossImage;
extern GraphicHandle BossGaugeBack, BossGaugeCover, BossGaugeSegment;
extern GraphicHandle BossPicturesA[4], BossPicturesB[4], BossPicturesC[4], BossPicturesD[4],
    BossPicturesE[4];
extern GraphicHandle BossPicturesF[8], BossPicturesG[8];
extern GraphicHandle BossPictureH, BossPictureI;
extern GraphicHandle ShotPictures0[10], ShotPictures1[4], ShotPictures2[4];
