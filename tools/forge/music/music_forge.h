// The music forge: compiles each track's score (music/scores/NAME_N.mml),
// plays it through FluidSynth and the General MIDI soundfont, brings it to
// the music loudness (kMusicLufs, true peaks under the ceiling) and encodes
// it as Ogg Vorbis, 44.1 kHz stereo.
#pragma once

#include <string>
#include <vector>

#include "asset_table.h"
#include "forge_files.h"

namespace forge {

// The folder of the score files in the source tree.
std::string DefaultScoreDir();

// The Ogg Vorbis file of the score TEXT, its stream serial and title tag
// taken from TITLE. Empty, with ERROR set, when the score does not compile or
// cannot be played.
Bytes EncodeScore(const std::string& text, const std::string& title, std::string* error);

// The encoded file of one track, from its score in SCOREDIR.
Bytes RenderMusic(const MusicAsset& asset, const std::string& scoreDir, std::string* error);

// Renders the selected tracks, one per thread at a time on every core; each
// track has a synthesiser of its own, so the bytes never depend on timing.
ForgeResult ForgeMusic(const std::string& datDir, const std::vector<std::string>& only = {},
                       const std::string& scoreDir = DefaultScoreDir());

}  // namespace forge
