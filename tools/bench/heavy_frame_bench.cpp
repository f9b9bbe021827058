// The heaviest frames of play beside a quiet one: each frame is reached by a
// stage route, taken as a save state and run again from it every iteration,
// headless (the update only: unseen, the render pass is skipped) and
// rasterised by the software renderer. Read the
// CPU column: the state restored between iterations is not timed, but on a
// loaded machine the wall clock is.
//
// Rasterised, every iteration also replays the frame's renderer calls as the
// kit recorded them, straight through SDL with no game code (not timed by the
// bench); `ratio` is the game frame's CPU time over the replay's, both summed
// over the same interleaved iterations. The kit copies most pictures itself
// where the replay goes through SDL's per-pixel blender, so the game frame
// may be the faster of the two: a ratio under 1 is the kit's gain.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_play.h"
#include "bosses/boss.h"
#include "bosses/boss_patterns.h"
#include "bosses/boss_shots.h"
#include "effects/effect_kinds.h"
#include "effects/particle_rules.h"
#include "effects/particles.h"
#include "game/camera.h"
#include "game/save_state.h"
#include "platform/kit_replay.h"

namespace {

struct PlayPoint {
    const char* name;
    int stage;
    bool boss;
    const char* route;  // in tests/routes
    int frame;          // the frame benched, counted from the stage's start
    bool crowded;       // the shot table and the particle pool filled before the frame
    const char* headlessGoal;
    const char* rasterisedGoal;
};

// The frames were found by tracing the routes' particle counts.
const PlayPoint kPoints[] = {
    {"QuietField", 0, false, "stage0-field.txt", 300, false, "", ""},
    {"Stage0ParticlePeak", 0, false, "stage0-field.txt", 1635, false, "goal <= 250 us",
     "goal <= 12 ms, ratio <= 1.15"},
    {"Boss5ParticleStorm", 5, true, "stage5-boss.txt", 3390, false, "goal <= 250 us",
     "goal <= 12 ms, ratio <= 1.15"},
    {"Boss5FullTables", 5, true, "stage5-boss.txt", 3390, true, "goal <= 250 us",
     "goal <= 12 ms, ratio <= 1.15"},
};

// Every free shot slot takes one of the shaft boss's falling orbs and every
// free particle slot a spark of a boss burst, spread over the screen.
void FillTables() {
    for (int i = 0;; ++i) {
        const double x = CameraX + 40 + (i * 97) % 920;
        const double y = CameraY + 40 + (i * 53) % 670;
        if (SpawnShot(kFallingOrb, x, y) < 0) break;
    }
    for (int i = 0;; ++i) {
        const double x = CameraX + 20 + (i * 89) % 960;
        const double y = CameraY + 20 + (i * 61) % 710;
        Particle* p = NewParticle(ParticleKind::Spark, EffectImages.spark, ParticleBlend::Additive,
                                  100, 0.5, x, y);
        if (p == nullptr) break;
        p->speed = 5;
        p->angle = i * 2.39996;  // the golden angle: every direction, none twice
    }
}

int LiveParticles() {
    int n = 0;
    for (const Particle& p : Particles) n += p.active == 1 ? 1 : 0;
    return n;
}

int LiveShots() {
    int n = 0;
    for (const BossShot& s : BossShots) n += s.state == 1 ? 1 : 0;
    return n;
}

void RunPlayPoint(benchmark::State& state, const PlayPoint& point, bool rasterise) {
    StartStagePlay(point.stage, point.boss);
    const SimScript script = LoadRoute(point.route);
    for (int f = 0; f < point.frame; ++f) SimFrame(script, f, false);
    if (point.crowded) FillTables();
    std::vector<unsigned char> before(SaveStateBytes());
    CaptureState(before.data());
    // The first rasterised frame makes the textures: start-up's cost, not the frame's.
    SimFrame(script, point.frame, rasterise);
    if (rasterise) {
        RestoreState(before.data());
        KitRecordReplay(true);
        SimFrame(script, point.frame, rasterise);
        KitRecordReplay(false);
    }
    double gameSeconds = 0.0;
    double replaySeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        RestoreState(before.data());
        state.ResumeTiming();
        const double start = CpuSeconds();
        SimFrame(script, point.frame, rasterise);
        gameSeconds += CpuSeconds() - start;
        if (!rasterise) continue;
        state.PauseTiming();
        const double replayStart = CpuSeconds();
        KitReplay();
        replaySeconds += CpuSeconds() - replayStart;
        state.ResumeTiming();
    }
    // As the frame leaves the pool: what its draw walked.
    state.counters["particles"] = LiveParticles();
    state.counters["shots"] = LiveShots();
    if (rasterise && replaySeconds > 0.0) state.counters["ratio"] = gameSeconds / replaySeconds;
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
