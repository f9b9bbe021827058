// The story script parser and the scene table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/scene_state.h"
#include "screens_support.h"
#include "story/story_scene.h"
#include "story/story_script.h"

namespace {

class StoryScriptTest : public ::testing::Test {
protected:
    void SetUp() override { ClearSceneTable(); }
    void TearDown() override { ClearSceneTable(); }
    // Built before SetUp runs, it moves the working directory into its own tree, so the relative
    // paths that WriteScript writes and ReadScene reads resolve inside that tree.
    KitSession kit;
};

// The parser stores the bytes it is given, and the scripts in the tree are Shift-JIS, so the
// expected texts are converted the same way before comparing.
std::string Sjis(const char* utf8) { return KitUtf8ToSjis(utf8); }

// Flattens a portrait in the script's column order (c, v, s, e, x, y), so a whole portrait
// compares in one expectation.
std::vector<int> Fields(const ScriptPortrait& p) {
    return {p.character, p.visible, p.speaking, p.expression, p.x, p.y};
}

// Lines starting with '/' are comments. A '/' inside a label starts a note that runs to the end of
// the line, and the label then continues on the next line, giving "ombrel too". A text ending in
// 'C' closes a page.
const char kOpening[] =
    "/ the opening, for the tests\n"
    "/label,bg,c,v,s,e,x,y,c,v,s,e,x,y,text\n"
    "tavin,0,0,1,1,0,200,330,9,1,0,2,800,330,あいう\n"
    "tavin,0,0,1,1,1,200,330,9,1,0,2,800,330,えおC\n"
    "ombrel/ a note that runs on\n"
    " too,0,0,1,0,0,200,330,9,1,1,2,800,330,かC\n"
    "end,0,0,0,0,0,200,330,9,0,0,0,800,330,X\n";

TEST_F(StoryScriptTest, ParsesCommentsPagesAndTheEnd) {
    WriteScript(kit.tree(), "dat/adv/0_1.csv", kOpening);
    ReadScene(0, 1);
    // Records 0 to 3 are the script's own rows, including its "end" row with text X; index 4 is
    // the end marker the parser appends.
    ASSERT_EQ(SceneRecordCount, 5);  // four records and the end marker
    const SceneRecord& first = SceneTable[0];
    EXPECT_STREQ(first.label, "tavin");
    EXPECT_EQ(first.background, 0);
    EXPECT_EQ(Fields(first.portraits[0]), (std::vector<int>{0, 1, 1, 0, 200, 330}));
    EXPECT_EQ(Fields(first.portraits[1]), (std::vector<int>{9, 1, 0, 2, 800, 330}));
    EXPECT_EQ(first.text, Sjis("あいう"));
    EXPECT_EQ(SceneTable[1].text, Sjis("えおC"));
    // The leading space of " too" is kept, and the note between the two halves is dropped.
    EXPECT_STREQ(SceneTable[2].label, "ombrel too");
    EXPECT_EQ(SceneTable[2].portraits[1].speaking, 1);
    EXPECT_STREQ(SceneTable[3].text, "X");
    EXPECT_STREQ(SceneTable[4].text, "X");
    // A well-formed script logs nothing.
    EXPECT_TRUE(KitLogLines().empty());
}

// Each case is parsed straight from memory, and every parse sets the count anew, so each case
// expects one record plus the end marker.
TEST_F(StoryScriptTest, FieldRules) {
    struct Case {
        const char* name;
        std::string line;
        int background;
        std::vector<int> left, right;
        std::string text;
    };
    // In "five digits", x takes 12345 and stops. The comma left over ends y at once, giving 0, so
    // every later field moves one place: the right portrait reads 7,2,0,1,4,5 and "6,T" becomes
    // the text.
    const Case cases[] = {
        {"wide numbers",
         "n,5,1,1,0,3,-40,1234,2,0,1,4,99,7,T\n",
         5,
         {1, 1, 0, 3, -40, 1234},
         {2, 0, 1, 4, 99, 7},
         "T"},
        // A one-digit field is one character, whatever it is, and the next
        // character is skipped whatever it is.
        {"non-digits and odd separators",
         "n,x;1;1;0;3;12,34,2 0 1 4 5,6,T\n",
         0,
         {1, 1, 0, 3, 12, 34},
         {2, 0, 1, 4, 5, 6},
         "T"},
        // Five characters end a wide field even without its comma, which then
        // becomes the next one-digit field.
        {"five digits",
         "n,0,1,1,0,3,12345,7,2,0,1,4,5,6,T\n",
         0,
         {1, 1, 0, 3, 12345, 0},
         {7, 2, 0, 1, 4, 5},
         "6,T"},
        {"carriage return",
         "n,0,0,0,0,0,1,2,0,0,0,0,3,4,ab\r\n",
         0,
         {0, 0, 0, 0, 1, 2},
         {0, 0, 0, 0, 3, 4},
         "ab"},
        {"last line without its end",
         "n,0,0,0,0,0,1,2,0,0,0,0,3,4,ab",
         0,
         {0, 0, 0, 0, 1, 2},
         {0, 0, 0, 0, 3, 4},
         "ab"},
    };
    for (const Case& c : cases) {
        ParseSceneScript(c.line.data(), c.line.size(), c.name);
        ASSERT_EQ(SceneRecordCount, 2) << c.name;
        const SceneRecord& r = SceneTable[0];
        EXPECT_EQ(r.background, c.background) << c.name;
        EXPECT_EQ(Fields(r.portraits[0]), c.left) << c.name;
        EXPECT_EQ(Fields(r.portraits[1]), c.right) << c.name;
        // The carriage return is not kept in the text, and a final line without a newline still
        // yields its text.
        EXPECT_EQ(r.text, c.text) << c.name;
    }
}

// The label keeps room for its terminator, so 80 'L's become kSceneLabelBytes - 1 of them, and 300
// 'a's become 255.
TEST_F(StoryScriptTest, LongLabelAndTextAreCut) {
    const std::string line = std::string(80, 'L') + ",0,0,0,0,0,1,2,0,0,0,0,3,4," +
                             std::string(300, 'a') + "\nn,0,0,0,0,0,1,2,0,0,0,0,3,4,X\n";
    ParseSceneScript(line.data(), line.size(), "long");
    ASSERT_EQ(SceneRecordCount, 3);
    EXPECT_EQ(std::string(SceneTable[0].label), std::string(kSceneLabelBytes - 1, 'L'));
    EXPECT_EQ(std::string(SceneTable[0].text), std::string(255, 'a'));
    EXPECT_STREQ(SceneTable[1].text, "X") << "the cut text does not spill into the next record";
}

// The second record ends inside its fields, so it is dropped; index 1 holds the end marker
// instead.
TEST_F(StoryScriptTest, TruncatedRecordIsDropped) {
    const std::string script = "a,0,0,0,0,0,1,2,0,0,0,0,3,4,T\nb,0,0,1,";
    ParseSceneScript(script.data(), script.size(), "cut");
    EXPECT_EQ(SceneRecordCount, 2);
    EXPECT_STREQ(SceneTable[1].text, "X");
}

TEST_F(StoryScriptTest, RecordsBeyondTheTableAreNotStored) {
    std::string script;
    for (int i = 0; i < 300; ++i) script += "n,0,0,0,0,0,1,2,0,0,0,0,3,4,C\n";
    // The returned count is not capped by the table size, while the stored count is.
    EXPECT_EQ(ParseSceneScript(script.data(), script.size(), "big"), 300);
    EXPECT_EQ(SceneRecordCount, kSceneTableSize);
    EXPECT_STREQ(SceneTable[kSceneTableSize - 1].text, "X");
    int lines = 0;
    for (const std::string& l : KitLogLines()) lines += l.find("not read") != std::string::npos;
    // The dropped records give one log line between them, not one line each.
    EXPECT_EQ(lines, 1);
}

// A script that is gone must not replay the scene read before it: the
// scene is empty and ends on its first frame.
TEST_F(StoryScriptTest, MissingFileIsAnEmptySceneThatEndsAtOnce) {
    WriteScript(kit.tree(), "dat/adv/0_1.csv", kOpening);
    ReadScene(0, 1);
    // The failed read leaves only the end marker, so nothing from 0_1 can replay.
    ReadScene(8, 3);
    EXPECT_TRUE(LogContains("adv read error: dat/adv/8_3.csv: No such file or directory"));
    EXPECT_EQ(SceneRecordCount, 1);
    EXPECT_STREQ(SceneTable[0].text, "X");

    // A zeroed player starts the empty scene fresh. One call is then enough for SceneState to
    // become the scene passed in.
    std::memset(&TheStoryPlayer, 0, sizeof TheStoryPlayer);
    SceneState = Scene::Ending;
    PlayScene(Scene::EndingPicture);
    EXPECT_EQ(SceneState, Scene::EndingPicture);
}

// What a writer would not have meant gets one line naming the file; the
// records read as the rules say all the same.
TEST_F(StoryScriptTest, DamagedScriptsAreLogged) {
    struct Case {
        const char* name;
        std::string script;
        const char* line;  // expected in the log; nullptr: nothing logged
        int records;       // in the table, the end marker included
    };
    // Note the pairs here: a file cut inside the text still keeps that record (3 in all), while a
    // cut inside a label or inside the fields drops it. A negative wide number such as -1 counts
    // as a number and logs nothing.
    const Case cases[] = {
        {"whole", "a,0,0,0,0,0,1,2,0,0,0,0,3,4,T\nb,0,0,0,0,0,-1,2,0,0,0,0,3,4,C\n", nullptr, 3},
        {"cut inside a record's fields", "a,0,0,0,0,0,1,2,0,0,0,0,3,4,T\nb,0,0,1,",
         "cut: the file ends inside record 1, which is not read", 2},
        {"cut inside a label", "a,0,0,0,0,0,1,2,0,0,0,0,3,4,T\nbob",
         "cut: the file ends inside record 1", 2},
        {"cut inside the text", "a,0,0,0,0,0,1,2,0,0,0,0,3,4,T\nb,0,0,0,0,0,1,2,0,0,0,0,3,4,U",
         "cut: the file ends inside record 1", 3},
        {"a letter in a digit field", "a,0,0,x,0,0,1,2,0,0,0,0,3,4,T\n",
         "cut: 1 records hold fields that are not numbers (the first is record 0)", 2},
        {"a letter in a wide field", "a,0,0,0,0,0,1q,2,0,0,0,0,3,4,T\n",
         "records hold fields that are not numbers", 2},
        {"a wide field without its comma", "a,0,0,0,0,0,12345,7,0,0,0,0,3,4,T\n",
         "records hold fields that are not numbers", 2},
    };
    for (const Case& c : cases) {
        // Clearing the log per case means LogContains only sees what this parse wrote.
        KitClearLogLines();
        ParseSceneScript(c.script.data(), c.script.size(), "cut");
        EXPECT_EQ(SceneRecordCount, c.records) << c.name;
        if (c.line == nullptr) {
            EXPECT_TRUE(KitLogLines().empty()) << c.name;
        } else {
            EXPECT_TRUE(LogContains(c.line)) << c.name;
        }
    }
}

TEST_F(StoryScriptTest, AReadReplacesOnlyWhatItParses) {
    WriteScript(kit.tree(), "dat/adv/0_1.csv", kOpening);
    WriteScript(kit.tree(), "dat/adv/0_2.csv", "n,7,0,0,0,0,1,2,0,0,0,0,3,4,きC\n");
    ReadScene(0, 1);
    ReadScene(0, 2);
    // 0_2 holds one record, so the count drops to 2, yet row 2 still holds the label read from
    // 0_1: only the count bounds the valid rows.
    EXPECT_EQ(SceneRecordCount, 2);
    EXPECT_EQ(SceneTable[0].text, Sjis("きC"));
    EXPECT_STREQ(SceneTable[1].text, "X");
    EXPECT_EQ(SceneTable[1].background, 7) << "the end marker keeps the last page's picture";
    EXPECT_STREQ(SceneTable[2].label, "ombrel too");
}

TEST_F(StoryScriptTest, PageLongerThanTheWindowIsLogged) {
    std::string script;
    // Six rows without 'C', then a seventh that ends the page: seven rows on one page.
    for (int i = 0; i < 6; ++i) script += "n,0,0,0,0,0,1,2,0,0,0,0,3,4,T\n";
    script += "n,0,0,0,0,0,1,2,0,0,0,0,3,4,C\n";
    ParseSceneScript(script.data(), script.size(), "tall");
    EXPECT_TRUE(LogContains("more than five rows"));
    // The log is cleared so the check below sees only the opening's read, whose pages hold two
    // rows and one row.
    KitClearLogLines();
    WriteScript(kit.tree(), "dat/adv/0_1.csv", kOpening);
    ReadScene(0, 1);
    EXPECT_FALSE(LogContains("more than five rows"));
}

}  // namespace

