#include "sounds/sound_forge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "audio/synth.h"
#include "audio/wav_writer.h"

namespace forge {

namespace {
constexpr double kPeak = 0.7;  // headroom: several sounds may play at once
}

const std::vector<SoundBinding>& SoundBindings() {
  // One line per generator, e.g. {"dat/se/canchor.wav", RenderChainRattle}.
  static const std::vector<SoundBinding> bindings = {};
  return bindings;
}

SoundFn FindSoundGenerator(const SoundAsset& asset) {
  SoundFn best = PlaceholderSound;
  std::size_t bestLength = 0;
  bool found = false;
  for (const SoundBinding& binding : SoundBindings()) {
    const std::size_t length = std::strlen(binding.pathPrefix);
    if (asset.path.compare(0, length, binding.pathPrefix) != 0) continue;
    if (!found || length > bestLength) {
      best = binding.render;
      bestLength = length;
      found = true;
    }
  }
  return best;
}

PcmClip PlaceholderSound(const SoundAsset& asset) {
  const int slot = asset.slot;
  // A semitone per slot keeps every slot recognisable by ear.
  const double length = 0.12 + 0.38 * ((slot * 5) % 8) / 7.0;
  const double startNote = 45 + slot;
  const double glide = slot % 2 == 0 ? 5 : -5;  // semitones over the sound
  const int frames = static_cast<int>(std::lround(length * kSampleRate));

  PcmClip clip;
  clip.channels = 1;
  clip.samples.resize(static_cast<std::size_t>(frames));
  double phase = 0;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = synth::MidiToHz(startNote + glide * t / length);
    double wave = 0;
    switch (slot % 3) {
      case 0: wave = synth::Sine(phase); break;
      case 1: wave = synth::Triangle(phase); break;
      default: wave = synth::SoftSquare(phase); break;
    }
    const double gain = synth::AttackRelease(t, length, 0.005, std::min(0.06, length * 0.3));
    clip.samples[static_cast<std::size_t>(i)] = static_cast<float>(wave * gain);
    phase += hz / kSampleRate;
  }
  Normalise(clip.samples, kPeak);
  return clip;
}

Bytes RenderSound(const SoundAsset& asset) { return EncodeWav16(FindSoundGenerator(asset)(asset)); }

ForgeResult ForgeSounds(const std::string& datDir, const std::vector<std::string>& only) {
  ForgeResult result;
  for (const SoundAsset& asset : SoundAssets()) {
    if (!Selected(asset.path, only)) continue;
    if (WriteFileAtomic(OutputPath(datDir, asset.path), RenderSound(asset))) {
      ++result.written;
    } else {
      std::fprintf(stderr, "forge-sounds: failed to write %s\n", asset.path.c_str());
      ++result.failed;
    }
  }
  return result;
}

}  // namespace forge
