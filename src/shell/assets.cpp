#include "effects/effect_kinds.h"
#include "enemies/enemies.h"
#include "extras/endings.h"
#include "game/fonts.h"
#include "game/save_state.h"
#include "game/sound_effects.h"
#include "input/config.h"
#include "input/key_binding.h"
#include "platform/kit_memory.h"
#include "player/player_draw.h"
#include "shell/command_line.h"
#include "shell/option_screen.h"
#include "shell/scene.h"
#include "shell/title.h"
#include "stages/checkpoint_switch.h"
#include "story/story_scene.h"

GraphicHandle LogoImage;
static const SavedState Saved(LogoImage);

// The settings are read before the sounds so that the saved volume applies
// from the first frame.
void LoadAllAssets() {
    LoadPlayerImages();
    LoadEnemyImages();
    LoadConfig();
    LoadKeyBinding();
    ApplyScalingChoice();
    LoadSoundEffects(TheConfig.seLevel);
    LoadEffectImages();
    LoadTitleImages();
    LoadOptionImages();
    LogoImage = KitLoadImage("dat/img/title/zl00.dat");
    CreateSharedFonts();
    LoadSwitchImages();
    // What every stage draws stays in memory; the story and gallery pictures
    // are let go between scenes.
    KitPinLoadedImages();
    LoadStoryImages();
    LoadGalleryImages(OptionRowLabels[6]);
    ReadEndingsRecord();
}
