#include "shell/checkpoint_switch.h"

CheckpointSwitch TheSwitch;

void LoadSwitchImages() {}
void SwitchStep() {}
void SwitchTest() {}
void DrawSwitch() {}
