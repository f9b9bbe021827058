#include <cstdio>
#include <cstring>
#include <string>

#include "input/input_record.h"
#include "shell/scene.h"

// A recorded game starts from this seed, so that the sim replays it frame
// for frame.
constexpr unsigned kRecordingSeed = 1;

int main(int argc, char** argv) {
    const bool record = argc == 3 && std::strcmp(argv[1], "--record") == 0;
    if (argc != 1 && !record) {
        std::fprintf(stderr, "usage: vermina2 [--record FILE]\n");
        return 2;
    }
    if (StartShell(KitMode::Window) != 0) return -1;
    if (record) {
        KitSeedRandom(kRecordingSeed);
        StartInputRecording(argv[2], "vermina2-sim --seed " + std::to_string(kRecordingSeed));
    }
    const int code = RunMainLoop();
    return FinishInputRecording() ? code : 1;
}
