// The settings file and the option screen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "input/config.h"
#include "screens_support.h"
#include "shell/option_screen.h"
#include "shell/scene.h"
#include "shell/title.h"

namespace {

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetButtons();
        std::memset(&TheEditCopies, 0, sizeof TheEditCopies);
        TheConfig.bgmLevel = TheConfig.seLevel = 0;
    }
    // Loads `file` as the settings file and returns what stdout received.
    std::string Load(const std::string& file) {
        kit.tree().Write(kConfigPath, file);
        testing::internal::CaptureStdout();
        LoadConfig();
        return testing::internal::GetCapturedStdout();
    }
    KitSession kit;
};

// Values in memory order: left, up, right, down, jump, attack, anchor, start,
// bomb, then the BGM and SE levels.
std::vector<int> Values() {
    std::vector<int> v(TheConfig.pad, TheConfig.pad + PadButtonCount);
    v.push_back(TheConfig.bgmLevel);
    v.push_back(TheConfig.seLevel);
    return v;
}

TEST_F(ConfigTest, FileFieldsLandInMemoryOrder) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<int> values;
        bool logged;
    };
    const Case cases[] = {
        {"usual", "header\n0,1,2,3,6,4,5,11,7,3,2\n", {1, 3, 2, 0, 4, 6, 5, 11, 7, 3, 2}, false},
        {"header may hold anything, CRLF line ends",
         "/\x89\xba,anything at all\r\n8,9,10,12,13,14,15,4,5,1,4\r\n",
         {9, 12, 10, 8, 14, 13, 15, 4, 5, 1, 4},
         false},
        // "011" fills the three characters, so its comma reads as an empty
        // (zero) bomb field and every later field shifts by one.
        {"three characters",
         "h\n0,1,2,3,6,4,5,011,7,3,3\n",
         {1, 3, 2, 0, 4, 6, 5, 11, 0, 7, 3},
         false},
        {"short file", "h\n0,1,2\n", {1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        // A bit outside the pad falls back to the shipped binding.
        {"outside the pad",
         "h\n0,1,2,3,99,4,-1,11,7,3,3\n",
         {1, 3, 2, 0, 4, 6, 5, 11, 7, 3, 3},
         true},
    };
    for (const Case& c : cases) {
        KitClearLogLines();
        EXPECT_EQ(Load(c.file), "") << c.name;
        EXPECT_EQ(Values(), c.values) << c.name;
        EXPECT_EQ(LogContains("outside 0-15"), c.logged) << c.name;
        const EditCopies& e = TheEditCopies;
        EXPECT_EQ((std::vector<int>{e.attack, e.jump, e.anchor, e.start, e.bomb}),
                  (std::vector<int>{TheConfig.pad[PadAttack], TheConfig.pad[PadJump],
                                    TheConfig.pad[PadAnchor], TheConfig.pad[PadStart],
                                    TheConfig.pad[PadBomb]}))
            << c.name;
    }
}

TEST_F(ConfigTest, MissingFilePrintsReadErrorAndKeepsEverything) {
    TheConfig.pad[PadJump] = 9;
    TheConfig.bgmLevel = 2;
    testing::internal::CaptureStdout();
    LoadConfig();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "readError");
    EXPECT_EQ(TheConfig.pad[PadJump], 9);
    EXPECT_EQ(TheConfig.bgmLevel, 2);
}

TEST_F(ConfigTest, SavedFileReadsBackAllElevenValues) {
    const int32_t pad[PadButtonCount] = {1, 3, 2, 0, 15, 9, 12, 10, 8};
    std::memcpy(TheConfig.pad, pad, sizeof pad);
    TheConfig.bgmLevel = 4;
    TheConfig.seLevel = 1;
    const std::vector<int> saved = Values();
    // A temporary file left by an earlier crash is simply replaced.
    kit.tree().Write(std::string(kConfigPath) + ".tmp", "torn");
    SaveConfig();

    const std::string file = kit.tree().Read(kConfigPath);
    const std::string header =
        KitUtf8ToSjis("/下,左,右,上,攻撃,ジャンプ,アンカー,スタート,ボム,BGM,SE\n");
    EXPECT_EQ(file, header + "0,1,2,3,9,15,12,10,8,4,1\n");
    EXPECT_FALSE(kit.tree().Exists(std::string(kConfigPath) + ".tmp"));

    std::memset(&TheConfig, 0, sizeof TheConfig);
    testing::internal::CaptureStdout();
    LoadConfig();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Values(), saved);
}

// The save goes through a temporary file; when that cannot be written the
// old settings stay whole.
TEST_F(ConfigTest, FailedSaveLeavesTheOldFileWhole) {
    const std::string old = "h\n0,1,2,3,6,4,5,11,7,3,3\n";
    kit.tree().Write(kConfigPath, old);
    kit.tree().Write(std::string(kConfigPath) + ".tmp/blocker", "");  // a directory in the way
    TheConfig.bgmLevel = 0;
    SaveConfig();
    EXPECT_EQ(kit.tree().Read(kConfigPath), old);
    EXPECT_TRUE(KitLogLines().empty()) << "a failed save is silent";
}

TEST_F(ConfigTest, ShippedDefaultsReadBackTheShippedBinding) {
    std::ifstream in(VERMINA2_SOURCE_DIR "/data/config/config.cfg", std::ios::binary);
    std::stringstream shipped;
    shipped << in.rdbuf();
    ASSERT_FALSE(shipped.str().empty());
    Load(shipped.str());
    EXPECT_EQ(std::vector<int>(TheConfig.pad, TheConfig.pad + PadButtonCount),
              std::vector<int>(kDefaultPadBits, kDefaultPadBits + PadButtonCount));
    EXPECT_EQ(TheConfig.bgmLevel, 3);
    EXPECT_EQ(TheConfig.seLevel, 3);
    EXPECT_TRUE(KitLogLines().empty());
}

