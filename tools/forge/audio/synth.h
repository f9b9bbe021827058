// The forge's small synthesiser kit: oscillators, envelopes, a filter and a
// seeded noise source. Everything is a pure function of its arguments (or of
// a state the caller owns), so renders repeat byte for byte.
#pragma once

#include <cstdint>

namespace forge::synth {

// Oscillators on a phase counted in cycles (any real value).
double Sine(double phase);
double Triangle(double phase);

// Band-limited saw and pulse: STEP is the phase advance per sample
// (frequency / sample rate); the corners are smoothed over one step so the
// upper harmonics do not fold back as whistles.
double Saw(double phase, double step);
double Pulse(double phase, double step, double duty = 0.5);

double MidiToHz(double note);

// Gain at time T of a sound LENGTH seconds long that rises linearly over
// ATTACK and falls linearly over its last RELEASE seconds (0 outside).
double AttackRelease(double t, double length, double attack, double release);

// White noise from a fixed seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    double Next();  // -1..1

private:
    std::uint32_t state_;
};

// A resonant two-pole state-variable filter (trapezoidal integration, stable
// under fast cutoff sweeps). Q of 0.707 is flat; higher rings at the cutoff.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };
    Outputs Step(double in, double cutoffHz, double q, int sampleRate);

private:
    double state1_ = 0, state2_ = 0;
};

// A stable 32-bit hash of a text (FNV-1a), for seeds and stream serials.
std::uint32_t HashText(const char* text);

}  // namespace forge::synth
