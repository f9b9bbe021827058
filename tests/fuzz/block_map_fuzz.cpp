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

// A private runtime tree with the kit started in it, entered once.
void EnterTree() {
    static const bool entered = [] {
        char dir[] = "/tmp/vermina2-map-fuzz-XXXXXX";
        if (mkdtemp(dir) == nullptr || chdir(dir) != 0) return false;
        mkdir("dat", 0700);
        mkdir("dat/blockmat", 0700);
        if (KitInit(KitMode::Offscreen, "block map fuzz") != 0) return false;
        KitSetRasterise(false);
        return true;
    }();
    if (!entered) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnterTree();
    FILE* f = std::fopen("dat/blockmat/stage3-1.map", "wb");
    if (f == nullptr) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    StageIndex = 3;
    BossMode = 1;
    LoadBlockMap();
    UpdateBlocks();
    DrawStageBack();
    DrawStageFront();
    KitClearLogLines();
    return 0;
}
