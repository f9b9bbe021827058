// The routines the stage records share: the load, the field start, the boss
// arena, the boss start, the intro pan of the field part, and the fall-behind
// test of the forced scrolls. A stage's own per-frame routines live in its
// file.
#pragma once

#include "game/stage_record.h"

void LoadStage(const StageRecord& stage);
void StartField(const StageRecord& stage);
void EnterBossArena(const StageRecord& stage);
void StartBoss(const StageRecord& stage);

// Field play of every stage: the intro pan by the record's constants.
void IntroPanFrame(const StageRecord& stage);
// A boss fight without a camera of its own.
void NoBossFrame(const StageRecord& stage);
// Forced scrolls kill a free heroine who falls 100 px behind the left edge.
void FallBehindTest();

// Pictures several stages load.
constexpr const char* kHudFrame = "dat/img/back/waku.png";
constexpr const char* kHudFrame2 = "dat/img/back/waku2.png";
constexpr const char* kStage6Back = "dat/img/stage6/stage6.png";
constexpr const char* kSinkingHookPicture = "dat/img/stage4/b4.png";
constexpr const char* kCatcherPicture = "dat/img/stage1/cb02.dat";
constexpr PictureStrip kSmallBallShot = {"dat/img/stage1/kb00.png", 1, 0, 0};
constexpr PictureStrip kBoltStrip = {"dat/img/stage2/yb01.png", 10, 16, 64};
// The usual story track, and the hit reaction of an enemy's touch.
constexpr MusicTrack kStoryTrack = {"avg", 0};
constexpr int32_t kKnockBack = 3;
