// The map checker: every shipped map and placement file keeps the rules its
// stage relies on, and hand-broken copies of a shipped map are caught at the
// right line and column.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "level_facts.h"
#include "level_tree.h"
#include "map_checker.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(VERMINA2_SOURCE_DIR) / "data";

// Reads in binary mode so every byte reaches the checker unchanged, including a final line feed or
// any carriage returns.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The facts of a stage area as the game sets it up (in a tree without art:
// a picture the load routine asks for counts as loaded even when missing).
LevelFacts FactsOf(int stage, int area) {
    // EnterLevel sets the area up from this tree. The map is written as one blank cell, so the
    // returned facts come from the stage's set-up rather than from the real map.
    TempRunTree tree;
    // The game leaves an area whose map it cannot read; the facts come from
    // the stage's set-up, so one empty cell stands for the map.
    tree.Write(MapPathOf(stage, area), " ");
    LevelFacts facts;
    std::string error;
    // The error text is printed only if entering fails; the route is shut down after each entry
    // before the facts are returned.
    EXPECT_TRUE(EnterLevel(tree.path(), {stage, area == 1, 1}, &facts, &error)) << error;
    ShutDownRoute();
    return facts;
}

// Keeps only the non-warning problems, one formatted problem per line, so an empty string means no
// errors and a failed EXPECT_EQ prints them all.
std::string Errors(const std::vector<MapProblem>& problems) {
    std::string text;
    for (const MapProblem& p : problems) {
        if (!p.warning) text += FormatProblem(p) + "\n";
    }
    return text;
}

TEST(LevelChecker, EveryShippedMapAndPlacementFileKeepsTheRules) {
    int checked = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kData / "blockmat")) {
        int stage = 0, area = 0;
        const std::string name = entry.path().filename().string();
        // Files whose names AreaOfFileName does not read as a stage and area are skipped and not
        // counted.
        if (!AreaOfFileName(name, &stage, &area)) continue;
        const std::string map = ReadFile(entry.path());
        EXPECT_EQ(Errors(CheckMap(name, map, FactsOf(stage, area))), "");
        // The placement file shares the map's stem, so stage0-0.map is paired with
        // csv/honban/stage0-0.csv; it is checked against the raw map text only when it exists.
        const fs::path placements = kData / "csv/honban" / entry.path().stem().concat(".csv");
        if (fs::exists(placements)) {
            EXPECT_EQ(
                Errors(CheckPlacements(placements.filename().string(), ReadFile(placements), map)),
                "");
        }
        ++checked;
    }
    // Fails when no map was checked, so an empty or misplaced data directory cannot pass.
    EXPECT_GT(checked, 0);
}

// A copy of a shipped map with one thing broken by hand, and where the
// checker must point.
struct BrokenCopy {
    const char* name;
    int stage, area;
    // Breaks the map's lines knowing its facts; returns the (line, column)
    // expected, from 1 (column 0: the line as a whole).
    std::pair<int, int> (*edit)(std::vector<std::string>* lines, const LevelFacts& facts);
    // Matched as a substring of the first problem's message only.
    const char* expected;  // part of the message
};

std::pair<int, int> StartCell(const LevelFacts& f) {
    return {static_cast<int>(f.startY / 80) + 1, static_cast<int>(f.startX / 80) + 1};
}

