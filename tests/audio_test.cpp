// The audio forge: the effect synthesiser and its recipes, the score
// compiler, the FluidSynth renderer and the tracks in the runtime tree.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "asset_table.h"
#include "audio/pcm.h"
#include "audio/synth.h"
#include "forge_files.h"
#include "music/music_forge.h"
#include "music/score.h"
#include "music/score_render.h"
#include "sounds/sfx_layer.h"
#include "sounds/sound_forge.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Builds an unsigned integer from `bytes` bytes stored least significant first, walking from the
// highest address down so each earlier byte shifts in below. For example, bytes 44 AC 00 00 read
// as 0x0000AC44, which is 44100.
std::uint32_t Le(const forge::Bytes& b, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | b[at + i];
    return value;
}

// The sample count is seconds × kSampleRate, truncated. Sine receives the number of cycles elapsed
// by sample i, so phase grows continuously across the clip. The sample rate and channel count keep
// whatever PcmClip gives by default.
forge::PcmClip Tone(double hz, double seconds, double level) {
    forge::PcmClip clip;
    clip.samples.resize(static_cast<std::size_t>(seconds * forge::kSampleRate));
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] =
            static_cast<float>(level * forge::synth::Sine(hz * i / forge::kSampleRate));
    return clip;
}

// The decoded samples of an Ogg Vorbis file, interleaved.
struct Decoded {
    // Set only once the stream has opened and been read to its end, so a false value means the
    // bytes did not open as Ogg Vorbis.
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;
    // With no channels (nothing decoded) this gives 0 rather than dividing by zero.
    long Frames() const { return channels ? static_cast<long>(samples.size()) / channels : 0; }
    // Copies the interleaved samples into a clip carrying the decoded rate and channel count, so
    // the loudness meters see the file as it was stored.
    forge::PcmClip Clip() const {
        forge::PcmClip clip;
        clip.sampleRate = static_cast<int>(rate);
        clip.channels = channels;
        clip.samples = samples;
        return clip;
    }
};

// A read cursor over a byte vector that stands in for a file. libvorbisfile gets it as its
// datasource.
struct MemoryFile {
    const forge::Bytes* bytes;
    std::size_t at = 0;
};

// Behaves like fread. It copies as much of the size × count request as is left, moves the cursor
// on and returns the number of items covered. At the end of the data it copies nothing and returns
// 0, which vorbisfile takes as end of stream.
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    MemoryFile* file = static_cast<MemoryFile*>(source);
    const std::size_t n = std::min(size * count, file->bytes->size() - file->at);
    std::memcpy(out, file->bytes->data() + file->at, n);
    file->at += n;
    return size ? n / size : 0;
}

Decoded DecodeOgg(const forge::Bytes& bytes) {
    Decoded out;
    MemoryFile file{&bytes};
    OggVorbis_File vorbis;
    // Only the read callback is given, so vorbisfile treats the stream as unseekable and reads it
    // once, front to back. It never calls a close function on the MemoryFile.
    const ov_callbacks callbacks = {ReadMemory, nullptr, nullptr, nullptr};
    // A nonzero result means the bytes are not an Ogg Vorbis stream that can be opened. In that
    // case ok stays false and no samples are returned.
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) != 0) return out;
    const vorbis_info* info = ov_info(&vorbis, -1);
    out.channels = info->channels;
    out.rate = info->rate;
    float** pcm = nullptr;
    int section = 0;
    // ov_read_float returns up to 4096 frames per call as one array per channel. The inner loops
    // interleave them frame by frame, L R L R for stereo. The loop stops when the call returns 0
    // at the end of the stream, or a negative value.
    for (long got; (got = ov_read_float(&vorbis, &pcm, 4096, &section)) > 0;)
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][i]);
    // Frees the decoder's state. The byte vector belongs to the caller and is left as it was.
    ov_clear(&vorbis);
    out.ok = true;
    return out;
}

double PeakOf(const std::vector<float>& samples) { return forge::Peak(samples); }

// What a laptop speaker plays of CLIP: two poles of high-pass at 300 Hz.
forge::PcmClip ThroughSmallSpeaker(forge::PcmClip clip) {
    // Each channel gets its own filter so one channel's state never leaks into another. The index
    // starts at the channel's offset and strides by the channel count through the interleaved
    // samples. Only the high output of each step is kept.
    for (int c = 0; c < clip.channels; ++c) {
        forge::synth::Filter filter;
        for (std::size_t i = static_cast<std::size_t>(c); i < clip.samples.size();
             i += static_cast<std::size_t>(clip.channels))
            clip.samples[i] =
                static_cast<float>(filter.Step(clip.samples[i], 300, 0.707, clip.sampleRate).high);
    }
    return clip;
}

