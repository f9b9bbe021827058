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

static void Nothing() {}
static void NothingWithIndex(int) {}

const StageRoutine LoadRoutines[kStageTableSize] = {Nothing, Nothing, Nothing, Nothing, Nothing,
                                                    Nothing, Nothing, Nothing, nullptr};
const StageRoutineWithIndex StartRoutines[kStageTableSize] = {
    NothingWithIndex, NothingWithIndex, NothingWithIndex, NothingWithIndex, NothingWithIndex,
    NothingWithIndex, NothingWithIndex, NothingWithIndex, nullptr};
const StageRoutine BossMapRoutines[kStageTableSize] = {Nothing, Nothing, Nothing, Nothing, Nothing,
                                                       Nothing, Nothing, Nothing, nullptr};
const StageRoutine FrameRoutinesA[kStageTableSize] = {Nothing, Nothing, Nothing, Nothing, Nothing,
                                                      Nothing, Nothing, Nothing, Nothing};
const StageRoutine FrameRoutinesB[kStageTableSize] = {Nothing, Nothing, Nothing, Nothing, Nothing,
                                                      Nothing, Nothing, Nothing, Nothing};
const StageRoutineWithIndex BossStartRoutines[kStageTableSize] = {
    NothingWithIndex, NothingWithIndex, NothingWithIndex, NothingWithIndex, NothingWithIndex,
    NothingWithIndex, NothingWithIndex, NothingWithIndex, nullptr};
const BossFinishedTest BossFinishedTests[kStageTableSize] = {
    IsBossFinished, IsBossFinished, IsBossFinished, IsBossFinished, IsBossFinished,
    IsBossFinished, IsBossFinished, IsBossFinished, IsBossFinished};
