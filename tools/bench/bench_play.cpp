/*
 * Shared set-up for the benches: StartStagePlay gives the sim's set-up the working directory as
 * its root, LoadRoute reads a whole route file and parses it, and CpuSeconds reads this thread's
 * CPU clock. A bench that cannot set up, read or parse aborts.
 */
#include "bench_play.h"

#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

void StartStagePlay(int stage, bool boss) {
    char cwd[PATH_MAX];
    SimOptions options;
    // When getcwd fails, the root falls back to ".", the same directory named relatively.
    options.root = getcwd(cwd, sizeof cwd) ? cwd : ".";
    options.stage = stage;
    options.boss = boss;
    if (SimSetUp(options) != 0) std::abort();
}

SimScript LoadRoute(const char* name) {
    std::ifstream in(std::string(VERMINA2_ROUTES_DIR) + "/" + name);
    if (!in) {
        std::fprintf(stderr, "cannot read the route %s\n", name);
        std::abort();
    }
    std::stringstream text;
    text << in.rdbuf();
    SimScript script;
    std::string error;
    if (!ParseSimScript(text.str(), &script, &error)) {
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        std::abort();
    }
    return script;
}

double CpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
