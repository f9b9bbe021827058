/*
 * Turns layer recipes into one mono float clip. Mix sizes the buffer to the latest layer end, and
 * RenderLayer adds each layer into it frame by frame. For each frame it takes the pitch from
 * PitchAt, runs the oscillator or noise with optional phase modulation, sweeps the filter, applies
 * tremolo, and scales by LoudnessAt. The Layer setters only store values and return the layer for
 * chaining. AddEcho and Saturate reshape a finished mix. Finish applies the low cut and the edge
 * fades, then sets loudness as measured on AsRepeated.
 */
#include "sounds/sfx_layer.h"

#include <algorithm>
#include <cmath>

#include "audio/synth.h"

namespace forge::sfx {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Rounds to the nearest frame. Start and length are rounded separately wherever frame counts are
// taken.
int ToFrames(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

double PitchAt(const Layer& layer, double t) {
    // With glideTime 0 the glide spans the whole layer; otherwise it is clamped at 1 once
    // glideTime has passed. For example, Glide(10, 0.03, 0.5) at t = 0.0075 gives shape 0.25^0.5 =
    // 0.5, so the pitch is 5 semitones up.
    double shape = layer.glideTime > 0 ? std::min(t / layer.glideTime, 1.0) : t / layer.length;
    if (layer.glideCurve != 1) shape = std::pow(shape, layer.glideCurve);
    double wobble = 0;
    if (layer.vibratoDepth != 0) {
        wobble = layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t);
        if (layer.vibratoFade > 0) wobble *= std::exp(-t / layer.vibratoFade);
    }
    return layer.note + layer.glide * shape + wobble;
}

double LoudnessAt(const Layer& layer, double t) {
    double gain = synth::AttackRelease(t, layer.length, layer.attack, layer.release);
    // Exponential decay counts only from the end of the attack. With decay 0.1, the gain is e^-1 ≈
    // 0.37 of the envelope 0.1 s after the attack.
    if (layer.decay > 0) gain *= std::exp(-std::max(0.0, t - layer.attack) / layer.decay);
    return gain;
}

// Each layer gets a fresh noise generator and filter, so no state carries from one layer to the
// next. Phases are in cycles, because step is Hz over the sample rate. The caller must size OUT to
// at least start plus length in frames.
void RenderLayer(const Layer& layer, std::vector<float>& out) {
    const int first = ToFrames(layer.start);
    const int frames = ToFrames(layer.length);
    synth::Noise noise(layer.seed);
    synth::Filter filter;
    double phase = 0, modPhase = 0, tremoloPhase = 0, held = 0;
    // A rate end of -1 (the default) means the tremolo rate stays steady.
    const double tremoloEnd = layer.tremoloRateEnd < 0 ? layer.tremoloRate : layer.tremoloRateEnd;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double along = t / layer.length;
        const double step = synth::MidiToHz(PitchAt(layer, t)) / kSampleRate;
        double p = phase;
        if (layer.fmRatio > 0) {
            const double index = layer.fmIndex + (layer.fmIndexEnd - layer.fmIndex) * along;
            // The FM index, in radians, is divided by 2π to become a phase offset in cycles. The
            // index moves linearly from fmIndex to fmIndexEnd over the layer.
            p += index * synth::Sine(modPhase) / kTwoPi;
        }
        double value = 0;
        switch (layer.wave) {
            case Wave::Sine: value = synth::Sine(p); break;
            case Wave::Triangle: value = synth::Triangle(p); break;
            // Centred: a narrow pulse would otherwise carry its duty as an offset.
            case Wave::Square:
                value = synth::Pulse(p, step, layer.duty) + 1 - 2 * layer.duty;
                break;
            case Wave::Saw: value = synth::Saw(p, step); break;
            case Wave::Noise: value = noise.Next(); break;
            case Wave::Grit:
                // A new noise value is drawn on the first frame and whenever the phase crosses a
                // whole cycle, then held until the next crossing.
                if (i == 0 || std::floor(phase + step) != std::floor(phase)) held = noise.Next();
                value = held;
                break;
        }
        if (layer.filter != FilterKind::None) {
            // The cutoff moves geometrically. From 5000 to 900 Hz, halfway gives 5000 × √0.18 ≈
            // 2121 Hz.
            const double cutoff = layer.cutoff * std::pow(layer.cutoffEnd / layer.cutoff, along);
            const synth::Filter::Outputs o = filter.Step(value, cutoff, layer.q, kSampleRate);
            value = layer.filter == FilterKind::LowPass    ? o.low
                    : layer.filter == FilterKind::HighPass ? o.high
                                                           : o.band / layer.q;
        }
        double tremolo = 1;
        if (layer.tremoloDepth > 0) {
            // Loudness swings between 1 and 1 − depth, starting at full because the phase starts
            // at 0. With depth 0.5 it dips to half.
            tremolo = 1 - layer.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * tremoloPhase));
            tremoloPhase +=
                (layer.tremoloRate + (tremoloEnd - layer.tremoloRate) * along) / kSampleRate;
        }
        const std::size_t at = static_cast<std::size_t>(first + i);
        out[at] += static_cast<float>(value * LoudnessAt(layer, t) * tremolo * layer.gain);
        phase += step;
        modPhase += step * layer.fmRatio;
    }
}

}  // namespace

