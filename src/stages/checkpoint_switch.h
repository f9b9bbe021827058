// The checkpoint switch some stages have: turned by the anchor, it moves the
// restart point and changes the background.
#pragma once

#include <cstdint>

#include "game/stage_record.h"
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
void PlaceSwitch(const SwitchPlacement& placement);
// Once per field frame after the effects: the turning animation, and at its
// end the shake, the flash and the new restart point.
void SwitchStep();
// Once per field frame after the step: the anchor head or the action's hit
// box turns a waiting switch, only while the anchor is out.
void SwitchTest();
void DrawSwitch();
