// The save state: run to frame 300, capture, run to 900 and trace; restore,
// run the same input to 900 and trace again. The traces must match byte for
// byte, in field play, in a boss fight and in a story scene, and a frame
// leaves the same state whether it is seen or not. A second game in
// one process starts as the first did, and no writable global of the game is
// left out of the registry.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/save_state.h"
#include "shell/scene.h"
#include "shell/title.h"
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

// Each case's game, played to frame 300 where the checks begin.
class SaveStateTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        const Case& c = GetParam();
        game_ = std::make_unique<HeadlessGame>(c.stage, c.boss, ShippedData());
        for (int f = 0; f < 300; ++f)
            game_->Frame(c.stage < 0 ? (f % 40 == 0 ? "attack" : "") : KeysAt(f));
        ASSERT_EQ(SceneState, c.sceneAtCapture) << c.name;
    }
    std::unique_ptr<HeadlessGame> game_;
};

TEST_P(SaveStateTest, RestoredRunRepeatsItsTraceByteForByte) {
    const Case& c = GetParam();
    HeadlessGame& game = *game_;

    std::vector<unsigned char> state(SaveStateBytes());
    CaptureState(state.data());
    const std::string first = RunAndTrace(game, 300, 900);
    RestoreState(state.data());
    const std::string second = RunAndTrace(game, 300, 900);

    EXPECT_NE(first.substr(0, first.find('\n')), first.substr(first.rfind('\n', first.size() - 2)))
        << "the run must move on between the two ends";
    EXPECT_TRUE(first == second) << c.name << ": the restored run went another way";
}

// One frame of KeysAt's input, as a script.
SimScript KeysScript(int frame) {
    SimScript script;
    std::string error;
    const std::string keys = KeysAt(frame);
    if (!keys.empty()) {
        const std::string f = std::to_string(frame);
        ParseSimScript(f + " " + f + " " + keys, &script, &error);
    }
    return script;
}

// A pass left out leaves the blending's parameter where a drawn one would
// have reset it; with no blending the parameter means nothing.
void CaptureWithBlendingReset(std::vector<unsigned char>* state) {
    KitSetBlendMode(KitBlendNone, 0);
    CaptureState(state->data());
}

// Headless, a frame nobody sees skips the render pass; that is only sound
// while the pass reads the game and never changes it (no counter, cursor or
// random number advanced in a draw). Each frame is run seen (its draws
// logged) and again from the same state unseen, and both must leave the same
// state.
TEST_P(SaveStateTest, AFrameLeavesTheSameStateSeenOrUnseen) {
    const Case& c = GetParam();
    std::vector<unsigned char> before(SaveStateBytes()), seen(before.size()), unseen(before.size());
    std::size_t draws = 0;
    for (int f = 300; f < 420; ++f) {
        const SimScript script = KeysScript(f);
        CaptureState(before.data());
        KitEnableDrawLog(true);
        SimFrame(script, f, false);
        draws += KitDrawLog().size();
        KitEnableDrawLog(false);
        CaptureWithBlendingReset(&seen);
        RestoreState(before.data());
        SimFrame(script, f, false);
        CaptureWithBlendingReset(&unseen);
        ASSERT_TRUE(seen == unseen) << c.name << ": frame " << f << " went another way unseen";
    }
    EXPECT_GT(draws, 0u) << "the seen frames must draw";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SaveStateTest,
                         ::testing::Values(Case{"field", 0, false, Scene::FieldPlay},
                                           Case{"boss", 3, true, Scene::BossFight},
                                           Case{"story", -1, false, Scene::Opening}),
                         [](const auto& param) { return std::string(param.param.name); });

// A second game in the same process (as in the test suite or the bench) must
// not see what the first one, or a test between them, left in the records.
TEST(SaveStateStart, ASecondGameInOneProcessRunsAsTheFirst) {
    auto traceOfAGame = [] {
        HeadlessGame game(-1, false, ShippedData());
        for (int f = 0; f < 300; ++f) game.Frame(f % 40 == 0 ? "attack" : "");
        return RunAndTrace(game, 300, 600);
    };
    const std::string first = traceOfAGame();
    TitleCursor = 7;  // off the menu, as a title test leaves it
    const std::string second = traceOfAGame();
    EXPECT_TRUE(first == second) << "the second game went another way";
}

// ------------------------------------------------------------------ the registry

std::string CommandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

std::string Demangled(const std::string& name) {
    int status = 0;
    char* plain = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    std::string result = status == 0 ? plain : name;
    std::free(plain);
    const std::string anonymous = "(anonymous namespace)::";
    for (std::size_t at; (at = result.find(anonymous)) != std::string::npos;)
        result.erase(at, anonymous.size());
    return result;
}

