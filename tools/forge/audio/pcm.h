// Sampled sound as the forge's synthesisers make it: interleaved float
// samples in -1..1 at a fixed rate.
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

// Scales SAMPLES so that their peak is PEAK (silence stays silent).
void Normalise(std::vector<float>& samples, double peak);

}  // namespace forge
