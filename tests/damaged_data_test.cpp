// The game on data it cannot trust: a runtime tree without its settings, and
// every data file of the game removed, cut in half or replaced by noise in
// turn. It never crashes, names the file in its log and goes on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/play_state.h"
#include "game/scene_state.h"
#include "test_support.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A number field of a trace line.
double Field(const std::string& line, const std::string& name) {
    const size_t at = line.find("\"" + name + "\":");
    return at == std::string::npos ? -1e9 : std::stod(line.substr(at + name.size() + 3));
}

// With the settings file gone the shipped binding is in place before any
// load: right walks her right, the attack button does not pause, and
// standard output carries the trace alone, one object a line.
TEST(MissingSettings, TheGamePlaysOnTheShippedBinding) {
    TempRunTree tree;
    for (const auto& [path, content] : ShippedData()) {
        if (path != "dat/config/config.cfg") tree.Write(path, content);
    }
    const ProgramRun run =
        RunProgram({VERMINA2_SIM, "--root", tree.path(), "--stage", "0", "--frames", "440",
                    "--input", "-", "--trace", "frame,scene,x"},
                   "310 400 right\n420 421 attack\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("readError: dat/config/config.cfg: No such file or directory"),
              std::string::npos);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 440u);
    for (const std::string& line : lines) {
        ASSERT_TRUE(line.front() == '{' && line.back() == '}') << line;
    }
    EXPECT_GT(Field(lines[400], "x"), Field(lines[305], "x") + 100) << "right walks her right";
    for (int f = 420; f < 440; ++f) EXPECT_EQ(Field(lines[f], "scene"), 16) << "frame " << f;
}

// A tree its player cannot write (the game run as an unprivileged user in a
// tree of root's): it starts, plays through every scene and reports each
// save that fails; with no Log.txt either, the log goes to standard error.
TEST(ReadOnlyTree, StartsPlaysAndReportsItsFailedSaves) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can run the game as another user";
    TempRunTree tree;
    // Copies of the sim and of the pictures, sounds and music: the build
    // folder may be one only root can enter (a clone in /root).
    FillFromBuiltRunTree(tree, AssetFolders::Copied);
    const std::string sim = tree.path() + "/vermina2-sim";
    std::filesystem::copy_file(VERMINA2_SIM, sim);
    std::filesystem::permissions(
        tree.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                         std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                         std::filesystem::perms::others_exec);
    const ProgramRun run =
        RunProgram({"/usr/sbin/runuser", "-u", "nobody", "--", sim, "--root", tree.path(),
                    "--monkey", "1", "--frames", "50000"});
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
    for (const char* line :
         {"Log.txt: cannot be written: Permission denied", "scenes not reached: none",
          "dat/config/config.cfg: could not save: Permission denied",
          "dat/el/l0.lst: could not save: Permission denied"}) {
        EXPECT_NE(run.err.find(line), std::string::npos) << line;
    }
    // Only the writes fail: every picture and sound is read.
    for (const char* line : {"image load error", "sound load error"}) {
        EXPECT_EQ(run.err.find(line), std::string::npos) << line;
    }
}

// ------------------------------------------------------------------ the sweep

enum class Damage { Removed, CutInHalf, Noise };

struct SweepCase {
    std::string path;  // in the runtime tree
    Damage damage;
};

std::vector<SweepCase> EveryDamagedFile() {
    std::vector<SweepCase> cases;
    for (const auto& file : ShippedData()) {
        for (Damage d : {Damage::Removed, Damage::CutInHalf, Damage::Noise}) {
            cases.push_back({file.first, d});
        }
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<SweepCase>& info) {
    static const char* const kDamage[] = {"removed", "cut", "noise"};
    std::string name =
        info.param.path.substr(4) + "_" + kDamage[static_cast<int>(info.param.damage)];
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Where a copy torn at the middle of the file ends. A cut that falls on a
// line end leaves a whole file, only shorter, which no reader can tell from
// one written so; such a cut moves on into the next line.
size_t TornHalf(const std::string& content) {
    size_t cut = content.size() / 2;
    while (cut > 0 && cut < content.size() &&
           (content[cut - 1] == '\n' || content[cut] == '\n' || content[cut] == '\r')) {
        ++cut;
    }
    return cut;
}

class DamagedDataSweep : public ::testing::TestWithParam<SweepCase> {
protected:
    // The shipped data with this case's file damaged.
    std::vector<std::pair<std::string, std::string>> Data() const {
        std::vector<std::pair<std::string, std::string>> files;
        for (auto file : ShippedData()) {
            if (file.first == GetParam().path) {
                if (GetParam().damage == Damage::Removed) continue;
                if (GetParam().damage == Damage::CutInHalf) {
                    file.second.resize(TornHalf(file.second));
                } else {
                    std::mt19937 random(static_cast<uint32_t>(file.second.size()));
                    for (char& c : file.second) c = static_cast<char>(random());
                }
            }
            files.push_back(file);
        }
        return files;
    }
    // The file's name in the log lines since the game started.
    bool Named() const {
        const std::string name = GetParam().path;
        return LogContains(name) || LogContains(name.substr(name.rfind('/') + 1));
    }
};

// Presses the attack button every other frame: through the logo, the title's
// new game and the opening, into stage 0.
void PressOn(HeadlessGame& game, int frames) {
    for (int f = 0; f < frames; ++f) game.Frame(f % 2 == 0 ? "attack" : "");
}

// The stage or story scene a data file belongs to, played for a while.
void PlayItsScene(const std::string& path,
                  const std::vector<std::pair<std::string, std::string>>& data) {
    int stage = 0, part = 0;
    if (std::sscanf(path.c_str(), "dat/adv/%d_%d.csv", &stage, &part) == 2) {
        HeadlessGame game(stage < 8 ? stage : 7, false, data);
        if (stage == 8) {
            EndingRank = part;
            SceneState = Scene::EndingLoad;
        } else {
            static const int32_t kLoad[] = {0, Scene::OpeningLoad, Scene::PreBossSceneLoad,
                                            Scene::PostBossSceneLoad};
            SceneState = kLoad[part];
        }
        PressOn(game, 400);
        return;
    }
    const bool map = std::sscanf(path.c_str(), "dat/blockmat/stage%d-%d.map", &stage, &part) == 2;
    if (map || std::sscanf(path.c_str(), "dat/csv/honban/stage%d-%d.csv", &stage, &part) == 2) {
        HeadlessGame game(stage, part == 1, data);
        for (int f = 0; f < 600; ++f) game.Frame(f % 40 < 30 ? "right" : "right+jump");
    }
}

// Each data file removed, cut in half and replaced by noise in turn: the
// title flow into stage 0 and that file's own stage or scene still run, and
// the log names the file.
TEST_P(DamagedDataSweep, TheGameNamesTheFileAndGoesOn) {
    const auto data = Data();
    bool named = false;
    {
        HeadlessGame game(-1, false, data);
        PressOn(game, 1500);
        EXPECT_NE(SceneState, Scene::Startup);
        named = Named();
    }
    KitClearLogLines();
    PlayItsScene(GetParam().path, data);
    EXPECT_TRUE(named || Named()) << GetParam().path << " is not named in the log";
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedDataSweep, testing::ValuesIn(EveryDamagedFile()),
                         CaseName);

}  // namespace
