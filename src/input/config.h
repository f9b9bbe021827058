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
// The binding shipped in the default file, in the order of TheConfig.pad; a
// button the file binds outside the pad's bits 0..15 gets this bit instead.
extern const int32_t kDefaultPadBits[PadButtonCount];

// Reads the file into TheConfig and the edit copies. A missing file prints
// "readError" and leaves everything as it was.
void LoadConfig();
// Writes TheConfig through a temporary file; a failed write is skipped.
void SaveConfig();
void CommitEditCopies();
