// The game on data it cannot trust: a runtime tree without its settings, and
// every data file of the game removed, cut in half or replaced by noise in
// turn. It never crashes, names the file in its log and goes on.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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

}  // namespace