std::string ReadText(const std::string& path) {
    const forge::Bytes bytes = forge::ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// ---------------------------------------------------------------- synthesiser

TEST(AudioSynth, FilterPassesItsBandAndCutsTheRest) {
    using forge::synth::Filter;
    // Each case says which of the filter's three outputs to read and whether a tone at toneHz
    // should come through a filter centred at 1000 Hz.
    struct Case {
        const char* name;
        double toneHz;
        double (*pick)(const Filter::Outputs&);
        bool passes;
    };
    const Case cases[] = {
        {"low-pass, tone below", 200, [](const Filter::Outputs& o) { return o.low; }, true},
        {"low-pass, tone far above", 8000, [](const Filter::Outputs& o) { return o.low; }, false},
        {"high-pass, tone above", 8000, [](const Filter::Outputs& o) { return o.high; }, true},
        {"high-pass, tone far below", 100, [](const Filter::Outputs& o) { return o.high; }, false},
        {"band-pass, tone at the centre", 1000, [](const Filter::Outputs& o) { return o.band; },
         true},
        {"band-pass, tone far below", 40, [](const Filter::Outputs& o) { return o.band; }, false},
    };
    // A fresh filter per case, so no case starts from the state left by the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Filter filter;
        double peak = 0;
        // Runs a fifth of a second. Only the second half is measured (the check below), so the
        // filter's start-up swing does not count towards the peak.
        for (int i = 0; i < forge::kSampleRate / 5; ++i) {
            const double out =
                c.pick(filter.Step(forge::synth::Sine(c.toneHz * i / forge::kSampleRate), 1000,
                                   0.707, forge::kSampleRate));
            if (i > forge::kSampleRate / 10) peak = std::max(peak, std::fabs(out));
        }
        // A passing tone must keep more than 0.6 of its unit amplitude. A blocked one must fall
        // below 0.05, roughly −26 dB.
        if (c.passes) {
            EXPECT_GT(peak, 0.6);
        } else {
            EXPECT_LT(peak, 0.05);
        }
    }
}

TEST(AudioSynth, BandLimitedWavesStayInRangeAndCentred) {
    // Phase is counted in cycles, so each sample advances by 3000/kSampleRate of a cycle. At 44100
    // Hz the 44100 samples below hold exactly 3000 cycles, so no partial cycle skews the mean.
    const double step = 3000.0 / forge::kSampleRate;
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        double sum = 0, peak = 0;
        const int n = 44100;
        for (int i = 0; i < n; ++i) {
            const double phase = step * i;
            // The quarter-duty pulse has 0.5 added before it is summed, so this test expects that
            // pulse on its own to average about −0.5. The saw and the square are expected to
            // average about 0.
            const double v = kind == 0   ? forge::synth::Saw(phase, step)
                             : kind == 1 ? forge::synth::Pulse(phase, step, 0.5)
                                         : forge::synth::Pulse(phase, step, 0.25) + 0.5;
            sum += v;
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_LT(std::fabs(sum / n), 0.02);
        // The bound is above 1 to leave room for the overshoot of band-limited edges.
        EXPECT_LT(peak, 1.6);
    }
}

