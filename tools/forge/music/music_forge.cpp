/*
 * Turns each selected track's score file into Ogg Vorbis bytes and writes them under the data
 * folder. ForgeMusic picks the tracks, checks that the soundfont file exists, then keeps a
 * SoundfontHold open for the whole run while worker threads call RenderMusic. RenderMusic reads
 * the score file and passes its text to EncodeScore, which compiles, renders, sets the loudness
 * and encodes it. Each result is stored by track index and written only after every thread has
 * joined, in table order, so counts and messages come out in the same order whichever thread ran
 * which track.
 */
#include "music/music_forge.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "audio/synth.h"
#include "audio/vorbis_encoder.h"
#include "music/score.h"
#include "music/score_render.h"

namespace forge {

namespace {

// The encoder's rounding may lift a peak a little: a track is limited this
// far under the ceiling before it is encoded.
constexpr double kEncoderRoomDb = 0.5;
// Passed unchanged as the Vorbis encoder's quality setting.
constexpr float kQuality = 0.4f;

// Builds DIR/NAME_NUMBER.mml; for example, name "town" with number 2 in "scores" gives
// "scores/town_2.mml".
std::string ScorePath(const MusicAsset& asset, const std::string& scoreDir) {
    return scoreDir + "/" + asset.name + "_" + std::to_string(asset.number) + ".mml";
}

}  // namespace

std::string DefaultScoreDir() { return VERMINA2_SCORE_DIR; }

Bytes EncodeScore(const std::string& text, const std::string& title, std::string* error) {
    music::Score score;
    if (!music::CompileScore(text, &score, error)) return {};
    PcmClip clip;
    if (!music::RenderScore(score, music::kSoundfontPath, &clip, error)) return {};
    // The peak limit is the shared ceiling lowered by kEncoderRoomDb; a ceiling of -1 dB would
    // become -1.5 dB.
    SetLoudness(clip, kMusicLufs, kTruePeakCeilingDb - kEncoderRoomDb, true, IntegratedLoudness);
    VorbisSettings settings;
    settings.quality = kQuality;
    // A serial fixed by the title keeps the bytes the same on every build.
    settings.serial = static_cast<int>(synth::HashText(title.c_str()) & 0x7fffffff);
    settings.comments = {{"TITLE", title}};
    Bytes bytes = EncodeOggVorbis(clip, settings);
    if (bytes.empty()) *error = "the encoder refused the track";
    return bytes;
}

Bytes RenderMusic(const MusicAsset& asset, const std::string& scoreDir, std::string* error) {
    const std::string path = ScorePath(asset, scoreDir);
    const Bytes source = ReadFile(path);
    // An empty read counts as a missing score, so an empty score file also reports "no score".
    if (source.empty()) {
        *error = "no score " + path;
        return {};
    }
    std::string problem;
    Bytes bytes = EncodeScore(std::string(source.begin(), source.end()),
                              asset.name + "_" + std::to_string(asset.number), &problem);
    if (bytes.empty()) *error = path + " " + problem;
    return bytes;
}

ForgeResult ForgeMusic(const std::string& datDir, const std::vector<std::string>& only,
                       const std::string& scoreDir) {
    ForgeResult result;
    std::vector<const MusicAsset*> tracks;
    for (const MusicAsset& asset : MusicAssets())
        if (Selected(asset.path, only)) tracks.push_back(&asset);
    // With nothing selected, both counts stay zero and the soundfont is never checked.
    if (tracks.empty()) return result;

    std::error_code ignored;
    if (!std::filesystem::is_regular_file(music::kSoundfontPath, ignored)) {
        std::fprintf(
            stderr,
            "forge-music: the General MIDI soundfont %s is missing; install the Debian package "
            "fluid-soundfont-gm (scripts/setup does)\n",
            music::kSoundfontPath);
        // Every selected track counts as failed and none is written.
        result.failed = static_cast<int>(tracks.size());
        return result;
    }
    // Lives until the function returns, which spans every worker thread.
    const music::SoundfontHold hold(music::kSoundfontPath);

    std::vector<Bytes> encoded(tracks.size());
    std::vector<std::string> errors(tracks.size());
    std::atomic<std::size_t> next{0};
    // Each worker claims the next unclaimed index from the atomic counter, so each track is
    // rendered once and each slot of encoded and errors has a single writer.
    auto work = [&] {
        for (std::size_t i; (i = next++) < tracks.size();)
            encoded[i] = RenderMusic(*tracks[i], scoreDir, &errors[i]);
    };
    // hardware_concurrency may return 0; the clamp lifts that to 1 and caps it at one thread per
    // track.
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, tracks.size());
    std::vector<std::thread> workers;
    // The calling thread also works, so only threads - 1 extra threads are started.
    for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();

    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (encoded[i].empty()) {
            std::fprintf(stderr, "forge-music: %s: %s\n", tracks[i]->path.c_str(),
                         errors[i].c_str());
            ++result.failed;
        } else if (WriteFileAtomic(OutputPath(datDir, tracks[i]->path), encoded[i])) {
            ++result.written;
        } else {
            ++result.failed;
        }
    }
    return result;
}

}  // namespace forge
