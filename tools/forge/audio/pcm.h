// Sampled sound as the forge's synthesisers make it: interleaved float
// samples in -1..1 at a fixed rate, how loud it is heard, and the level
// matching that puts every sound and track at a common loudness.
#pragma once

#include <functional>
#include <vector>

namespace forge {

constexpr int kSampleRate = 44100;

struct PcmClip {
    int sampleRate = kSampleRate;
    int channels = 1;
    std::vector<float> samples;  // interleaved, -1..1

    int Frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

// What the loudness measures give for silence.
constexpr double kSilentLufs = -200;

// The game's loudness standard. Every track plays at kMusicLufs; every
// effect, as heard in play (the game plays effects and tracks at the same
// volume by default), sits kEffectsOverMusic above it so that a cue is heard
// over the music; nothing passes kTruePeakCeilingDb between its samples.
constexpr double kMusicLufs = -16;
constexpr double kEffectsOverMusic = 3;
constexpr double kTruePeakCeilingDb = -1;

double DbToGain(double db);
double GainToDb(double gain);

// The largest absolute sample.
double Peak(const std::vector<float>& samples);

// Loudness as the broadcast loudness standard measures it (libebur128):
// K-weighted, every channel measured and the channels summed, in LUFS. A mono
// clip counts on both channels, as the game plays it on both speakers.
// Integrated: the gated loudness of the whole clip, how a track is heard.
double IntegratedLoudness(const PcmClip& clip);
// The loudest 400 ms of the clip, how an effect is heard; a clip shorter
// than that is heard as itself within 400 ms of silence.
double LoudestMomentLoudness(const PcmClip& clip);

// The highest peak of the wave a player's converter draws between the
// samples (four times oversampled), in dB below full scale (dBTP).
double TruePeakDb(const PcmClip& clip);

// The correlation of the left and right channels over the whole clip, -1..1:
// below 0 the two cancel when a small speaker sums them. 1 for a mono clip
// or silence.
double ChannelCorrelation(const PcmClip& clip);

// Brings CLIP to TARGETLUFS as LOUDNESSOF measures it, its true peaks
// limited under CEILINGDB (see LimitPeaks; LOOPING as there). Limiting takes a
// little loudness from the peaks, so the two are repeated until they agree.
void SetLoudness(PcmClip& clip, double targetLufs, double ceilingDb, bool looping,
                 const std::function<double(const PcmClip&)>& loudnessOf);

// Turns CLIP down around every true peak above CEILINGDB, smoothly: the gain
// starts falling 2 ms before the peak and recovers over about 0.1 s, so the
// rare loud coincidence of a dense mix no longer holds the whole track down.
// A LOOPING clip is limited as if it went round, so its end and start are
// turned down alike and the seam stays whole.
void LimitPeaks(PcmClip& clip, double ceilingDb, bool looping = false);

}  // namespace forge