// ------------------------------------------------------------------ shipped

// Every shipped script obeys the rules the player relies on: full-width
// characters only (the text advances two bytes at a time), rows that fit the
// window, pages of at most five rows, portraits that exist, and an end.
TEST_F(StoryScriptTest, ShippedScriptsFollowTheWritingRules) {
    const char* const kScenes[] = {"0_1", "0_2", "0_3", "1_2", "1_3", "2_2", "2_3",
                                   "3_2", "3_3", "4_2", "4_3", "5_2", "5_3", "6_2",
                                   "7_2", "8_0", "8_1", "8_2", "8_3"};
    for (const char* scene : kScenes) {
        // The sources are UTF-8, so each is converted to Shift-JIS, the form the runtime tree
        // holds.
        const std::string path = std::string(VERMINA2_SOURCE_DIR "/data/adv/") + scene + ".csv";
        std::ifstream in(path, std::ios::binary);
        std::stringstream utf8;
        utf8 << in.rdbuf();
        // An empty read means the file is missing or empty, and nothing below would mean anything.
        ASSERT_FALSE(utf8.str().empty()) << path;
        const std::string sjis = KitUtf8ToSjis(utf8.str().c_str());
        KitClearLogLines();
        const int records = ParseSceneScript(sjis.data(), sjis.size(), scene);
        // No log lines means no damage and no over-long page.
        EXPECT_TRUE(KitLogLines().empty()) << scene;
        ASSERT_GE(records, 2) << scene;
        EXPECT_STREQ(SceneTable[records - 1].text, "X") << scene << " ends with its own X record";

        // pages counts page ends; rows counts the rows since the last page end.
        int pages = 0, rows = 0;
        for (int i = 0; i < records - 1; ++i) {
            const SceneRecord& r = SceneTable[i];
            const std::string text = r.text;
            // The trailing 'C' is a page mark and not a character, so it is removed before the
            // byte checks.
            const bool pageEnd = !text.empty() && text.back() == 'C';
            const std::string body = pageEnd ? text.substr(0, text.size() - 1) : text;
            ASSERT_EQ(body.size() % 2, 0u) << scene << " record " << i;
            for (size_t b = 0; b < body.size(); b += 2) {
                const unsigned char lead = static_cast<unsigned char>(body[b]);
                // 0x81–0x9F and 0xE0–0xFC are the Shift-JIS lead bytes of double-byte characters.
                EXPECT_TRUE((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC))
                    << scene << " record " << i << " byte " << b;
            }
            // At most 25 characters to a row, which is 50 bytes.
            EXPECT_LE(body.size() / 2, 25u) << scene << " record " << i;
            for (const ScriptPortrait& p : r.portraits) {
                // Only a visible portrait's expression has to exist in kStoryCast.
                if (p.visible != 1) continue;
                EXPECT_LT(p.expression, kStoryCast[p.character].expressions) << scene;
            }
            ++rows;
            EXPECT_LE(rows, 5) << scene << " record " << i;
            if (pageEnd) {
                ++pages;
                rows = 0;
            }
        }
        // rows is back to zero only when the last record before the marker closed its page.
        EXPECT_EQ(rows, 0) << scene << " ends on a page end";
        EXPECT_GE(pages, 3) << scene;
        EXPECT_LE(pages, 10) << scene;
    }
}
