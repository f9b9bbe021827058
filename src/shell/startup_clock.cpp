#include "shell/startup_clock.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "game/scene_state.h"
#include "platform/kit.h"

namespace {

// Milliseconds since the process was started, from the kernel's record of
// its start (in clock ticks since boot); -1 when it cannot be read.
double MillisecondsSinceStart() {
    FILE* f = std::fopen("/proc/self/stat", "r");
    if (f == nullptr) return -1.0;
    char line[1024];
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    // The command name may hold spaces; the fields after it are plain.
    const char* after = read ? std::strrchr(line, ')') : nullptr;
    unsigned long long startTicks = 0;
    if (after == nullptr ||
        std::sscanf(after + 2,
                    "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d "
                    "%*d %llu",
                    &startTicks) != 1) {
        return -1.0;
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
            static_cast<double>(startTicks) / ticksPerSecond) *
           1000.0;
}

bool LogoSeen = false;
bool TitleSeen = false;

}  // namespace

void NoteStartupFrame(int32_t scene) {
    bool* seen = scene == Scene::Logo ? &LogoSeen : (scene == Scene::Title ? &TitleSeen : nullptr);
    if (seen == nullptr || *seen) return;
    *seen = true;
    KitLog("start-up: %s on screen %.0f ms after launch\n", scene == Scene::Logo ? "logo" : "title",
           MillisecondsSinceStart());
}
