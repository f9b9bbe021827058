/*
 * Defines storage for the picture slots the header declares and passes every one of them, in
 * declaration order, to one file-static SavedState object built during static initialisation.
 */
#include "bosses/stage_pictures.h"
#include "game/save_state.h"

GraphicHandle HudFrameImages[2];
GraphicHandle PreBossImage;
GraphicHandle BossGaugeBack, BossGaugeCover, BossGaugeSegment;
GraphicHandle BossPicturesA[4], BossPicturesB[4], BossPicturesC[4], BossPicturesD[4],
    BossPicturesE[4];
GraphicHandle BossPicturesF[8], BossPicturesG[8];
GraphicHandle BossPictureH, BossPictureI;
GraphicHandle ShotPictures0[10], ShotPictures1[4], ShotPictures2[4];
// A slot declared above but left out of this list is not passed to SavedState.
static const SavedState Saved(HudFrameImages, PreBossImage, BossGaugeBack, BossGaugeCover,
                              BossGaugeSegment, BossPicturesA, BossPicturesB, BossPicturesC,
                              BossPicturesD, BossPicturesE, BossPicturesF, BossPicturesG,
                              BossPictureH, BossPictureI, ShotPictures0, ShotPictures1,
                              ShotPictures2);
