// The map checker: every shipped map and placement file keeps the rules its
// stage relies on, and hand-broken copies of a shipped map are caught at the
// right line and column.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "level_facts.h"
#include "map_checker.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(VERMINA2_SOURCE_DIR) / "data";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The facts of a stage area as the game sets it up (in a tree without art:
// a picture the load routine asks for counts as loaded even when missing).
LevelFacts FactsOf(int stage, int area) {
    TempRunTree tree;
    LevelFacts facts;
    std::string error;
    EXPECT_TRUE(EnterLevel(tree.path(), {stage, area == 1, 1}, &facts, &error)) << error;
    ShutDownRoute();
    return facts;
}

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
        if (!AreaOfFileName(name, &stage, &area)) continue;
        const std::string map = ReadFile(entry.path());
        EXPECT_EQ(Errors(CheckMap(name, map, FactsOf(stage, area))), "");
        const fs::path placements = kData / "csv/honban" / entry.path().stem().concat(".csv");
        if (fs::exists(placements)) {
            EXPECT_EQ(Errors(CheckPlacements(placements.filename().string(),
                                             ReadFile(placements), map)),
                      "");
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// A copy of the shipped stage-0 field map with one thing broken by hand, and
// where the checker must point.
struct BrokenCopy {
    const char* name;
    // Breaks `map` (its lines) knowing the facts; returns the (line, column)
    // expected, from 1.
    std::pair<int, int> (*edit)(std::vector<std::string>* lines, const LevelFacts& facts);
    const char* expected;  // part of the message
};

std::pair<int, int> StartCell(const LevelFacts& f) {
    return {static_cast<int>(f.startY / 80) + 1, static_cast<int>(f.startX / 80) + 1};
}

const BrokenCopy kBrokenCopies[] = {
    {"a line one short",
     [](std::vector<std::string>* lines, const LevelFacts&) {
         std::string& line = (*lines)[4];
         line.pop_back();
         return std::make_pair(5, static_cast<int>(line.size()) + 1);
     },
     "every line must be as long as the last"},
    {"a character the loader does not know",
     [](std::vector<std::string>* lines, const LevelFacts&) {
         (*lines)[2][7] = '!';
         return std::make_pair(3, 8);
     },
     "'!' is not a map character"},
    {"a rail in a stage that loads no rail pictures",
     [](std::vector<std::string>* lines, const LevelFacts&) {
         (*lines)[6][12] = 'L';
         return std::make_pair(7, 13);
     },
     "does not load: it would be invisible"},
    {"a solid block over the start point",
     [](std::vector<std::string>* lines, const LevelFacts& f) {
         const auto [line, column] = StartCell(f);
         (*lines)[line - 1][column - 1] = '#';
         return std::make_pair(line, column);
     },
     "inside the solid '#'"},
    {"no floor under the start point",
     [](std::vector<std::string>* lines, const LevelFacts& f) {
         const auto [line, column] = StartCell(f);
         for (size_t r = line; r < lines->size(); ++r) {
             for (int c = column - 3; c <= column + 1; ++c) {
                 if (c > 0) (*lines)[r][c] = ' ';
             }
         }
         return std::make_pair(line, column);
     },
     "has no floor under it"},
};

TEST(LevelChecker, FindsEachHandBrokenCopyOfAMapAtItsLineAndColumn) {
    const std::string shipped = ReadFile(kData / "blockmat/stage0-0.map");
    const LevelFacts facts = FactsOf(0, 0);
    ASSERT_EQ(Errors(CheckMap("stage0-0.map", shipped, facts)), "");
    for (const BrokenCopy& copy : kBrokenCopies) {
        SCOPED_TRACE(copy.name);
        std::vector<std::string> lines;
        std::istringstream in(shipped);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        const auto [line, column] = copy.edit(&lines, facts);
        std::string broken;
        for (size_t i = 0; i < lines.size(); ++i) broken += (i ? "\n" : "") + lines[i];
        const std::vector<MapProblem> problems = CheckMap("stage0-0.map", broken, facts);
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems.front().line, line) << FormatProblem(problems.front());
        EXPECT_EQ(problems.front().column, column) << FormatProblem(problems.front());
        EXPECT_NE(problems.front().what.find(copy.expected), std::string::npos)
            << FormatProblem(problems.front());
    }
    // A line feed at the end empties the map: the last line is blamed.
    const std::vector<MapProblem> fed = CheckMap("stage0-0.map", shipped + "\n", facts);
    ASSERT_FALSE(fed.empty());
    EXPECT_EQ(fed.front().line, static_cast<int>(std::count(shipped.begin(), shipped.end(), '\n')) + 2);
    EXPECT_NE(fed.front().what.find("ends with a line feed"), std::string::npos);
}

TEST(LevelChecker, PlacementRowsAreJudgedWhereTheyStart) {
    const std::string map = "{     }\n{ ### }\n{=====}";
    const std::string text =
        "slot,unused,kind,set,x,y,hp,h,w,armour\n"
        "// header\n"
        "0,0,1,0,120,40,10,40,40,0\n"
        "/ a comment line\n"
        "1,0,20,0,120,40,10,40,40,0\n"   // kind out of range
        "2,0,1,0,200,120,10,40,40,0\n"   // inside the '#' of line 2
        "3,0,1,9,900,40,10,40,40,0\n"    // picture set out of range, outside the map
        "4,0,1,0,120,40,10,40,40,0,\n"   // a comma too many shifts what follows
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
        {8, 27, true, "a row starts in the middle of the line"},
        {8, 27, true, "slot 0 is also the slot of line 3"},
        {8, 27, false, "stands inside the solid '{' at line 2, column 1"},
        {9, 25, false, "has only 1 of its ten fields"},
        {9, 25, true, "a row starts in the middle of the line"},
    };
    std::string all;
    for (const MapProblem& p : problems) all += FormatProblem(p) + "\n";
    ASSERT_EQ(problems.size(), std::size(expected)) << all;
    for (size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].line, expected[i].line) << all;
        EXPECT_EQ(problems[i].column, expected[i].column) << all;
        EXPECT_EQ(problems[i].warning, expected[i].warning) << all;
        EXPECT_NE(problems[i].what.find(expected[i].what), std::string::npos) << all;
    }
}

}  // namespace
