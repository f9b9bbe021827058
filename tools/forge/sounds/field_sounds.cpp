// Sounds of the field: springs, rails and balloons, the field enemies, and the
// clock's time orbs.
#include <vector>

#include "sounds/sfx_layer.h"
#include "sounds/sound_recipes.h"

namespace forge::sfx {

namespace {
using F = FilterKind;
}

// Three layers at 55, 67 and 79 take identical Glide and Vibrato arguments so they rise and wobble
// as one boing. A 0.08 low thump and a 0.03 click sit under them.
PcmClip SpringSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Triangle, 0, 0.5)
            .Pitch(55)
            .Glide(17, 0.35, 0.8)
            .Vibrato(2.5, 16, 0.2)
            .Envelope(0.003, 0.25, 0.05)
            .Gain(0.9),
        Layer(Wave::Sine, 0, 0.5)
            .Pitch(67)
            .Glide(17, 0.35, 0.8)
            .Vibrato(2.5, 16, 0.2)
            .Envelope(0.003, 0.2, 0.05)
            .Gain(0.4),
        Layer(Wave::Square, 0, 0.5)
            .Pitch(79)
            .Glide(17, 0.35, 0.8)
            .Vibrato(2.5, 16, 0.2)
            .Duty(0.3)
            .Envelope(0.003, 0.12, 0.05)
            .Filtered(F::LowPass, 2500, 2500)
            .Gain(0.15),
        Layer(Wave::Sine, 0, 0.08).Pitch(45).Envelope(0.001, 0.025, 0.02).Gain(0.35),
        Layer(Wave::Noise, 0, 0.03)
            .Envelope(0.0005, 0.008, 0.01)
            .Filtered(F::LowPass, 1500, 1500)
            .Gain(0.4)
            .Seed(201),
    });
}

// Requested every 10 frames while a hook rolls: it must be over in 1/6 s.
// The hum sits high enough for a small speaker to carry it.
PcmClip RailSound(const SoundAsset&) {
    // Every layer ends by 0.155: ticks at 0–0.05 and 0.07–0.12, the hum at 0.155 and the ping at
    // 0.14. That is under the 1/6 s ≈ 0.167 between requests, so one copy never overlaps the next.
    return Mix({
        Layer(Wave::Noise, 0, 0.05)
            .Envelope(0.0005, 0.012, 0.02)
            .Filtered(F::BandPass, 1400, 1400, 3)
            .Gain(0.6)
            .Seed(211),
        Layer(Wave::Noise, 0.07, 0.05)
            .Envelope(0.0005, 0.012, 0.02)
            .Filtered(F::BandPass, 1250, 1250, 3)
            .Gain(0.4)
            .Seed(212),
        Layer(Wave::Saw, 0, 0.155)
            .Pitch(57)
            .Tremolo(0.5, 30)
            .Envelope(0.01, 0, 0.05)
            .Filtered(F::LowPass, 1600, 1600)
            .Gain(0.35),
        Layer(Wave::Sine, 0, 0.14).Pitch(86).Fm(2.76, 2, 0).Envelope(0.001, 0.04, 0.03).Gain(0.15),
    });
}

// Requested every 20 frames while a balloon floats: over in 1/3 s.
PcmClip BalloonSound(const SoundAsset&) {
    // The second tone starts at 0.1 and lasts 0.16, so it ends at 0.26, the later of the two and
    // well within the 1/3 s between requests.
    return Mix({
        Layer(Wave::Sine, 0, 0.22)
            .Pitch(83)
            .Glide(4, 0, 0.5)
            .Vibrato(1.2, 24)
            .Fm(1, 1.2, 0.6)
            .Envelope(0.02, 0, 0.06)
            .Gain(0.7),
        Layer(Wave::Sine, 0.1, 0.16)
            .Pitch(86)
            .Glide(-3)
            .Vibrato(1, 26)
            .Fm(1, 1, 0.4)
            .Envelope(0.02, 0, 0.06)
            .Gain(0.5),
    });
}

// A falling thin square has a 0.03 hiss at its onset, and the sound is over by 0.14.
PcmClip EnemyShotSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Square, 0, 0.14)
            .Pitch(88)
            .Glide(-20, 0.12)
            .Duty(0.3)
            .Envelope(0.001, 0.05, 0.03)
            .Gain(0.6),
        Layer(Wave::Noise, 0, 0.03)
            .Envelope(0.0005, 0.008, 0.01)
            .Filtered(F::HighPass, 3000, 3000)
            .Gain(0.3)
            .Seed(221),
    });
}

// A rising saw and band-passed noise with nearly the same envelope move together as one growl.
PcmClip EnemyAttackSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Saw, 0, 0.22)
            .Pitch(50)
            .Glide(12)
            .Envelope(0.03, 0.08, 0.04)
            .Filtered(F::LowPass, 800, 2500, 2)
            .Gain(0.7),
        Layer(Wave::Noise, 0, 0.2)
            .Envelope(0.03, 0.06, 0.04)
            .Filtered(F::BandPass, 700, 2000)
            .Gain(0.3)
            .Seed(231),
    });
}

