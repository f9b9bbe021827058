#include "audio/pcm.h"

#include <algorithm>
#include <cmath>

namespace forge {

namespace {

constexpr double kSilentDb = -200;

// The clip's channels averaged and high-passed (one pole near 100 Hz), squared.
std::vector<double> WeightedPower(const PcmClip& clip) {
  const int frames = clip.Frames();
  std::vector<double> power(static_cast<std::size_t>(frames));
  const double pole = std::exp(-2 * 3.141592653589793 * 100.0 / clip.sampleRate);
  double previousIn = 0, previousOut = 0;
  for (int i = 0; i < frames; ++i) {
    double in = 0;
    for (int c = 0; c < clip.channels; ++c)
      in += clip.samples[static_cast<std::size_t>(i) * clip.channels + c];
    in /= clip.channels;
    const double out = pole * (previousOut + in - previousIn);
    previousIn = in;
    previousOut = out;
    power[static_cast<std::size_t>(i)] = out * out;
  }
  return power;
}

double PowerToDb(double meanPower) {
  return meanPower > 0 ? 10 * std::log10(meanPower) : kSilentDb;
}

}  // namespace

double Peak(const std::vector<float>& samples) {
  double peak = 0;
  for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

double ShortTermLoudnessDb(const PcmClip& clip) {
  const std::vector<double> power = WeightedPower(clip);
  const std::size_t window = static_cast<std::size_t>(clip.sampleRate / 20);
  if (power.empty()) return kSilentDb;
  if (power.size() <= window) {
    double sum = 0;
    for (double p : power) sum += p;
    return PowerToDb(sum / static_cast<double>(window));
  }
  double sum = 0, loudest = 0;
  for (std::size_t i = 0; i < power.size(); ++i) {
    sum += power[i];
    if (i >= window) sum -= power[i - window];
    if (i + 1 >= window) loudest = std::max(loudest, sum);
  }
  return PowerToDb(loudest / static_cast<double>(window));
}

double AverageLoudnessDb(const PcmClip& clip) {
  const std::vector<double> power = WeightedPower(clip);
  if (power.empty()) return kSilentDb;
  double sum = 0;
  for (double p : power) sum += p;
  return PowerToDb(sum / static_cast<double>(power.size()));
}

double MatchLoudness(PcmClip& clip, double measuredDb, double targetDb, double ceiling) {
  const double peak = Peak(clip.samples);
  if (peak <= 0 || measuredDb <= kSilentDb) return 1;
  const double gain = std::min(std::pow(10.0, (targetDb - measuredDb) / 20), ceiling / peak);
  for (float& s : clip.samples) s = static_cast<float>(s * gain);
  return gain;
}

}  // namespace forge
