// Helpers shared by the screen and story tests: buttons set straight into the
// hold counters, and picture files made from the kit's own screen so that
// loaded handles can be told apart in the draw log.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>

#include "game/sound_effects.h"
#include "input/config.h"
#include "input/pad.h"
#include "platform/kit.h"
#include "test_support.h"

// The shipped binding, every counter up, no sound requested.
inline void ResetButtons() {
    std::memcpy(TheConfig.pad, kDefaultPadBits, sizeof TheConfig.pad);
    std::memset(PadHoldCounters, 0, sizeof PadHoldCounters);
    std::memset(KeyHoldCounters, 0, sizeof KeyHoldCounters);
    ClearSoundRequests();
}

// All counters up except these buttons, which have been held `frames` frames
// (1: pressed this frame).
inline void SetButtons(std::initializer_list<PadButton> held, int frames = 1) {
    std::memset(PadHoldCounters, 0, sizeof PadHoldCounters);
    for (PadButton b : held) PadHoldCounters[TheConfig.pad[b]] = frames;
    ClearSoundRequests();
}

// Writes a small valid picture (a PNG of the cleared screen) under each path
// of the tree; the kit takes the format from the content, so ".dat" and
// ".jpg" names work too.
inline void MakePictures(TempRunTree& tree, std::initializer_list<const char*> paths) {
    KitClearScreen();
    for (const char* p : paths) {
        tree.Write(p, "");
        KitSaveScreenPng((tree.path() + "/" + p).c_str());
    }
}

// The draw records that drew `image`.
inline int CountDraws(GraphicHandle image) {
    int n = 0;
    for (const DrawRecord& r : KitDrawLog()) n += (r.image == image && r.op != DrawOp::String);
    return n;
}

// Writes a story script given in UTF-8 as the game reads it, in Shift-JIS.
inline void WriteScript(TempRunTree& tree, const std::string& path, const std::string& utf8) {
    tree.Write(path, KitUtf8ToSjis(utf8.c_str()));
}
