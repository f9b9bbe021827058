// The heaviest frames of play beside a quiet one: each frame is reached by a
// stage route, taken as a save state and run again from it every iteration,
// headless (update only) and rasterised by the software renderer. Read the
// CPU column: the state restored between iterations is not timed, but on a
// loaded machine the wall clock is.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "effects/particles.h"
#include "game/save_state.h"
#include "sim_driver.h"

namespace {

struct PlayPoint {
    const char* name;
    int stage;
    bool boss;
    const char* route;  // in tests/routes
    int frame;          // the frame benched, counted from the stage's start
    const char* headlessGoal;
    const char* rasterisedGoal;
};

// The frames were found by tracing the routes' particle counts.
const PlayPoint kPoints[] = {
    {"QuietField", 0, false, "stage0-field.txt", 300, "", ""},
    {"Stage0ParticlePeak", 0, false, "stage0-field.txt", 1635, "goal <= 25 us", "goal <= 12 ms"},
    {"Boss5ParticleStorm", 5, true, "stage5-boss.txt", 3390, "goal <= 250 us", "goal <= 12 ms"},
};

SimScript LoadRoute(const char* name) {
    std::ifstream in(std::string(VERMINA2_ROUTES_DIR) + "/" + name);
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

int LiveParticles() {
    int n = 0;
    for (const Particle& p : Particles) n += p.active == 1 ? 1 : 0;
    return n;
}

void RunPlayPoint(benchmark::State& state, const PlayPoint& point, bool rasterise) {
    char cwd[PATH_MAX];
    SimOptions options;
    options.root = getcwd(cwd, sizeof cwd) ? cwd : ".";
    options.stage = point.stage;
    options.boss = point.boss;
    SimSetUp(options);
    const SimScript script = LoadRoute(point.route);
    for (int f = 0; f < point.frame; ++f) SimFrame(script, f, false);
    std::vector<unsigned char> before(SaveStateBytes());
    CaptureState(before.data());
    // The first rasterised frame makes the textures: start-up's cost, not the frame's.
    SimFrame(script, point.frame, rasterise);
    for (auto _ : state) {
        state.PauseTiming();
        RestoreState(before.data());
        state.ResumeTiming();
        SimFrame(script, point.frame, rasterise);
    }
    // As the frame leaves the pool: what its draw walked.
    state.counters["particles"] = LiveParticles();
    state.SetLabel(rasterise ? point.rasterisedGoal : point.headlessGoal);
    KitShutdown();
}

const bool kRegistered = [] {
    for (const PlayPoint& point : kPoints) {
        for (const bool rasterise : {false, true}) {
            const std::string name =
                std::string("BM_") + point.name + (rasterise ? "Rasterised" : "Headless");
            benchmark::RegisterBenchmark(name.c_str(), RunPlayPoint, point, rasterise)
                ->Unit(rasterise ? benchmark::kMillisecond : benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
