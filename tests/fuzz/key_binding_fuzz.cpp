// Any bytes as the keyboard file: every button ends on a key of its own that
// the kit reads, the arrows and the bomb stay where they are, and what would
// be saved reads back the same without a word in the log.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "fuzz_tree.h"
#include "input/key_binding.h"
#include "platform/kit.h"

// The buttons' keys, once they are found fit to play.
static std::vector<int32_t> Checked() {
    const int fixed[] = {KeyLeft, KeyUp, KeyRight, KeyDown};
    for (int b = 0; b < 4; ++b) {
        if (BoundKeys[b] != fixed[b]) std::abort();
    }
    if (BoundKeys[PadBomb] != KeyLeftShift) std::abort();
    for (int b = 0; b < PadButtonCount; ++b) {
        if (KitKeyName(BoundKeys[b]) == nullptr) std::abort();
        for (int other = b + 1; other < PadButtonCount; ++other) {
            if (BoundKeys[other] == BoundKeys[b]) std::abort();
        }
    }
    return std::vector<int32_t>(std::begin(BoundKeys), std::end(BoundKeys));
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_tree::Make("keys", {"dat", "dat/config"});
    fuzz_tree::Leave();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_tree::LoadAndSaveBack(kKeyBindingPath, data, size, LoadKeyBinding, Checked,
                               KeyBindingText);
    return 0;
}
