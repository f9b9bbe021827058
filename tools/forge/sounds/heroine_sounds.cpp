// The heroine's sounds: her jump, the chain slash, the anchor and its chain,
// getting hurt, falling, and picking up a heart.
#include <vector>

#include "audio/synth.h"
#include "sounds/sfx_layer.h"
#include "sounds/sound_recipes.h"

namespace forge::sfx {

namespace {

using F = FilterKind;

// A water drop: a sine that rises fast as the bubble closes.
Layer Droplet(double start, double note) {
    // Rises 10 semitones within 0.03 s of its 0.05 s life. Curve 0.5 makes the glide fast at
    // first, so half the rise (5 semitones) is done by 0.0075 s. A Gain chained on by the caller
    // replaces the 0.4 set here.
    return Layer(Wave::Sine, start, 0.05)
        .Pitch(note)
        .Glide(10, 0.03, 0.5)
        .Envelope(0.001, 0.015, 0.01)
        .Gain(0.4);
}

// A bank of inharmonic partials that ring like struck iron.
void AddStruckMetal(std::vector<Layer>& layers, double start, double note, double length,
                    double gain) {
    // Each partial is an offset in semitones above NOTE. The three arrays pair up by index and
    // must each keep six entries to match the loop below.
    const double ratioNotes[] = {0,    14.6, 25.0,
                                 32.7, 38.7, 43.2};  // 1, 2.32, 4.25, 6.63, 9.38, 12.1
    const double gains[] = {1, 0.7, 0.5, 0.35, 0.25, 0.15};
    // Decays are tuned for a 0.8 s sound and scaled by LENGTH/0.8, so the higher partials die
    // first. At 0.45 s the lowest partial's time constant is 0.35 × 0.45 / 0.8 ≈ 0.197 s.
    const double decays[] = {0.35, 0.22, 0.14, 0.1, 0.07, 0.05};
    for (int i = 0; i < 6; ++i)
        layers.push_back(Layer(Wave::Sine, start, length)
                             .Pitch(note + ratioNotes[i])
                             .Envelope(0.0005, decays[i] * length / 0.8, 0.02)
                             .Gain(gain * gains[i]));
}

}  // namespace

// A thin square wave (25% duty) leaps 14 semitones within 0.12 s, fast at first, while its
// low-pass opens from 3 to 6 kHz. Under it sits a short band of noise.
PcmClip JumpSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Square, 0, 0.16)
            .Pitch(64)
            .Glide(14, 0.12, 0.6)
            .Duty(0.25)
            .Envelope(0.003, 0.08, 0.03)
            .Filtered(F::LowPass, 3000, 6000)
            .Gain(0.5),
        Layer(Wave::Noise, 0, 0.14)
            .Envelope(0.02, 0.06, 0.03)
            .Filtered(F::BandPass, 1200, 3000, 1.2)
            .Gain(0.3)
            .Seed(31),
    });
}

// A noise band falls from 5000 to 900 Hz, with three droplets 50 ms apart and a low sine falling 8
// semitones over its whole layer. The 0.28 s noise layer ends last, so it sets the clip length.
PcmClip CloseAttackSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Noise, 0, 0.28)
            .Envelope(0.01, 0.1, 0.05)
            .Filtered(F::BandPass, 5000, 900, 1.5)
            .Gain(0.9)
            .Seed(51),
        Droplet(0.02, 84),
        Droplet(0.07, 88),
        Droplet(0.12, 81),
        Layer(Wave::Sine, 0, 0.12).Pitch(50).Glide(-8).Envelope(0.002, 0.04, 0.02).Gain(0.3),
    });
}

PcmClip SplashSound(const SoundAsset&) {
    std::vector<Layer> layers = {
        Layer(Wave::Noise, 0, 0.5)
            .Envelope(0.005, 0.15, 0.1)
            .Filtered(F::LowPass, 6000, 700)
            .Gain(0.8)
            .Seed(52),
    };
    // A separate generator drives the drops' timing and pitch. Each drop draws from it twice,
    // start first and then note, so reordering the calls changes every drop.
    synth::Noise random(53);
    for (int i = 0; i < 6; ++i) {
        const double start = 0.03 + i * 0.055 + 0.02 * random.Next();
        // This Gain replaces Droplet's 0.4, so the drops fade from 0.35 for the first to 0.20 for
        // the sixth.
        layers.push_back(Droplet(start, 82 + 6 * random.Next()).Gain(0.35 - 0.03 * i));
    }
    return Mix(layers);
}

