// The bosses' sounds: cages and charges, shots and lasers, saucers and bombs.
#include <vector>

#include "audio/synth.h"
#include "sounds/sfx_layer.h"
#include "sounds/sound_recipes.h"

namespace forge::sfx {

namespace {
using F = FilterKind;
}

// The barrier cage closing; the checkpoint switch plays it too.
PcmClip BarrierSound(const SoundAsset&) {
    std::vector<Layer> layers;
    // The loop below reads exactly six entries, so this array and the count of 6 must change
    // together.
    const double arpeggio[] = {72, 76, 79, 83, 86, 91};
    // Each bell starts 0.06 after the one before and lasts 0.6. The starts run 0, 0.06 … 0.30, so
    // the top note dies by 0.9, before the 1.1 pad ends.
    for (int i = 0; i < 6; ++i)
        layers.push_back(Layer(Wave::Sine, 0.06 * i, 0.6)
                             .Pitch(arpeggio[i])
                             .Fm(3.01, 2, 0)
                             .Envelope(0.002, 0.2, 0.1)
                             .Gain(0.35));
    // Three saws make a pad under the bells. The pitches 60 and 60.1 sit so close that the pair
    // beats slowly, while 67 sits above them.
    for (double note : {60.0, 67.0, 60.1})
        layers.push_back(Layer(Wave::Saw, 0, 1.1)
                             .Pitch(note)
                             .Tremolo(0.3, 8)
                             .Envelope(0.3, 0, 0.4)
                             .Filtered(F::LowPass, 400, 2500, 2)
                             .Gain(0.15));
    // A faint high-passed hiss flickers over the whole cage at gain 0.08, far under the bells.
    layers.push_back(Layer(Wave::Noise, 0, 1.0)
                         .Tremolo(0.6, 12)
                         .Envelope(0.2, 0, 0.5)
                         .Filtered(F::HighPass, 6000, 6000)
                         .Gain(0.08)
                         .Seed(401));
    return Mix(layers);
}

// One second of rising whine: the release follows it at once.
PcmClip ChargeSound(const SoundAsset&) {
    // All three layers last 1.0, matching the one second of charge. The saw and the sine take
    // identical Glide and Tremolo arguments so they rise and waver in step; changing one without
    // the other splits the whine.
    return Mix({
        Layer(Wave::Saw, 0, 1.0)
            .Pitch(40)
            .Glide(36, 0, 1.5)
            .Tremolo(0.5, 6, 30)
            .Envelope(0.05, 0, 0.06)
            .Filtered(F::LowPass, 300, 5000, 4)
            .Gain(0.4),
        Layer(Wave::Sine, 0, 1.0)
            .Pitch(52)
            .Glide(36, 0, 1.5)
            .Tremolo(0.4, 6, 30)
            .Envelope(0.05, 0, 0.06)
            .Gain(0.3),
        Layer(Wave::Noise, 0, 1.0)
            .Envelope(0.6, 0, 0.06)
            .Filtered(F::BandPass, 300, 6000, 2)
            .Gain(0.3)
            .Seed(411),
    });
}

// The charge let go: a shock wave that sweeps up through the band, a chord
// struck on saws and a ringing shimmer. Tonal and bright, where the bomb is
// noise and crackle.
PcmClip ReleaseSound(const SoundAsset&) {
    // These layers start together: the shock-wave noise, a short falling thump of 0.18, and a
    // shimmer that enters 0.02 later.
    std::vector<Layer> layers = {
        Layer(Wave::Noise, 0, 0.8)
            .Envelope(0.004, 0.22, 0.2)
            .Filtered(F::BandPass, 400, 6000, 2)
            .Gain(0.7)
            .Seed(421),
        Layer(Wave::Sine, 0, 0.18).Pitch(50).Glide(-12).Envelope(0.001, 0.06, 0.05).Gain(0.6),
        Layer(Wave::Sine, 0.02, 0.9)
            .Pitch(86)
            .Fm(1.41, 3, 0)
            .Tremolo(0.5, 14)
            .Envelope(0.002, 0.35, 0.2)
            .Gain(0.25),
    };
    // This is the struck chord. The notes 62 and 62.1 sit close enough to beat, which thickens the
    // top note. All four saws share one envelope and filter, so they strike as one.
    for (double note : {50.0, 57.0, 62.0, 62.1})
        layers.push_back(Layer(Wave::Saw, 0, 0.9)
                             .Pitch(note)
                             .Envelope(0.002, 0.25, 0.2)
                             .Filtered(F::LowPass, 7000, 500, 2)
                             .Gain(0.22));
    return Mix(layers);
}

// A short falling zap of 0.3 comes with a 0.05 burst of high hiss at its onset.
PcmClip MagicShotSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Sine, 0, 0.3)
            .Pitch(84)
            .Glide(-12)
            .Fm(1.5, 4, 0)
            .Envelope(0.002, 0.1, 0.05)
            .Gain(0.6),
        Layer(Wave::Noise, 0, 0.05)
            .Envelope(0.001, 0.01, 0.02)
            .Filtered(F::HighPass, 4000, 4000)
            .Gain(0.3)
            .Seed(431),
    });
}

