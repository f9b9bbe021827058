// The input recorder: what each frame's sampling saw held comes back as an
// input script that replays the same keys on the same frames, and a file that
// cannot be written is logged and never left half-written.
#include <gtest/gtest.h>

#include <filesystem>

#include "input/input_record.h"
#include "test_support.h"

namespace {

// Keys and joypad bits held frame by frame, as a recording must give them back.
const char kPlayed[] =
    "0 4 right\n"
    "5 9 right+jump\n"
    "14 14 anchor\n"
    "15 20 up+pad5\n";

// The held buttons and pad bits of a script at a frame, for comparing two
// scripts.
std::vector<std::pair<uint32_t, int>> HeldByFrame(const SimScript& script, int frames) {
    std::vector<std::pair<uint32_t, int>> held(frames);
    for (const SimInputLine& line : script.lines) {
        for (int f = line.from; f <= line.to && f < frames; ++f) {
            held[f].first |= line.buttons;
            held[f].second |= line.padBits;
        }
    }
    return held;
}

TEST(InputRecord, ARecordingReplaysTheKeysAndPadBitsOfEachFrame) {
    HeadlessGame game(0);
    SimScript played;
    std::string error;
    ASSERT_TRUE(ParseSimScript(kPlayed, &played, &error)) << error;
    const std::string path = game.tree().path() + "/route.txt";
    StartInputRecording(path, "vermina2-sim --stage 0");
    constexpr int kFrames = 24;
    for (int f = 0; f < kFrames; ++f) {
        SimFrame(played, f, false);
        RecordInputFrame();
    }
    ASSERT_TRUE(FinishInputRecording());

    const std::string text = game.tree().Read("route.txt");
    EXPECT_EQ(text.rfind("# Recorded by hand; replay: vermina2-sim --stage 0 --frames 24", 0), 0u)
        << text;
    SimScript recorded;
    ASSERT_TRUE(ParseSimScript(text, &recorded, &error)) << error;
    EXPECT_EQ(HeldByFrame(recorded, kFrames), HeldByFrame(played, kFrames)) << text;
}

TEST(InputRecord, AFileThatCannotBeWrittenIsLoggedAndLeftAlone) {
    HeadlessGame game(0);
    const std::string path = game.tree().path() + "/no/such/folder/route.txt";
    StartInputRecording(path, "vermina2-sim");
    RecordInputFrame();
    EXPECT_FALSE(FinishInputRecording());
    EXPECT_TRUE(LogContains("input recording: cannot write"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    // Once finished, nothing more is recorded or written.
    RecordInputFrame();
    EXPECT_TRUE(FinishInputRecording());
}

}  // namespace
