// What the block grid costs per frame on a full 350 x 114 map: the update
// and the two drawing passes, which walk every cell.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bosses/stage_pictures.h"
#include "game/play_state.h"
#include "game/save_state.h"
#include "game/stage_record.h"
#include "player/anchor.h"
#include "player/block_contacts.h"
#include "player/player.h"
#include "shell/scene.h"
#include "stage/block_grid.h"
#include "stage/block_map.h"

namespace {

// A full-size stage: walls, floors, pulsing hooks, shuttles, rails and air.
std::string TypicalMap() {
    const char* rows[] = {
        "{      S      6     ===     s    S       }",
        "{   ===     LNQQ        S         ####   }",
        "{        S        $     -----    9    2  }",
        "{ ####         ====          S        ###}",
    };
    std::string map;
    for (int r = 0; r < kGridRows; ++r) {
        std::string line;
        while (line.size() < kGridColumns) line += rows[r % 4];
        line.resize(kGridColumns);
        map += line;
        if (r + 1 < kGridRows) map += '\n';
    }
    return map;
}

// Every cell a pulsing hook: all active, all blended, all drawn rotated.
std::string AllHooksMap() {
    std::string map;
    for (int r = 0; r < kGridRows; ++r) {
        map += std::string(kGridColumns, 'S');
        if (r + 1 < kGridRows) map += '\n';
    }
    return map;
}

// A temporary directory holding `map` as stage 0's field map.
class MapTree {
public:
    explicit MapTree(const std::string& map) {
        char dir[] = "/tmp/vermina2-stage-bench-XXXXXX";
        if (mkdtemp(dir) == nullptr) std::abort();
        path_ = dir;
        std::filesystem::create_directories(path_ / "dat/blockmat");
        std::ofstream(path_ / "dat/blockmat/stage0-0.map", std::ios::binary) << map;
    }
    ~MapTree() { std::filesystem::remove_all(path_); }
    // Loads the map from the tree and comes back to the working directory.
    void Load() const {
        const std::filesystem::path back = std::filesystem::current_path();
        std::filesystem::current_path(path_);
        LoadBlockMap();
        std::filesystem::current_path(back);
    }

private:
    std::filesystem::path path_;
};

// Stage 0's pictures from the runtime tree (the working directory), then
// `map` as its field map, with the camera in the middle of it.
void SetUpStage(const MapTree& map, bool rasterise) {
    KitInit(KitMode::Offscreen, "stage bench");
    KitSetRasterise(rasterise);
    StageIndex = 0;
    BossMode = 0;
    StageAt(0).load(StageAt(0));
    StageAt(0).start(StageAt(0));
    map.Load();
    CameraX = MapWidth / 2.0;
    CameraY = MapHeight / 2.0;
}

void RunGridFrames(benchmark::State& state, const std::string& map, bool rasterise) {
    SetUpStage(MapTree(map), rasterise);
    for (auto _ : state) {
        KitClearScreen();
        UpdateBlocks();
        DrawStageBack();
        DrawStageFront();
    }
    KitShutdown();
}

void BM_GridTypicalHeadless(benchmark::State& state) { RunGridFrames(state, TypicalMap(), false); }
void BM_GridTypicalRasterised(benchmark::State& state) { RunGridFrames(state, TypicalMap(), true); }
void BM_GridAllHooksHeadless(benchmark::State& state) {
    RunGridFrames(state, AllHooksMap(), false);
}
void BM_GridAllHooksRasterised(benchmark::State& state) {
    RunGridFrames(state, AllHooksMap(), true);
}
BENCHMARK(BM_GridTypicalHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridTypicalRasterised)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridAllHooksHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridAllHooksRasterised)->Unit(benchmark::kMicrosecond);

// One contact query of the heroine's circles in the middle of the full-size
// map: the heroine, the balloon, the flying anchor head and every walking
// enemy ask it once a frame.
void BM_ContactQuery(benchmark::State& state) {
    SetUpStage(MapTree(TypicalMap()), false);
    Player& p = ThePlayer;
    p.x = MapWidth / 2.0 + 20;
    p.y = MapHeight / 2.0 + 30;
    UpdateHitShapes();
    const Circle feet[2] = {p.leftFoot, p.rightFoot};
    for (auto _ : state) {
        const BlockLine* floor = nullptr;
        const BlockLine* wall = nullptr;
        const BlockLine* ceiling = nullptr;
        benchmark::DoNotOptimize(QueryBlockContacts(feet, 2, &floor, &wall, &ceiling, &p.headCircle,
                                                    &p.bodyCircle, p.x, p.y));
    }
    KitShutdown();
}
BENCHMARK(BM_ContactQuery)->Unit(benchmark::kMicrosecond);

// The hook test of a flying head that hooks nothing: the whole map scanned.
void BM_HookScan(benchmark::State& state) {
    SetUpStage(MapTree(TypicalMap()), false);
    for (auto _ : state) {
        TheAnchor.phase = 1;
        TheAnchor.headLeft = TheAnchor.headTop = -1000;
        TheAnchor.headRight = TheAnchor.headBottom = -968;
        HookTest();
    }
    KitShutdown();
}
BENCHMARK(BM_HookScan)->Unit(benchmark::kMicrosecond);

// Loading the full-size map itself.
void BM_LoadFullMap(benchmark::State& state) {
    const MapTree map(TypicalMap());
    KitInit(KitMode::Offscreen, "stage bench");
    for (auto _ : state) map.Load();
    KitShutdown();
}
BENCHMARK(BM_LoadFullMap)->Unit(benchmark::kMillisecond);

}  // namespace

// The save state a route finder takes and gives back many thousands of times,
// on the full-size map.
void BM_CaptureState(benchmark::State& state) {
    SetUpStage(MapTree(TypicalMap()), false);
    std::vector<unsigned char> buffer(SaveStateBytes());
    for (auto _ : state) CaptureState(buffer.data());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer.size()));
    KitShutdown();
}
BENCHMARK(BM_CaptureState)->Unit(benchmark::kMicrosecond);

void BM_RestoreState(benchmark::State& state) {
    SetUpStage(MapTree(TypicalMap()), false);
    std::vector<unsigned char> buffer(SaveStateBytes());
    CaptureState(buffer.data());
    for (auto _ : state) RestoreState(buffer.data());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer.size()));
    KitShutdown();
}
BENCHMARK(BM_RestoreState)->Unit(benchmark::kMicrosecond);
