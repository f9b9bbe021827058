// The block map loader: every character's cell, the layout rules, the grid
// limits and a missing file.
#include <cmath>
#include <map>

#include "stage_map_fixture.h"

namespace {

using StageLoader = StageTest;

// Box edges are offsets from the cell's top-left corner; width and height are the stored values.
struct Rect {
    double left, top, right, bottom, width, height;
};
// The empty key stands for a cell without a box. For example, Bhook70 is the 32-pixel hook box
// moved 30 pixels down, and Bfloor reaches 10 pixels above its cell.
const std::map<std::string, Rect> kBoxes = {
    {"", {0, 0, 0, 0, 0, 0}},
    {"B80", {0, 0, 80, 80, 80, 80}},
    {"B80t", {0, 10, 80, 80, 80, 80}},
    {"B30", {0, 0, 80, 30, 80, 30}},
    {"Bfloor", {0, -10, 80, 50, 80, 60}},
    {"Bpost", {5, 0, 75, 80, 70, 80}},
    {"Bhook", {24, 24, 56, 56, 32, 32}},
    {"Bhook70", {24, 54, 56, 86, 32, 32}},
    {"Bplat", {0, 60, 160, 100, 160, 40}},
    {"Bwide", {0, 20, 320, 80, 320, 60}},
};

// Line end points, also relative to the cell's top-left corner.
struct Ends {
    double x1, y1, x2, y2;
};
// Direction matters: under32 runs right to left, so its expected angle is pi, while top0 has angle
// 0.
const std::map<std::string, Ends> kLines = {
    {"top0", {0, 0, 80, 0}},     {"top10", {0, 10, 80, 10}},     {"top30", {0, 30, 80, 30}},
    {"bottom", {0, 80, 80, 80}}, {"under32", {80, 32, 0, 32}},   {"left", {0, 10, 0, 80}},
    {"right", {80, 10, 80, 80}}, {"left90", {0, 10, 0, 90}},     {"right90", {80, 10, 80, 90}},
    {"wallL", {0, 0, 0, 90}},    {"wallR", {80, 0, 80, 90}},     {"down1", {0, 0, 80, 40}},
    {"down2", {0, 40, 80, 80}},  {"up1", {0, 80, 80, 40}},       {"up2", {0, 40, 80, 0}},
    {"down45", {0, 0, 80, 80}},  {"up45", {0, 80, 80, 0}},       {"platTop", {0, 80, 160, 80}},
    {"platL", {0, 80, 0, 100}},  {"platR", {160, 80, 160, 100}},
};

// hook: "set" hookable at scale 1, "yes" hookable only, "" neither.
// image -1: 3, 4 or 5 at random. extra: "rnd" random counter, "low" y + 20,
// "gone" exists cleared.
struct Expected {
    char c;
    int blockClass, image, behaviour;
    bool active;
    const char* hook;
    const char* box;
    const char* lines[3];
    const char* extra;
};

// The table order sets each character's column in EveryCharacterBecomesItsCell. The space gets
// class 16 and does not exist. Characters without a listing, including byte 0x80, exist as class
// 16 with image 11.
const Expected kCharacters[] = {
    {' ', 16, 0, 0, false, "", "", {}, "gone"},
    {'#', 0, 1, 0, false, "", "B80", {}, ""},
    {'$', 11, 3, 2, true, "set", "Bhook", {}, ""},
    {'&', 11, 3, 3, true, "set", "Bhook", {}, ""},
    {'(', 8, 27, 0, false, "", "B80", {}, ""},
    {')', 0, 99, 0, false, "", "B80", {}, ""},
    {'*', 11, 5, 3, true, "set", "Bhook", {}, ""},
    {'-', 1, 2, 30, false, "", "Bfloor", {"top0", "under32"}, ""},
    {'/', 12, 13, 34, false, "yes", "Bhook", {}, ""},
    {'1', 2, 35, 0, false, "", "B80t", {"top10", "left", "right"}, ""},
    {'2', 11, -1, 35, true, "set", "Bhook", {}, ""},
    {'3', 11, -1, 36, true, "set", "Bhook", {}, ""},
    {'4', 14, -1, 37, true, "set", "Bhook", {}, ""},
    {'5', 5, 32, 42, true, "", "Bpost", {}, ""},
    {'6', 10, 7, 10, true, "set", "Bhook70", {}, "rnd"},
    {'7', 0, 31, 0, false, "", "", {}, ""},
    {'8', 7, 25, 31, false, "", "Bplat", {"platTop", "platL", "platR"}, "low"},
    {'9', 11, 6, 2, true, "set", "Bhook", {}, ""},
    {':', 14, -1, 11, true, "set", "Bhook", {}, ""},
    {';', 0, 1, 0, false, "", "B80", {"", "left", "right"}, ""},
    {'=', 0, 2, 0, false, "", "B30", {"top0", "under32"}, ""},
    {'>', 0, 8, 0, false, "", "", {}, ""},
    {'?', 10, 4, 10, true, "set", "Bhook70", {}, "rnd"},
    {'A', 14, -1, 28, false, "set", "Bhook", {}, ""},
    {'B', 14, 10, 19, false, "set", "Bhook", {}, ""},
    {'D', 13, 12, 33, false, "set", "Bhook", {}, ""},
    {'E', 11, 4, 2, true, "set", "Bhook", {}, ""},
    {'F', 11, 5, 2, true, "set", "Bhook", {}, ""},
    {'H', 0, 0, 0, false, "", "B80", {"top10", "left", "right"}, ""},
    {'I', 7, 33, 31, false, "", "Bplat", {"platTop", "platL", "platR"}, "low"},
    {'J', 11, 4, 3, true, "set", "Bhook", {}, ""},
    {'K', 10, 6, 10, true, "set", "Bhook70", {}, "rnd"},
    {'L', 9, 14, 0, false, "", "", {"down1"}, ""},
    {'M', 2, 9, 0, false, "", "B80t", {"top30", "bottom"}, ""},
    {'N', 9, 15, 0, false, "", "", {"down2"}, ""},
    {'O', 9, 24, 0, false, "", "", {}, ""},
    {'P', 9, 16, 0, false, "", "", {}, ""},
    {'Q', 9, 17, 0, false, "", "", {"bottom"}, ""},
    {'R', 9, 18, 0, false, "", "", {}, ""},
    {'S', 10, 3, 10, true, "set", "Bhook70", {}, "rnd"},
    {'T', 0, 0, 0, false, "", "B80", {"top10", "bottom"}, ""},
    {'U', 9, 19, 0, false, "", "", {"up1"}, ""},
    {'V', 9, 20, 0, false, "", "", {"up2"}, ""},
    {'W', 9, 21, 0, false, "", "", {"down45"}, ""},
    {'X', 10, 5, 10, true, "set", "Bhook70", {}, "rnd"},
    {'Y', 9, 23, 0, false, "", "", {"up45"}, ""},
    {'Z', 0, 24, 0, false, "", "", {}, ""},
    {'[', 0, 0, 0, false, "", "B80", {"top10", "left90", "bottom"}, ""},
    {']', 0, 0, 0, false, "", "B80", {"top10", "right90", "bottom"}, ""},
    {'_', 0, 1, 0, false, "", "B80", {"bottom"}, ""},
    {'a', 12, 13, 5, false, "yes", "Bhook", {}, ""},
    {'b', 14, -1, 12, true, "set", "Bhook", {}, ""},
    {'c', 14, -1, 13, true, "set", "Bhook", {}, ""},
    {'d', 14, -1, 14, true, "set", "Bhook", {}, ""},
    {'e', 14, 6, 15, true, "set", "Bhook", {}, ""},
    {'f', 14, 6, 16, true, "set", "Bhook", {}, ""},
    {'g', 14, -1, 17, true, "set", "Bhook", {}, ""},
    {'h', 14, -1, 18, true, "set", "Bhook", {}, ""},
    {'i', 14, 11, 19, false, "set", "Bhook", {}, ""},
    {'j', 14, -1, 20, true, "set", "Bhook", {}, ""},
    {'k', 14, -1, 21, true, "set", "Bhook", {}, ""},
    {'l', 14, 6, 22, true, "set", "Bhook", {}, ""},
    {'m', 14, 6, 23, true, "set", "Bhook", {}, ""},
    {'n', 14, 6, 24, true, "set", "Bhook", {}, ""},
    {'o', 14, 6, 25, true, "set", "Bhook", {}, ""},
    {'p', 14, 6, 26, true, "set", "Bhook", {}, ""},
    {'q', 14, 6, 27, true, "set", "Bhook", {}, ""},
    {'r', 15, 28, 10, true, "set", "Bhook", {}, ""},
    {'s', 11, -1, 1, true, "set", "Bhook", {}, ""},
    {'t', 0, 29, 0, false, "", "", {}, ""},
    {'u', 0, 30, 0, false, "", "", {}, ""},
    {'v', 11, 6, 3, true, "set", "Bhook", {}, ""},
    {'w', 0, 100, 0, false, "", "B80", {"top10", "bottom"}, ""},
    {'x', 12, 13, 4, false, "yes", "Bhook", {}, ""},
    {'y', 12, 13, 9, false, "yes", "Bhook", {}, ""},
    {'z', 9, 22, 0, false, "", "", {}, ""},
    {'{', 0, 1, 0, false, "", "B80", {"wallL", "bottom"}, ""},
    {'}', 0, 1, 0, false, "", "B80", {"wallR", "bottom"}, ""},
    {'~', 8, 26, 0, false, "", "Bwide", {}, ""},
    // Unlisted characters.
    {'!', 16, 11, 0, false, "", "", {}, ""},
    {'0', 16, 11, 0, false, "", "", {}, ""},
    {'C', 16, 11, 0, false, "", "", {}, ""},
    {'|', 16, 11, 0, false, "", "", {}, ""},
    {'\x80', 16, 11, 0, false, "", "", {}, ""},
};

// Compares every field of the cell at (column, row) with the table row, offsetting the box and
// lines by 80 * column and 80 * row. For example, '$' at column 2 expects a box from (184, 24) to
// (216, 56) in row 0.
void ExpectCell(const Expected& e, int column, int row) {
    SCOPED_TRACE(std::string("character '") + e.c + "'");
    const Block& b = *BlockAt(column, row);
    const double left = 80.0 * column;
    const double top = 80.0 * row;
    const std::string extra = e.extra;
    EXPECT_EQ(b.x, left);
    EXPECT_EQ(b.y, extra == "low" ? top + 20 : top);
    EXPECT_EQ(b.vx, 0);
    EXPECT_EQ(b.vy, 0);
    EXPECT_EQ(b.exists, extra == "gone" ? 0 : 1);
    EXPECT_EQ(b.active, e.active ? 1 : 0);
    EXPECT_EQ(b.reserved, 0);
    EXPECT_EQ(b.hookable, std::string(e.hook).empty() ? 0 : 1);
    EXPECT_EQ(b.scale, std::string(e.hook) == "set" ? 1.0 : 0.0);
    EXPECT_EQ(b.blockClass, e.blockClass);
    EXPECT_EQ(b.behaviour, e.behaviour);
    if (e.image < 0) {
        EXPECT_GE(b.image, 3);
        EXPECT_LE(b.image, 5);
    } else {
        EXPECT_EQ(b.image, e.image);
    }
    if (extra == "rnd") {
        EXPECT_GE(b.counter, 0);
        EXPECT_LE(b.counter, 60);
    } else {
        EXPECT_EQ(b.counter, 0);
    }
    EXPECT_EQ(b.blend, 0);
    EXPECT_EQ(b.blendParam, 0);
    EXPECT_EQ(b.railSpeed, 0);

    // at() throws on an unknown code, so a misspelt box name fails the test instead of reading
    // zeros.
    const Rect& box = kBoxes.at(e.box);
    const bool hasBox = !std::string(e.box).empty();
    // A cell without a box keeps its edges at 0 rather than at the cell offset.
    EXPECT_EQ(b.boxLeft, hasBox ? left + box.left : 0);
    EXPECT_EQ(b.boxTop, hasBox ? top + box.top : 0);
    EXPECT_EQ(b.boxRight, hasBox ? left + box.right : 0);
    EXPECT_EQ(b.boxBottom, hasBox ? top + box.bottom : 0);
    EXPECT_EQ(b.boxWidth, box.width);
    EXPECT_EQ(b.boxHeight, box.height);

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("line slot " + std::to_string(i + 1));
        const BlockLine& l = b.lines[i];
        const char* code = e.lines[i];
        // An empty {} leaves the pointers null. ';' uses "" in its first slot to skip it, so null
        // and empty both mean an all-zero line.
        if (code == nullptr || *code == '\0') {
            EXPECT_TRUE(l.startX == 0 && l.startY == 0 && l.endX == 0 && l.endY == 0 &&
                        l.angle == 0);
        } else {
            const Ends& end = kLines.at(code);
            EXPECT_EQ(l.startX, left + end.x1);
            EXPECT_EQ(l.startY, top + end.y1);
            EXPECT_EQ(l.endX, left + end.x2);
            EXPECT_EQ(l.endY, top + end.y2);
            EXPECT_DOUBLE_EQ(l.angle, std::atan2(end.y2 - end.y1, end.x2 - end.x1));
        }
        EXPECT_EQ(l.reserved0, 0);
        EXPECT_EQ(l.reserved1, 0);
    }
}

