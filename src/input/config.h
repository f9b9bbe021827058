// The settings file: the joypad bit of each logical button, the two volume
// levels and how the picture is scaled to the window.
#pragma once

#include <cstdint>
#include <string>

#include "input/pad.h"

struct Config {
    int32_t pad[PadButtonCount];  // pad bit 0..15 read for each button
    int32_t bgmLevel;             // 0..4
    int32_t seLevel;              // 0..4
    int32_t scaling;              // 0 fit the window, 1 whole-number scales
};
// Holds the shipped settings until the file is read, so a game that cannot
// read it still plays.
extern Config TheConfig;

// The option screen edits these; they reach TheConfig only when saved.
struct EditCopies {
    int32_t attack, jump, anchor, start, bomb;
};
extern EditCopies TheEditCopies;

extern const char kConfigPath[];
// The binding shipped in the default file, in the order of TheConfig.pad:
// directions on the pad's d-pad bits, jump on A, anchor on B, attack on X,
// start on Start, bomb on Y.
constexpr int32_t kDefaultPadBits[PadButtonCount] = {1, 3, 2, 0, 4, 6, 5, 11, 7};
constexpr int32_t kDefaultVolumeLevel = 3;
constexpr int32_t kScalingFit = 0;
constexpr int32_t kScalingInteger = 1;

// Reads the file into TheConfig and the edit copies. A field that is missing,
// outside its range or a pad bit another button already reads takes the
// shipped value, with one log line naming the file and the field; a file that
// cannot be read leaves the shipped settings, with one line saying why.
// Temporary files of interrupted saves are removed first.
void LoadConfig();
// The file's text for TheConfig: the header line and the fields.
std::string ConfigText();
// Writes TheConfig through a temporary file; false (and a log line) when the
// file could not be written, the old one then staying as it was.
bool SaveConfig();
void CommitEditCopies();
// Hands the scaling setting to the kit.
void ApplyScaling();
