#include "music/music_forge.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "audio/synth.h"
#include "audio/vorbis_encoder.h"

namespace forge {

namespace {

constexpr double kPeak = 0.8;
constexpr float kQuality = 0.4f;

// Chords as semitone offsets of their root from the key's tonic.
const int kMajorProgression[4] = {0, 7, 9, 5};    // I V vi IV
const int kMinorProgression[4] = {0, 8, 3, 10};   // i VI III VII
const int kMajorQuality[4] = {0, 0, 1, 0};        // 0 major triad, 1 minor
const int kMinorQuality[4] = {1, 0, 0, 0};

int TrackIndex(const MusicAsset& asset) {
  const std::vector<MusicAsset>& all = MusicAssets();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].path == asset.path) return static_cast<int>(i);
  return 0;
}

}  // namespace

const std::vector<MusicBinding>& MusicBindings() {
  // One line per renderer, e.g. {"dat/bgm/boss_", RenderBossScore}.
  static const std::vector<MusicBinding> bindings = {};
  return bindings;
}

MusicFn FindMusicGenerator(const MusicAsset& asset) {
  MusicFn best = PlaceholderMusic;
  std::size_t bestLength = 0;
  bool found = false;
  for (const MusicBinding& binding : MusicBindings()) {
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

PcmClip PlaceholderMusic(const MusicAsset& asset) {
  const int index = TrackIndex(asset);
  const bool minor = asset.name == "boss" || asset.name == "lmt";
  const bool fast = minor || asset.name == "stg";
  // Stepping by fifths gives the twelve tracks twelve different keys.
  const int tonic = 48 + (index * 7) % 12;
  const double barSeconds = 2.0;  // 4/4 at 120 beats per minute
  const int bars = 4;
  const int stepsPerBar = fast ? 16 : 8;
  const double step = barSeconds / stepsPerBar;
  const int frames = static_cast<int>(std::lround(barSeconds * bars * kSampleRate));

  PcmClip clip;
  clip.channels = 2;
  clip.samples.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
  auto addNote = [&](double start, double length, double note, double level, double pan,
                     double decay, bool soft) {
    const double hz = synth::MidiToHz(note);
    const int first = static_cast<int>(std::lround(start * kSampleRate));
    const int count = static_cast<int>(std::lround(length * kSampleRate));
    for (int i = 0; i < count && first + i < frames; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double phase = hz * t;
      const double wave = soft ? synth::Sine(phase) : 0.7 * synth::Triangle(phase) + 0.3 * synth::Sine(2 * phase);
      const double value = wave * synth::Pluck(t, length, decay) * level;
      const std::size_t at = static_cast<std::size_t>(first + i) * 2;
      clip.samples[at] += static_cast<float>(value * (1 - pan) );
      clip.samples[at + 1] += static_cast<float>(value * (1 + pan));
    }
  };

  const int* progression = minor ? kMinorProgression : kMajorProgression;
  const int* quality = minor ? kMinorQuality : kMajorQuality;
  for (int bar = 0; bar < bars; ++bar) {
    const int root = tonic + progression[bar];
    const int third = quality[bar] == 1 ? 3 : 4;
    const int chord[4] = {root + 12, root + 12 + third, root + 19, root + 24};
    const double barStart = bar * barSeconds;
    // Bass: the root, held through the bar; every note ends inside its bar.
    addNote(barStart, barSeconds, root - 12, 0.5, 0, 1.2, true);
    for (int s = 0; s < stepsPerBar; ++s) {
      const int order[6] = {0, 1, 2, 3, 2, 1};
      const int note = chord[order[s % 6]];
      const double pan = (s % 2 == 0) ? -0.4 : 0.4;
      addNote(barStart + s * step, step, note, 0.35, pan, step * 0.6, false);
    }
  }
  Normalise(clip.samples, kPeak);
  return clip;
}

Bytes RenderMusic(const MusicAsset& asset) {
  VorbisSettings settings;
  settings.quality = kQuality;
  // A serial fixed by the track's name keeps the bytes the same on every build.
  settings.serial = static_cast<int>(synth::HashText(asset.path.c_str()) & 0x7fffffff);
  settings.comments = {{"TITLE", asset.name + "_" + std::to_string(asset.number)}};
  return EncodeOggVorbis(FindMusicGenerator(asset)(asset), settings);
}

ForgeResult ForgeMusic(const std::string& datDir, const std::vector<std::string>& only) {
  ForgeResult result;
  for (const MusicAsset& asset : MusicAssets()) {
    if (!Selected(asset.path, only)) continue;
    const Bytes bytes = RenderMusic(asset);
    if (!bytes.empty() && WriteFileAtomic(OutputPath(datDir, asset.path), bytes)) {
      ++result.written;
    } else {
      std::fprintf(stderr, "forge-music: failed to write %s\n", asset.path.c_str());
      ++result.failed;
    }
  }
  return result;
}

}  // namespace forge