// Each row is one character per table entry.
TEST_F(StageLoader, EveryCharacterBecomesItsCell) {
    // One row of every character, then a second row of the same one column
    // lower, so that both a row and a column offset are checked.
    std::string line;
    for (const Expected& e : kCharacters) line += e.c;
    LoadMap(line + "\n" + line);
    // The column count is the length of the last row read; here both rows have that length.
    ASSERT_EQ(MapColumns, static_cast<int>(line.size()));
    for (int row = 0; row < 2; ++row) {
        for (size_t i = 0; i < sizeof kCharacters / sizeof kCharacters[0]; ++i) {
            ExpectCell(kCharacters[i], static_cast<int>(i), row);
        }
    }
}

// Three hundred random draws per kind make it very likely that every image 3 to 5 and both counter
// ends, 0 and 60, appear.
TEST_F(StageLoader, RandomHookImagesAndCountersCoverTheirRanges) {
    LoadMap(std::string(300, '2') + "\n" + std::string(300, 'S'));
    bool images[6] = {};
    int lowest = 99, highest = -1;
    for (int c = 0; c < 300; ++c) {
        images[BlockAt(c, 0)->image] = true;
        lowest = std::min(lowest, static_cast<int>(BlockAt(c, 1)->counter));
        highest = std::max(highest, static_cast<int>(BlockAt(c, 1)->counter));
    }
    EXPECT_TRUE(images[3] && images[4] && images[5]);
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 60);
}

