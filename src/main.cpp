/*
 * Parses the command line and answers help, version or a refused line with its exit code (2 for a
 * refusal). It then enters the runtime tree, starts the shell and runs the main loop. A recording
 * seeds the random generator with a fixed seed before input recording starts. The exit code is the
 * loop's, or 1 when the recording cannot be finished.
 */
#include <cstdio>
#include <string>

#include "input/input_record.h"
#include "platform/kit.h"
#include "platform/kit_window.h"
#include "shell/command_line.h"
#include "shell/runtime_tree.h"
#include "shell/scene.h"
#include "shell/window_place.h"

// A recorded game starts from this seed, so that the sim replays it frame
// for frame.
constexpr unsigned kRecordingSeed = 1;

int main(int argc, char** argv) {
    TheCommandLine = ParseCommandLine(argc, argv);
    const CommandLine& line = TheCommandLine;
    switch (line.action) {
        case CommandLine::Action::Help: std::fputs(kUsageText, stdout); return 0;
        case CommandLine::Action::Version: std::puts("vermina2 " VERMINA2_VERSION); return 0;
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "vermina2: %s\n%s", line.error.c_str(), kUsageText);
            return 2;
        case CommandLine::Action::Play: break;
    }
    if (const int code =
            EnterRuntimeTree(&TheCommandLine, KitProgramFolder(), VERMINA2_INSTALLED_DATA);
        code != 0) {
        return code;
    }
    if (StartShell(KitMode::Window) != 0) return -1;
    SeedPlayerFiles();
    RestoreWindowPlace();
    // This runs after RestoreWindowPlace, so its choice comes last. A value below 0 leaves the
    // mode alone, 1 turns fullscreen on, and any other value turns it off.
    if (line.fullscreen >= 0) KitSetFullscreen(line.fullscreen == 1);
    if (!line.recordFile.empty()) {
        KitSeedRandom(kRecordingSeed);
        StartInputRecording(line.recordFile,
                            "vermina2-sim --seed " + std::to_string(kRecordingSeed));
    }
    const int code = RunMainLoop();
    return FinishInputRecording() ? code : 1;
}