// A bright ping of 0.25 sits over a 0.08 low knock, and both have near-instant onsets.
PcmClip CageReboundSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Sine, 0, 0.25)
            .Pitch(81)
            .Glide(-3, 0.05)
            .Fm(2.7, 3, 0)
            .Envelope(0.0005, 0.06, 0.04)
            .Gain(0.7),
        Layer(Wave::Sine, 0, 0.08).Pitch(57).Envelope(0.0005, 0.02, 0.02).Gain(0.4),
    });
}

// The knight sinking into the floor: stone grinding on stone, gravel falling
// and a low groan whose overtones a small speaker still plays.
PcmClip SinkSound(const SoundAsset&) {
    // Grinding noise, the groan saw and the falling grit all begin at 0. The noise and the saw
    // both last 0.9 with the same envelope, so grind and groan end together.
    std::vector<Layer> layers = {
        Layer(Wave::Noise, 0, 0.9)
            .Tremolo(0.6, 11)
            .Envelope(0.05, 0, 0.3)
            .Filtered(F::BandPass, 1000, 500, 1.5)
            .Gain(1)
            .Seed(441),
        Layer(Wave::Saw, 0, 0.9)
            .Pitch(36)
            .Glide(-7)
            .Vibrato(0.5, 7)
            .Envelope(0.05, 0, 0.3)
            .Filtered(F::LowPass, 900, 400)
            .Gain(0.2),
        Layer(Wave::Grit, 0, 0.6)
            .Pitch(62)
            .Glide(-20)
            .Envelope(0.002, 0.2, 0.1)
            .Filtered(F::LowPass, 2500, 600)
            .Gain(0.4)
            .Seed(442),
    };
    // The gravel takes its jitter from its own generator with the fixed seed 443. Each click draws
    // twice, first for its start and then for its band centre, so inserting another draw changes
    // every later click.
    synth::Noise random(443);
    // There are 14 clicks, each 0.02 long, about 0.055 apart from 0.05. Click 13 starts at 0.765
    // plus 0.02 times its draw. Gain falls 0.015 a click, from 0.35 to 0.155, and the seeds run
    // 444 to 457.
    for (int i = 0; i < 14; ++i)
        layers.push_back(Layer(Wave::Noise, 0.05 + 0.055 * i + 0.02 * random.Next(), 0.02)
                             .Envelope(0.0005, 0.006, 0.01)
                             .Filtered(F::BandPass, 1800 + 600 * random.Next(), 1500, 2)
                             .Gain(0.35 - 0.015 * i)
                             .Seed(444 + static_cast<std::uint32_t>(i)));
    return Mix(layers);
}

// A falling saw, a faster-falling thin square and a burst of noise. The square and the noise are
// done by 0.2, leaving the saw's 0.45 tail.
PcmClip EnergyShotSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Saw, 0, 0.45)
            .Pitch(86)
            .Glide(-36, 0.35, 0.6)
            .Envelope(0.001, 0.15, 0.08)
            .Filtered(F::LowPass, 8000, 600, 3)
            .Gain(0.5),
        Layer(Wave::Square, 0, 0.2)
            .Pitch(98)
            .Glide(-48, 0, 0.5)
            .Duty(0.25)
            .Envelope(0.001, 0.06, 0.04)
            .Gain(0.3),
        Layer(Wave::Noise, 0, 0.2)
            .Envelope(0.001, 0.05, 0.05)
            .Filtered(F::BandPass, 3000, 800)
            .Gain(0.3)
            .Seed(451),
    });
}