// The column count is the number of cells in the last row read, and line feeds are counted up to
// the end. The width is 80 per column, and the height is 80 per line feed plus one row. For
// example, "##\n##\n" ends on an empty row: 0 columns, width 0, height 240.
TEST_F(StageLoader, LayoutAndPublishedSize) {
    struct Case {
        const char* name;
        std::string text;
        int columns, lineFeeds;
    } cases[] = {
        {"plain", "##\n##\n##", 2, 2},
        {"trailing line feed", "##\n##\n", 0, 2},
        {"short line", "#\n###", 3, 1},
        {"byte 255 ends the map", std::string("###\n#") + '\xff' + "#\n####", 1, 1},
        {"carriage return before a line feed", "##\r\n##", 2, 1},
        {"empty file", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadMap(c.text);
        EXPECT_EQ(MapColumns, c.columns);
        EXPECT_EQ(MapLineFeeds, c.lineFeeds);
        EXPECT_EQ(MapWidth, 80 * c.columns);
        EXPECT_EQ(MapHeight, 80 * (c.lineFeeds + 1));
    }
}

// "#\n###": the line feed itself becomes an unlisted cell at (1, 0), and (2, 0) stays empty. The
// file end becomes one at (3, 1).
TEST_F(StageLoader, LineEndsAndTheFileEndAreUnlistedCells) {
    LoadMap("#\n###");
    // The short line's line feed sits just past its end; the rest of the
    // row stays empty.
    const Block& lineFeed = *BlockAt(1, 0);
    EXPECT_EQ(lineFeed.exists, 1);
    EXPECT_EQ(lineFeed.image, 11);
    EXPECT_EQ(lineFeed.blockClass, 16);
    EXPECT_EQ(lineFeed.x, 80);
    EXPECT_EQ(BlockAt(2, 0)->exists, 0);
    const Block& end = *BlockAt(3, 1);
    EXPECT_EQ(end.exists, 1);
    EXPECT_EQ(end.image, 11);
    EXPECT_EQ(BlockAt(4, 1)->exists, 0);
}

// The 0xff byte becomes an unlisted cell at column 2. Nothing after it loads, not even the next
// row.
TEST_F(StageLoader, ByteTwoFiftyFiveStopsTheRead) {
    LoadMap(std::string("##") + '\xff' + "##\n##");
    EXPECT_EQ(BlockAt(2, 0)->image, 11);  // the stop cell itself
    EXPECT_EQ(BlockAt(3, 0)->exists, 0);
    EXPECT_EQ(BlockAt(0, 1)->exists, 0);
}

// A carriage return without a following line feed takes a column of its own, so the second '#'
// lands at column 2.
TEST_F(StageLoader, LoneCarriageReturnIsACharacter) {
    LoadMap("#\r#");
    EXPECT_EQ(MapColumns, 3);
    EXPECT_EQ(BlockAt(1, 0)->image, 11);
    EXPECT_EQ(BlockAt(2, 0)->image, 1);
}

// The larger first map leaves a moved cell and a second row; the reload resets the one and empties
// the other.
TEST_F(StageLoader, ReloadClearsTheGrid) {
    LoadMap("###\n###");
    BlockAt(0, 0)->x = 999;
    LoadMap("#");
    EXPECT_EQ(BlockAt(0, 0)->x, 0);
    EXPECT_EQ(BlockAt(1, 1)->exists, 0);
}

// The grid holds 350 columns, so 10 characters are lost from the first line and 5 from the last.
// The log reports 15 in all and names the map file.
TEST_F(StageLoader, OverlongLinesAreCutAtTheGridEdge) {
    // 360 characters in the first line and 355 in the last.
    LoadMap(std::string(360, '#') + "\n" + std::string(355, '='));
    EXPECT_EQ(MapColumns, 350);
    EXPECT_EQ(MapLineFeeds, 1);
    EXPECT_EQ(BlockAt(349, 0)->image, 1);
    // Nothing spilled into the next row.
    EXPECT_EQ(BlockAt(0, 1)->image, 2);
    EXPECT_EQ(BlockAt(0, 1)->x, 0);
    EXPECT_EQ(BlockAt(349, 1)->image, 2);
    EXPECT_EQ(BlockAt(0, 2)->exists, 0);
    EXPECT_TRUE(LogContains("dat/blockmat/stage0-0.map"));
    EXPECT_TRUE(LogContains("15 characters past column 350 cut"));
}

// The grid holds 114 rows, so only 113 line feeds count and the height is 114 * 80 = 9120. The 100
// cells past 350 * 114 stay empty.
TEST_F(StageLoader, MapsTallerThanTheGridEndAfterRow114) {
    std::string text;
    for (int r = 0; r < 130; ++r) text += std::string(350, r < 114 ? '#' : '=') + "\n";
    text += std::string(350, '=');
    LoadMap(text);
    EXPECT_EQ(MapLineFeeds, 113);
    EXPECT_EQ(MapColumns, 350);
    EXPECT_EQ(MapHeight, 114 * 80);
    EXPECT_EQ(BlockAt(349, 113)->image, 1);
    EXPECT_EQ(BlockGrid[kGridCells - 1].exists, 0);  // the last 100 cells stay empty
    EXPECT_TRUE(LogContains("rows past row 114 cut"));
    // The walks stay inside the grid.
    UpdateBlocks();
    DrawStageBack();
    DrawStageFront();
}

// Stage 5 with boss mode on reads stage5-1.map, which is absent. The load fails and logs both
// messages together with the system error. The size from the earlier map is kept while its cells
// are cleared.
TEST_F(StageLoader, MissingMapKeepsTheSizeAndClearsTheGrid) {
    LoadMap("###\n###");
    KitClearLogLines();
    StageIndex = 5;
    BossMode = 1;
    EXPECT_FALSE(LoadBlockMap());
    EXPECT_TRUE(LogContains("読み込みエラー"));
    EXPECT_TRUE(LogContains("タイトルに戻ります"));
    EXPECT_TRUE(LogContains("dat/blockmat/stage5-1.map: No such file or directory"));
    EXPECT_EQ(MapColumns, 3);
    EXPECT_EQ(MapLineFeeds, 1);
    EXPECT_EQ(BlockAt(0, 0)->exists, 0);
}

// A damaged map still loads as the rules read it, with a line naming the
// file for what its writer would not have meant, and is refused: the message
// box names the file. A map only larger than the grid still plays.
TEST_F(StageLoader, DamagedMapsAreLoggedAndRefused) {
    struct Case {
        const char* name;
        std::string map;
        const char* line;  // nullptr: nothing logged
        bool usable;
    };
    // "cut inside its last row" has 2 cells under a row of 4. In "noise", the \x01 and \x80 bytes
    // count as 2 unknown bytes, the first at column 1 of row 1. They still play as unlisted cells,
    // so the map stays usable.
    const Case cases[] = {
        {"whole", "####\n#  #", nullptr, true},
        {"cut inside its last row", "####\n#  #\n##", "its last row has 2 cells, the row above 4",
         false},
        {"cut after a line feed", "####\n#  #\n", "ends with a line feed, so the map has no columns",
         false},
        {"empty", "", "is empty", false},
        // Unknown characters play as unlisted cells; they are only logged.
        {"noise", "##\n#\x01#\x80", "2 bytes are not block characters (the first at column 1, row 1)",
         true},
    };
    for (const Case& c : cases) {
        KitClearLogLines();
        const std::string path = "dat/blockmat/stage0-0.map";
        // Writes the map straight into the session's file tree so that LoadBlockMap reads these
        // bytes.
        session_.tree().Write(path, c.map);
        StageIndex = 0;
        BossMode = 0;
        EXPECT_EQ(LoadBlockMap(), c.usable) << c.name;
        if (c.line == nullptr) {
            EXPECT_TRUE(KitLogLines().empty()) << c.name;
        } else {
            EXPECT_TRUE(LogContains(path + ": " + c.line)) << c.name;
        }
        // The line marking a map as broken appears exactly when the load is refused.
        EXPECT_EQ(LogContains(path + ": 壊れています"), !c.usable) << c.name;
    }
    // Two rows of 360 exceed the 350-column grid, yet the load still succeeds.
    std::string wide(360, '#');
    session_.tree().Write("dat/blockmat/stage0-0.map", wide + "\n" + wide);
    EXPECT_TRUE(LoadBlockMap()) << "larger than the grid";
}

// The same stage is loaded with area 0 and then area 1. The 2 columns show that the second call
// reads its own file; the stage 7 call then reads another one.
TEST_F(StageLoader, AreaNumberPicksTheBossMap) {
    LoadMap("#", 2, 0);
    LoadMap("##", 2, 1);
    EXPECT_EQ(MapColumns, 2);
    LoadMap("###", 7, 0);
    EXPECT_EQ(MapColumns, 3);
}

}  // namespace
