// The forge's small synthesiser kit: oscillators, envelopes, a seeded noise
// source. Everything is a pure function of its arguments, so renders repeat
// byte for byte.
#pragma once

#include <cstdint>

namespace forge::synth {

// Oscillators on a phase counted in cycles (any real value).
double Sine(double phase);
double Triangle(double phase);
// A square softened by its first harmonics only, so it never aliases harshly.
double SoftSquare(double phase);

double MidiToHz(double note);

// Gain at time T of a sound LENGTH seconds long that rises linearly over
// ATTACK and falls linearly over its last RELEASE seconds (0 outside).
double AttackRelease(double t, double length, double attack, double release);

// Gain at time T of a plucked note: quick rise, exponential fall with time
// constant DECAY, forced to 0 by the end of LENGTH so loops stay seamless.
double Pluck(double t, double length, double decay);

// White noise from a fixed seed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  double Next();  // -1..1

 private:
  std::uint32_t state_;
};

// A stable 32-bit hash of a text (FNV-1a), for seeds and stream serials.
std::uint32_t HashText(const char* text);

}  // namespace forge::synth
