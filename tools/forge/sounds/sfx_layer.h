// The effect synthesiser: a sound is a few layers mixed together, each an
// oscillator or noise source with its own pitch shape, loudness shape and
// filter sweep. Recipes build layers with the chained setters below:
//
//   Layer(Wave::Triangle, 0, 0.45).Pitch(62).Glide(12, 0.3).Vibrato(3, 18, 0.15)
//
// Times are seconds, pitches MIDI notes (fractions allowed), filters in Hz.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/pcm.h"

namespace forge::sfx {

enum class Wave {
    Sine,
    Triangle,
    Square,  // band-limited pulse (see Duty)
    Saw,     // band-limited
    Noise,   // white
    Grit,    // noise held for one cycle of the pitch: coarse, pitched noise
};

enum class FilterKind { None, LowPass, BandPass, HighPass };

struct Layer {
    Layer(Wave wave, double start, double length);

    // Pitch: NOTE at the start, moving by GLIDE semitones over GLIDETIME
    // seconds (the whole layer when 0); CURVE bends the path (1 straight,
    // below 1 fast at first, above 1 slow at first).
    Layer& Pitch(double note);
    Layer& Glide(double semitones, double time = 0, double curve = 1);
    // A pitch wobble of DEPTH semitones at RATE Hz, dying away with time
    // constant FADE (0: steady).
    Layer& Vibrato(double depth, double rate, double fade = 0);
    Layer& Duty(double duty);
    // Loudness: linear rise over ATTACK, exponential fall with time constant
    // DECAY (0: held), linear fade over the last RELEASE seconds.
    Layer& Envelope(double attack, double decay, double release);
    Layer& Gain(double gain);
    // A loudness wobble: DEPTH 0..1 at RATE Hz (the rate may drift to RATEEND).
    Layer& Tremolo(double depth, double rate, double rateEnd = -1);
    // Phase modulation by a sine at RATIO times the pitch, its index moving
    // from INDEX to INDEXEND over the layer: bells, metal, rubber.
    Layer& Fm(double ratio, double index, double indexEnd);
    // A filter whose cutoff moves from CUTOFF to CUTOFFEND (geometrically).
    Layer& Filtered(FilterKind kind, double cutoff, double cutoffEnd, double q = 0.707);
    Layer& Seed(std::uint32_t seed);

    Wave wave;
    double start, length;
    double note = 69, glide = 0, glideTime = 0, glideCurve = 1;
    double vibratoDepth = 0, vibratoRate = 0, vibratoFade = 0;
    double duty = 0.5;
    double attack = 0.002, decay = 0, release = 0.01;
    double gain = 1;
    double tremoloDepth = 0, tremoloRate = 0, tremoloRateEnd = -1;
    double fmRatio = 0, fmIndex = 0, fmIndexEnd = 0;
    FilterKind filter = FilterKind::None;
    double cutoff = 1000, cutoffEnd = 1000, q = 0.707;
    std::uint32_t seed = 1;
};

// The layers mixed into one mono clip as long as the latest layer end.
PcmClip Mix(const std::vector<Layer>& layers);

// Repeats of the clip DELAY seconds apart, each FEEDBACK times the last,
// lengthening the clip by the repeats.
void AddEcho(PcmClip& clip, double delay, double feedback, int repeats);

// Soft saturation: drives the clip into a tanh curve, for grit and punch.
void Saturate(PcmClip& clip, double drive);

// The last step of every sound, which the forge takes after the recipe:
// rumble below what a small speaker plays is cut, and any DC offset with it;
// the clip is brought to the effects' loudness as heard in play (a sound the
// game requests every REPEATSECONDS is heard as that many restarts), held
// under the true peak ceiling, with its first and last milliseconds faded so
// it never clicks.
PcmClip Finish(PcmClip clip, double repeatSeconds = 0);

// The clip as the game plays it when it requests it every REPEATSECONDS
// (each request restarts it), for one second.
PcmClip AsRepeated(const PcmClip& clip, double repeatSeconds);

// Below this the forge cuts every effect (two poles): rumble no laptop
// speaker plays would only use up the headroom.
constexpr double kLowCutHz = 60;

}  // namespace forge::sfx