// A noise band falls from 3000 to 500 Hz, and a sine thump enters 30 ms later and falls 10
// semitones. The 0.3 s noise sets the clip length.
PcmClip HeavySlashSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Noise, 0, 0.3)
            .Envelope(0.008, 0.1, 0.05)
            .Filtered(F::BandPass, 3000, 500, 1.2)
            .Gain(0.9)
            .Seed(61),
        Layer(Wave::Sine, 0.03, 0.15).Pitch(50).Glide(-10).Envelope(0.002, 0.05, 0.03).Gain(0.5),
    });
}

// The noise dips to half loudness 14 times a second while its band rises from 800 to 4000 Hz. The
// sine's FM index falls from 2 to 0, so it starts metallic and ends pure.
PcmClip SpinSlashSound(const SoundAsset&) {
    return Mix({
        Layer(Wave::Noise, 0, 0.4)
            .Envelope(0.02, 0.15, 0.08)
            .Tremolo(0.5, 14)
            .Filtered(F::BandPass, 800, 4000, 1.2)
            .Gain(0.8)
            .Seed(71),
        Layer(Wave::Sine, 0.05, 0.3)
            .Pitch(86)
            .Fm(2.76, 2, 0)
            .Envelope(0.002, 0.08, 0.05)
            .Gain(0.25),
    });
}

PcmClip ChainRattleSound(const SoundAsset&) {
    std::vector<Layer> layers = {
        Layer(Wave::Noise, 0, 0.36)
            .Envelope(0.05, 0.15, 0.08)
            .Filtered(F::BandPass, 800, 2500, 0.8)
            .Gain(0.35)
            .Seed(81),
    };
    // The links run out fast and then slower, each a click and a tiny ring.
    synth::Noise random(82);
    double t = 0;
    for (int link = 0; link < 15; ++link) {
        // Links fade linearly: fall is 1.0 for the first link and 0.3 for the fifteenth, so the
        // last click has gain 0.15.
        const double fall = 1.0 - link / 20.0;
        layers.push_back(Layer(Wave::Noise, t, 0.02)
                             .Envelope(0.0005, 0.005, 0.005)
                             .Filtered(F::HighPass, 2500, 2500)
                             .Gain(0.5 * fall)
                             .Seed(83 + link));
        layers.push_back(Layer(Wave::Sine, t, 0.06)
                             .Pitch(92 + 4 * random.Next())
                             .Fm(1.41, 3, 0.5)
                             .Envelope(0.0005, 0.012, 0.01)
                             .Gain(0.35 * fall));
        // The gap grows by 1.5 ms per link: 22 ms after the first link and 43 ms after the
        // fourteenth, plus jitter. Without the jitter, the last link starts at 0.4445 s and its
        // ring ends near 0.505 s, past the 0.36 s noise bed.
        t += 0.022 + 0.0015 * link + 0.006 * random.Next();
    }
    return Mix(layers);
}

PcmClip HookClankSound(const SoundAsset&) {
    std::vector<Layer> layers = {
        Layer(Wave::Noise, 0, 0.03)
            .Envelope(0.0003, 0.006, 0.01)
            .Filtered(F::HighPass, 2000, 2000)
            .Gain(0.8)
            .Seed(91),
        Layer(Wave::Sine, 0, 0.1).Pitch(40).Glide(-10).Envelope(0.001, 0.03, 0.02).Gain(0.6),
    };
    // An iron ring at note 68 lasting 0.45 s, sounding over the click and the falling thud.
    AddStruckMetal(layers, 0, 68, 0.45, 0.5);
    return Mix(layers);
}