// The objects of a static library that stay writable after start-up (zeroed
// and initialised data; not the data made read-only once relocated), from
// `objdump -t` lines "ADDRESS FLAGS O SECTION SIZE NAME", as (name, size).
std::set<std::pair<std::string, unsigned long>> WritableObjects(const char* library) {
    std::set<std::pair<std::string, unsigned long>> objects;
    std::istringstream lines(CommandOutput(std::string("objdump -t ") + library));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string field; fields >> field;) f.push_back(field);
        const auto type = std::find(f.begin(), f.end(), "O");
        if (type == f.end() || f.end() - type != 4) continue;
        const std::string& section = type[1];
        const bool writable = (section.rfind(".bss", 0) == 0 || section.rfind(".data", 0) == 0) &&
                              section.rfind(".data.rel.ro", 0) != 0;
        // The exception-handling personality pointer and the sanitiser's
        // markers are the compiler's.
        const std::string& name = type[3];
        const bool compilers = name.rfind("DW.ref.", 0) == 0 || name.rfind("__asan", 0) == 0 ||
                               name.rfind("__odr_asan", 0) == 0;
        if (writable && !compilers)
            objects.emplace(name, std::strtoul(type[2].c_str(), nullptr, 16));
    }
    return objects;
}

// Every writable object of the game's code is a registered record, so the
// next forgotten global fails here instead of in a replay: each one's first
// byte is changed in memory and must show in a capture. The game's objects
// are found by name and size in this binary's symbol table.
TEST(SaveStateRegistry, EveryWritableObjectOfTheGameIsCaptured) {
    const auto game = WritableObjects(VERMINA2_CORE_LIBRARY);
    ASSERT_FALSE(game.empty()) << "objdump cannot read " VERMINA2_CORE_LIBRARY;
    // Not the game's state: the registrations, the registry itself, the input
    // recorder, which writes down what is played and decides nothing, the
    // particle groups, made and dropped within one frame's render pass, the
    // run's command line and window bookkeeping, fixed before play, and the
    // start-up clock, which only notes when the logo and title first showed.
    static const std::set<std::string> kNotState = {
        "Saved",  "Pieces",         "PieceCount",          "GameBytes", "TheRecording",
        "Groups", "TheCommandLine", "WindowPlaceRestored", "LogoSeen",  "TitleSeen"};

    // "ADDRESS SIZE TYPE NAME" for every sized symbol of this binary.
    std::multimap<std::string, std::pair<uintptr_t, unsigned long>> here;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::istringstream lines(CommandOutput("nm -S --defined-only '" + self + "'"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string address, size, type, name;
        if (fields >> address >> size >> type >> name)
            here.emplace(name, std::make_pair(std::strtoull(address.c_str(), nullptr, 16),
                                              std::strtoul(size.c_str(), nullptr, 16)));
    }
    const auto scene = here.find("SceneState");
    ASSERT_NE(scene, here.end()) << "nm cannot read this test binary";
    const uintptr_t loadedAt = reinterpret_cast<uintptr_t>(&SceneState) - scene->second.first;

    struct Found {
        std::string name;
        unsigned char* first;
    };
    std::vector<Found> found;
    for (const auto& [name, size] : game) {
        if (kNotState.count(Demangled(name)) != 0) continue;
        const auto [from, to] = here.equal_range(name);
        for (auto at = from; at != to; ++at) {
            if (at->second.second != size) continue;
            auto* first = reinterpret_cast<unsigned char*>(at->second.first + loadedAt);
            found.push_back(Found{Demangled(name), first});
        }
    }
    ASSERT_GT(found.size(), 100u);

    std::vector<unsigned char> before(SaveStateBytes()), after(SaveStateBytes());
    CaptureState(before.data());
    for (const Found& f : found) {
        *f.first ^= 0xFF;
        CaptureState(after.data());
        *f.first ^= 0xFF;
        EXPECT_FALSE(before == after) << f.name << " is not in the save state";
    }
}

// The kit keeps its part of the state in its own record; each of its globals
// is either in that record or not part of the game's run at all.
TEST(SaveStateRegistry, EveryGlobalOfTheKitIsSavedOrOutsideTheGame) {
    static const std::set<std::string> kInTheKitRecord = {
        "Generator",   "FrameCount",       "kit::TheDrawState", "Injected",     "InjectedKeys",
        "InjectedPad", "InjectedPadCount", "SoundFrames",       "CurrentMusic", "Sounds"};
    // The window and its clock, the log and open files, loaded pictures (and
    // their pre-turned frames) and fonts, the pads and the mixer, the benches'
    // replay log, and the capture's own scratch record.
    static const std::set<std::string> kOutsideTheGame = {
        "kit::TheCore", "ClearR", "ClearG", "ClearB", "PaceStart", "PacedFrames",
        "LastPresentStart", "LastFrameMs", "Files", "Lines", "LogFile", "LogOn", "LastLineOpen",
        "Records", "Images", "Sheets", "SheetByPath", "Cache", "CacheIndex", "Fonts", "FontPath",
        "TtfUp", "Pads", "RealAudio", "MixFreq", "MixFrameBytes", "Scratch", "Frames",
        "FrameBytes", "BudgetLogged", "CheckedRenderer", "SoftwareRenderer", "Draws",
        "kit::ReplayLogOn", "kit::BlitScratch",
        // where the player's files are, fixed before play
        "PlayerFolder"};
    const auto kit = WritableObjects(VERMINA2_KIT_LIBRARY);
    ASSERT_FALSE(kit.empty()) << "objdump cannot read " VERMINA2_KIT_LIBRARY;
    for (const auto& object : kit) {
        const std::string name = Demangled(object.first);
        EXPECT_TRUE(kInTheKitRecord.count(name) + kOutsideTheGame.count(name) == 1)
            << name << ": add it to the kit's saved record, or to the list of what is outside";
    }
}

}  // namespace
