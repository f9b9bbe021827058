// The checkpoint switch some stages have: turned by the anchor, it moves the
// restart point and changes the background.
#pragma once

#include <cstdint>

#include "platform/kit.h"

struct CheckpointSwitch {
    int32_t state;  // -1 none in this stage, 0 waiting, 1 turning, 2 turned
    int32_t counter;
    double x, y;
    double boxLeft, boxTop, boxRight, boxBottom, boxWidth, boxHeight;
    int32_t variant;
};
extern CheckpointSwitch TheSwitch;

void LoadSwitchImages();
// Called by the stage start routines: a stage with a switch gets it waiting
// (state 0) at its place; every other stage gets state -1.
void PlaceSwitchForStage(int stageIndex);
void SwitchStep();
void SwitchTest();
void DrawSwitch();
