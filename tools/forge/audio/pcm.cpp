#include "audio/pcm.h"

#include <algorithm>
#include <cmath>
#include <deque>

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

void LimitPeaks(PcmClip& clip, double ceiling, bool looping) {
  if (looping) {
    // Limit the clip between a copy of its end and a copy of its start, long
    // enough for the gain to settle, and keep the middle.
    const std::size_t margin =
        std::min(static_cast<std::size_t>(clip.sampleRate / 4), static_cast<std::size_t>(clip.Frames())) *
        static_cast<std::size_t>(clip.channels);
    PcmClip round = clip;
    round.samples.insert(round.samples.begin(), clip.samples.end() - static_cast<long>(margin), clip.samples.end());
    round.samples.insert(round.samples.end(), clip.samples.begin(), clip.samples.begin() + static_cast<long>(margin));
    LimitPeaks(round, ceiling, false);
    std::copy(round.samples.begin() + static_cast<long>(margin), round.samples.end() - static_cast<long>(margin),
              clip.samples.begin());
    return;
  }
  const std::size_t frames = static_cast<std::size_t>(clip.Frames());
  const std::size_t channels = static_cast<std::size_t>(clip.channels);
  const std::size_t look = static_cast<std::size_t>(clip.sampleRate / 500);
  const double recovery = 1.0 / (0.03 * clip.sampleRate);
  // The gain each frame needs to stay under the ceiling.
  std::vector<double> need(frames, 1.0);
  for (std::size_t f = 0; f < frames; ++f) {
    double peak = 0;
    for (std::size_t c = 0; c < channels; ++c)
      peak = std::max(peak, static_cast<double>(std::fabs(clip.samples[f * channels + c])));
    if (peak > ceiling) need[f] = ceiling / peak;
  }
  // The least of the next LOOK frames' needs, recovering slowly after a peak.
  std::vector<double> held(frames);
  std::deque<std::size_t> window;  // frames of rising need: the front is the least
  double previous = 1;
  for (std::size_t f = 0, next = 0; f < frames; ++f) {
    for (; next < frames && next <= f + look; ++next) {
      while (!window.empty() && need[window.back()] >= need[next]) window.pop_back();
      window.push_back(next);
    }
    while (window.front() < f) window.pop_front();
    previous = std::min(need[window.front()], previous + (1 - previous) * recovery);
    held[f] = previous;
  }
  // Averaged over the look-ahead, the gain glides down to meet each peak.
  double sum = 0;
  for (std::size_t f = 0; f < frames; ++f) {
    sum += held[f];
    if (f >= look) sum -= held[f - look];
    const double gain = sum / static_cast<double>(std::min(f + 1, look));
    for (std::size_t c = 0; c < channels; ++c) clip.samples[f * channels + c] *= static_cast<float>(gain);
  }
}

}  // namespace forge
