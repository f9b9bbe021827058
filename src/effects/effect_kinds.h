// The effects other subsystems start, and the pictures they draw.
#pragma once

#include "platform/kit.h"

// The dark veil drawn over the stage clear and as the story's curtain.
extern GraphicHandle CurtainImage;
// The power-up aura of the healing items, one per item kind.
extern GraphicHandle PowerUpImages[2];

constexpr int kResultLetterCount = 7;

struct EffectImageSet {
    GraphicHandle spark, ring, dust, heroineFlash, hitFlash, glow, charge, white;
    GraphicHandle lightFrames[4];
    GraphicHandle smoke, ring2, burst, wave, orb, streak;
    GraphicHandle bolt, boltBase, boltColumn, boltFoot, boltFlash;
    GraphicHandle titleWord1, titleWord2, area, marker;
    GraphicHandle cross[4];
    GraphicHandle winnerLetters[kResultLetterCount];
    GraphicHandle losingLetters[kResultLetterCount];
    // The translucent backdrops behind the result letters.
    GraphicHandle winnerBackdrop, losingBackdrop;
    // Loaded with the rest; no effect draws them.
    GraphicHandle spare[8];
};
extern EffectImageSet EffectImages;

void LoadEffectImages();

void EnemyBurst(int enemyIndex);
void EnemyHitFlash(int enemyIndex);
void HeroineBurst();
void BossHitFlash();
void BossBurst();
void BossCharge();
void BossBeam();
void CrossFlash();
void BossDust();
void WarningFrame(double left, double top, double right, double bottom);
void BlinkingMarker(double x, double y);
void MuzzleFlash(double x, double y);
void ShotSmoke(double x, double y);
void LightningStrike(int shotIndex);
void StageResult();
void StartBanner();
void RisingOrbs();
void BlockShatter(int blockIndex);
void BlockSpark(int row, int column);
void PowerUpAura(double value);
void ChainPopup(int number);
void TimeBonusFlash();
void CentreFlash();
// The flash over a checkpoint switch whose picture stands at (x, y).
void SwitchFlash(double x, double y);