TEST(AudioLoudness, MetersReadTheStandardsReferenceToneAndHearMonoOnBothSpeakers) {
    // A 1 kHz tone peaking at -23 dBFS on both channels reads -23 LUFS; a mono
    // clip plays on both speakers, so it reads the same. 100 ms of it heard
    // within 400 ms reads a quarter of the power (and is too short for the
    // integrated measure, whose blocks are 400 ms long).
    const double level = forge::DbToGain(-23);
    forge::PcmClip stereo;
    stereo.channels = 2;
    const forge::PcmClip mono = Tone(1000, 2.0, level);
    // Each mono sample becomes one stereo frame with equal left and right, so the stereo clip
    // carries the same tone at the same level on both sides.
    for (float s : mono.samples) stereo.samples.insert(stereo.samples.end(), {s, s});
    const struct {
        const char* name;
        forge::PcmClip clip;
        double integrated, loudest;
    } cases[] = {
        {"stereo", stereo, -23, -23},
        {"mono", mono, -23, -23},
        {"a tenth of a second", Tone(1000, 0.1, level), forge::kSilentLufs, -23 - 6.02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(forge::IntegratedLoudness(c.clip), c.integrated, 0.1);
        EXPECT_NEAR(forge::LoudestMomentLoudness(c.clip), c.loudest, 0.1);
    }
    // Silence must return the kSilentLufs floor from both meters rather than an infinite or
    // undefined value.
    forge::PcmClip silence;
    silence.samples.assign(44100, 0.0f);
    EXPECT_EQ(forge::IntegratedLoudness(silence), forge::kSilentLufs);
    EXPECT_EQ(forge::LoudestMomentLoudness(silence), forge::kSilentLufs);
}

TEST(AudioLoudness, TruePeakFindsThePeaksBetweenTheSamples) {
    // A quarter of the sample rate, phased so that every sample falls halfway
    // up the wave: the samples peak at 0.707, the wave itself at 1.
    forge::PcmClip clip;
    // The phase advances π/2 per sample, a quarter cycle, and starts at π/4. Every sample
    // therefore lands at ±sin(π/4) ≈ ±0.707 of the 0.5 amplitude.
    for (int i = 0; i < 44100; ++i)
        clip.samples.push_back(
            static_cast<float>(0.5 * std::sin(3.141592653589793 * (i / 2.0 + 0.25))));
    // Peak over the samples alone: 0.5 × 0.7071 is about −9.03 dBFS.
    EXPECT_NEAR(forge::GainToDb(PeakOf(clip.samples)), forge::GainToDb(0.5 * 0.7071), 0.01);
    // The true peak must recover the wave's own 0.5, about −6.02 dBFS. That is 3 dB above what the
    // samples show, which only an estimate between samples can find.
    EXPECT_NEAR(forge::TruePeakDb(clip), forge::GainToDb(0.5), 0.2);
}

TEST(AudioLoudness, CorrelationTellsWhatASmallSpeakerCancels) {
    const forge::PcmClip tone = Tone(440, 1.0, 0.5);
    // A fixed seed keeps the unrelated case the same on every run.
    forge::synth::Noise noise(7);
    const struct {
        const char* name;
        double right;  // the right channel: this times the left, or noise when 0
        double low, high;
    } cases[] = {{"the same on both sides", 1, 0.99, 1.0},
                 {"opposite phase", -1, -1.0, -0.99},
                 {"unrelated", 0, -0.1, 0.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forge::PcmClip clip;
        clip.channels = 2;
        // The left side is always the tone. The right is the tone scaled by `right`, or half-level
        // noise when `right` is 0.
        for (float s : tone.samples)
            clip.samples.insert(clip.samples.end(),
                                {s, c.right != 0 ? static_cast<float>(c.right * s)
                                                 : static_cast<float>(0.5 * noise.Next())});
        const double correlation = forge::ChannelCorrelation(clip);
        EXPECT_GE(correlation, c.low);
        EXPECT_LE(correlation, c.high);
    }
    // Tone never sets the channel count, and a one-channel clip must report a correlation of
    // exactly 1.
    EXPECT_EQ(forge::ChannelCorrelation(tone), 1.0);  // mono
}

TEST(AudioLoudness, SettingTheLoudnessEvensLevelsButNeverPassesTheCeiling) {
    const double ceiling = -1;
    struct Case {
        const char* name;
        forge::PcmClip clip;
        double target;
        bool reachable;
    };
    // A tone with short bursts: the target lifts the bursts past the ceiling,
    // and the limiter makes room for them.
    forge::PcmClip bursts = Tone(220, 1.0, 0.2);
    // Every 4410 samples (0.1 s at 44100 Hz), 200 samples are raised fourfold, from 0.2 to 0.8.
    // The last burst starts at 39690 and ends inside the clip.
    for (std::size_t start = 0; start < bursts.samples.size(); start += 4410)
        for (std::size_t i = start; i < start + 200; ++i) bursts.samples[i] *= 4;
    // One spike in near silence: reaching the target would take more than the
    // limiter may give; the peak still stays under the ceiling.
    forge::PcmClip spike = Tone(440, 0.5, 0.001);
    // The spike is 500 times the tone's level. Lifting the tone to −10 would push the spike far
    // past the ceiling, so the target cannot be met.
    spike.samples[1000] = 0.5f;
    const Case cases[] = {
        {"loud", Tone(440, 0.5, 0.9), -18, true},
        {"quiet", Tone(440, 0.5, 0.01), -18, true},
        {"bursts", bursts, -12, true},
        {"a spike", spike, -10, false},
    };
    // Taken by value because SetLoudness changes the clip in place, and the cases array is const.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        forge::SetLoudness(c.clip, c.target, ceiling, false, forge::LoudestMomentLoudness);
        // Every case, reachable or not, must end with its true peak at or under the −1 dB ceiling,
        // with 0.05 dB of slack.
        EXPECT_LE(forge::TruePeakDb(c.clip), ceiling + 0.05);
        if (c.reachable) {
            EXPECT_NEAR(forge::LoudestMomentLoudness(c.clip), c.target, 0.1);
        }
    }
    // Silence stays silent rather than turning into noise or NaN.
    forge::PcmClip silence;
    silence.samples.assign(1000, 0.0f);
    // With all-zero input, any gain the call derives must still leave every sample at exactly 0.
    forge::SetLoudness(silence, -10, ceiling, false, forge::LoudestMomentLoudness);
    EXPECT_EQ(PeakOf(silence.samples), 0.0);
}

TEST(AudioLoudness, PeakLimitingTurnsDownOnlyAroundThePeakAndWithoutASnap) {
    // A steady tone with a burst twice as loud in its middle.
    forge::PcmClip clip = Tone(220, 1.0, 0.3);
    const std::vector<float> original = clip.samples;
    // 450 samples, about 10 ms at 44100 Hz, go from 0.3 to 1.2, which is over the 0.8 limit.
    for (std::size_t i = 22050; i < 22500; ++i) clip.samples[i] *= 4;
    // The limit is given in dB, so 0.8 is converted first.
    forge::LimitPeaks(clip, forge::GainToDb(0.8));
    EXPECT_LE(forge::TruePeakDb(clip), forge::GainToDb(0.8) + 0.05);
    // Well before and well after the burst the tone is untouched.
    for (std::size_t i :
         {std::size_t{1000}, std::size_t{19000}, std::size_t{40000}, std::size_t{44000}})
        EXPECT_NEAR(clip.samples[i], original[i], 1e-4) << i;
    // The gain glides down and back: it never changes by much from one sample
    // to the next (measured where the input is loud enough to tell).
    std::vector<float> input = original;
    for (std::size_t i = 22050; i < 22500; ++i) input[i] *= 4;
    double previousGain = 1, largestChange = 0;
    std::size_t previous = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        // Samples near zero crossings are skipped, because out/in there would be dominated by
        // rounding, or divide by almost nothing.
        if (std::fabs(input[i]) < 0.1) continue;
        const double gain = clip.samples[i] / input[i];
        // The change in gain between consecutive loud samples is divided by the gap between them,
        // giving a per-sample slope.
        largestChange = std::max(
            largestChange, std::fabs(gain - previousGain) / static_cast<double>(i - previous));
        previousGain = gain;
        previous = i;
    }
    // Under 0.01 per sample means the gain moves over dozens of samples rather than jumping. Going
    // from 1 to 0.67 would take at least 33 samples.
    EXPECT_LT(largestChange, 0.01);
    // The last loud sample's gain must be back at or below unity: limiting never ends by boosting.
    EXPECT_LT(previousGain, 1.0001);
}

