// Any bytes as the endings record: every flag ends as 0 or 1.
#include <cstdint>
#include <cstdlib>

#include "extras/endings.h"
#include "fuzz_tree.h"
#include "game/play_state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_tree::Make("endings", {"dat", "dat/el"});
    fuzz_tree::Leave();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_tree::LoadInput(kEndingsRecordPath, data, size, ReadEndingsRecord);
    for (int32_t seen : EndingsSeen) {
        if (seen != 0 && seen != 1) std::abort();
    }
    KitClearLogLines();
    return 0;
}
