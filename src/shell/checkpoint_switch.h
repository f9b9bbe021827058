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
void SwitchStep();
void SwitchTest();
void DrawSwitch();