// Her hurt is a voice: a short cry shaped by the formants of an open "a",
// breaking upward and falling, over a dull knock. Every enemy sound is noise,
// grit or a chirp, so the player tells her pain from a hit she lands.
PcmClip HurtSound(const SoundAsset&) {
    std::vector<Layer> layers;
    const struct {
        double hz, q, gain;
    } formants[] = {{820, 5, 1}, {1250, 6, 0.7}, {2800, 8, 0.35}};
    // One saw per formant, all on the same pitch path, each through its own band-pass whose centre
    // drifts down to 0.8 of its start. RenderLayer divides band-pass output by q, so a sharper
    // formant is not louder for it.
    for (const auto& f : formants)
        layers.push_back(Layer(Wave::Saw, 0, 0.26)
                             .Pitch(70)
                             .Glide(-8, 0.22, 1.6)
                             .Vibrato(0.5, 9)
                             .Envelope(0.012, 0.12, 0.07)
                             .Filtered(F::BandPass, f.hz, f.hz * 0.8, f.q)
                             .Gain(f.gain));
    layers.push_back(
        Layer(Wave::Triangle, 0, 0.09).Pitch(52).Glide(-7).Envelope(0.001, 0.03, 0.02).Gain(0.35));
    return Mix(layers);
}

PcmClip DeathSound(const SoundAsset&) {
    std::vector<Layer> layers;
    const double steps[] = {76, 72, 67};
    // Three notes 0.14 s apart, each sagging one semitone. Each lasts 0.16 s, so it overlaps the
    // next by 0.02 s.
    for (int i = 0; i < 3; ++i)
        layers.push_back(Layer(Wave::Square, 0.14 * i, 0.16)
                             .Pitch(steps[i])
                             .Glide(-1)
                             .Duty(0.3)
                             .Envelope(0.003, 0.1, 0.03)
                             .Filtered(F::LowPass, 3500, 2000)
                             .Gain(0.45));
    // The long fall begins at 0.42 s, as the third note is still ringing (it ends at 0.44 s).
    // Curve 1.5 keeps the 30-semitone drop slow at first. This layer ends last, at 1.27 s, so it
    // sets the clip length.
    layers.push_back(Layer(Wave::Saw, 0.42, 0.85)
                         .Pitch(67)
                         .Glide(-30, 0.8, 1.5)
                         .Vibrato(0.6, 7)
                         .Envelope(0.01, 0.5, 0.2)
                         .Filtered(F::LowPass, 3000, 300)
                         .Gain(0.5));
    layers.push_back(Layer(Wave::Noise, 0.42, 0.5)
                         .Envelope(0.002, 0.15, 0.1)
                         .Filtered(F::LowPass, 800, 200)
                         .Gain(0.5)
                         .Seed(111));
    return Mix(layers);
}

// A heart taken: a bubble that rises fast into a high sparkle, all above the
// menus' confirm chime.
PcmClip ItemSound(const SoundAsset&) {
    std::vector<Layer> layers = {
        Layer(Wave::Sine, 0, 0.2)
            .Pitch(79)
            .Glide(17, 0.16, 0.7)
            .Envelope(0.004, 0.09, 0.04)
            .Gain(0.55),
        Layer(Wave::Triangle, 0, 0.2)
            .Pitch(91)
            .Glide(17, 0.16, 0.7)
            .Envelope(0.004, 0.07, 0.04)
            .Gain(0.2),
    };
    // The four sparkles start at 0.12, 0.165, 0.21 and 0.255 s; the last ends at 0.555 s.
    const double sparkle[] = {96, 100, 103, 108};
    for (int i = 0; i < 4; ++i)
        layers.push_back(Layer(Wave::Sine, 0.12 + 0.045 * i, 0.3)
                             .Pitch(sparkle[i])
                             .Fm(3.5, 1.2, 0)
                             .Tremolo(0.4, 18)
                             .Envelope(0.002, 0.09, 0.05)
                             .Gain(0.3));
    PcmClip clip = Mix(layers);
    // Adds two repeats 70 ms apart at 0.3 and 0.09 of the dry level, lengthening the clip by twice
    // that gap.
    AddEcho(clip, 0.07, 0.3, 2);
    return clip;
}

}  // namespace forge::sfx
