// The settings file and the option screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "input/config.h"
#include "input/key_binding.h"
#include "platform/kit_window.h"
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

// Log lines that name the settings file.
int LinesNamingTheFile() {
    int n = 0;
    for (const std::string& line : KitLogLines()) n += line.find(kConfigPath) != std::string::npos;
    return n;
}

// A field that is missing, outside its range or a bit another button took
// takes the shipped value, with one log line each.
TEST_F(ConfigTest, FileFieldsLandInMemoryOrder) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<int> values;
        int logged;  // lines naming the file; -1: some
    };
    const Case cases[] = {
        {"usual", "header\n0,1,2,3,6,4,5,11,7,3,2\n", {1, 3, 2, 0, 4, 6, 5, 11, 7, 3, 2}, 0},
        {"header may hold anything, CRLF line ends",
         "/\x89\xba,anything at all\r\n8,9,10,12,13,14,15,4,5,1,4\r\n",
         {9, 12, 10, 8, 14, 13, 15, 4, 5, 1, 4},
         0},
        // "011" fills the three characters, so its comma reads as an empty
        // (missing) bomb field and every later field shifts by one: the BGM
        // level reads the bomb's 7 and the scaling the SE level's 3.
        {"three characters", "h\n0,1,2,3,6,4,5,011,7,3,3\n", {1, 3, 2, 0, 4, 6, 5, 11, 7, 3, 3}, 3},
        {"short file", "h\n0,1,2\n", {1, 3, 2, 0, 4, 6, 5, 11, 7, 3, 3}, 8},
        {"buttons outside the pad",
         "h\n0,1,2,3,99,4,-1,11,7,3,3\n",
         {1, 3, 2, 0, 4, 6, 5, 11, 7, 3, 3},
         2},
        {"levels outside 0-4",
         "h\n0,1,2,3,6,4,5,11,7,5,-1\n",
         {1, 3, 2, 0, 4, 6, 5, 11, 7, 3, 3},
         2},
        // The jump's shipped bit 4 is the attack's now: the lowest free bit.
        {"a bit twice", "h\n0,1,2,3,4,4,5,11,7,2,2\n", {1, 3, 2, 0, 6, 4, 5, 11, 7, 2, 2}, 1},
        // The anchor's shipped bit 5 is free.
        {"a bit twice, the shipped one free",
         "h\n0,1,2,3,4,9,4,11,7,3,3\n",
         {1, 3, 2, 0, 9, 4, 5, 11, 7, 3, 3},
         1},
        // A damaged file easily reads as zeros: every button on bit 0 would
        // press all the others.
        {"all zeros", "h\n0,0,0,0,0,0,0,0,0,0,0\n", {1, 3, 2, 0, 4, 6, 5, 11, 7, 0, 0}, 8},
        {"noise", "h\nx\x81\x02,,\xff\n\x01-,+,9q", {1, 3, 2, 0, 4, 6, 5, 11, 7, 3, 3}, -1},
        {"empty", "", {1, 3, 2, 0, 4, 6, 5, 11, 7, 3, 3}, 11},
    };
    for (const Case& c : cases) {
        KitClearLogLines();
        EXPECT_EQ(Load(c.file), "") << c.name;
        EXPECT_EQ(Values(), c.values) << c.name;
        if (c.logged >= 0) {
            EXPECT_EQ(LinesNamingTheFile(), c.logged) << c.name;
        } else {
            EXPECT_GT(LinesNamingTheFile(), 0) << c.name;
        }
        const EditCopies& e = TheEditCopies;
        EXPECT_EQ((std::vector<int>{e.attack, e.jump, e.anchor, e.start, e.bomb}),
                  (std::vector<int>{TheConfig.pad[PadAttack], TheConfig.pad[PadJump],
                                    TheConfig.pad[PadAnchor], TheConfig.pad[PadStart],
                                    TheConfig.pad[PadBomb]}))
            << c.name;
    }
}