// A blow landed: a hollow wooden smack, all attack and no tail.
PcmClip EnemyHitSound(const SoundAsset&) {
    // Every layer is 0.12 or shorter, which keeps a tail off the smack.
    PcmClip clip = Mix({
        Layer(Wave::Noise, 0, 0.05)
            .Envelope(0.0005, 0.012, 0.02)
            .Filtered(F::BandPass, 2800, 1600, 1.2)
            .Gain(0.8)
            .Seed(241),
        Layer(Wave::Sine, 0, 0.12)
            .Pitch(74)
            .Glide(-14, 0.08)
            .Fm(1.5, 2, 0)
            .Envelope(0.0005, 0.035, 0.03)
            .Gain(0.8),
        Layer(Wave::Triangle, 0, 0.1).Pitch(50).Glide(-10).Envelope(0.001, 0.04, 0.03).Gain(0.6),
    });
    // Saturating the mix at 1.5, gentler than the bomb's 2.5, hardens the smack.
    Saturate(clip, 1.5);
    return clip;
}

// A high metallic ping with a second tone above it and a brief hiss.
PcmClip EnemyImmuneSound(const SoundAsset&) {
    PcmClip clip = Mix({
        Layer(Wave::Sine, 0, 0.25)
            .Pitch(98)
            .Fm(3.5, 2.5, 0.3)
            .Envelope(0.0005, 0.06, 0.04)
            .Gain(0.7),
        Layer(Wave::Sine, 0, 0.12).Pitch(105).Envelope(0.0005, 0.03, 0.03).Gain(0.3),
        Layer(Wave::Noise, 0, 0.02)
            .Envelope(0.0003, 0.004, 0.01)
            .Filtered(F::HighPass, 4000, 4000)
            .Gain(0.5)
            .Seed(251),
    });
    // The echo is added after mixing, so it repeats the whole ping.
    AddEcho(clip, 0.06, 0.35, 2);
    return clip;
}

// An enemy gone: a pop, a puff of air and sparkles that rise away, where
// the heroine's hurt falls.
PcmClip EnemyDefeatSound(const SoundAsset&) {
    // The pop glides upward and the low triangle glides down, under a 0.3 puff of noise.
    std::vector<Layer> layers = {
        Layer(Wave::Sine, 0, 0.06)
            .Pitch(72)
            .Glide(24, 0.04, 0.6)
            .Envelope(0.001, 0.02, 0.02)
            .Gain(0.7),
        Layer(Wave::Noise, 0, 0.3)
            .Envelope(0.003, 0.08, 0.08)
            .Filtered(F::BandPass, 700, 3500, 1.2)
            .Gain(0.8)
            .Seed(261),
        Layer(Wave::Triangle, 0, 0.1).Pitch(52).Glide(-8).Envelope(0.001, 0.04, 0.03).Gain(0.5),
    };
    // The loop reads four entries, so keep this array and the count in step.
    const double sparkle[] = {84, 88, 91, 96};
    // The sparkles start 0.05 apart from 0.06, each 0.08 long. The last runs 0.21 to 0.29, just
    // inside the puff's 0.3, and the notes climb so the sparkle rises.
    for (int i = 0; i < 4; ++i)
        layers.push_back(Layer(Wave::Square, 0.06 + 0.05 * i, 0.08)
                             .Pitch(sparkle[i])
                             .Duty(0.25)
                             .Envelope(0.001, 0.035, 0.02)
                             .Gain(0.22));
    return Mix(layers);
}

// Many orbs may reach the clock in a row, each restarting it: short and light.
PcmClip TimeOrbSound(const SoundAsset&) {
    // Three layers are staggered 0.04 apart on rising pitches, and the latest ends at 0.32.
    return Mix({
        Layer(Wave::Sine, 0, 0.3).Pitch(96).Fm(3, 1.5, 0).Envelope(0.001, 0.08, 0.05).Gain(0.6),
        Layer(Wave::Sine, 0.04, 0.28).Pitch(103).Fm(3, 1, 0).Envelope(0.001, 0.07, 0.05).Gain(0.45),
        Layer(Wave::Triangle, 0.08, 0.12).Pitch(108).Envelope(0.001, 0.03, 0.03).Gain(0.15),
    });
}

PcmClip TimeUpSound(const SoundAsset&) {
    std::vector<Layer> layers;
    // There are three beeps at 0, 0.2 and 0.4. The first two are 0.12 long and leave 0.08 gaps;
    // the third holds 0.3 and ends at 0.7.
    for (int i = 0; i < 3; ++i)
        layers.push_back(Layer(Wave::Square, 0.2 * i, i < 2 ? 0.12 : 0.3)
                             .Pitch(84)
                             .Envelope(0.002, 0, 0.03)
                             .Filtered(F::LowPass, 5000, 5000)
                             .Gain(0.5));
    return Mix(layers);
}

}  // namespace forge::sfx
