// The game's command line: what it asks for and the choices that outrank the
// settings file for one run.
#pragma once

#include <string>

struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    std::string error;       // Refuse: what was wrong, for the first line
    std::string dataDir;     // the runtime tree to run from; empty: here
    std::string recordFile;  // the input script to write; empty: none
    int fullscreen = -1;     // -1 as the window was left, 0 windowed, 1 fullscreen
    int scaling = -1;        // -1 as the settings say, else kScalingFit / kScalingInteger
};

extern const char kUsageText[];

CommandLine ParseCommandLine(int argc, const char* const* argv);

// What this run's command line chose; the shell reads it when it applies the
// settings.
extern CommandLine TheCommandLine;
// Puts the command line's scaling (if any) into the settings for this run and
// hands the scaling to the kit.
void ApplyScalingChoice();