TEST(AudioLoudness, LoopLimitingTurnsTheStartDownWithTheEnd) {
    // A burst in the last moments of a loop: played round, the start follows
    // it, so it must come out of the same gain the end went into.
    forge::PcmClip clip = Tone(441, 1.0, 0.3);
    const std::size_t n = clip.samples.size();
    for (std::size_t i = n - 300; i < n; ++i) clip.samples[i] *= 4;
    const std::vector<float> input = clip.samples;
    // The final true argument asks LimitPeaks to treat the clip as a loop. The checks below then
    // require the start to be limited along with the end.
    forge::LimitPeaks(clip, forge::GainToDb(0.8), true);
    EXPECT_LE(forge::TruePeakDb(clip), forge::GainToDb(0.8) + 0.05);
    auto gainNear = [&](std::size_t from, int step) {
        // Scans from `from` in the direction of `step` until the input exceeds 0.2, then returns
        // the gain there. A step of −1 cast to size_t wraps, so each addition moves one sample
        // back.
        for (std::size_t i = from;; i += static_cast<std::size_t>(step))
            if (std::fabs(input[i]) > 0.2) return clip.samples[i] / input[i];
    };
    // The first loud sample's gain must match the last one's within 0.02, so the gain continues
    // across the wrap.
    EXPECT_NEAR(gainNear(0, 1), gainNear(n - 1, -1), 0.02);
    // The start must actually be turned down, not merely match an end left at unity.
    EXPECT_LT(gainNear(0, 1), 0.9);
}

// ---------------------------------------------------------------- effects

TEST(SoundForge, EveryFileIsAMonoWaveHeardOverTheMusicOnAnySpeaker) {
    TempRunTree dir;
    const forge::ForgeResult result = forge::ForgeSounds(dir.path());
    EXPECT_TRUE(result.ok());
    // The forge must report 41 written files. The loop below checks each of them.
    EXPECT_EQ(result.written, 41);
    std::set<forge::Bytes> distinct;
    double quietest = 0, loudest = -100;
    for (const forge::SoundAsset& asset : forge::SoundAssets()) {
        SCOPED_TRACE(asset.path);
        const forge::Bytes bytes = forge::ReadFile(forge::OutputPath(dir.path(), asset.path));
        // 44 bytes is the RIFF header (12), a 16-byte fmt chunk with its 8-byte header (24) and
        // the data chunk header (8). The offsets read below all assume this layout.
        ASSERT_GE(bytes.size(), 44u);
        EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
        EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
        // Format tag 1 is integer PCM in the WAVE fmt chunk.
        EXPECT_EQ(Le(bytes, 20, 2), 1u);      // PCM
        EXPECT_EQ(Le(bytes, 22, 2), 1u);      // mono
        EXPECT_EQ(Le(bytes, 24, 4), 44100u);  // rate
        EXPECT_EQ(Le(bytes, 34, 2), 16u);     // bits
        // The RIFF size field counts everything after its own 8 bytes.
        EXPECT_EQ(Le(bytes, 4, 4), bytes.size() - 8);
        const std::uint32_t dataBytes = Le(bytes, 40, 4);
        // Nothing may follow the data chunk: its length must cover the rest of the file exactly.
        ASSERT_EQ(dataBytes, bytes.size() - 44);
        // Two bytes per 16-bit mono sample. For example, 88200 data bytes make 44100 samples, or 1
        // s.
        const double seconds = dataBytes / 2 / 44100.0;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 2.5);

        forge::PcmClip clip;
        double sum = 0;
        for (std::size_t at = 44; at < bytes.size(); at += 2) {
            // Le returns 0 to 65535. The int16 cast restores the sign, and dividing by 32768 maps
            // the result into [−1, 1).
            clip.samples.push_back(static_cast<std::int16_t>(Le(bytes, at, 2)) / 32768.0f);
            sum += clip.samples.back();
        }
        EXPECT_GT(PeakOf(clip.samples), 0.1);  // not silent
        EXPECT_LE(forge::TruePeakDb(clip), forge::kTruePeakCeilingDb);
        EXPECT_LT(std::fabs(sum / static_cast<double>(clip.samples.size())),
                  0.005);  // no DC offset
        // As the game plays it (a sound requested on a schedule restarts each
        // time), 2 to 4 LU over the music.
        const forge::SoundBinding* binding = forge::FindSoundBinding(asset);
        ASSERT_NE(binding, nullptr);
        const forge::PcmClip heard = forge::sfx::AsRepeated(
            clip, static_cast<double>(binding->requestFrames) / forge::kGameFps);
        const double loudness = forge::LoudestMomentLoudness(heard);
        // Every effect must sit 2 to 4 LU above the music's target loudness.
        EXPECT_GE(loudness, forge::kMusicLufs + 2);
        EXPECT_LE(loudness, forge::kMusicLufs + 4);
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
        // A laptop speaker plays little below 300 Hz: what it does play must
        // carry the sound.
        EXPECT_GE(forge::LoudestMomentLoudness(ThroughSmallSpeaker(heard)), loudness - 3);
        // Faded in and out: no click at either end.
        EXPECT_LT(std::fabs(clip.samples.front()), 0.006);
        EXPECT_LT(std::fabs(clip.samples.back()), 0.006);
        // Inserting into a set of whole files fails when an identical file was already seen.
        EXPECT_TRUE(distinct.insert(bytes).second);   // every file sounds different
        // Rendering again must give the same bytes that ForgeSounds wrote.
        EXPECT_EQ(bytes, forge::RenderSound(asset));  // and the same on every run
    }
    // Across all sounds, the loudest may be at most 6 LU above the quietest.
    EXPECT_LE(loudest - quietest, 6);
}

