// Playing a compiled score through FluidSynth and the General MIDI soundfont,
// offline and deterministically (one synthesiser thread, float output with
// no dither).
#pragma once

#include <string>

#include "audio/pcm.h"
#include "music/score.h"

namespace forge::music {

// The one soundfont the music is written for.
constexpr const char* kSoundfontPath = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// The synthesiser starts notes only on boundaries of its 64-frame blocks. A
// loop that spans whole blocks puts every pass on the same grid; RenderScore
// refuses any other (pick the tempo and bar count to fit).
constexpr long kSynthBlockFrames = 64;

// The length of SCORE's loop in frames at 44.1 kHz.
long LoopFrames(const Score& score);

// Renders one loop of SCORE into a stereo clip exactly one loop long. The
// loop plays twice and the second pass is kept, so its start carries the
// reverb and the releases of its own end; its first 0.1 s are blended from
// the start of a third pass, which is what truly follows its last sample, so
// it repeats without a seam.
// False (with ERROR set) when the loop does not span whole blocks or the
// soundfont cannot be loaded.
bool RenderScore(const Score& score, const std::string& soundfont, PcmClip* clip,
                 std::string* error);

// Keeps the soundfont loaded while it lives, so that the synthesiser of each
// track finds the samples in FluidSynth's cache instead of reading the whole
// file again.
class SoundfontHold {
public:
    explicit SoundfontHold(const std::string& soundfont);
    ~SoundfontHold();
    SoundfontHold(const SoundfontHold&) = delete;
    SoundfontHold& operator=(const SoundfontHold&) = delete;
    bool ok() const { return ok_; }

private:
    struct Synth;
    Synth* synth_;
    bool ok_ = false;
};

}  // namespace forge::music
