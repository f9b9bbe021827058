/*
 * Loads the effect pictures into EffectImages, CurtainImage and PowerUpImages, all three of which
 * are handed to one file-static SavedState. LoadEffectImages fills every handle in one pass, each
 * from its own load call. The effect and emitter routines only read these handles, so this needs
 * to run before any of them starts a particle.
 */
#include "effects/effect_kinds.h"
#include "game/image_series.h"
#include "game/save_state.h"

GraphicHandle CurtainImage;
GraphicHandle PowerUpImages[2];
EffectImageSet EffectImages;
static const SavedState Saved(CurtainImage, PowerUpImages, EffectImages);

void LoadEffectImages() {
    EffectImageSet& im = EffectImages;
    im.spark = KitLoadImage("dat/img/eff/baku_eff.dat");
    im.ring = KitLoadImage("dat/img/eff/ring_eff1.dat");
    im.dust = KitLoadImage("dat/img/eff/b_death_eff.dat");
    im.heroineFlash = KitLoadImage("dat/img/eff/ch_death.dat");
    im.hitFlash = KitLoadImage("dat/img/eff/dam_eff.dat");
    im.glow = KitLoadImage("dat/img/stage8/mb02.png");
    im.charge = KitLoadImage("dat/img/eff/tame1.dat");
    im.white = KitLoadImage("dat/img/eff/white_out.dat");
    // Splits one sheet into the four lightFrames handles, which the shard and time-orb effects
    // pick by index.
    KitLoadDivImage("dat/img/eff/light2.png", 4, 4, 1, 64, 64, im.lightFrames);
    im.smoke = KitLoadImage("dat/img/eff/tama.png");
    im.ring2 = KitLoadImage("dat/img/eff/tama2.png");
    im.burst = KitLoadImage("dat/img/eff/tame_eff2.png");
    im.wave = KitLoadImage("dat/img/eff/wa2.png");
    // The curtain goes into its own global rather than into the set.
    CurtainImage = KitLoadImage("dat/img/eff/maku.dat");
    im.orb = KitLoadImage("dat/img/eff/orb.png");
    im.streak = KitLoadImage("dat/img/eff/lazer_eff1.dat");
    im.bolt = KitLoadImage("dat/img/eff/zephil_lazer.dat");
    im.boltBase = KitLoadImage("dat/img/eff/lightning_moto.dat");
    im.boltColumn = KitLoadImage("dat/img/eff/lightning_h.dat");
    im.boltFoot = KitLoadImage("dat/img/eff/zephil_lazer_moto2.dat");
    im.boltFlash = KitLoadImage("dat/img/eff/zephil_baku.dat");
    im.titleWord1 = KitLoadImage("dat/img/eff/anchorl.dat");
    im.titleWord2 = KitLoadImage("dat/img/eff/start.dat");
    im.area = KitLoadImage("dat/img/eff/area.png");
    // Fills all four cross slots from the numbered pattern; CrossFlash uses slots 0 and 2 on even
    // corners and 1 and 3 on odd ones.
    LoadImageSeries("dat/img/stage8/mb%02d.png", 1, 4, im.cross);
    im.marker = KitLoadImage("dat/img/eff/target.dat");

    // Both lists hold kResultLetterCount paths, read by StageResultEmitter one index per 8 frames;
    // a file listed twice is still loaded by its own call.
    static const char* const kWinnerLetters[kResultLetterCount] = {
        "dat/img/eff/winner/win_w.png", "dat/img/eff/winner/win_i.png",
        "dat/img/eff/winner/win_n.png", "dat/img/eff/winner/win_n.png",
        "dat/img/eff/winner/win_e.png", "dat/img/eff/winner/win_r.png",
        "dat/img/eff/winner/win_!.png",
    };
    static const char* const kLosingLetters[kResultLetterCount] = {
        "dat/img/eff/lose/lose_l.png",     "dat/img/eff/lose/lose_o.png",
        "dat/img/eff/lose/lose_s.png",     "dat/img/eff/lose/lose_e.png",
        "dat/img/eff/lose/lose_dotto.png", "dat/img/eff/lose/lose_dotto.png",
        "dat/img/eff/lose/lose_dotto.png",
    };
    for (int i = 0; i < kResultLetterCount; ++i) {
        im.winnerLetters[i] = KitLoadImage(kWinnerLetters[i]);
        im.losingLetters[i] = KitLoadImage(kLosingLetters[i]);
    }

    static const char* const kSpares[8] = {
        "dat/img/eff/moji3.dat",      "dat/img/eff/light.png",      "dat/img/eff/slash_eff2.dat",
        "dat/img/eff/ch_dam_eff.dat", "dat/img/eff/optic_eff2.dat", "dat/img/eff/hikari_eff.dat",
        "dat/img/stage3/sb01.png",    "dat/img/stage3/sb02.png",
    };
    for (int i = 0; i < 8; ++i) im.spare[i] = KitLoadImage(kSpares[i]);
    im.winnerBackdrop = KitLoadImage("dat/img/back/winner.dat");
    im.losingBackdrop = KitLoadImage("dat/img/back/lose.dat");
    // Both entries load the same file; the aura motes draw only index 1.
    PowerUpImages[0] = KitLoadImage("dat/img/eff/power_up.dat");
    PowerUpImages[1] = KitLoadImage("dat/img/eff/power_up.dat");
}
