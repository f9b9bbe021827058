// The sound forge: renders every file of the sound table from its recipe
// (sounds/*_sounds.cpp), finishes it to the effects' loudness as the game
// plays it and writes it as a 16-bit mono WAVE file.
#pragma once

#include <string>
#include <vector>

#include "asset_table.h"
#include "audio/pcm.h"
#include "forge_files.h"

namespace forge {

using SoundFn = PcmClip (*)(const SoundAsset& asset);

struct SoundBinding {
    const char* path;  // the game's path of the file
    SoundFn render;
    // Frames between the game's requests of a sound it repeats on a schedule
    // (each restarts it), 0 for one that plays once: the loudness is set as it
    // is heard.
    int requestFrames = 0;
};

// The game's frames per second.
constexpr int kGameFps = 60;

// One recipe per file of the table.
const std::vector<SoundBinding>& SoundBindings();
// The binding of ASSET, or nullptr when it has none.
const SoundBinding* FindSoundBinding(const SoundAsset& asset);

// The encoded file of one sound (empty when it has no recipe).
Bytes RenderSound(const SoundAsset& asset);

ForgeResult ForgeSounds(const std::string& datDir, const std::vector<std::string>& only = {});

}  // namespace forge