TEST(SoundForge, SoundsRequestedOnASchedulePlayOutBeforeTheNextRequest) {
    // A request restarts a sound that still plays, cutting it off mid-wave.
    const struct {
        const char* path;
        int framesBetweenRequests;
    } cases[] = {{"dat/se/rail.wav", 10}, {"dat/se/balloon.wav", 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const forge::SoundAsset* asset = forge::FindSound(c.path);
        ASSERT_NE(asset, nullptr);
        const forge::Bytes bytes = forge::RenderSound(*asset);
        ASSERT_GT(bytes.size(), 44u);
        // Each sample is 2 bytes after the 44-byte header. The limit is the number of samples
        // between requests at 60 frames per second: 44100 × 10 / 60 = 7350 for rail, and 14700 for
        // balloon.
        EXPECT_LE((bytes.size() - 44) / 2,
                  static_cast<std::size_t>(44100 * c.framesBetweenRequests / 60));
    }
}

// ---------------------------------------------------------------- score compiler

namespace {

// One sounding note: start and end in ticks, a key number, a zero-based channel and a velocity.
// `end` stays −1 until its release is found.
struct Played {
    int start, end, key, channel, velocity;
    bool operator==(const Played& o) const {
        return start == o.start && end == o.end && key == o.key && channel == o.channel &&
               velocity == o.velocity;
    }
};

// Lets gtest print notes in failure messages, for example {0,96,60,ch0,v100}.
std::ostream& operator<<(std::ostream& out, const Played& p) {
    return out << "{" << p.start << "," << p.end << "," << p.key << ",ch" << p.channel << ",v"
               << p.velocity << "}";
}

// The notes of a score in the order they start (then by key).
std::vector<Played> NotesOf(const forge::music::Score& score) {
    using forge::music::ScoreEvent;
    std::vector<Played> notes;
    for (const ScoreEvent& e : score.events) {
        // For note events, `a` carries the key and `b` the velocity.
        if (e.kind == ScoreEvent::NoteOn) notes.push_back({e.tick, -1, e.a, e.channel, e.b});
        // A release closes the earliest still-open note with the same key and channel. Notes are
        // pushed in event order, so repeated keys pair off first in, first out.
        if (e.kind == ScoreEvent::NoteOff)
            for (Played& p : notes)
                if (p.end < 0 && p.key == e.a && p.channel == e.channel) {
                    p.end = e.tick;
                    break;
                }
    }
    // Stable, so notes with equal start and key keep their event order, for instance the same key
    // on two channels.
    std::stable_sort(notes.begin(), notes.end(), [](const Played& a, const Played& b) {
        return a.start != b.start ? a.start < b.start : a.key < b.key;
    });
    return notes;
}

// One bar of 4/4 around a part line.
std::string OneBar(const std::string& part) {
    // Tempo 120 in 4/4 with one bar, and part x on channel 1, which comes out as channel index 0.
    return "tempo 120\nmeter 4/4\nbars 1\npart x ch=1 prog=0\nx: " + part + "\n";
}

}  // namespace

TEST(ScoreCompiler, NotesLengthsAndMarks) {
    // Going by the cases, an eighth is 48 ticks, so q is 96 and a whole note is 384. A dotted
    // eighth is 48 + 24 = 72, and l12 gives 384 / 12 = 32 ticks per triplet note.
    const int q = forge::music::kTicksPerQuarter;
    struct Case {
        const char* part;
        std::vector<Played> notes;
    };
    // Gate q8 keeps lengths whole unless a case says otherwise.
    const Case cases[] = {
        {"q8 c4 d8. e16 f2",
         {{0, q, 60, 0, 100},
          {q, q + 72, 62, 0, 100},
          {q + 72, 2 * q, 64, 0, 100},
          {2 * q, 4 * q, 65, 0, 100}}},
        {"q8 o5 c+2 < b-2", {{0, 2 * q, 73, 0, 100}, {2 * q, 4 * q, 70, 0, 100}}},
        {"q8 l8 c c c c r2",
         {{0, 48, 60, 0, 100},
          {48, 96, 60, 0, 100},
          {96, 144, 60, 0, 100},
          {144, 192, 60, 0, 100}}},
        {"q4 v64 c2 c2", {{0, q, 60, 0, 64}, {2 * q, 3 * q, 60, 0, 64}}},  // half gate
        {"q4 c2& c4 d4",
         {{0, 2 * q + q / 2, 60, 0, 100}, {3 * q, 3 * q + q / 2, 62, 0, 100}}},  // tie joins
        {"q8 c2^4^8 r8", {{0, 3 * q + 48, 60, 0, 100}}},
        {"q8 l12 c d e r4 r2",
         {{0, 32, 60, 0, 100}, {32, 64, 62, 0, 100}, {64, 96, 64, 0, 100}}},  // triplets
        {"q8 'c e g'1", {{0, 4 * q, 60, 0, 100}, {0, 4 * q, 64, 0, 100}, {0, 4 * q, 67, 0, 100}}},
        {"q8 '<c > c'2 c2",
         {{0, 2 * q, 48, 0, 100},
          {0, 2 * q, 60, 0, 100},
          {2 * q, 4 * q, 60, 0, 100}}},  // octave marks stay inside
        {"q8 k2 c2 k-1 c2", {{0, 2 * q, 62, 0, 100}, {2 * q, 4 * q, 59, 0, 100}}},
        {"q8 'K C'4 S4 H4 O4",
         {{0, q, 36, 0, 100},
          {0, q, 49, 0, 100},
          {q, 2 * q, 38, 0, 100},
          {2 * q, 3 * q, 42, 0, 100},
          {3 * q, 4 * q, 46, 0, 100}}},
        {"q8 l8 [c | d]3 r4.",
         {{0, 48, 60, 0, 100},
          {48, 96, 62, 0, 100},
          {96, 144, 60, 0, 100},
          {144, 192, 62, 0, 100},
          {192, 240, 60, 0, 100}}},
    };
    // Worked examples for the tie and repeat cases. With gate q4, the tie "c2& c4" keeps the half
    // whole and gates only the quarter, sounding 2q + q/2. "[c | d]3" plays c d c d c, with '|'
    // cutting the last pass short: 5 eighths = 240 ticks, and r4. fills the remaining 144.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        forge::music::Score score;
        std::string error;
        // The compile error is printed with the failure so a broken case shows why.
        ASSERT_TRUE(forge::music::CompileScore(OneBar(c.part), &score, &error)) << error;
        EXPECT_EQ(NotesOf(score), c.notes);
    }
}

