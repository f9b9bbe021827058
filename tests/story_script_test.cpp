// The story script parser and the scene table.
#include <gtest/gtest.h>

#include "screens_support.h"
#include "story/story_script.h"

namespace {

class StoryScriptTest : public ::testing::Test {
protected:
    void SetUp() override { ClearSceneTable(); }
    void TearDown() override { ClearSceneTable(); }
    KitSession kit;
};

std::string Sjis(const char* utf8) {
    return KitUtf8ToSjis(utf8);
}

std::vector<int> Fields(const ScriptPortrait& p) {
    return {p.character, p.visible, p.speaking, p.expression, p.x, p.y};
}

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
    ASSERT_EQ(SceneRecordCount, 5);  // four records and the end marker
    const SceneRecord& first = SceneTable[0];
    EXPECT_STREQ(first.label, "tavin");
    EXPECT_EQ(first.background, 0);
    EXPECT_EQ(Fields(first.portraits[0]), (std::vector<int>{0, 1, 1, 0, 200, 330}));
    EXPECT_EQ(Fields(first.portraits[1]), (std::vector<int>{9, 1, 0, 2, 800, 330}));
    EXPECT_EQ(first.text, Sjis("あいう"));
    EXPECT_EQ(SceneTable[1].text, Sjis("えおC"));
    EXPECT_STREQ(SceneTable[2].label, "ombrel too");
    EXPECT_EQ(SceneTable[2].portraits[1].speaking, 1);
    EXPECT_STREQ(SceneTable[3].text, "X");
    EXPECT_STREQ(SceneTable[4].text, "X");
    EXPECT_TRUE(KitLogLines().empty());
}

TEST_F(StoryScriptTest, FieldRules) {
    struct Case {
        const char* name;
        std::string line;
        int background;
        std::vector<int> left, right;
        std::string text;
    };
    const Case cases[] = {
        {"wide numbers", "n,5,1,1,0,3,-40,1234,2,0,1,4,99,7,T\n", 5, {1, 1, 0, 3, -40, 1234},
         {2, 0, 1, 4, 99, 7}, "T"},
        // A one-digit field is one character, whatever it is, and the next
        // character is skipped whatever it is.
        {"non-digits and odd separators", "n,x;1;1;0;3;12,34,2 0 1 4 5,6,T\n", 0,
         {1, 1, 0, 3, 12, 34}, {2, 0, 1, 4, 5, 6}, "T"},
        // Five characters end a wide field even without its comma, which then
        // becomes the next one-digit field.
        {"five digits", "n,0,1,1,0,3,12345,7,2,0,1,4,5,6,T\n", 0, {1, 1, 0, 3, 12345, 0},
         {7, 2, 0, 1, 4, 5}, "6,T"},
        {"carriage return", "n,0,0,0,0,0,1,2,0,0,0,0,3,4,ab\r\n", 0, {0, 0, 0, 0, 1, 2},
         {0, 0, 0, 0, 3, 4}, "ab"},
        {"last line without its end", "n,0,0,0,0,0,1,2,0,0,0,0,3,4,ab", 0, {0, 0, 0, 0, 1, 2},
         {0, 0, 0, 0, 3, 4}, "ab"},
    };
    for (const Case& c : cases) {
        ParseSceneScript(c.line.data(), c.line.size(), c.name);
        ASSERT_EQ(SceneRecordCount, 2) << c.name;
        const SceneRecord& r = SceneTable[0];
        EXPECT_EQ(r.background, c.background) << c.name;
        EXPECT_EQ(Fields(r.portraits[0]), c.left) << c.name;
        EXPECT_EQ(Fields(r.portraits[1]), c.right) << c.name;
        EXPECT_EQ(r.text, c.text) << c.name;
    }
}

TEST_F(StoryScriptTest, LongLabelAndTextAreCut) {
    const std::string line = std::string(80, 'L') + ",0,0,0,0,0,1,2,0,0,0,0,3,4," +
                             std::string(300, 'a') + "\nn,0,0,0,0,0,1,2,0,0,0,0,3,4,X\n";
    ParseSceneScript(line.data(), line.size(), "long");
    ASSERT_EQ(SceneRecordCount, 3);
    EXPECT_EQ(std::string(SceneTable[0].label), std::string(kSceneLabelBytes - 1, 'L'));
    EXPECT_EQ(std::string(SceneTable[0].text), std::string(255, 'a'));
    EXPECT_STREQ(SceneTable[1].text, "X") << "the cut text does not spill into the next record";
}

TEST_F(StoryScriptTest, TruncatedRecordIsDropped) {
    const std::string script = "a,0,0,0,0,0,1,2,0,0,0,0,3,4,T\nb,0,0,1,";
    ParseSceneScript(script.data(), script.size(), "cut");
    EXPECT_EQ(SceneRecordCount, 2);
    EXPECT_STREQ(SceneTable[1].text, "X");
}

TEST_F(StoryScriptTest, RecordsBeyondTheTableAreNotStored) {
    std::string script;
    for (int i = 0; i < 300; ++i) script += "n,0,0,0,0,0,1,2,0,0,0,0,3,4,C\n";
    EXPECT_EQ(ParseSceneScript(script.data(), script.size(), "big"), 300);
    EXPECT_EQ(SceneRecordCount, kSceneTableSize);
    EXPECT_STREQ(SceneTable[kSceneTableSize - 1].text, "X");
    int lines = 0;
    for (const std::string& l : KitLogLines()) lines += l.find("not read") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(StoryScriptTest, MissingFileKeepsTheTableAndLogs) {
    WriteScript(kit.tree(), "dat/adv/0_1.csv", kOpening);
    ReadScene(0, 1);
    ReadScene(4, 2);
    EXPECT_TRUE(LogContains("adv read error"));
    EXPECT_EQ(SceneRecordCount, 5);
    EXPECT_EQ(SceneTable[0].text, Sjis("あいう"));
}

TEST_F(StoryScriptTest, AReadReplacesOnlyWhatItParses) {
    WriteScript(kit.tree(), "dat/adv/0_1.csv", kOpening);
    WriteScript(kit.tree(), "dat/adv/0_2.csv", "n,7,0,0,0,0,1,2,0,0,0,0,3,4,きC\n");
    ReadScene(0, 1);
    ReadScene(0, 2);
    EXPECT_EQ(SceneRecordCount, 2);
    EXPECT_EQ(SceneTable[0].text, Sjis("きC"));
    EXPECT_STREQ(SceneTable[1].text, "X");
    EXPECT_EQ(SceneTable[1].background, 7) << "the end marker keeps the last page's picture";
    EXPECT_STREQ(SceneTable[2].label, "ombrel too");
}

TEST_F(StoryScriptTest, PageLongerThanTheWindowIsLogged) {
    std::string script;
    for (int i = 0; i < 6; ++i) script += "n,0,0,0,0,0,1,2,0,0,0,0,3,4,T\n";
    script += "n,0,0,0,0,0,1,2,0,0,0,0,3,4,C\n";
    ParseSceneScript(script.data(), script.size(), "tall");
    EXPECT_TRUE(LogContains("more than five rows"));
    KitClearLogLines();
    WriteScript(kit.tree(), "dat/adv/0_1.csv", kOpening);
    ReadScene(0, 1);
    EXPECT_FALSE(LogContains("more than five rows"));
}

}  // namespace
