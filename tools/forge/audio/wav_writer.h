// 16-bit PCM WAVE files, as the game's sound slots load them.
#pragma once

#include "audio/pcm.h"
#include "forge_files.h"

namespace forge {

// A RIFF/WAVE file of CLIP in 16-bit PCM; samples beyond -1..1 are clamped.
Bytes EncodeWav16(const PcmClip& clip);

}  // namespace forge
