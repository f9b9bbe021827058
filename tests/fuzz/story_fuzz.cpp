// Any bytes as a story script: the parser must stay inside the scene table
// and the player, driven by buttons taken from the same bytes, inside its
// text window, until the scene ends or the frames run out.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz_tree.h"
#include "input/config.h"
#include "input/pad.h"
#include "shell/scene.h"
#include "story/story_scene.h"
#include "story/story_script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_tree::Make("story", {});
    if (KitInit(KitMode::Offscreen, "story fuzz") != 0) std::abort();
    KitSetRasterise(false);
    std::atexit(KitShutdown);
    std::memcpy(TheConfig.pad, kDefaultPadBits, sizeof TheConfig.pad);
    fuzz_tree::Leave();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_tree::Enter();
    ParseSceneScript(reinterpret_cast<const char*>(data), size, "fuzz");
    std::memset(&TheStoryPlayer, 0, sizeof TheStoryPlayer);
    SceneState = Scene::Opening;
    SceneFrame = 0;
    for (int frame = 0; frame < 1200 && SceneState == Scene::Opening; ++frame) {
        const uint8_t buttons = size > 0 ? data[(frame * 7) % size] : 3;
        PadHoldCounters[TheConfig.pad[PadAttack]] = (buttons & 1) ? 1 : 0;
        PadHoldCounters[TheConfig.pad[PadAnchor]] = (buttons & 2) ? 1 : 0;
        KitClearScreen();
        PlayScene(Scene::StageLoad);
        SceneFrame += 1;
    }
    fuzz_tree::Leave();
    return 0;
}
