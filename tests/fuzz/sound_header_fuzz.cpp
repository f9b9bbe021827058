// Any bytes as a sound file of the silent model (offscreen, no audio
// device): its length is read from the WAVE or Ogg headers, and a sound that
// loads plays, counts its frames and is released without harm.
#include <cstdint>
#include <cstdlib>

#include "fuzz_tree.h"
#include "platform/kit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_tree::Make("sound", {});
    if (KitInit(KitMode::Offscreen, "sound header fuzz") != 0) std::abort();
    std::atexit(KitShutdown);
    fuzz_tree::Leave();
    return 0;
}

static void LoadAndPlay() {
    const SoundHandle sound = KitLoadSound("sound", 3);
    if (sound == kBadSound) return;
    if (sound <= 0) std::abort();
    KitPlaySound(sound, KitPlayBack);
    KitPlaySound(sound, KitPlayLoop);
    KitSetLoopStart(sound, 100);
    for (int frame = 0; frame < 3; ++frame) {
        KitPresent();
        if (KitIsSoundPlaying(sound) != 1) std::abort();  // a loop plays until stopped
    }
    KitStopSound(sound);
    KitReleaseSound(sound);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_tree::LoadInput("sound", data, size, LoadAndPlay);
    KitClearLogLines();
    return 0;
}
