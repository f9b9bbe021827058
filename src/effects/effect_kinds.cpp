#include "effects/effect_kinds.h"

GraphicHandle CurtainImage;

void LoadEffectImages() {
    CurtainImage = KitLoadImage("dat/img/eff/maku.dat");
}

void EnemyBurst(int) {}
void EnemyHitFlash(int) {}
void HeroineBurst() {}
void BossHitFlash() {}
void BossBurst() {}
void BossCharge() {}
void BossBeam() {}
void CrossFlash() {}
void BossDust() {}
void WarningFrame(double, double, double, double) {}
void BlinkingMarker(double, double) {}
void MuzzleFlash(double, double) {}
void ShotSmoke(double, double) {}
void LightningStrike(int) {}
void StageResult() {}
void StartBanner() {}
void RisingOrbs() {}
void BlockShatter(int) {}
void BlockSpark(int, int) {}
void PowerUpAura(double) {}
void ChainPopup(int) {}
void TimeBonusFlash() {}
void CentreFlash() {}
void SwitchFlash() {}
