/*
 * Gives stages 1 and 2 a waiting switch (state 0) and every other stage state -1.
 */
#include "shell/checkpoint_switch.h"

CheckpointSwitch TheSwitch;

void LoadSwitchImages() {}
void PlaceSwitchForStage(int stageIndex) {
    TheSwitch.state = (stageIndex == 1 || stageIndex == 2) ? 0 : -1;
}

void SwitchStep() {}
void SwitchTest() {}
void DrawSwitch() {}