TEST(ScoreCompiler, MacrosPartsAndSettings) {
    const std::string text =
        "; two parts sharing a motif\n"
        "tempo 90\nmeter 3/4\nbars 2\nreverb 0.5 0.7\n"
        "$motif = c8 d8 e4\n"
        "part lead ch=2 prog=73 vol=90 pan=40 rev=60\n"
        "part drums ch=10\n"
        "lead: q8 $motif r4 /\n"
        "lead: $motif r4\n"
        "drums: q8 [K4 H4 H4]2\n";
    forge::music::Score score;
    std::string error;
    ASSERT_TRUE(forge::music::CompileScore(text, &score, &error)) << error;
    EXPECT_EQ(score.tempo, 90);
    // 3/4 gives three quarters per bar.
    EXPECT_EQ(score.TicksPerBar(), 3 * forge::music::kTicksPerQuarter);
    // Two bars of 3/4 are 6 beats. At 90 beats a minute that is 6 × 60 / 90 = 4 s.
    EXPECT_NEAR(score.LoopSeconds(), 4.0, 1e-9);
    EXPECT_EQ(score.reverbRoom, 0.5);
    const std::vector<Played> notes = NotesOf(score);
    // Lead: c d e in each of 2 bars = 6 notes. Drums: [K H H] played twice = 6 notes.
    ASSERT_EQ(notes.size(), 12u);
    // At tick 0 the drum kick (key 36) sorts before the lead's c (key 60). The channel printed is
    // the declared one minus 1.
    EXPECT_EQ(notes[0], (Played{0, 96, 36, 9, 100}));  // drums on channel 10 (index 9)
    EXPECT_EQ(notes[1], (Played{0, 48, 60, 1, 100}));
    // The last hi-hat runs from the fifth beat (480) to the bar end at 576, that is 5q to 6q.
    EXPECT_EQ(notes.back(), (Played{480, 576, 42, 9, 100}));

    // Settings come first, at tick 0, on the part's channel.
    using forge::music::ScoreEvent;
    // For setup events, `a` names the setting (a program change or a controller number) and `b`
    // its value.
    std::vector<std::pair<int, int>> setups;
    for (const ScoreEvent& e : score.events)
        if (e.kind == ScoreEvent::Setup) setups.push_back({e.a, e.b});
    // 7, 10 and 91 are the MIDI volume, pan and reverb-send controllers, in the order the part
    // line gives vol, pan and rev. The drums part sets nothing, so it adds none.
    const std::vector<std::pair<int, int>> expected = {
        {ScoreEvent::kProgram, 73}, {7, 90}, {10, 40}, {91, 60}};
    EXPECT_EQ(setups, expected);
    EXPECT_EQ(score.events.front().kind, ScoreEvent::Setup);
}

TEST(ScoreCompiler, ReleasesComeBeforeNotesOfTheSameTick) {
    forge::music::Score score;
    std::string error;
    ASSERT_TRUE(forge::music::CompileScore(OneBar("q8 c2 c2"), &score, &error)) << error;
    using forge::music::ScoreEvent;
    std::vector<ScoreEvent::Kind> atHalf;
    for (const ScoreEvent& e : score.events)
        if (e.tick == 2 * forge::music::kTicksPerQuarter) atHalf.push_back(e.kind);
    // The first c's release must come before the second c's start. A release arriving after the
    // new note-on of the same key and channel would cut the new note short.
    EXPECT_EQ(atHalf, (std::vector<ScoreEvent::Kind>{ScoreEvent::NoteOff, ScoreEvent::NoteOn}));
}

