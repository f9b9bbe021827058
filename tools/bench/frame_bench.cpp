// vermina2-bench: what a frame costs. Run from the runtime tree (make bench).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_play.h"
#include "game/save_state.h"
#include "game/scene_state.h"
#include "shell/scene.h"

namespace {

// The stage-0 walk: stage 0's whole field played along its route, headless
// (the update only), from the first frame of field play to the stage clear.
// An iteration is one lap; the restore to the lap's start is not timed.
// `frame` is the CPU time a frame, the figure the goal is about.
void BM_Stage0WalkHeadless(benchmark::State& state) {
    StartStagePlay(0, false);
    const SimScript route = LoadRoute("stage0-field.txt");
    int first = 0;
    while (SceneState != Scene::FieldPlay) SimFrame(route, first++, false);
    std::vector<unsigned char> start(SaveStateBytes());
    CaptureState(start.data());
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RestoreState(start.data());
        state.ResumeTiming();
        int frame = first;
        while (SceneState == Scene::FieldPlay) SimFrame(route, frame++, false);
        frames = frame - first;
    }
    state.counters["frames"] = frames;
    state.counters["frame"] = benchmark::Counter(
        frames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel("goal: frame <= 25 us");
    KitShutdown();
}
BENCHMARK(BM_Stage0WalkHeadless)->Unit(benchmark::kMillisecond);

// Stage 0's field with the heroine standing, rasterised by the software
// renderer.
void BM_FieldFrameRasterised(benchmark::State& state) {
    StartStagePlay(0, false);
    SimScript none;
    int f = 0;
    while (f < 400 && SceneState != Scene::FieldPlay) SimFrame(none, f++, false);
    for (auto _ : state) SimFrame(none, f++, true);
    KitShutdown();
}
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
