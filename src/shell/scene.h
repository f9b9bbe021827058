// The frame loop and the scene machine: which scene runs, its frame counter,
// the fades, the pause snapshot and the render pass of play.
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
extern int32_t BossMode;

extern GraphicHandle LogoImage;
extern GraphicHandle PowerUpImages[2];

// Starts the kit in the given mode and sets the window and clear colour.
// Returns 0, or -1 when the kit cannot start.
int StartShell(KitMode mode);
// One whole frame: messages, clear, input, the scene's work, sounds, pause
// dispatch, music, present. Returns 1 when the program must end (window
// closed, screen lost, or the quit scene has run out), else 0.
int StepFrame();
// The frame loop of the game; returns the exit code.
int RunMainLoop();

// The part of a frame between input sampling and presenting, without the kit
// calls around it (the sim and the tests drive frames through StepFrame).
void RunSceneWork();

// The fade-out step shared by the stage clear, the boss-defeated wait and the
// heroine's death. Returns 1 on the step that completes it (its 180th).
int FadeOutStep();
// The brightness the fade-out leaves on the play field (255 when none runs).
extern int32_t FieldDim;

// Copies the frame drawn so far into the one reused snapshot image.
void TakePauseSnapshot();

// Draws the play field, the HUD and the effects, in their fixed order.
void RenderPass();

// Start-up loading of every asset (the first scene's work).
void LoadAllAssets();