Layer::Layer(Wave w, double s, double l) : wave(w), start(s), length(l) {}

Layer& Layer::Pitch(double n) {
    note = n;
    return *this;
}

Layer& Layer::Glide(double semitones, double time, double curve) {
    glide = semitones;
    glideTime = time;
    glideCurve = curve;
    return *this;
}

Layer& Layer::Vibrato(double depth, double rate, double fade) {
    vibratoDepth = depth;
    vibratoRate = rate;
    vibratoFade = fade;
    return *this;
}

Layer& Layer::Duty(double d) {
    duty = d;
    return *this;
}

Layer& Layer::Envelope(double a, double d, double r) {
    attack = a;
    decay = d;
    release = r;
    return *this;
}

Layer& Layer::Gain(double g) {
    gain = g;
    return *this;
}

Layer& Layer::Tremolo(double depth, double rate, double rateEnd) {
    tremoloDepth = depth;
    tremoloRate = rate;
    tremoloRateEnd = rateEnd;
    return *this;
}

Layer& Layer::Fm(double ratio, double index, double indexEnd) {
    fmRatio = ratio;
    fmIndex = index;
    fmIndexEnd = indexEnd;
    return *this;
}

Layer& Layer::Filtered(FilterKind kind, double from, double to, double resonance) {
    filter = kind;
    cutoff = from;
    cutoffEnd = to;
    q = resonance;
    return *this;
}

Layer& Layer::Seed(std::uint32_t s) {
    seed = s;
    return *this;
}

// The length is the largest rounded start plus rounded length; no layers gives an empty clip.
// Layers are only summed here, and Finish sets the level.
PcmClip Mix(const std::vector<Layer>& layers) {
    int frames = 0;
    for (const Layer& layer : layers)
        frames = std::max(frames, ToFrames(layer.start) + ToFrames(layer.length));
    PcmClip clip;
    clip.channels = 1;
    clip.samples.assign(static_cast<std::size_t>(frames), 0.0f);
    for (const Layer& layer : layers) RenderLayer(layer, clip.samples);
    return clip;
}

void AddEcho(PcmClip& clip, double delay, double feedback, int repeats) {
    const std::size_t gap = static_cast<std::size_t>(ToFrames(delay));
    // The repeats are taken from this copy of the dry clip, not the growing one, so an echo is
    // never echoed again. Each repeat is feedback to the power r of the dry level.
    const std::vector<float> dry = clip.samples;
    clip.samples.resize(dry.size() + gap * static_cast<std::size_t>(repeats), 0.0f);
    double level = 1;
    for (int r = 1; r <= repeats; ++r) {
        level *= feedback;
        const std::size_t offset = gap * static_cast<std::size_t>(r);
        for (std::size_t i = 0; i < dry.size(); ++i)
            clip.samples[offset + i] += static_cast<float>(dry[i] * level);
    }
}

void Saturate(PcmClip& clip, double drive) {
    const double peak = Peak(clip.samples);
    // A silent or empty clip would divide by zero, so it is left untouched. Otherwise a sample at
    // the peak maps back to the peak, and quieter samples are lifted toward it.
    if (peak <= 0) return;
    for (float& s : clip.samples)
        s = static_cast<float>(std::tanh(drive * s / peak) / std::tanh(drive) * peak);
}

// Returns exactly one second. Each restart overwrites the frames from its start point, cutting the
// previous play short at that point. A non-positive interval returns the clip unchanged.
PcmClip AsRepeated(const PcmClip& clip, double repeatSeconds) {
    if (repeatSeconds <= 0) return clip;
    const std::size_t every = static_cast<std::size_t>(ToFrames(repeatSeconds));
    PcmClip played = clip;
    played.samples.assign(static_cast<std::size_t>(kSampleRate), 0.0f);
    for (std::size_t start = 0; start < played.samples.size(); start += every)
        for (std::size_t i = 0;
             i < every && i < clip.samples.size() && start + i < played.samples.size(); ++i)
            played.samples[start + i] = clip.samples[i];
    return played;
}

// The low cut runs first so any offset is gone before the fades. The fades come before loudness is
// set, so the level is measured on what is written.
PcmClip Finish(PcmClip clip, double repeatSeconds) {
    synth::Filter lowCut;
    for (float& s : clip.samples)
        s = static_cast<float>(lowCut.Step(s, kLowCutHz, 0.707, kSampleRate).high);
    const std::size_t frames = clip.samples.size();
    // The fades are about 1 ms in and 5 ms out, each capped at half the clip so they never
    // overlap. The last sample always becomes zero.
    const std::size_t fadeIn = std::min<std::size_t>(frames / 2, kSampleRate / 1000);
    const std::size_t fadeOut = std::min<std::size_t>(frames / 2, kSampleRate / 200);
    for (std::size_t i = 0; i < fadeIn; ++i)
        clip.samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i)
        clip.samples[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    // A little room for the rounding to 16 bits.
    SetLoudness(clip, kMusicLufs + kEffectsOverMusic, kTruePeakCeilingDb - 0.1, false,
                [repeatSeconds](const PcmClip& c) {
                    return LoudestMomentLoudness(AsRepeated(c, repeatSeconds));
                });
    return clip;
}

}  // namespace forge::sfx
