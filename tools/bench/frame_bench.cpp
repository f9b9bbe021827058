// vermina2-bench: what a frame costs. Run from the runtime tree (make bench).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "shell/scene.h"
#include "sim_driver.h"

namespace {

// Enters stage 0's field play in the current directory's runtime tree.
void EnterField() {
    char cwd[PATH_MAX];
    SimOptions options;
    options.root = getcwd(cwd, sizeof cwd) ? cwd : ".";
    options.stage = 0;
    SimSetUp(options);
    SimScript none;
    for (int f = 0; f < 400 && SceneState != Scene::FieldPlay; ++f) SimFrame(none, f, false);
}

// Whole field frames of stage 0, with or without the pixel work.
void RunFieldFrames(benchmark::State& state, bool rasterise) {
    EnterField();
    SimScript none;
    int f = 0;
    for (auto _ : state) SimFrame(none, f++, rasterise);
    KitShutdown();
}

// The pixel work skipped, as the sim runs routes.
void BM_FieldFrameHeadless(benchmark::State& state) { RunFieldFrames(state, false); }
BENCHMARK(BM_FieldFrameHeadless)->Unit(benchmark::kMicrosecond);

// Rasterised by the software renderer.
void BM_FieldFrameRasterised(benchmark::State& state) { RunFieldFrames(state, true); }
BENCHMARK(BM_FieldFrameRasterised)->Unit(benchmark::kMicrosecond);

// Start-up: every picture, sound and font of the game.
void BM_LoadAllAssets(benchmark::State& state) {
    for (auto _ : state) {
        StartShell(KitMode::Offscreen);
        LoadAllAssets();
        KitShutdown();
    }
}
BENCHMARK(BM_LoadAllAssets)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