TEST_F(ConfigTest, ARefusedFieldIsNamedWithWhyAndWhatIsUsed) {
    Load("h\n0,1,2,3,4,4,5,11,7,9,x\n");
    EXPECT_TRUE(
        LogContains("dat/config/config.cfg: jump button: bit 4 is also the attack "
                    "button's; using 6"));
    EXPECT_TRUE(LogContains("dat/config/config.cfg: BGM level: 9 is outside 0-4; using 3"));
    EXPECT_TRUE(LogContains("dat/config/config.cfg: SE level: not a number; using 3"));
}

// The file is gone: the shipped settings, a line in the log naming the file,
// and nothing on standard output, where the sim writes its trace.
TEST_F(ConfigTest, MissingFileLogsAndKeepsTheShippedSettings) {
    TheConfig.pad[PadJump] = 9;
    TheConfig.bgmLevel = 2;
    testing::internal::CaptureStdout();
    LoadConfig();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(LogContains("readError: dat/config/config.cfg: No such file or directory"));
    EXPECT_EQ(Values(), (std::vector<int>{1, 3, 2, 0, 4, 6, 5, 11, 7, 3, 3}));
    EXPECT_EQ(TheEditCopies.jump, 4);
}

TEST_F(ConfigTest, SavedFileReadsBackAllElevenValues) {
    const int32_t pad[PadButtonCount] = {1, 3, 2, 0, 15, 9, 12, 10, 8};
    std::memcpy(TheConfig.pad, pad, sizeof pad);
    TheConfig.bgmLevel = 4;
    TheConfig.seLevel = 1;
    const std::vector<int> saved = Values();
    kit.tree().Write("dat/config/.keep", "");
    EXPECT_TRUE(SaveConfig());

    const std::string file = kit.tree().Read(kConfigPath);
    const std::string header =
        KitUtf8ToSjis("/下,左,右,上,攻撃,ジャンプ,アンカー,スタート,ボム,BGM,SE,拡大\n");
    EXPECT_EQ(file, header + "0,1,2,3,9,15,12,10,8,4,1,0\n");
    EXPECT_EQ(FolderEntries(kit.tree(), "dat/config"),
              (std::vector<std::string>{".keep", "config.cfg"}))
        << "no temporary file stays behind";

    std::memset(&TheConfig, 0, sizeof TheConfig);
    Load(file);
    EXPECT_EQ(Values(), saved);
    EXPECT_TRUE(KitLogLines().empty());
}

// The scaling came after the eleven first fields: a file without it (every
// file written before) loads quietly with the picture fitted to the window.
TEST_F(ConfigTest, ScalingFieldReadsAfterTheLevelsAndRoundTrips) {
    struct Case {
        const char* file;
        int scaling;
        const char* logged;  // a log line expected, or ""
    };
    const Case cases[] = {
        {"h\n0,1,2,3,6,4,5,11,7,3,3\n", kScalingFit, ""},
        {"h\n0,1,2,3,6,4,5,11,7,3,3", kScalingFit, ""},
        {"h\n0,1,2,3,6,4,5,11,7,3,3,1\n", kScalingInteger, ""},
        {"h\n0,1,2,3,6,4,5,11,7,3,3,0\r\n", kScalingFit, ""},
        {"h\n0,1,2,3,6,4,5,11,7,3,3,2\n", kScalingFit,
         "dat/config/config.cfg: scaling: 2 is outside 0-1; using 0"},
        {"h\n0,1,2,3,6,4,5,11,7,3,3,x\n", kScalingFit,
         "dat/config/config.cfg: scaling: not a number; using 0"},
    };
    for (const Case& c : cases) {
        TheConfig.scaling = 7;
        KitClearLogLines();
        Load(c.file);
        EXPECT_EQ(TheConfig.scaling, c.scaling) << c.file;
        EXPECT_EQ(Values(), (std::vector<int>{1, 3, 2, 0, 4, 6, 5, 11, 7, 3, 3})) << c.file;
        if (*c.logged == '\0') {
            EXPECT_EQ(LinesNamingTheFile(), 0) << c.file;
        } else {
            EXPECT_TRUE(LogContains(c.logged)) << c.file;
        }
    }

    TheConfig.scaling = kScalingInteger;
    kit.tree().Write("dat/config/.keep", "");
    ASSERT_TRUE(SaveConfig());
    TheConfig.scaling = kScalingFit;
    Load(kit.tree().Read(kConfigPath));
    EXPECT_EQ(TheConfig.scaling, kScalingInteger);
    ApplyScaling();
    EXPECT_EQ(KitGetScaling(), KitScaling::Integer);
}

