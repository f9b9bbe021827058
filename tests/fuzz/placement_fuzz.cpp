// Any bytes as an enemy placement file: the reader must keep every row it
// files inside the tables, and the enemies it spawns must run without harm.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "effects/particles.h"
#include "enemies/enemies.h"
#include "player/player.h"
#include "shell/play_state.h"
#include "shell/scene.h"

namespace {

// The file is read from a private runtime tree; the fuzzer itself keeps its
// own working directory for the corpus and any findings.
char TreeDir[] = "/tmp/vermina2-placement-fuzz-XXXXXX";
char HomeDir[4096];
const char kFile[] = "dat/csv/honban/stage0-0.csv";

void EnterTree() {
    if (chdir(TreeDir) != 0) std::abort();
}

void LeaveTree() {
    if (chdir(HomeDir) != 0) std::abort();
}

void RemoveTree() {
    EnterTree();
    std::remove(kFile);
    rmdir("dat/csv/honban");
    rmdir("dat/csv");
    rmdir("dat");
    LeaveTree();
    rmdir(TreeDir);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (getcwd(HomeDir, sizeof HomeDir) == nullptr || mkdtemp(TreeDir) == nullptr) std::abort();
    EnterTree();
    if (mkdir("dat", 0755) != 0 || mkdir("dat/csv", 0755) != 0 ||
        mkdir("dat/csv/honban", 0755) != 0) {
        std::abort();
    }
    LeaveTree();
    std::atexit(RemoveTree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnterTree();
    FILE* f = std::fopen(kFile, "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    StageIndex = 0;
    BossMode = 0;
    LoadEnemyPlacement();
    LeaveTree();
    for (const EnemyPlacement& row : EnemyPlacements) {
        if (row.slot == -1) continue;
        if (row.slot < 0 || row.slot >= kFieldEnemyCount) std::abort();
        if (row.kind != -1 && (row.kind < 0 || row.kind >= kEnemyKindCount)) std::abort();
        if (row.imageSet != -1 && (row.imageSet < 0 || row.imageSet >= kEnemyPictureSets)) {
            std::abort();
        }
    }

    // Stand next to the first row's place and let whatever spawns live a
    // little.
    ClearFieldEnemies();
    ClearEffectPools();
    ThePlayer.x = EnemyPlacements[0].x + 1;
    ThePlayer.y = EnemyPlacements[0].y;
    for (int frame = 0; frame < 40; ++frame) {
        UpdateEnemies();
        UpdateEffects();
    }
    return 0;
}
