#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

#include "input/input_record.h"
#include "platform/kit.h"
#include "platform/kit_window.h"
#include "shell/command_line.h"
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
    // The runtime tree is the working directory: the log and every file
    // the game reads or writes are found below it.
    if (!line.dataDir.empty() && chdir(line.dataDir.c_str()) != 0) {
        std::fprintf(stderr, "vermina2: cannot run from %s: %s\n", line.dataDir.c_str(),
                     std::strerror(errno));
        return 1;
    }
    if (StartShell(KitMode::Window) != 0) return -1;
    RestoreWindowPlace();
    if (line.fullscreen >= 0) KitSetFullscreen(line.fullscreen == 1);
    if (!line.recordFile.empty()) {
        KitSeedRandom(kRecordingSeed);
        StartInputRecording(line.recordFile,
                            "vermina2-sim --seed " + std::to_string(kRecordingSeed));
    }
    const int code = RunMainLoop();
    return FinishInputRecording() ? code : 1;
}