// When the file cannot be written the old settings stay whole and the log
// says which file and why.
TEST_F(ConfigTest, FailedSaveLeavesTheOldFileWholeAndIsLogged) {
    const std::string old = "h\n0,1,2,3,6,4,5,11,7,3,3\n";
    kit.tree().Write(kConfigPath, old);
    TheConfig.bgmLevel = 0;
    bool saved = true;
    {
        FullDisk full;
        saved = SaveConfig();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(kit.tree().Read(kConfigPath), old);
    EXPECT_TRUE(LogContains("dat/config/config.cfg: could not save: File too large"));
    EXPECT_EQ(FolderEntries(kit.tree(), "dat/config"), (std::vector<std::string>{"config.cfg"}));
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
        OptionPage = 0;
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

// A save that fails keeps the settings for this run, says so on the screen
// with the cancel sound instead of the confirmation, and the screen goes on.
TEST_F(OptionScreenTest, FailedSaveIsShownUntilTheCursorLeaves) {
    const char kNotice[] = "設定を保存できませんでした";
    KitEnableDrawLog(true);
    OptionCursor = 5;
    TheEditCopies.attack = 9;
    {
        FullDisk full;
        Frame({TheEditCopies.jump});
    }
    EXPECT_EQ(TheConfig.pad[PadAttack], 9);
    EXPECT_EQ(SoundRequest[Se::Decide], 0);
    EXPECT_EQ(SoundRequest[Se::Cancel], 1);
    EXPECT_EQ(SceneState, Scene::Options);
    EXPECT_TRUE(LogContains("could not save"));

    auto noticeShown = [&] {
        KitClearScreen();
        Frame({});
        for (const DrawRecord& r : KitDrawLog()) {
            if (r.op == DrawOp::String && r.text == kNotice) return true;
        }
        return false;
    };
    EXPECT_TRUE(noticeShown());
    EXPECT_TRUE(noticeShown()) << "it stays while the cursor does";
    Frame({TheConfig.pad[PadDown]});
    EXPECT_FALSE(noticeShown());

    OptionCursor = 5;
    Frame({TheEditCopies.jump});  // the disk takes it again
    EXPECT_EQ(SoundRequest[Se::Decide], 1);
    EXPECT_FALSE(noticeShown());
    KitEnableDrawLog(false);
}

// ------------------------------------------------------------------ pages

// The rows that set a value with left and right keep them; every other row
// turns the page with either, keeping the cursor's row.
TEST_F(OptionScreenTest, LeftAndRightTurnThePageWhereNoValueTakesThem) {
    struct Case {
        int page, row;
        PadButton button;
        int pageAfter;
    };
    const Case cases[] = {
        {0, 0, PadRight, 1}, {0, 2, PadLeft, 1},  {0, 5, PadRight, 1},
        {0, 6, PadLeft, 1},  {0, 3, PadRight, 0}, {0, 4, PadLeft, 0},  // the volumes
        {1, 0, PadLeft, 0},  {1, 3, PadRight, 0}, {1, 5, PadLeft, 0},
        {1, 6, PadRight, 0}, {1, 4, PadRight, 1},  // the scaling
    };
    for (const Case& c : cases) {
        OptionPage = c.page;
        OptionCursor = c.row;
        TheConfig.bgmLevel = TheConfig.seLevel = 2;
        Frame({TheConfig.pad[c.button]});
        EXPECT_EQ(OptionPage, c.pageAfter) << c.page << "/" << c.row;
        EXPECT_EQ(OptionCursor, c.row) << c.page << "/" << c.row;
        if (c.page != c.pageAfter) {
            EXPECT_EQ(SoundRequest[Se::Cursor], 1) << c.page << "/" << c.row;
            EXPECT_EQ(TheConfig.bgmLevel, 2);
        }
    }
    TheConfig.scaling = kScalingFit;
}

class KeyboardPageTest : public OptionScreenTest {
protected:
    void SetUp() override {
        OptionScreenTest::SetUp();
        RestoreDefaultKeys();
        OptionPage = 1;
        KitEnableDrawLog(true);
    }
    void TearDown() override {
        KitEnableDrawLog(false);
        RestoreDefaultKeys();
        TheConfig.scaling = kScalingFit;
        ApplyScaling();
        OptionPage = 0;
    }
    // One frame with this key pressed (`frames` 1) or held, nothing else.
    void KeyFrame(int key, int frames = 1) {
        std::memset(KeyHoldCounters, 0, sizeof KeyHoldCounters);
        KeyHoldCounters[key] = frames;
        KitClearScreen();
        Frame({});
    }
    // The texts the last frame drew.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const DrawRecord& r : KitDrawLog()) {
            if (r.op == DrawOp::String) texts.push_back(r.text);
        }
        return texts;
    }
    bool Says(const std::string& text) {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// The cursor reaches every row of the second page, which shows each key by
// its name and the page's own labels.
TEST_F(KeyboardPageTest, CursorWalksTheRowsAndTheKeysAreShownByName) {
    std::vector<std::string> labels;
    for (int i = 0; i < kOptionLabelCount; ++i) {
        labels.push_back("dat/img/option/ot" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
                         ".png");
    }
    for (const std::string& label : labels) MakePictures(kit.tree(), {label.c_str()});
    LoadOptionImages();
    KitClearScreen();
    Frame({});
    for (const char* name : {"Space", "Z", "X", "Escape"}) EXPECT_TRUE(Says(name)) << name;
    for (int label : {8, 9, 10, 11, 12, 13, 6}) {
        EXPECT_EQ(CountDraws(OptionRowLabels[label]), 1) << "ot" << label;
    }
    for (int expected : {1, 2, 3, 4, 5, 6, 0}) {
        Frame({TheConfig.pad[PadDown]});
        EXPECT_EQ(OptionCursor, expected);
        EXPECT_EQ(OptionPage, 1);
    }
    Frame({TheConfig.pad[PadUp]});
    EXPECT_EQ(OptionCursor, 6);
}

// A key row takes the key pressed on it and keeps it at once; a key another
// button has, or one the game keeps, is refused with the cancel sound and a
// line that stays while the cursor does; a held key and the arrows do nothing.
TEST_F(KeyboardPageTest, KeyRowsBindRefuseAndSayWhy) {
    constexpr int kKeyC = 46;
    struct Case {
        const char* name;
        int row;
        int key;
        int frames;
        std::vector<int> keys;  // jump, attack, anchor, pause after the frame
        int sound;              // -1: none
        const char* said;       // "" nothing
    };
    const std::vector<int> shipped = {KeySpace, KeyZ, KeyX, KeyEscape};
    const Case cases[] = {
        {"jump on C", 0, kKeyC, 1, {kKeyC, KeyZ, KeyX, KeyEscape}, Se::Decide, ""},
        {"pause on C", 3, kKeyC, 1, {KeySpace, KeyZ, KeyX, kKeyC}, Se::Decide, ""},
        {"attack on its own key", 1, KeyZ, 1, shipped, Se::Decide, ""},
        {"jump on the attack's", 0, KeyZ, 1, shipped, Se::Cancel, "Z は「攻撃」のキーです"},
        {"anchor on the pause's", 2, KeyEscape, 1, shipped, Se::Cancel,
         "Escape は「ポーズ」のキーです"},
        {"pause on the bomb's", 3, KeyLeftShift, 1, shipped, Se::Cancel,
         "Left Shift は「ボム」のキーです"},
        {"attack on fullscreen", 1, KeyF11, 1, shipped, Se::Cancel, "F11 は使えません"},
        {"held, not pressed", 0, kKeyC, 2, shipped, -1, ""},
        {"an arrow moves the cursor", 2, KeyRight, 1, shipped, -1, ""},
    };
    for (const Case& c : cases) {
        RestoreDefaultKeys();
        std::remove(kKeyBindingPath);
        OptionPage = 1;
        OptionCursor = c.row;
        KeyFrame(c.key, c.frames);
        EXPECT_EQ((std::vector<int>{BoundKeys[PadJump], BoundKeys[PadAttack], BoundKeys[PadAnchor],
                                    BoundKeys[PadStart]}),
                  c.keys)
            << c.name;
        for (int s : {Se::Decide, Se::Cancel}) {
            EXPECT_EQ(SoundRequest[s], s == c.sound ? 1 : 0) << c.name << " sound " << s;
        }
        const bool changed = c.keys != shipped;
        EXPECT_EQ(kit.tree().Exists(kKeyBindingPath), changed) << c.name;
        if (*c.said != '\0') {
            KeyFrame(c.key, 2);
            EXPECT_TRUE(Says(c.said)) << c.name << ": still said the frame after";
            Frame({TheConfig.pad[PadDown]});
            KitClearScreen();
            Frame({});
            EXPECT_FALSE(Says(c.said)) << c.name << ": gone once the cursor left";
        }
    }
}

// The defaults row puts the shipped keys back and keeps them; the scaling
// row sets the picture's scaling at once and keeps it in the settings file.
TEST_F(KeyboardPageTest, DefaultsAndScalingTakeEffectAndAreKept) {
    constexpr int kKeyC = 46;
    PadButton owner = PadButtonCount;
    ASSERT_EQ(RebindKey(PadAttack, kKeyC, &owner), RebindResult::Bound);
    OptionCursor = 5;
    Frame({TheConfig.pad[PadAnchor]});
    EXPECT_TRUE(KeysAreDefault());
    EXPECT_EQ(SoundRequest[Se::Decide], 1);
    EXPECT_EQ(kit.tree().Read(kKeyBindingPath),
              "/jump,attack,anchor,pause (keyboard codes)\n57,44,45,1\n");

    OptionCursor = 4;
    Frame({TheConfig.pad[PadRight]});
    EXPECT_EQ(TheConfig.scaling, kScalingInteger);
    EXPECT_EQ(KitGetScaling(), KitScaling::Integer);
    const std::string file = kit.tree().Read(kConfigPath);
    EXPECT_EQ(file.substr(file.size() - 3), ",1\n");
    Frame({TheConfig.pad[PadRight]});
    EXPECT_EQ(SoundRequest[Se::Decide], 0) << "already whole numbers: nothing to keep";
    Frame({TheConfig.pad[PadLeft]});
    EXPECT_EQ(KitGetScaling(), KitScaling::Fit);
    EXPECT_EQ(kit.tree().Read(kConfigPath).substr(file.size() - 3), ",0\n");

    OptionCursor = 6;
    Frame({13});
    EXPECT_EQ(SceneState, Scene::Title);
}

// Keys moved on the screen survive a restart: the file the screen wrote reads
// back to the same keys.
TEST_F(KeyboardPageTest, KeysBoundOnTheScreenComeBackAtTheNextStart) {
    constexpr int kKeyP = 25;
    OptionCursor = 3;
    KeyFrame(kKeyP);
    ASSERT_EQ(BoundKeys[PadStart], kKeyP);
    RestoreDefaultKeys();
    LoadKeyBinding();
    EXPECT_EQ(BoundKeys[PadStart], kKeyP);
}

// A key that cannot be kept stays bound for this run, and the screen says so.
TEST_F(KeyboardPageTest, AKeyThatCannotBeKeptIsSaid) {
    constexpr int kKeyC = 46;
    OptionCursor = 0;
    {
        FullDisk full;
        KeyFrame(kKeyC);
    }
    EXPECT_EQ(BoundKeys[PadJump], kKeyC);
    EXPECT_EQ(SoundRequest[Se::Cancel], 1);
    KeyFrame(kKeyC, 2);
    EXPECT_TRUE(Says("設定を保存できませんでした"));
}

}  // namespace
