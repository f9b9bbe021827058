#include "effects/effect_kinds.h"
#include "enemies/enemies.h"
#include "extras/endings.h"
#include "input/config.h"
#include "input/option_screen.h"
#include "player/player_draw.h"
#include "shell/checkpoint_switch.h"
#include "shell/scene.h"
#include "shell/sound_effects.h"
#include "shell/title.h"
#include "story/story_scene.h"

GraphicHandle LogoImage;
GraphicHandle PowerUpImages[2];

// The settings are read before the sounds so that the saved volume applies
// from the first frame.
void LoadAllAssets() {
    LoadPlayerImages();
    LoadEnemyImages();
    LoadConfig();
    LoadSoundEffects();
    LoadEffectImages();
    PowerUpImages[0] = KitLoadImage("dat/img/eff/power_up.dat");
    PowerUpImages[1] = KitLoadImage("dat/img/eff/power_up.dat");
    LoadTitleImages();
    LoadOptionImages();
    LogoImage = KitLoadImage("dat/img/title/zl00.dat");
    CreateSharedFonts();
    LoadSwitchImages();
    LoadStoryImages();
    LoadGalleryImages();
    ReadEndingsRecord();
}