const BrokenCopy kBrokenCopies[] = {
    {"a line one short", 0, 0,
     [](std::vector<std::string>* lines, const LevelFacts&) {
         std::string& line = (*lines)[4];
         line.pop_back();
         // After the pop the line is one short, so the expected column is the first missing one: a
         // 120-wide line drops to 119 and the checker must point at column 120.
         return std::make_pair(5, static_cast<int>(line.size()) + 1);
     },
     "every line must be as long as the last"},
    {"a character the loader does not know", 0, 0,
     [](std::vector<std::string>* lines, const LevelFacts&) {
         (*lines)[2][7] = '!';
         return std::make_pair(3, 8);
     },
     "'!' is not a map character"},
    {"a rail in a stage that loads no rail pictures", 0, 0,
     [](std::vector<std::string>* lines, const LevelFacts&) {
         (*lines)[6][12] = 'L';
         return std::make_pair(7, 13);
     },
     "does not load: it would be invisible"},
    {"a solid block over the start point", 0, 0,
     [](std::vector<std::string>* lines, const LevelFacts& f) {
         const auto [line, column] = StartCell(f);
         (*lines)[line - 1][column - 1] = '#';
         return std::make_pair(line, column);
     },
     "inside the solid '#'"},
    {"no floor under the start point", 0, 0,
     [](std::vector<std::string>* lines, const LevelFacts& f) {
         const auto [line, column] = StartCell(f);
         // The line index of the start cell's line plus one is the row below it. Indices column-3
         // to column+1 clear the five cells centred on the start column on every lower line, and c
         // > 0 leaves index 0 and negative indices alone.
         for (size_t r = line; r < lines->size(); ++r) {
             for (int c = column - 3; c <= column + 1; ++c) {
                 if (c > 0) (*lines)[r][c] = ' ';
             }
         }
         return std::make_pair(line, column);
     },
     "has no floor under it"},
    {"a block where the witch raises her hooks", 0, 1,
     [](std::vector<std::string>* lines, const LevelFacts& f) {
         (*lines)[0][f.needs.hookColumn + 1] = '=';
         // The block goes one index past hookColumn, so the reported column is hookColumn + 2.
         return std::make_pair(1, f.needs.hookColumn + 2);
     },
     "leave them empty, not '='"},
    {"the shaft's wall cell gone", 4, 1,
     [](std::vector<std::string>* lines, const LevelFacts& f) {
         (*lines)[f.needs.wallRow][f.needs.wallColumn] = ' ';
         return std::make_pair(f.needs.wallRow + 1, f.needs.wallColumn + 1);
     },
     "it must be a '{'"},
    {"too few empty cells for the shaft's hooks", 4, 1,
     [](std::vector<std::string>* lines, const LevelFacts& f) {
         std::string& top = (*lines)[0];
         // Rebuilds the top line at its old length with one empty cell too few: freeHookCells 5 on
         // a 120-wide line gives 4 spaces and 116 '='. The whole line is blamed, hence column 0.
         top = std::string(f.needs.freeHookCells - 1, ' ') +
               std::string(top.size() - f.needs.freeHookCells + 1, '=');
         return std::make_pair(1, 0);
     },
     "and needs"},
    {"no hook above the rail ride's start", 3, 1,
     [](std::vector<std::string>* lines, const LevelFacts& f) {
         const auto [line, column] = StartCell(f);
         // Empties the start column on every line above the start, so the problem is reported at
         // the start cell itself.
         for (int r = 0; r < line - 1; ++r) (*lines)[r][column - 1] = ' ';
         return std::make_pair(line, column);
     },
     "needs a hook above her"},
    {"a cart chase that ends before its boss", 2, 1,
     [](std::vector<std::string>* lines, const LevelFacts&) {
         // Every line is cut to 100 columns, or padded with '\0' if shorter, and the checker must
         // point at the last line's column 100.
         for (std::string& line : *lines) line.resize(100);
         return std::make_pair(static_cast<int>(lines->size()), 100);
     },
     "the chase runs to x = 8880"},
};

