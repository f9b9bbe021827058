// Menu sounds and the two stage-result fanfares.
#include <algorithm>
#include <vector>

#include "sounds/sfx_layer.h"
#include "sounds/sound_recipes.h"

namespace forge::sfx {

namespace {

using F = FilterKind;

// A brass note: two detuned saws through a filter that opens as it speaks.
void AddBrass(std::vector<Layer>& layers, double start, double length, double note, double gain,
              double bright) {
    const double decay = length > 0.5 ? length * 0.8 : 0;
    for (double detune : {0.0, 0.08})
        layers.push_back(Layer(Wave::Saw, start, length)
                             .Pitch(note + detune)
                             .Envelope(0.015, decay, std::min(0.3, length / 3))
                             .Filtered(F::LowPass, 900 * bright, 2600 * bright, 1.2)
                             .Gain(gain));
}

}  // namespace

PcmClip CursorSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Square, 0, 0.09).Pitch(88).Duty(0.25).Envelope(0.001, 0.035, 0.02).Gain(0.5),
        Layer(Wave::Sine, 0, 0.05).Pitch(100).Envelope(0.001, 0.015, 0.01).Gain(0.2),
    });
}

// Two struck wooden bars, a fifth apart in the middle of the range, short
// and dry: a decision, unlike the rising sparkle of an item taken.
PcmClip ConfirmSound(const SoundAsset&) {
    std::vector<Layer> layers;
    const struct { double start, note; } bars[] = {{0, 72}, {0.07, 79}};
    for (const auto& bar : bars) {
        layers.push_back(Layer(Wave::Sine, bar.start, 0.3)
                             .Pitch(bar.note)
                             .Envelope(0.001, 0.09, 0.05)
                             .Gain(0.6));
        layers.push_back(Layer(Wave::Sine, bar.start, 0.08)
                             .Pitch(bar.note + 23.7)
                             .Envelope(0.0005, 0.015, 0.02)
                             .Gain(0.3));
        layers.push_back(Layer(Wave::Triangle, bar.start, 0.2)
                             .Pitch(bar.note - 12)
                             .Envelope(0.001, 0.05, 0.04)
                             .Gain(0.3));
    }
    return Mix(layers);
}

PcmClip CancelSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Square, 0, 0.06).Pitch(81).Duty(0.25).Envelope(0.001, 0.03, 0.01).Gain(0.5),
        Layer(Wave::Square, 0.06, 0.1).Pitch(76).Duty(0.25).Envelope(0.001, 0.04, 0.02).Gain(0.5),
    });
}

PcmClip WinFanfare(const SoundAsset&) {
    std::vector<Layer> layers;
    // C E G, a high C, a pickup G, and the high C held over the full chord.
    const struct {
        double start, length, note;
    } line[] = {{0.0, 0.12, 72}, {0.13, 0.12, 76}, {0.26, 0.12, 79},
                {0.4, 0.35, 84}, {0.78, 0.14, 79}, {0.94, 1.4, 84}};
    // The opening calls must ring as bold as the final chord.
    for (const auto& n : line) AddBrass(layers, n.start, n.length, n.note, 0.5, 1.2);
    for (double note : {76.0, 79.0}) AddBrass(layers, 0.94, 1.4, note, 0.14, 1.0);
    layers.back().Vibrato(0.12, 5.5);
    layers.push_back(Layer(Wave::Triangle, 0.94, 1.3).Pitch(48).Envelope(0.01, 0.7, 0.3).Gain(0.3));
    layers.push_back(
        Layer(Wave::Sine, 0.94, 0.7).Pitch(36).Glide(-3).Envelope(0.002, 0.2, 0.2).Gain(0.35));
    layers.push_back(Layer(Wave::Noise, 0.94, 1.3)
                         .Envelope(0.002, 0.4, 0.3)
                         .Filtered(F::HighPass, 5000, 5000)
                         .Gain(0.12)
                         .Seed(301));
    return Mix(layers);
}

PcmClip LoseFanfare(const SoundAsset&) {
    std::vector<Layer> layers;
    // Four falling half steps, the last one long and wavering.
    const double notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        const double start = 0.34 * i;
        const double length = last ? 1.3 : 0.3;
        for (double detune : {0.0, 0.1}) {
            Layer voice = Layer(Wave::Saw, start, length)
                              .Pitch(notes[i] + detune)
                              .Envelope(0.03, last ? 0.9 : 0, last ? 0.4 : 0.08)
                              .Filtered(F::LowPass, 500, 1400, 2)
                              .Gain(0.35);
            if (last) voice.Vibrato(0.4, 5);
            layers.push_back(voice);
        }
        layers.push_back(Layer(Wave::Triangle, start, length)
                             .Pitch(notes[i] - 12)
                             .Envelope(0.02, last ? 0.9 : 0, last ? 0.4 : 0.08)
                             .Gain(0.4));
    }
    return Mix(layers);
}

}  // namespace forge::sfx
