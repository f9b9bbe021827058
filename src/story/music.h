// The music state machine: one background track at a time, loaded and started
// as the scenes change.
#pragma once

#include <cstdint>

extern int32_t MusicState;
// Where looping tracks restart; the stage start routines set it to 0.
extern int32_t MusicLoopStart;

void MusicStep();
// The option screen's volume change.
void SetBgmVolume(int level);
