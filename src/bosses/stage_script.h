// Each stage's routines (load, start, boss map, the two per-frame routines,
// boss start, boss-finished test) and the picture slots they fill.
#pragma once

#include <cstdint>

#include "platform/kit.h"

using StageRoutine = void (*)();
using StageRoutineWithIndex = void (*)(int stageIndex);
using BossFinishedTest = int (*)(int stageIndex);

constexpr int kStageTableSize = 9;
extern const StageRoutine LoadRoutines[kStageTableSize];
extern const StageRoutineWithIndex StartRoutines[kStageTableSize];
extern const StageRoutine BossMapRoutines[kStageTableSize];
extern const StageRoutine FrameRoutinesA[kStageTableSize];
extern const StageRoutine FrameRoutinesB[kStageTableSize];
extern const StageRoutineWithIndex BossStartRoutines[kStageTableSize];
extern const BossFinishedTest BossFinishedTests[kStageTableSize];

// Picture slots the load routines fill. A slot a stage does not load keeps
// what an earlier stage put there.
extern GraphicHandle HudFrameImages[2];  // field, boss
extern GraphicHandle PreBossImage;
extern GraphicHandle BossGaugeBack, BossGaugeCover, BossGaugeSegment;
extern GraphicHandle BossPicturesA[4], BossPicturesB[4], BossPicturesC[4], BossPicturesD[4],
    BossPicturesE[4];
extern GraphicHandle BossPicturesF[8], BossPicturesG[8];
extern GraphicHandle BossPictureH, BossPictureI;
extern GraphicHandle ShotPictures0[10], ShotPictures1[4], ShotPictures2[4];