// Restarted every other frame while a fan of bolts goes out: the body of the
// zap is in its first 30 ms, so the restarts read as a rapid burst.
PcmClip FanBoltSound(const SoundAsset&) {
    // Both layers are 0.1 or shorter and decay within about 25 ms, so each restart cuts off only a
    // faded tail.
    return Mix({
        Layer(Wave::Square, 0, 0.1)
            .Pitch(96)
            .Glide(-24, 0, 0.5)
            .Envelope(0.0005, 0.025, 0.03)
            .Gain(0.5),
        Layer(Wave::Sine, 0, 0.08).Pitch(84).Glide(-12).Envelope(0.0005, 0.02, 0.03).Gain(0.4),
    });
}

// A bright falling tone has a 0.05 triangle tick on top at pitch 105.
PcmClip AimedBoltSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Sine, 0, 0.2)
            .Pitch(93)
            .Glide(-17, 0, 0.6)
            .Fm(2.5, 3, 0.5)
            .Envelope(0.001, 0.06, 0.04)
            .Gain(0.6),
        Layer(Wave::Triangle, 0, 0.05).Pitch(105).Envelope(0.001, 0.01, 0.02).Gain(0.2),
    });
}

// The sine and the thin square share Glide and Vibrato so they warble as one. The square,
// low-passed at gain 0.12, adds a buzz.
PcmClip SaucerSound(const SoundAsset&) {
    PcmClip clip = Mix({
        Layer(Wave::Sine, 0, 1.1)
            .Pitch(76)
            .Glide(7)
            .Vibrato(4, 7)
            .Fm(0.5, 0.8, 0.3)
            .Envelope(0.1, 0, 0.3)
            .Gain(0.5),
        Layer(Wave::Square, 0, 1.1)
            .Pitch(88)
            .Glide(7)
            .Vibrato(4, 7)
            .Duty(0.125)
            .Envelope(0.1, 0, 0.3)
            .Filtered(F::LowPass, 3000, 3000)
            .Gain(0.12),
    });
    // The echo is added after mixing, so it repeats both layers as one.
    AddEcho(clip, 0.12, 0.35, 3);
    return clip;
}

// A rising sweep of 0.5 runs under a run of seven chimes.
PcmClip TransformSound(const SoundAsset&) {
    std::vector<Layer> layers = {
        Layer(Wave::Sine, 0, 0.5)
            .Pitch(72)
            .Glide(24)
            .Fm(2, 1.5, 0.2)
            .Envelope(0.05, 0, 0.15)
            .Gain(0.2),
    };
    // The loop reads seven entries, so keep this array and the count in step.
    const double notes[] = {79, 83, 86, 91, 95, 98, 103};
    // The chimes start 0.04 apart. The seventh enters at 0.24 and is gone by 0.32, inside the
    // sweep's 0.5.
    for (int i = 0; i < 7; ++i)
        layers.push_back(Layer(Wave::Triangle, 0.04 * i, 0.08)
                             .Pitch(notes[i])
                             .Envelope(0.001, 0.03, 0.02)
                             .Gain(0.35));
    return Mix(layers);
}

// Noise with a slow tremolo and a sine with vibrato both last 0.9 with the same envelope, so they
// swell and fade together.
PcmClip WhirlSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Noise, 0, 0.9)
            .Tremolo(0.8, 5, 9)
            .Envelope(0.1, 0, 0.25)
            .Filtered(F::BandPass, 600, 2000, 3)
            .Gain(0.8)
            .Seed(461),
        Layer(Wave::Sine, 0, 0.9).Pitch(72).Vibrato(3, 6).Envelope(0.1, 0, 0.25).Gain(0.3),
    });
}

// Both layers take identical Glide and Tremolo arguments so their pulsing stays in step. The
// square sits 12 below the sine and is low-passed at gain 0.15.
PcmClip LaserWarningSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Sine, 0, 0.55)
            .Pitch(88)
            .Glide(12, 0.5)
            .Tremolo(0.8, 20, 40)
            .Envelope(0.02, 0, 0.08)
            .Gain(0.5),
        Layer(Wave::Square, 0, 0.55)
            .Pitch(76)
            .Glide(12, 0.5)
            .Duty(0.1)
            .Tremolo(0.8, 20, 40)
            .Envelope(0.02, 0, 0.08)
            .Filtered(F::LowPass, 2500, 2500)
            .Gain(0.15),
    });
}

