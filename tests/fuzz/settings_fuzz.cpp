// Any bytes as the settings file: every button ends on a pad bit of its own
// inside the pad's sixteen, both levels inside 0..4, and what would be saved
// reads back the same without a word in the log.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "fuzz_tree.h"
#include "input/config.h"

// The buttons' bits and the two levels, once they are found fit to play.
static std::vector<int32_t> Checked() {
    unsigned used = 0;
    for (int32_t bit : TheConfig.pad) {
        if (bit < 0 || bit > 15 || (used & (1u << bit)) != 0) std::abort();
        used |= 1u << bit;
    }
    if (TheConfig.bgmLevel < 0 || TheConfig.bgmLevel > 4) std::abort();
    if (TheConfig.seLevel < 0 || TheConfig.seLevel > 4) std::abort();
    std::vector<int32_t> read(std::begin(TheConfig.pad), std::end(TheConfig.pad));
    read.push_back(TheConfig.bgmLevel);
    read.push_back(TheConfig.seLevel);
    return read;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_tree::Make("settings", {"dat", "dat/config"});
    fuzz_tree::Leave();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_tree::LoadAndSaveBack(kConfigPath, data, size, LoadConfig, Checked, ConfigText);
    return 0;
}
