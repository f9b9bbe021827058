// The music state machine: one background track at a time, loaded and started
// as the scenes change.
#pragma once

#include <cstdint>

#include "platform/kit.h"

extern int32_t MusicState;
extern SoundHandle CurrentTrack;
// Where looping tracks restart; the stage start routines set it to 0.
extern int32_t MusicLoopStart;

// Stops and releases the current track and loads "dat/bgm/<name>_<number>.ogg"
// at the BGM volume.
void SwitchTrack(const char* name, int number);
void StartTrack();
void MusicStep();
// The option screen's volume change.
void SetBgmVolume(int level);
