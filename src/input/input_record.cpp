#include "input/input_record.h"

#include <cstdio>

#include "input/key_binding.h"
#include "input/pad.h"
#include "platform/kit.h"

namespace {

// The held keys and joypad bits of a frame: the buttons' keys in bits 0-8,
// the pad word above them.
constexpr int kPadShift = PadButtonCount;

struct Recording {
    bool on = false;
    std::string path;
    std::string replay;  // the command that plays it back, without its frames and file
    std::string text;    // the script so far
    int frame = 0;       // frames recorded
    uint32_t held = 0;   // what the current run of frames holds
    int since = 0;       // the run's first frame
};
Recording TheRecording;

uint32_t HeldNow() {
    uint32_t held = 0;
    for (int b = 0; b < PadButtonCount; ++b) {
        if (KeyHoldCounters[BoundKeys[b]] > 0) held |= 1u << b;
    }
    return held | static_cast<uint32_t>(KitGetPadState() & 0xffff) << kPadShift;
}

// One script line for the run of frames that ends before `frame`.
void CloseRun(int frame) {
    Recording& r = TheRecording;
    if (r.held == 0) return;
    std::string keys;
    for (int bit = 0; bit < kPadShift + 16; ++bit) {
        if ((r.held & (1u << bit)) == 0) continue;
        if (!keys.empty()) keys += '+';
        keys += bit < kPadShift ? kButtonNames[bit] : "pad" + std::to_string(bit - kPadShift);
    }
    r.text += std::to_string(r.since) + " " + std::to_string(frame - 1) + " " + keys + "\n";
}

}  // namespace

void StartInputRecording(const std::string& path, const std::string& replay) {
    TheRecording = Recording{};
    TheRecording.on = true;
    TheRecording.path = path;
    TheRecording.replay = replay;
}

void RecordInputFrame() {
    Recording& r = TheRecording;
    if (!r.on) return;
    const uint32_t held = HeldNow();
    if (held != r.held) {
        CloseRun(r.frame);
        r.held = held;
        r.since = r.frame;
    }
    ++r.frame;
}

bool FinishInputRecording() {
    Recording& r = TheRecording;
    if (!r.on) return true;
    CloseRun(r.frame);
    r.on = false;
    const std::string text = "# Recorded by hand; replay: " + r.replay + " --frames " +
                             std::to_string(r.frame) + " --input FILE\n" + r.text;
    const std::string temporary = r.path + ".part";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    bool ok = out != nullptr && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (out != nullptr) ok = std::fclose(out) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), r.path.c_str()) == 0;
    if (!ok) {
        std::remove(temporary.c_str());
        KitLog("input recording: cannot write %s\n", r.path.c_str());
    }
    return ok;
}
