#include "audio/synth.h"

#include <algorithm>
#include <cmath>

namespace forge::synth {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

double Sine(double phase) { return std::sin(kTwoPi * phase); }

double Triangle(double phase) {
  const double p = phase - std::floor(phase);
  return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}

double SoftSquare(double phase) {
  return (Sine(phase) + Sine(3 * phase) / 3 + Sine(5 * phase) / 5) * 0.9;
}

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double AttackRelease(double t, double length, double attack, double release) {
  if (t < 0 || t >= length) return 0;
  double gain = 1;
  if (attack > 0 && t < attack) gain = std::min(gain, t / attack);
  if (release > 0 && t > length - release) gain = std::min(gain, (length - t) / release);
  return gain;
}

double Pluck(double t, double length, double decay) {
  return AttackRelease(t, length, 0.004, std::min(0.03, length / 4)) * std::exp(-t / decay);
}

double Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

std::uint32_t HashText(const char* text) {
  std::uint32_t hash = 2166136261u;
  for (const char* c = text; *c; ++c) {
    hash ^= static_cast<unsigned char>(*c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace forge::synth
