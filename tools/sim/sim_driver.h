// vermina2-sim: runs the game headless (or in a window) from any scene with
// scripted input, and prints state frame by frame. The tests drive frames
// through these same functions.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct SimInputLine {
    int from, to;      // frames, inclusive
    uint32_t buttons;  // bit b: PadButton b, pressed through the key bound to it
    int padBits;
};

struct SimScript {
    std::vector<SimInputLine> lines;
};

struct SimScreenshot {
    int frame;
    std::string path;
};

struct SimOptions {
    std::string root;
    uint32_t seed = 1;
    int frames = 60;
    std::string inputPath;  // "" none, "-" stdin
    int stage = -1;         // -1: normal start-up
    bool boss = false;
    std::vector<std::string> trace;
    std::vector<SimScreenshot> screenshots;
    bool window = false;
    std::string recordPath;  // "" none: where the input held in each frame is written
    bool monkey = false;     // random play (a soak) instead of the input script
    uint32_t monkeySeed = 0;
};

// Parses the command line; on error returns false and fills `error`.
bool ParseSimOptions(int argc, char** argv, SimOptions* options, std::string* error);
// Parses an input script; on error returns false and fills `error` with the
// line number and the reason.
bool ParseSimScript(const std::string& text, SimScript* script, std::string* error);

// Starts the kit in the runtime tree and sets up the first scene: the normal
// start-up, or a stage's load (or its boss start). Returns 0 or -1.
int SimSetUp(const SimOptions& options);
// Runs frame `frame` with the script's keys. Returns 1 when the game has ended.
int SimFrame(const SimScript& script, int frame, bool rasterise);
// One JSON object with the named fields (or all of them for "all").
std::string SimTrace(const std::vector<std::string>& fields, int frame);
// The whole run as the command does it; returns the exit code.
int RunSim(const SimOptions& options, FILE* out);

extern const char* const kSimTraceFields[];
extern const int kSimTraceFieldCount;
