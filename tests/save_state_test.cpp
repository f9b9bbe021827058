// The save state: run to frame 300, capture, run to 900 and trace; restore,
// run the same input to 900 and trace again. The traces must match byte for
// byte, in field play, in a boss fight and in a story scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/save_state.h"
#include "shell/scene.h"
#include "test_support.h"

namespace {

// Held keys that change every few frames, the same for the same frame.
std::string KeysAt(int frame) {
    static const char* const kKeys[] = {"right",     "left+jump", "anchor", "right+attack",
                                        "up+anchor", "",          "left",   "jump+right"};
    const unsigned mix = static_cast<unsigned>(frame / 7) * 2654435761u;
    return kKeys[(mix >> 13) % 8];
}

std::string RunAndTrace(HeadlessGame& game, int from, int to) {
    static const std::vector<std::string> kAll = {"all"};
    std::string trace;
    for (int f = from; f < to; ++f) {
        game.Frame(KeysAt(f));
        trace += SimTrace(kAll, f) + "\n";
    }
    return trace;
}

struct Case {
    const char* name;
    int stage;  // -1: the normal start-up
    bool boss;
    int32_t sceneAtCapture;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SaveStateTest : public ::testing::TestWithParam<Case> {};

TEST_P(SaveStateTest, RestoredRunRepeatsItsTraceByteForByte) {
    const Case& c = GetParam();
    HeadlessGame game(c.stage, c.boss, ShippedData());
    for (int f = 0; f < 300; ++f)
        game.Frame(c.stage < 0 ? (f % 40 == 0 ? "attack" : "") : KeysAt(f));
    ASSERT_EQ(SceneState, c.sceneAtCapture) << c.name;

    std::vector<unsigned char> state(SaveStateBytes());
    CaptureState(state.data());
    const std::string first = RunAndTrace(game, 300, 900);
    RestoreState(state.data());
    const std::string second = RunAndTrace(game, 300, 900);

    EXPECT_NE(first.substr(0, first.find('\n')), first.substr(first.rfind('\n', first.size() - 2)))
        << "the run must move on between the two ends";
    EXPECT_TRUE(first == second) << c.name << ": the restored run went another way";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SaveStateTest,
                         ::testing::Values(Case{"field", 0, false, Scene::FieldPlay},
                                           Case{"boss", 3, true, Scene::BossFight},
                                           Case{"story", -1, false, Scene::Opening}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
