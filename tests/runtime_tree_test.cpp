// Where a run's files are: the tree the game enters (the --data folder, an
// install found beside the program, or the working directory), and an
// installed game's player folder, seeded from the shipped defaults on its
// first run and written to instead of the read-only install.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "extras/endings.h"
#include "game/play_state.h"
#include "input/config.h"
#include "shell/runtime_tree.h"
#include "shell/window_place.h"
#include "test_support.h"

namespace {

constexpr char kData[] = "../share/vermina2";
constexpr char kShippedConfig[] = "/header\n0,1,2,3,6,4,5,11,7,3,3\n";
constexpr char kShippedRecord[] = "/SS,S,A,B\n0,0,0,0\n";

// A prefix with the game installed (bin/ and share/vermina2/ with the marker
// and the shipped defaults), a data home for the player and a folder to start
// the game from.
class RuntimeTree : public ::testing::Test {
protected:
    void SetUp() override {
        tree_.Write("prefix/bin/.keep", "");
        tree_.Write("prefix/share/vermina2/" + std::string(kInstallMarker), "");
        tree_.Write("prefix/share/vermina2/dat/config/config.cfg", kShippedConfig);
        tree_.Write("prefix/share/vermina2/dat/el/l0.lst", kShippedRecord);
        tree_.Write("start/.keep", "");
        tree_.Write("other/dat/.keep", "");
        setenv("XDG_DATA_HOME", (tree_.path() + "/home").c_str(), 1);
        ASSERT_EQ(chdir((tree_.path() + "/start").c_str()), 0);
    }
    void TearDown() override {
        KitSetPlayerFolder("");
        unsetenv("XDG_DATA_HOME");
    }
    std::string Path(const std::string& relative) const { return tree_.path() + "/" + relative; }
    std::string ProgramFolder() const { return Path("prefix/bin/"); }

    TempRunTree tree_;
};

TEST_F(RuntimeTree, TheRunEntersTheTreeItsCommandLineOrItsInstallGives) {
    struct Case {
        const char* name;
        const char* dataDir;  // --data
        bool marker;          // the install's marker in place
        int code;
        const char* entered;  // relative to the temporary tree
        const char* playerFolder;
    };
    const Case cases[] = {
        {"installed", "", true, 0, "prefix/share/vermina2", "home/vermina2/"},
        {"a tree without the marker is no install", "", false, 0, "start", ""},
        {"--data outranks the install", "other", true, 0, "other", ""},
        {"--data to a folder that is not there", "missing", true, 1, "start", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(chdir(Path("start").c_str()), 0);
        KitSetPlayerFolder("");
        if (!c.marker) unlink(Path("prefix/share/vermina2/" + std::string(kInstallMarker)).c_str());
        CommandLine line;
        if (*c.dataDir != '\0') line.dataDir = Path(c.dataDir);
        line.recordFile = "runs/take1.txt";
        EXPECT_EQ(EnterRuntimeTree(&line, ProgramFolder(), kData), c.code);
        char entered[PATH_MAX], expected[PATH_MAX];
        ASSERT_NE(realpath(Path(c.entered).c_str(), expected), nullptr);
        ASSERT_NE(realpath(".", entered), nullptr);
        EXPECT_STREQ(entered, expected);
        const std::string player = *c.playerFolder == '\0' ? std::string() : Path(c.playerFolder);
        EXPECT_EQ(KitPlayerFilePath("dat/el/l0.lst"), player + "dat/el/l0.lst");
        // The script is written where the player started the game.
        EXPECT_EQ(line.recordFile, Path("start") + "/runs/take1.txt");
        if (!c.marker) {
            tree_.Write("prefix/share/vermina2/" + std::string(kInstallMarker), "");
        }
    }
}

TEST_F(RuntimeTree, TheFirstRunCopiesTheShippedDefaultsAndLaterRunsKeepThePlayersFiles) {
    CommandLine line;
    ASSERT_EQ(EnterRuntimeTree(&line, ProgramFolder(), kData), 0);
    SeedPlayerFiles();
    EXPECT_EQ(tree_.Read("home/vermina2/dat/config/config.cfg"), kShippedConfig);
    EXPECT_EQ(tree_.Read("home/vermina2/dat/el/l0.lst"), kShippedRecord);
    // No default for the window file, but its folder is there for the save.
    EXPECT_FALSE(tree_.Exists("home/vermina2/" + std::string(kWindowPlacePath)));
    EXPECT_TRUE(tree_.Exists("home/vermina2/dat/config"));

    tree_.Write("home/vermina2/dat/el/l0.lst", "/SS,S,A,B\n0,1,0,1\n");
    tree_.Write("prefix/share/vermina2/dat/config/config.cfg", "/changed\n1,1,1,1\n");
    SeedPlayerFiles();
    EXPECT_EQ(tree_.Read("home/vermina2/dat/el/l0.lst"), "/SS,S,A,B\n0,1,0,1\n");
    EXPECT_EQ(tree_.Read("home/vermina2/dat/config/config.cfg"), kShippedConfig);
}

TEST_F(RuntimeTree, AnInstalledGameReadsAndWritesItsFilesInThePlayersFolderOnly) {
    CommandLine line;
    ASSERT_EQ(EnterRuntimeTree(&line, ProgramFolder(), kData), 0);
    ASSERT_EQ(KitInit(KitMode::Offscreen, "test"), 0);
    SeedPlayerFiles();
    tree_.Write("home/vermina2/dat/config/config.cfg", "/mine\n0,1,2,3,6,4,5,11,7,1,2\n");
    LoadConfig();
    EXPECT_EQ(TheConfig.bgmLevel, 1);
    EXPECT_EQ(TheConfig.seLevel, 2);
    TheConfig.bgmLevel = 4;
    EndingsSeen[2] = 1;
    EXPECT_TRUE(SaveConfig());
    EXPECT_TRUE(WriteEndingsRecord());
    KitLog("a line for the log\n");
    KitShutdown();

    EXPECT_NE(tree_.Read("home/vermina2/dat/config/config.cfg").find("0,1,2,3,6,4,5,11,7,4,2"),
              std::string::npos);
    EXPECT_EQ(tree_.Read("home/vermina2/dat/el/l0.lst"), "/SS,S,A,B\n0,0,1,0\n");
    EXPECT_NE(tree_.Read("home/vermina2/Log.txt").find("a line for the log"), std::string::npos);
    EXPECT_EQ(tree_.Read("prefix/share/vermina2/dat/config/config.cfg"), kShippedConfig);
    EXPECT_EQ(tree_.Read("prefix/share/vermina2/dat/el/l0.lst"), kShippedRecord);
    EXPECT_FALSE(tree_.Exists("prefix/share/vermina2/Log.txt"));
}

}  // namespace
