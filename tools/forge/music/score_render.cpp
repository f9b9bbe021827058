#include "music/score_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace forge::music {

namespace {

// FluidSynth reports every soundfont oddity on stderr; the forge reports its
// own failures, so keep only panics.
void QuietLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    });
}

// A synthesiser with its settings, made for offline rendering.
class Synthesiser {
public:
    Synthesiser(double reverbRoom, double reverbLevel) {
        QuietLog();
        settings_ = new_fluid_settings();
        fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_, "synth.cpu-cores", 1);
        fluid_settings_setint(settings_, "synth.lock-memory", 0);
        fluid_settings_setint(settings_, "synth.polyphony", 256);
        fluid_settings_setnum(settings_, "synth.gain", 0.2);
        fluid_settings_setnum(settings_, "synth.reverb.room-size", reverbRoom);
        fluid_settings_setnum(settings_, "synth.reverb.level", reverbLevel);
        // The chorus puts its voices on the two sides in opposite phase: summed
        // by a small speaker, a part sent to it cancels. The soundfont sends its
        // synth leads and pads there on its own, so it stays off.
        fluid_settings_setint(settings_, "synth.chorus.active", 0);
        synth_ = new_fluid_synth(settings_);
    }
    ~Synthesiser() {
        if (synth_) delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
    }
    Synthesiser(const Synthesiser&) = delete;
    Synthesiser& operator=(const Synthesiser&) = delete;

    bool Load(const std::string& soundfont) {
        return synth_ && fluid_synth_sfload(synth_, soundfont.c_str(), 1) != FLUID_FAILED;
    }
    fluid_synth_t* get() const { return synth_; }

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};

// Frames over which the clip's start is blended from the following pass.
constexpr long kSeamBlendFrames = 4096;

struct Timed {
    long frame;
    const ScoreEvent* event;
};

void Apply(fluid_synth_t* synth, const ScoreEvent& e) {
    switch (e.kind) {
        case ScoreEvent::NoteOn: fluid_synth_noteon(synth, e.channel, e.a, e.b); break;
        case ScoreEvent::NoteOff: fluid_synth_noteoff(synth, e.channel, e.a); break;
        case ScoreEvent::Setup:
            if (e.a == ScoreEvent::kProgram) {
                fluid_synth_program_change(synth, e.channel, e.b);
            } else {
                fluid_synth_cc(synth, e.channel, e.a, e.b);
            }
            break;
    }
}

}  // namespace

struct SoundfontHold::Synth {
    Synthesiser synthesiser{0.2, 0.9};
};

SoundfontHold::SoundfontHold(const std::string& soundfont) : synth_(new Synth) {
    ok_ = synth_->synthesiser.Load(soundfont);
}

SoundfontHold::~SoundfontHold() { delete synth_; }

long LoopFrames(const Score& score) {
    return std::lround(score.LoopTicks() * 60.0 * kSampleRate / (score.tempo * kTicksPerQuarter));
}

bool RenderScore(const Score& score, const std::string& soundfont, PcmClip* clip,
                 std::string* error) {
    const long loop = LoopFrames(score);
    if (loop % kSynthBlockFrames != 0) {
        *error = "the loop is " + std::to_string(loop) + " frames, not a whole number of " +
                 std::to_string(kSynthBlockFrames) +
                 "-frame synthesiser blocks: change the tempo or the bar count";
        return false;
    }
    Synthesiser synthesiser(score.reverbRoom, score.reverbLevel);
    if (!synthesiser.Load(soundfont)) {
        *error = "cannot load the soundfont " + soundfont;
        return false;
    }
    fluid_synth_t* synth = synthesiser.get();
    const double framesPerTick = 60.0 * kSampleRate / (score.tempo * kTicksPerQuarter);
    auto frameOf = [&](int tick) { return std::lround(tick * framesPerTick); };

    // Three passes on one time line (the third only as far as the blend
    // below): the releases of one pass at the seam come before the first notes
    // of the next.
    const long blend = std::min<long>(kSeamBlendFrames, loop);
    std::vector<Timed> timeline;
    for (int pass = 0; pass < 3; ++pass)
        for (const ScoreEvent& e : score.events)
            timeline.push_back({pass * loop + frameOf(e.tick), &e});
    std::stable_sort(timeline.begin(), timeline.end(), [](const Timed& x, const Timed& y) {
        return x.frame != y.frame ? x.frame < y.frame : x.event->kind < y.event->kind;
    });

    // The second pass is the clip; the start of the third is what truly
    // follows its last sample.
    clip->sampleRate = kSampleRate;
    clip->channels = 2;
    clip->samples.assign(static_cast<std::size_t>(loop) * 2, 0.0f);
    std::vector<float> next(static_cast<std::size_t>(blend) * 2, 0.0f);
    std::vector<float> left, right;
    long now = 0;
    auto renderUntil = [&](long end) {
        while (now < end) {
            const int count = static_cast<int>(std::min<long>(end - now, 8192));
            left.resize(static_cast<std::size_t>(count));
            right.resize(static_cast<std::size_t>(count));
            fluid_synth_write_float(synth, count, left.data(), 0, 1, right.data(), 0, 1);
            for (int i = 0; i < count; ++i) {
                const long frame = now + i;
                float* out =
                    frame >= 2 * loop ? &next[static_cast<std::size_t>(frame - 2 * loop) * 2]
                    : frame >= loop   ? &clip->samples[static_cast<std::size_t>(frame - loop) * 2]
                                      : nullptr;
                if (!out) continue;
                out[0] = left[static_cast<std::size_t>(i)];
                out[1] = right[static_cast<std::size_t>(i)];
            }
            now += count;
        }
    };
    const long end = 2 * loop + blend;
    for (const Timed& t : timeline) {
        if (t.frame >= end) break;
        renderUntil(t.frame);
        Apply(synth, *t.event);
    }
    renderUntil(end);

    // The reverb drifts slowly, so the second pass does not quite
    // pick up where it ends: open the clip on the third pass's start and blend
    // into its own within a few hundredths of a second.
    for (long i = 0; i < blend; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(blend);
        for (std::size_t c = 0; c < 2; ++c) {
            float& sample = clip->samples[static_cast<std::size_t>(i) * 2 + c];
            sample = (1 - w) * next[static_cast<std::size_t>(i) * 2 + c] + w * sample;
        }
    }
    return true;
}

}  // namespace forge::music
