// Which scene runs and the play-wide values every scene reads: its frame
// counter, the fades, the field dimming, the boss mode and the pause snapshot.
// The scene machine that acts on them is the shell's.
#pragma once

#include <cstdint>

#include "platform/kit.h"

// Scene values; the numbers are the ones the scene table and the other
// subsystems write.
namespace Scene {
enum : int32_t {
    Startup = 0,
    NewGame = 1,
    Pass = 2,
    Logo = 4,
    Title = 5,
    Options = 6,
    OpeningLoad = 7,
    Opening = 8,
    PreBossSceneLoad = 9,
    PreBossScene = 10,
    PostBossSceneLoad = 11,
    PostBossScene = 12,
    StageLoad = 14,
    StageStart = 15,
    FieldPlay = 16,
    StageClear = 17,
    PreBossPicture = 18,
    BossStart = 19,
    BossFight = 20,
    BossDefeated = 23,
    NextStage = 25,
    PreBossPicturePrepare = 26,
    EndingLoad = 30,
    Ending = 31,
    EndingPicture = 32,
    Quit = 35,
    FieldPaused = 36,
    BossPaused = 37,
    Gallery = 38,
    ContinueMenu = 39,
};
}

extern int32_t SceneState;
extern int32_t SceneFrame;
extern int32_t FadeCounter;
extern int32_t FadeBrightness;
extern GraphicHandle PauseSnapshot;
// 0 field play, 1 boss fight.
extern int32_t BossMode;

// The fade-out step shared by the stage clear, the boss-defeated wait and the
// heroine's death. Returns 1 on the step that completes it (its 180th).
int FadeOutStep();
// The brightness the fade-out leaves on the play field (255 when none runs).
extern int32_t FieldDim;

// Copies the frame drawn so far into the one reused snapshot image.
void TakePauseSnapshot();
