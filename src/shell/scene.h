// The frame loop and the scene machine: the work of each scene, the pause
// dispatch and the render pass of play.
#pragma once

#include "game/scene_state.h"
#include "platform/kit.h"

extern GraphicHandle LogoImage;

// Starts a game from the program's first state: every record as it was
// before main, the kit started in the given mode, the window and clear
// colour set. Returns 0, or -1 when the kit cannot start.
int StartShell(KitMode mode);
// One whole frame: messages, clear, input, the scene's work, sounds, pause
// dispatch, music, present. Returns 1 when the program must end (window
// closed, screen lost, or the quit scene has run out), else 0.
int StepFrame();
// The frame loop of the game (each frame's input recorded when a recording
// runs); returns the exit code.
int RunMainLoop();

// The part of a frame between input sampling and presenting, without the kit
// calls around it (the sim and the tests drive frames through StepFrame).
void RunSceneWork();

// Draws the play field, the HUD and the effects, in their fixed order.
void RenderPass();

// Start-up loading of every asset (the first scene's work).
void LoadAllAssets();