// The saws at 43 and 43.12 nearly match and beat against each other, and only the first is wobbled
// by vibrato. All five layers last 1.6.
PcmClip LaserBeamSound(const SoundAsset&) {
    PcmClip clip = Mix({
        Layer(Wave::Saw, 0, 1.6)
            .Pitch(43)
            .Vibrato(0.2, 9)
            .Envelope(0.01, 0, 0.6)
            .Filtered(F::LowPass, 6000, 1600, 2)
            .Gain(0.25),
        Layer(Wave::Saw, 0, 1.6)
            .Pitch(43.12)
            .Envelope(0.01, 0, 0.6)
            .Filtered(F::LowPass, 6000, 1600, 2)
            .Gain(0.25),
        Layer(Wave::Square, 0, 1.6)
            .Pitch(55)
            .Glide(-2)
            .Duty(0.3)
            .Envelope(0.01, 0, 0.6)
            .Filtered(F::LowPass, 4000, 900)
            .Gain(0.3),
        Layer(Wave::Noise, 0, 1.6)
            .Envelope(0.005, 0.6, 0.4)
            .Filtered(F::BandPass, 2500, 900)
            .Gain(0.5)
            .Seed(471),
        Layer(Wave::Saw, 0, 1.6)
            .Pitch(67.07)
            .Vibrato(0.2, 9)
            .Envelope(0.01, 0, 0.6)
            .Filtered(F::BandPass, 1400, 900, 1)
            .Gain(0.45),
    });
    // Saturation runs on the mixed clip, so the five layers drive into each other rather than each
    // on its own.
    Saturate(clip, 1.8);
    return clip;
}

// A bomb: a boom with a roar of torn air in the middle of the band, then
// debris crackling down for a second.
PcmClip ExplosionSound(const SoundAsset&) {
    // The boom, the grit and a falling sine all begin at 0. The loop below adds the debris
    // afterwards.
    std::vector<Layer> layers = {
        Layer(Wave::Noise, 0, 1.2)
            .Envelope(0.002, 0.3, 0.3)
            .Filtered(F::LowPass, 5000, 400)
            .Gain(1)
            .Seed(481),
        Layer(Wave::Grit, 0, 0.6)
            .Pitch(64)
            .Glide(-30, 0, 0.5)
            .Envelope(0.001, 0.18, 0.15)
            .Gain(0.5)
            .Seed(482),
        Layer(Wave::Sine, 0, 0.7).Pitch(43).Glide(-10, 0, 0.5).Envelope(0.001, 0.25, 0.2).Gain(0.5),
    };
    // Each crackle draws twice in order, first for its start and then for its length, so inserting
    // another draw changes all later crackles.
    synth::Noise random(483);
    for (int i = 0; i < 22; ++i) {
        // Starts step 0.05 from 0.08, plus 0.03 times the draw. Crackle 21 starts at 1.13 plus
        // jitter, near the end of the 1.2 boom.
        const double at = 0.08 + 0.05 * i + 0.03 * random.Next();
        // The gain divides by 26 rather than by the 22 crackles, so the last one, i = 21, keeps
        // 0.55 × 5/26 ≈ 0.106 instead of fading to nothing. The seeds run 484 to 505.
        layers.push_back(Layer(Wave::Noise, at, 0.015 + 0.006 * random.Next())
                             .Envelope(0.0003, 0.004, 0.006)
                             .Filtered(F::HighPass, 1500, 1500)
                             .Gain(0.55 * (1 - i / 26.0))
                             .Seed(484 + static_cast<std::uint32_t>(i)));
    }
    PcmClip clip = Mix(layers);
    // Saturation is applied after mixing and is harder than the laser's 1.8, so the boom and the
    // crackle clip together.
    Saturate(clip, 2.5);
    return clip;
}

// A short whoosh of band-passed noise, a fluttering high hiss and a 0.1 rising sine blip.
PcmClip BombThrowSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Noise, 0, 0.35)
            .Envelope(0.05, 0.15, 0.08)
            .Filtered(F::BandPass, 500, 2500, 1.5)
            .Gain(0.6)
            .Seed(491),
        Layer(Wave::Noise, 0, 0.45)
            .Tremolo(0.6, 35)
            .Envelope(0.02, 0, 0.1)
            .Filtered(F::HighPass, 5000, 5000)
            .Gain(0.2)
            .Seed(492),
        Layer(Wave::Sine, 0, 0.1).Pitch(48).Glide(10).Envelope(0.001, 0.03, 0.03).Gain(0.5),
    });
}

}  // namespace forge::sfx