TEST(ScoreCompiler, MistakesAreReportedWithTheirLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"bars 1\npart x ch=1\nx: c4 c4 c4\n", "line 2: part x is 0 bars 3 beats"},
        {"bars 2\npart x ch=1\nx: c4 c4 c4 /\nx: c4 c1\n",
         "line 3: part x: bar line at 0 bars 3 beats"},
        {"bars 1\npart x ch=1\nx: c4 c4 c4 j4\n", "unknown command 'j'"},
        {"bars 1\npart x ch=1\nx: [c4 c4 c4 c4\n", "'[' without ']'"},
        {"bars 1\npart x ch=1\nx: c4 c4 c4 c4]\n", "']' without '['"},
        {"bars 1\npart x ch=1\nx: c5 c5 c5 c5 c5\n", "no such note length: 5"},
        {"bars 1\npart x ch=1\nx: o9 b1\n", "note out of range"},
        {"bars 1\npart x ch=1\ny: c1\n", "line 3: part y is not declared"},
        {"bars 1\npart x ch=1\nx: $nothing c1\n", "unknown macro $nothing"},
        {"bars 1\n$a = $a\npart x ch=1\nx: $a c1\n", "macros nest too deep"},
        {"part x ch=1\nx: c1\n", "needs a bars line"},
        {"bars 1\npart x prog=3\n", "ch= must come first"},
        {"bars 1\npart x ch=17\n", "channel must be 1 to 16"},
        {"bars 1\npart x ch=1 cho=10\n", "unknown part setting cho"},  // the chorus stays off
        {"bars 1\ntempo 5\n", "tempo must be"},
        {"bars 1\npart x ch=1\nx: c2 'c e g\n", "chord without its closing quote"},
        {"bars 1\npart x ch=1\nx: 'c e4 g'2 c2\n", "'4' cannot stand in a chord"},
        {"bars 1\npart x ch=1\nx: c4 & r4 c2\n", "'&' must follow a note"},
        {"bars 1\nbogus line\n", "unknown line: bogus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        forge::music::Score score;
        std::string error;
        // Every case must fail, and the message must contain the expected text, line number
        // included where the case gives one.
        EXPECT_FALSE(forge::music::CompileScore(c.text, &score, &error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // A failed compile must leave no partial events in the score.
        EXPECT_TRUE(score.events.empty());
    }
}

// ---------------------------------------------------------------- rendering

namespace {

// Two bars of a held organ chord under a plucked line, with reverb: the
// chord sounds through the loop's end, so a seam would show. At 105 beats a
// minute the loop spans whole synthesiser blocks (201600 frames).
const char kSeamScore[] =
    "tempo 105\nmeter 4/4\nbars 2\nreverb 0.6 0.9\n"
    "part organ ch=1 prog=19 rev=100\n"
    "part harp ch=2 prog=46 rev=100\n"
    "organ: q8 'c e g'1 'd f a'1\n"
    "harp: q8 l8 [o5 c e g > c < g e c < g]2\n";

}  // namespace

TEST(MusicRender, TheLoopCarriesItsOwnTailsAcrossTheSeam) {
    forge::music::Score score;
    std::string error;
    ASSERT_TRUE(forge::music::CompileScore(kSeamScore, &score, &error)) << error;
    forge::PcmClip clip;
    ASSERT_TRUE(forge::music::RenderScore(score, forge::music::kSoundfontPath, &clip, &error))
        << error;
    ASSERT_EQ(clip.channels, 2);
    // Two bars of 4/4 at 105 beats a minute: 8 × 60 / 105 s × 44100 = 201600 frames.
    EXPECT_EQ(clip.Frames(), 201600);

    // Played end to start, the seam steps no further than the wave does just
    // before it; a clip that opened on silence or on another moment would jump.
    const std::vector<float>& s = clip.samples;
    const std::size_t frames = static_cast<std::size_t>(clip.Frames());
    for (std::size_t c = 0; c < 2; ++c) {
        double before = 0;
        // Frames are interleaved two per frame, so sample f·2 + c is channel c. `before` is the
        // largest sample-to-sample step over the last 64 frames.
        for (std::size_t f = frames - 64; f < frames; ++f)
            before =
                std::max(before, static_cast<double>(std::fabs(s[f * 2 + c] - s[(f - 1) * 2 + c])));
        // The jump from the last frame back to the first may be at most twice that largest step.
        EXPECT_LE(std::fabs(s[c] - s[(frames - 1) * 2 + c]), 2 * before) << "channel " << c;
    }
    // And it opens in the middle of the held chord, as loud as it goes on.
    double opening = 0, whole = 0;
    // The first 128 samples (64 frames) feed `opening`; all later ones feed `whole`. Their mean
    // squares are then compared.
    for (std::size_t i = 0; i < s.size(); ++i) (i < 128 ? opening : whole) += s[i] * s[i];
    EXPECT_GT(opening / 128, 0.1 * whole / static_cast<double>(s.size()));
}

TEST(MusicRender, AnEncodedScoreDecodesToItsLoopUnclippedAndRepeatsByteForByte) {
    std::string error;
    const forge::Bytes first = forge::EncodeScore(kSeamScore, "seam", &error);
    ASSERT_FALSE(first.empty()) << error;
    // Encoding the same score twice must yield identical bytes.
    EXPECT_EQ(forge::EncodeScore(kSeamScore, "seam", &error), first);
    const Decoded decoded = DecodeOgg(first);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.channels, 2);
    EXPECT_EQ(decoded.rate, 44100);
    EXPECT_EQ(decoded.Frames(), 201600);
    const forge::PcmClip clip = decoded.Clip();
    // Decoded, the file must meet the music loudness target within 0.5 LU and stay under the
    // true-peak ceiling.
    EXPECT_NEAR(forge::IntegratedLoudness(clip), forge::kMusicLufs, 0.5);
    EXPECT_LE(forge::TruePeakDb(clip), forge::kTruePeakCeilingDb);
}

