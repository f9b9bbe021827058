// The settings file: the joypad bit of each logical button and the two volume
// levels.
#pragma once

#include <cstdint>

#include "input/pad.h"

struct Config {
    int32_t pad[PadButtonCount];  // pad bit 0..15 read for each button
    int32_t bgmLevel;             // 0..4
    int32_t seLevel;              // 0..4
};
extern Config TheConfig;

// The option screen edits these; they reach TheConfig only when saved.
struct EditCopies {
    int32_t attack, jump, anchor, start, bomb;
};
extern EditCopies TheEditCopies;

extern const char kConfigPath[];

// Volume 0..255 of a level 0..4: 10, 40, 91, 163, 255.
int VolumeOfLevel(int level);

void LoadConfig();
void SaveConfig();
void CommitEditCopies();
