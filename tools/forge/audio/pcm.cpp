/*
 * Measures and shapes the level of decoded PCM clips. Integrated, momentary and true-peak readings
 * come from libebur128 meters, while sample peaks and stereo correlation are computed directly. A
 * look-ahead limiter holds peaks under a ceiling. SetLoudness ties these together: it takes a
 * caller-chosen loudness reading, applies a flat gain toward the target, then limits, and repeats
 * because limiting pulls loudness back down. Readings with no sound come back as kSilentLufs,
 * which also stands for zero gain in dB.
 */
#include "audio/pcm.h"

#include <ebur128.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>

namespace forge {

namespace {

constexpr double kPi = 3.141592653589793;

// A libebur128 meter fed with CLIP, a mono clip set to count on both channels.
struct MeterDeleter {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, MeterDeleter>;

Meter OpenMeter(const PcmClip& clip, int mode) {
    // A failed ebur128_init leaves this null; every caller checks it and returns kSilentLufs.
    Meter meter(ebur128_init(static_cast<unsigned>(clip.channels),
                             static_cast<unsigned long>(clip.sampleRate), mode));
    if (meter && clip.channels == 1) ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);
    return meter;
}

// A non-finite reading, which libebur128 gives for silence, becomes kSilentLufs so max() and
// comparisons keep working.
double OrSilent(double lufs) { return std::isfinite(lufs) ? lufs : kSilentLufs; }

// The peak of each frame: its largest sample over the channels, and where
// the wave could rise past FLOOR, the highest of the wave between it and the
// next frame, read at three points by a windowed sinc (twelve taps, a Hann
// window) as an oversampling converter draws it.
std::vector<double> FramePeaks(const PcmClip& clip, double floor) {
    // Phase 0 lies on the sample itself and keeps an all-zero kernel that is never read; phases 1
    // to 3 sit a quarter, half and three quarters of the way to the next frame. With kBefore 5, a
    // kernel reads frames f-5 to f+6.
    constexpr int kPhases = 4, kTaps = 12, kBefore = kTaps / 2 - 1;
    struct Interpolator {
        std::array<std::array<double, kTaps>, kPhases> kernel{};
        double gain = 0;  // the most any phase can lift the largest sample
    };
    // Built once: each kernel is a sinc at x = j - 5 - t under a Hann window spanning ±6, scaled
    // to sum to 1 so a constant signal interpolates to itself. With t fractional, x is never
    // whole, so no division by zero.
    static const Interpolator interpolator = [] {
        Interpolator in;
        for (int p = 1; p < kPhases; ++p) {
            const double t = static_cast<double>(p) / kPhases;
            double sum = 0, size = 0;
            for (int j = 0; j < kTaps; ++j) {
                const double x = j - kBefore - t;
                const double window = 0.5 + 0.5 * std::cos(kPi * x / (kTaps / 2.0));
                in.kernel[p][j] = std::sin(kPi * x) / (kPi * x) * window;
                sum += in.kernel[p][j];
            }
            for (double& c : in.kernel[p]) {
                c /= sum;
                size += std::fabs(c);
            }
            // The sum of absolute coefficients bounds how far an interpolated point can exceed the
            // largest of the twelve samples it reads.
            in.gain = std::max(in.gain, size);
        }
        return in;
    }();
    const long frames = clip.Frames();
    const int channels = clip.channels;
    std::vector<double> peaks(static_cast<std::size_t>(frames), 0.0);
    for (long f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            peaks[static_cast<std::size_t>(f)] =
                std::max(peaks[static_cast<std::size_t>(f)],
                         static_cast<double>(
                             std::fabs(clip.samples[static_cast<std::size_t>(f * channels + c)])));
    // Copied so the neighbourhood test below reads plain sample peaks, not ones already raised by
    // interpolation.
    const std::vector<double> samplePeaks = peaks;
    for (long f = 0; f < frames; ++f) {
        double near = 0;
        // The same twelve frames the kernel reads, f-5 to f+6, clipped to the clip.
        for (long g = std::max(0L, f - kBefore); g < std::min(frames, f - kBefore + kTaps); ++g)
            near = std::max(near, samplePeaks[static_cast<std::size_t>(g)]);
        // If even the worst-case lift stays at or under FLOOR, the frame keeps its sample peak.
        // For example, with a near peak of 0.8 and a gain of, say, 1.1, the bound is 0.88, which
        // is under a floor of 0.891, so interpolation is skipped.
        if (near * interpolator.gain <= floor) continue;
        for (int c = 0; c < channels; ++c) {
            // Frames outside the clip read as zero, as if silence surrounded it.
            auto at = [&](long g) {
                return g < 0 || g >= frames
                           ? 0.0
                           : static_cast<double>(
                                 clip.samples[static_cast<std::size_t>(g * channels + c)]);
            };
            for (int p = 1; p < kPhases; ++p) {
                double value = 0;
                for (int j = 0; j < kTaps; ++j)
                    value += interpolator.kernel[p][j] * at(f - kBefore + j);
                peaks[static_cast<std::size_t>(f)] =
                    std::max(peaks[static_cast<std::size_t>(f)], std::fabs(value));
            }
        }
    }
    return peaks;
}

}  // namespace

// For example, -6 dB gives about 0.501 and +4 dB about 1.585.
double DbToGain(double db) { return std::pow(10.0, db / 20); }

// Zero or negative gain has no logarithm, so it maps to kSilentLufs.
double GainToDb(double gain) { return gain > 0 ? 20 * std::log10(gain) : kSilentLufs; }

// An empty vector gives 0.
double Peak(const std::vector<float>& samples) {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

double IntegratedLoudness(const PcmClip& clip) {
    const Meter meter = OpenMeter(clip, EBUR128_MODE_I);
    if (!meter || clip.Frames() == 0) return kSilentLufs;
    ebur128_add_frames_float(meter.get(), clip.samples.data(),
                             static_cast<std::size_t>(clip.Frames()));
    // Starts silent, so a failed read, whose status is not checked, reports silence.
    double lufs = kSilentLufs;
    ebur128_loudness_global(meter.get(), &lufs);
    return OrSilent(lufs);
}

double LoudestMomentLoudness(const PcmClip& clip) {
    const Meter meter = OpenMeter(clip, EBUR128_MODE_M);
    if (!meter) return kSilentLufs;
    // The meter starts on silence; a window of silence after the clip lets its
    // end be heard whole too. Read every 10 ms.
    const std::size_t hop = static_cast<std::size_t>(clip.sampleRate / 100);
    const std::size_t channels = static_cast<std::size_t>(clip.channels);
    // The padding is sampleRate*2/5 frames, i.e. 400 ms. At 48 kHz that is 19200 frames, and the
    // hop is 480.
    std::vector<float> padded = clip.samples;
    padded.resize(padded.size() + static_cast<std::size_t>(clip.sampleRate * 2 / 5) * channels,
                  0.0f);
    const std::size_t frames = padded.size() / channels;
    double loudest = kSilentLufs;
    // Each hop is fed to the meter, and the largest reading is kept; the last chunk may be
    // shorter. An empty clip meets only padding and returns kSilentLufs.
    for (std::size_t at = 0; at < frames; at += hop) {
        const std::size_t count = std::min(hop, frames - at);
        ebur128_add_frames_float(meter.get(), padded.data() + at * channels, count);
        double lufs = kSilentLufs;
        ebur128_loudness_momentary(meter.get(), &lufs);
        loudest = std::max(loudest, OrSilent(lufs));
    }
    return loudest;
}

double TruePeakDb(const PcmClip& clip) {
    const Meter meter = OpenMeter(clip, EBUR128_MODE_TRUE_PEAK);
    if (!meter || clip.Frames() == 0) return kSilentLufs;
    ebur128_add_frames_float(meter.get(), clip.samples.data(),
                             static_cast<std::size_t>(clip.Frames()));
    // Per-channel peaks are linear; the largest becomes dB, so an all-zero clip gives kSilentLufs.
    double peak = 0;
    for (unsigned c = 0; c < static_cast<unsigned>(clip.channels); ++c) {
        double channelPeak = 0;
        ebur128_true_peak(meter.get(), c, &channelPeak);
        peak = std::max(peak, channelPeak);
    }
    return GainToDb(peak);
}

// Pearson correlation of left and right from one pass of running sums. It is +1 for identical
// channels, -1 when one is the other inverted, and near 0 when they are unrelated.
double ChannelCorrelation(const PcmClip& clip) {
    if (clip.channels != 2) return 1;
    double ll = 0, rr = 0, lr = 0, l = 0, r = 0;
    const std::size_t frames = static_cast<std::size_t>(clip.Frames());
    for (std::size_t f = 0; f < frames; ++f) {
        const double a = clip.samples[2 * f], b = clip.samples[2 * f + 1];
        l += a;
        r += b;
        ll += a * a;
        rr += b * b;
        lr += a * b;
    }
    const double n = static_cast<double>(frames);
    const double covariance = lr - l * r / n;
    const double spread = std::sqrt((ll - l * l / n) * (rr - r * r / n));
    // A constant channel makes the spread 0. An empty clip divides 0 by 0, and the resulting NaN
    // fails the test. Both cases report 1.
    return spread > 0 ? covariance / spread : 1;
}

// Each round measures with loudnessOf, applies the missing dB as one flat gain, then limits. For
// example, a clip measured at -20 LUFS with a target of -16 gets a gain of about 1.585. If
// limiting leaves it at -16.3, the next round adds 0.3 dB. Silent clips are left untouched.
void SetLoudness(PcmClip& clip, double targetLufs, double ceilingDb, bool looping,
                 const std::function<double(const PcmClip&)>& loudnessOf) {
    for (int round = 0; round < 6; ++round) {
        const double measured = loudnessOf(clip);
        if (measured <= kSilentLufs) return;
        const double missing = targetLufs - measured;
        // Round 0 always applies gain; later rounds stop within 0.05 dB. The sixth round's result
        // is never re-measured.
        if (round > 0 && std::fabs(missing) < 0.05) return;
        const float gain = static_cast<float>(DbToGain(missing));
        for (float& s : clip.samples) s *= gain;
        LimitPeaks(clip, ceilingDb, looping);
    }
}

void LimitPeaks(PcmClip& clip, double ceilingDb, bool looping) {
    if (looping) {
        // Limit the clip between a copy of its end and a copy of its start, long
        // enough for the gain to settle, and keep the middle.
        const std::size_t margin = std::min(static_cast<std::size_t>(clip.sampleRate / 4),
                                            static_cast<std::size_t>(clip.Frames())) *
                                   static_cast<std::size_t>(clip.channels);
        // The margin is a quarter second of frames, capped at the whole clip, times channels:
        // 12000 frames at 48 kHz. The copied end lets the gain settle before the start, and the
        // copied start lets look-ahead see it from the end, so the gain does not jump at the loop
        // seam.
        PcmClip round = clip;
        round.samples.insert(round.samples.begin(), clip.samples.end() - static_cast<long>(margin),
                             clip.samples.end());
        round.samples.insert(round.samples.end(), clip.samples.begin(),
                             clip.samples.begin() + static_cast<long>(margin));
        LimitPeaks(round, ceilingDb, false);
        // The middle holds exactly the clip's sample count, overwriting it in place.
        std::copy(round.samples.begin() + static_cast<long>(margin),
                  round.samples.end() - static_cast<long>(margin), clip.samples.begin());
        return;
    }
    const double ceiling = DbToGain(ceilingDb);
    const std::size_t frames = static_cast<std::size_t>(clip.Frames());
    const std::size_t channels = static_cast<std::size_t>(clip.channels);
    // look is 2 ms, or 96 frames at 48 kHz. recovery closes 1/1440 of the gap to unity per frame
    // there, roughly a 30 ms time constant.
    const std::size_t look = static_cast<std::size_t>(clip.sampleRate / 500);
    const double recovery = 1.0 / (0.03 * clip.sampleRate);
    // The gain each frame needs to stay under the ceiling.
    std::vector<double> need = FramePeaks(clip, ceiling);
    // FramePeaks got the ceiling as its floor, so only frames that might pass it were
    // interpolated. For example, a peak of 1.2 under a ceiling of 0.891 needs a gain of 0.743.
    for (double& n : need) n = n > ceiling ? ceiling / n : 1.0;
    // The least of the next LOOK frames' needs, recovering slowly after a peak.
    std::vector<double> held(frames);
    std::deque<std::size_t> window;  // frames of rising need: the front is the least
    double previous = 1;
    // A sliding minimum over frames f to f+look kept in a deque. Popping larger needs off the back
    // keeps needs rising from the front, and each frame enters and leaves once.
    for (std::size_t f = 0, next = 0; f < frames; ++f) {
        for (; next < frames && next <= f + look; ++next) {
            while (!window.empty() && need[window.back()] >= need[next]) window.pop_back();
            window.push_back(next);
        }
        while (window.front() < f) window.pop_front();
        // The held gain drops at once to the lowest need ahead; otherwise it climbs toward 1,
        // never above that need.
        previous = std::min(need[window.front()], previous + (1 - previous) * recovery);
        held[f] = previous;
    }
    // Averaged over the look-ahead, the gain glides down to meet each peak.
    double sum = 0;
    // Each frame gets the average of the last look held values, applied equally to all channels.
    // Each of those values already covers needs up to look frames ahead, so the average at a peak
    // frame is at or below its need while the gain ramps down beforehand.
    for (std::size_t f = 0; f < frames; ++f) {
        sum += held[f];
        if (f >= look) sum -= held[f - look];
        // Near the start, min(f+1, look) counts only the values summed so far.
        const double gain = sum / static_cast<double>(std::min(f + 1, look));
        for (std::size_t c = 0; c < channels; ++c)
            clip.samples[f * channels + c] *= static_cast<float>(gain);
    }
}

}  // namespace forge
