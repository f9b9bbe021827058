// Any bytes as the settings file: every button ends on a pad bit of its own
// inside the pad's sixteen, both levels inside 0..4, and what would be saved
// reads back the same without a word in the log.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_tree.h"
#include "input/config.h"
#include "platform/kit.h"

static Config Checked() {
    unsigned used = 0;
    for (int32_t bit : TheConfig.pad) {
        if (bit < 0 || bit > 15 || (used & (1u << bit)) != 0) std::abort();
        used |= 1u << bit;
    }
    if (TheConfig.bgmLevel < 0 || TheConfig.bgmLevel > 4) std::abort();
    if (TheConfig.seLevel < 0 || TheConfig.seLevel > 4) std::abort();
    return TheConfig;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_tree::Make("settings", {"dat", "dat/config"});
    fuzz_tree::Leave();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_tree::LoadInput(kConfigPath, data, size, LoadConfig);
    const Config read = Checked();
    const std::string text = ConfigText();
    KitClearLogLines();
    fuzz_tree::LoadInput(kConfigPath, reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                         LoadConfig);
    const Config again = Checked();
    for (int b = 0; b < PadButtonCount; ++b) {
        if (again.pad[b] != read.pad[b]) std::abort();
    }
    if (again.bgmLevel != read.bgmLevel || again.seLevel != read.seLevel) std::abort();
    if (!KitLogLines().empty()) std::abort();
    return 0;
}
