// Sampled sound as the forge's synthesisers make it: interleaved float
// samples in -1..1 at a fixed rate, and the level matching that puts every
// sound and track at a common loudness.
#pragma once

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

// The largest absolute sample.
double Peak(const std::vector<float>& samples);

// Loudness in dB below full scale, after a high-pass near 100 Hz so that
// rumble, which the ear hears little of, counts little. Short-term: the
// loudest 50 ms of the clip (how a short effect is heard); average: the whole
// clip (how a music track is heard). Silence gives -200.
double ShortTermLoudnessDb(const PcmClip& clip);
double AverageLoudnessDb(const PcmClip& clip);

// Scales CLIP from its measured loudness MEASUREDDB to TARGETDB, but never so
// far that its peak passes CEILING. Returns the gain applied.
double MatchLoudness(PcmClip& clip, double measuredDb, double targetDb, double ceiling);

// Turns CLIP down around every peak above CEILING, smoothly: the gain starts
// falling 2 ms before the peak and recovers over about 0.1 s, so the rare
// loud coincidence of a dense mix no longer holds the whole track down.
// A LOOPING clip is limited as if it went round, so its end and start are
// turned down alike and the seam stays whole.
void LimitPeaks(PcmClip& clip, double ceiling, bool looping = false);

}  // namespace forge
