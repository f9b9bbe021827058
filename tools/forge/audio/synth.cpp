/*
 * Implements the oscillators, envelope, filter, noise and hash that synth.h declares. Each one is
 * either stateless or advances only the state kept in the Noise or Filter object its caller owns,
 * so the same calls in the same order give the same samples.
 */
#include "audio/synth.h"

#include <algorithm>
#include <cmath>

namespace forge::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

double Wrap(double phase) { return phase - std::floor(phase); }

// The polynomial correction for a unit step at phase 0 (PolyBLEP): removes
// most of the aliasing a hard corner would cause.
double StepCorrection(double t, double step) {
    // A zero or negative step means no smoothing, so the wave keeps its hard corner.
    if (step <= 0) return 0;
    // Just after the corner, x runs 0..1 and the result rises from -1 to 0. Just before it, the
    // next branch gives (x+1)^2, which rises from 0 to 1 as t nears 1.
    if (t < step) {
        const double x = t / step;
        return x + x - x * x - 1;
    }
    if (t > 1 - step) {
        const double x = (t - 1) / step;
        return x * x + x + x + 1;
    }
    return 0;
}

}  // namespace

double Sine(double phase) { return std::sin(kTwoPi * phase); }

double Triangle(double phase) {
    const double p = Wrap(phase);
    return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}

double Saw(double phase, double step) {
    const double t = Wrap(phase);
    // Subtracting the correction brings both sides of the jump at the wrap to 0: at t=0 the naive
    // -1 minus -1, and near t=1 the naive 1 minus 1.
    return 2 * t - 1 - StepCorrection(t, step);
}

double Pulse(double phase, double step, double duty) {
    const double t = Wrap(phase);
    const double naive = t < duty ? 1.0 : -1.0;
    // The rising edge sits at t=0 and the falling edge at t=duty, which Wrap(t+1-duty) moves to
    // phase 0. With duty 0.5 at t=0.5, the naive -1 plus 1 meets 0.
    return naive + StepCorrection(t, step) - StepCorrection(Wrap(t + 1 - duty), step);
}

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double AttackRelease(double t, double length, double attack, double release) {
    if (t < 0 || t >= length) return 0;
    double gain = 1;
    // Taking the smaller of the two ramps lets attack and release overlap on a short sound without
    // exceeding 1; with length 1 and attack 0.1, t=0.05 gives 0.5.
    if (attack > 0 && t < attack) gain = std::min(gain, t / attack);
    if (release > 0 && t > length - release) gain = std::min(gain, (length - t) / release);
    return gain;
}

double Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The three shifts keep a nonzero state nonzero, and the constructor never seeds 0. Dividing
    // by half of 2^32-1 maps state 0 to -1 and 4294967295 to exactly 1.
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

Filter::Outputs Filter::Step(double in, double cutoffHz, double q, int sampleRate) {
    // The cutoff is kept well under half the rate because tan() below grows without bound there;
    // at 44100 Hz the limit is 19845 Hz.
    const double limit = 0.45 * sampleRate;
    const double cutoff = std::clamp(cutoffHz, 10.0, limit);
    const double g = std::tan(kTwoPi / 2 * cutoff / sampleRate);
    const double k = 1.0 / std::max(q, 0.1);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - state2_;
    const double v1 = a1 * state1_ + a2 * v3;
    const double v2 = state2_ + a2 * state1_ + a3 * v3;
    state1_ = 2 * v1 - state1_;
    state2_ = 2 * v2 - state2_;
    return {v2, v1, in - k * v1 - v2};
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
