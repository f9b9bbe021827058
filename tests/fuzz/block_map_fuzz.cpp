// Any bytes as a block map: the loader and the passes that walk the map it
// publishes must stay inside the grid.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "shell/play_state.h"
#include "shell/scene.h"
#include "stage/block_grid.h"
#include "stage/block_map.h"

namespace {

// The map is read from a private runtime tree; the fuzzer itself keeps its
// own working directory for the corpus and any findings.
char TreeDir[] = "/tmp/vermina2-map-fuzz-XXXXXX";
char HomeDir[4096];
const char kFile[] = "dat/blockmat/stage3-1.map";

void EnterTree() {
    if (chdir(TreeDir) != 0) std::abort();
}

void LeaveTree() {
    if (chdir(HomeDir) != 0) std::abort();
}

void RemoveTree() {
    KitShutdown();
    EnterTree();
    std::remove(kFile);
    std::remove("Log.txt");
    rmdir("dat/blockmat");
    rmdir("dat");
    LeaveTree();
    rmdir(TreeDir);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (getcwd(HomeDir, sizeof HomeDir) == nullptr || mkdtemp(TreeDir) == nullptr) std::abort();
    EnterTree();
    if (mkdir("dat", 0755) != 0 || mkdir("dat/blockmat", 0755) != 0) std::abort();
    // The kit (offscreen, no pixel work) takes the draws of the passes.
    if (KitInit(KitMode::Offscreen, "block map fuzz") != 0) std::abort();
    KitSetRasterise(false);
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
    StageIndex = 3;
    BossMode = 1;
    LoadBlockMap();
    LeaveTree();
    if (MapColumns < 0 || MapColumns > kGridColumns || MapLineFeeds < 0 ||
        MapLineFeeds >= kGridRows) {
        std::abort();
    }
    UpdateBlocks();
    DrawStageBack();
    DrawStageFront();
    KitClearLogLines();
    return 0;
}
