// Any bytes as a block map: the loader and the passes that walk the map it
// publishes must stay inside the grid.
#include <cstdint>
#include <cstdlib>

#include "fuzz_tree.h"
#include "game/play_state.h"
#include "shell/scene.h"
#include "stage/block_grid.h"
#include "stage/block_map.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_tree::Make("map", {"dat", "dat/blockmat"});
    // The kit (offscreen, no pixel work) takes the draws of the passes.
    if (KitInit(KitMode::Offscreen, "block map fuzz") != 0) std::abort();
    KitSetRasterise(false);
    std::atexit(KitShutdown);
    fuzz_tree::Leave();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StageIndex = 3;
    BossMode = 1;
    fuzz_tree::LoadInput("dat/blockmat/stage3-1.map", data, size, [] { LoadBlockMap(); });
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