// ------------------------------------------------------------------ screen

class OptionScreenTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        kit.tree().Write("dat/config/.keep", "");
        OptionCursor = 0;
        SceneState = Scene::Options;
        TheEditCopies = {6, 4, 5, 11, 7};
        Pad(1);
    }
    // The number of joypads the kit reports from now on.
    void Pad(int count) {
        uint8_t keys[256] = {};
        KitInjectInput(keys, 0, count);
    }
    // One frame with these pad bits held (`frames` frames each).
    void Frame(std::initializer_list<int> bits, int frames = 1) {
        std::memset(PadHoldCounters, 0, sizeof PadHoldCounters);
        for (int b : bits) PadHoldCounters[b] = frames;
        ClearSoundRequests();
        RunOptionScreen();
    }
};

TEST_F(OptionScreenTest, RebindingSwapsWithinTheGroup) {
    struct Case {
        int row;
        EditCopies before;  // attack, jump, anchor, start, bomb
        int bit;
        EditCopies after;
    };
    const Case cases[] = {
        {0, {4, 7, 6, 11, 8}, 6, {6, 7, 4, 11, 8}},    // attack takes the anchor's bit
        {0, {4, 6, 9, 11, 8}, 6, {6, 4, 9, 11, 8}},    // ... or the jump's
        {0, {4, 6, 9, 11, 8}, 12, {12, 6, 9, 11, 8}},  // a free bit: no swap
        {1, {6, 4, 5, 11, 7}, 6, {5, 4, 6, 11, 7}},    // anchor swaps with attack
        {1, {6, 4, 5, 11, 7}, 4, {6, 5, 4, 11, 7}},    // ... or with jump
        {2, {6, 4, 5, 11, 7}, 5, {6, 5, 4, 11, 7}},    // jump swaps with anchor
        {2, {6, 4, 5, 11, 7}, 6, {4, 6, 5, 11, 7}},    // ... or with attack
    };
    for (const Case& c : cases) {
        OptionCursor = c.row;
        TheEditCopies = c.before;
        Frame({c.bit}, 3);  // held, not only pressed
        const EditCopies& e = TheEditCopies;
        EXPECT_EQ((std::vector<int>{e.attack, e.jump, e.anchor, e.start, e.bomb}),
                  (std::vector<int>{c.after.attack, c.after.jump, c.after.anchor, c.after.start,
                                    c.after.bomb}))
            << "row " << c.row << " bit " << c.bit;
    }
    // Not committed until saved.
    EXPECT_EQ(TheConfig.pad[PadAttack], kDefaultPadBits[PadAttack]);
}

TEST_F(OptionScreenTest, WithoutAJoypadTheButtonRowsIgnoreInput) {
    Pad(0);
    for (int row = 0; row < 3; ++row) {
        OptionCursor = row;
        Frame({12});
        EXPECT_EQ(TheEditCopies.attack, 6);
        EXPECT_EQ(TheEditCopies.anchor, 5);
        EXPECT_EQ(TheEditCopies.jump, 4);
    }
}

TEST_F(OptionScreenTest, CursorWrapsWithSound) {
    Frame({TheConfig.pad[PadUp]});
    EXPECT_EQ(OptionCursor, 6);
    EXPECT_EQ(SoundRequest[Se::Cursor], 1);
    Frame({TheConfig.pad[PadDown]});
    EXPECT_EQ(OptionCursor, 0);
}

TEST_F(OptionScreenTest, VolumeLevelsStepWithinTheirRange) {
    struct Case {
        int row;
        int32_t* level;
        int from;
        PadButton button;
        int to;
    };
    const Case cases[] = {
        {3, &TheConfig.bgmLevel, 2, PadRight, 3}, {3, &TheConfig.bgmLevel, 4, PadRight, 4},
        {3, &TheConfig.bgmLevel, 2, PadLeft, 1},  {4, &TheConfig.seLevel, 0, PadLeft, 0},
        {4, &TheConfig.seLevel, 3, PadRight, 4},
    };
    for (const Case& c : cases) {
        OptionCursor = c.row;
        *c.level = c.from;
        Frame({TheConfig.pad[c.button]});
        EXPECT_EQ(*c.level, c.to) << c.row << " " << c.from;
        EXPECT_EQ(SoundRequest[Se::Spring], 0) << "no sample without the confirm button";
    }
    OptionCursor = 4;
    Frame({TheConfig.pad[PadAttack]});
    EXPECT_EQ(SoundRequest[Se::Spring], 1);
}

TEST_F(OptionScreenTest, SaveRowCommitsAndWritesBackRowLeaves) {
    OptionCursor = 0;
    Frame({9}, 2);  // attack rebound to 9 on the pad
    OptionCursor = 5;
    Frame({TheEditCopies.jump});
    EXPECT_EQ(TheConfig.pad[PadAttack], 9);
    EXPECT_EQ(SoundRequest[Se::Decide], 1);
    EXPECT_EQ(SceneState, Scene::Options);
    ASSERT_TRUE(kit.tree().Exists(kConfigPath));
    EXPECT_NE(kit.tree().Read(kConfigPath).find("\n0,1,2,3,9,4,5,11,7,"), std::string::npos);

    OptionCursor = 6;
    Frame({TheConfig.pad[PadLeft]});  // a direction is not a button
    EXPECT_EQ(SceneState, Scene::Options);
    Frame({13});
    EXPECT_EQ(SceneState, Scene::Title);
    EXPECT_EQ(SoundRequest[Se::Decide], 1);
}

}  // namespace