TEST(LevelChecker, FindsEachHandBrokenCopyOfAMapAtItsLineAndColumn) {
    for (const BrokenCopy& copy : kBrokenCopies) {
        SCOPED_TRACE(copy.name);
        const std::string file =
            "stage" + std::to_string(copy.stage) + "-" + std::to_string(copy.area) + ".map";
        const std::string shipped = ReadFile(kData / "blockmat" / file);
        const LevelFacts facts = FactsOf(copy.stage, copy.area);
        // The shipped map must be free of errors first, so the first problem after the edit can
        // only come from the edit.
        ASSERT_EQ(Errors(CheckMap(file, shipped, facts)), "");
        std::vector<std::string> lines;
        std::istringstream in(shipped);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        const auto [line, column] = copy.edit(&lines, facts);
        std::string broken;
        // getline drops the line feeds and the join puts one only between lines, so the broken
        // copy never ends with a line feed.
        for (size_t i = 0; i < lines.size(); ++i) broken += (i ? "\n" : "") + lines[i];
        const std::vector<MapProblem> problems = CheckMap(file, broken, facts);
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems.front().line, line) << FormatProblem(problems.front());
        EXPECT_EQ(problems.front().column, column) << FormatProblem(problems.front());
        EXPECT_NE(problems.front().what.find(copy.expected), std::string::npos)
            << FormatProblem(problems.front());
    }
}

TEST(LevelChecker, AMapEndingWithALineFeedIsBlamedOnItsLastLine) {
    const std::string shipped = ReadFile(kData / "blockmat/stage0-0.map");
    const std::vector<MapProblem> fed = CheckMap("stage0-0.map", shipped + "\n", FactsOf(0, 0));
    ASSERT_FALSE(fed.empty());
    EXPECT_EQ(fed.back().line,
              static_cast<int>(std::count(shipped.begin(), shipped.end(), '\n')) + 2);
    EXPECT_NE(fed.back().what.find("ends with a line feed"), std::string::npos);
}

TEST(LevelChecker, PlacementRowsAreJudgedWhereTheyStart) {
    const std::string map = "{  (  }\n{ ### }\n{=====}";
    const std::string text =
        "slot,unused,kind,set,x,y,hp,h,w,armour\n"
        "// header\n"
        "0,0,1,0,120,40,10,40,40,0\n"
        "/ a comment line\n"
        "1,0,20,0,120,40,10,40,40,0\n"  // kind out of range
        "2,0,1,0,200,120,10,40,40,0\n"  // inside the '#' of line 2
        "3,0,1,9,900,40,10,40,40,0\n"   // picture set out of range, outside the map
        "6,0,1,0,200,220,10,40,40,0\n"  // in a plank's cell, under its box: open
        "7,0,1,0,200,170,10,40,40,0\n"  // inside the plank's box
        "8,0,1,0,280,40,10,40,40,0\n"   // over the '(' picture: open
        "4,0,1,0,120,40,10,40,40,0,\n"  // a comma too many shifts what follows
        "5,0,1,0,120,40,10,40,40,0";
    const std::vector<MapProblem> problems = CheckPlacements("stage0-0.csv", text, map);
    const struct {
        int line, column;
        bool warning;
        const char* what;
    } expected[] = {
        {5, 1, false, "kind 20 is outside 0 to 14"},
        {6, 1, false, "stands inside the solid '#' at line 2, column 3"},
        {7, 1, false, "picture set 9 is outside 0 to 4"},
        {7, 1, false, "lies outside the map"},
        {9, 1, false, "stands inside the solid '=' at line 3, column 3"},
        {11, 27, true, "a row starts in the middle of the line"},
        {11, 27, true, "slot 0 is also the slot of line 3"},
        {11, 27, false, "stands inside the solid '{' at line 2, column 1"},
        {12, 25, false, "has only 1 of its ten fields"},
        {12, 25, true, "a row starts in the middle of the line"},
    };
    std::string all;
    for (const MapProblem& p : problems) all += FormatProblem(p) + "\n";
    // The count is asserted first, so the indexed loop below stays in range; problems are compared
    // in the order the checker returned them.
    ASSERT_EQ(problems.size(), std::size(expected)) << all;
    for (size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].line, expected[i].line) << all;
        EXPECT_EQ(problems[i].column, expected[i].column) << all;
        EXPECT_EQ(problems[i].warning, expected[i].warning) << all;
        EXPECT_NE(problems[i].what.find(expected[i].what), std::string::npos) << all;
    }
}

}  // namespace
