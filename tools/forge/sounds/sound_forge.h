// The sound forge: renders every sound file of the sound table and writes it
// as a 16-bit mono WAVE file. A real sound replaces its placeholder by a
// binding in sound_forge.cpp (exact game path, or a prefix for a family).
#pragma once

#include <string>
#include <vector>

#include "asset_table.h"
#include "audio/pcm.h"
#include "forge_files.h"

namespace forge {

using SoundFn = PcmClip (*)(const SoundAsset& asset);

struct SoundBinding {
  const char* pathPrefix;
  SoundFn render;
};

const std::vector<SoundBinding>& SoundBindings();
SoundFn FindSoundGenerator(const SoundAsset& asset);

// A short blip of the slot's own pitch: 0.12-0.5 s, faded in and out.
PcmClip PlaceholderSound(const SoundAsset& asset);

// The encoded file of one sound.
Bytes RenderSound(const SoundAsset& asset);

ForgeResult ForgeSounds(const std::string& datDir, const std::vector<std::string>& only = {});

}  // namespace forge