TEST(MusicRender, ALeadTheSoundfontSendsToTheChorusStaysMonoSafe) {
    // The saw lead's preset sends itself to the synthesiser's chorus, whose
    // two sides cancel when a small speaker sums them.
    const char lead[] =
        "tempo 105\nmeter 4/4\nbars 2\n"
        "part lead ch=1 prog=81\n"
        "lead: q8 l8 [o5 c e g > c < g e c < g]2\n";
    forge::music::Score score;
    std::string error;
    ASSERT_TRUE(forge::music::CompileScore(lead, &score, &error)) << error;
    forge::PcmClip clip;
    ASSERT_TRUE(forge::music::RenderScore(score, forge::music::kSoundfontPath, &clip, &error))
        << error;
    // Requires the two sides to stay strongly alike. A wide, phase-opposed chorus would pull the
    // correlation towards 0 or below.
    EXPECT_GE(forge::ChannelCorrelation(clip), 0.9);
}

TEST(MusicRender, MissingSoundfontScoreOrBlockGridIsAClearFailure) {
    forge::music::Score score;
    std::string error;
    ASSERT_TRUE(forge::music::CompileScore(kSeamScore, &score, &error)) << error;
    forge::PcmClip clip;
    EXPECT_FALSE(forge::music::RenderScore(score, "/nonexistent/none.sf2", &clip, &error));
    // The failure must name the soundfont path it could not use.
    EXPECT_NE(error.find("/nonexistent/none.sf2"), std::string::npos) << error;

    // One bar at 120 is 88200 frames: passes would fall off the block grid.
    ASSERT_TRUE(forge::music::CompileScore(OneBar("c1"), &score, &error)) << error;
    EXPECT_FALSE(forge::music::RenderScore(score, forge::music::kSoundfontPath, &clip, &error));
    EXPECT_NE(error.find("88200 frames"), std::string::npos) << error;

    TempRunTree empty;
    error.clear();
    // An empty run tree holds no score, so rendering the first asset must fail and name its score
    // file.
    EXPECT_TRUE(forge::RenderMusic(forge::MusicAssets()[0], empty.path(), &error).empty());
    EXPECT_NE(error.find("ttl_0.mml"), std::string::npos) << error;

    error.clear();
    EXPECT_TRUE(forge::EncodeScore("bars 1\npart x ch=1\nx: c2\n", "short", &error).empty());
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

// ---------------------------------------------------------------- the tracks

TEST(MusicTracks, EveryScoreLoopsForOneToTwoMinutesInWholeBarsAndBlocks) {
    for (const forge::MusicAsset& track : forge::MusicAssets()) {
        SCOPED_TRACE(track.path);
        // Each track's score is read from DefaultScoreDir as <name>_<number>.mml.
        const std::string text = ReadText(forge::DefaultScoreDir() + "/" + track.name + "_" +
                                          std::to_string(track.number) + ".mml");
        forge::music::Score score;
        std::string error;
        ASSERT_TRUE(forge::music::CompileScore(text, &score, &error)) << error;
        EXPECT_GE(score.LoopSeconds(), 60);
        EXPECT_LE(score.LoopSeconds(), 120);
        // A loop must fill whole synthesiser blocks exactly, as the render requires.
        EXPECT_EQ(forge::music::LoopFrames(score) % forge::music::kSynthBlockFrames, 0);
    }
}

TEST(MusicTracks, ForgedTracksHaveTheirScoresLengthTheMusicLoudnessAndPlayOnOneSpeaker) {
    const forge::MusicAsset* shortest = nullptr;
    double shortestSeconds = 1e9;
    forge::Bytes shortestBytes;
    for (const forge::MusicAsset& track : forge::MusicAssets()) {
        SCOPED_TRACE(track.path);
        const std::string path = forge::OutputPath(VERMINA2_RUN_DIR "/dat", track.path);
        // Tracks that have not been forged into the run tree are skipped, not failed.
        if (!fs::exists(path)) continue;
        forge::music::Score score;
        std::string error;
        ASSERT_TRUE(
            forge::music::CompileScore(ReadText(forge::DefaultScoreDir() + "/" + track.name + "_" +
                                                std::to_string(track.number) + ".mml"),
                                       &score, &error))
            << error;
        const forge::Bytes bytes = forge::ReadFile(path);
        const Decoded decoded = DecodeOgg(bytes);
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.channels, 2);
        EXPECT_EQ(decoded.rate, 44100);
        // The encoded length must equal the frame count the score defines, not a rounded or padded
        // one.
        EXPECT_EQ(decoded.Frames(), forge::music::LoopFrames(score));
        const forge::PcmClip clip = decoded.Clip();
        EXPECT_NEAR(forge::IntegratedLoudness(clip), forge::kMusicLufs, 0.5);
        EXPECT_LE(forge::TruePeakDb(clip), forge::kTruePeakCeilingDb);
        // Summed to one speaker the two sides add up rather than cancel.
        EXPECT_GE(forge::ChannelCorrelation(clip), 0.3);
        // Keeps the shortest track so the re-render below costs as little as possible.
        if (score.LoopSeconds() < shortestSeconds) {
            shortest = &track;
            shortestSeconds = score.LoopSeconds();
            shortestBytes = bytes;
        }
    }
    // With no forged tracks at all, there is nothing to compare and the test is skipped.
    if (!shortest) GTEST_SKIP() << "no forged tracks in " VERMINA2_RUN_DIR;
    // The forge renders the tracks side by side; rendered alone, a track is the
    // same file.
    std::string error;
    // Rendering the shortest track on its own must reproduce the forged file byte for byte.
    EXPECT_EQ(forge::RenderMusic(*shortest, forge::DefaultScoreDir(), &error), shortestBytes)
        << error;
}
