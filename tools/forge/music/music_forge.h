// The music forge: renders every track of the music table and encodes it as
// Ogg Vorbis, 44.1 kHz stereo. A real renderer (a score played through a
// synthesiser) replaces the placeholder loops by a binding in music_forge.cpp.
#pragma once

#include <string>
#include <vector>

#include "asset_table.h"
#include "audio/pcm.h"
#include "forge_files.h"

namespace forge {

using MusicFn = PcmClip (*)(const MusicAsset& asset);

struct MusicBinding {
  const char* pathPrefix;
  MusicFn render;
};

const std::vector<MusicBinding>& MusicBindings();
MusicFn FindMusicGenerator(const MusicAsset& asset);

// Four bars of a chord arpeggio over a bass note, 8 s, looping seamlessly;
// each track in a key of its own, boss and hurry tracks in minor and faster.
PcmClip PlaceholderMusic(const MusicAsset& asset);

// The encoded file of one track.
Bytes RenderMusic(const MusicAsset& asset);

ForgeResult ForgeMusic(const std::string& datDir, const std::vector<std::string>& only = {});

}  // namespace forge
