// The game's command line: what each option asks for, and the game itself
// answering --help, --version and an unknown option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/config.h"
#include "shell/command_line.h"
#include "test_support.h"

namespace {

// The game binary lives in the runtime tree.
const std::string kGame = VERMINA2_RUN_DIR "/vermina2";

// Puts the program name in front as argv[0], so each case lists only its options; the array from
// args.data() lives as long as the vector, which outlasts the call.
CommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "vermina2");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

using Action = CommandLine::Action;

// Each case gives the whole parsed result: the no-argument case shows that -1 is what fullscreen
// and scaling hold when no option sets them, and that dataDir and recordFile are then empty.
TEST(CommandLine, OptionsAndTheirValues) {
    struct Case {
        std::vector<const char*> args;
        Action action;
        int fullscreen, scaling;
        const char* dataDir;
        const char* recordFile;
    };
    // The cases also show that window options and --scale combine freely, and that --data and
    // --record each take the argument after them.
    const Case cases[] = {
        {{}, Action::Play, -1, -1, "", ""},
        {{"--help"}, Action::Help, -1, -1, "", ""},
        {{"--version"}, Action::Version, -1, -1, "", ""},
        {{"--fullscreen"}, Action::Play, 1, -1, "", ""},
        {{"--fullscreen", "--windowed"}, Action::Play, 0, -1, "", ""},  // the last one counts
        {{"--scale", "fit"}, Action::Play, -1, kScalingFit, "", ""},
        {{"--scale", "integer", "--windowed"}, Action::Play, 0, kScalingInteger, "", ""},
        {{"--data", "/opt/game", "--record", "run.txt"},
         Action::Play,
         -1,
         -1,
         "/opt/game",
         "run.txt"},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.args);
        // Failures are labelled by the first argument, or "(none)" for the empty line.
        const std::string name = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(line.action, c.action) << name;
        EXPECT_EQ(line.fullscreen, c.fullscreen) << name;
        EXPECT_EQ(line.scaling, c.scaling) << name;
        EXPECT_EQ(line.dataDir, c.dataDir) << name;
        EXPECT_EQ(line.recordFile, c.recordFile) << name;
        EXPECT_EQ(line.error, "") << name;
    }
}

// Any bad option makes the whole line Refuse with one exact message, even after --help, so --help
// does not end the scan; an empty --data value counts as a missing one, and a value option at the
// end of the line reports that it needs a value.
TEST(CommandLine, BadOptionsAreRefusedWithTheReason) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--fulscreen"}, "unknown option '--fulscreen'"},
        {{"-h"}, "unknown option '-h'"},
        {{"stage1"}, "unknown option 'stage1'"},
        {{"--help", "--bogus"}, "unknown option '--bogus'"},
        {{"--scale"}, "--scale needs a value"},
        {{"--scale", "smooth"}, "--scale takes fit or integer, not 'smooth'"},
        {{"--data"}, "--data needs a value"},
        {{"--data", ""}, "--data needs a value"},
        {{"--windowed", "--record"}, "--record needs a value"},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.args);
        EXPECT_EQ(line.action, Action::Refuse) << c.error;
        EXPECT_EQ(line.error, c.error);
    }
}

// The game answers these before it opens a window.
TEST(CommandLine, TheGameAnswersWithoutAWindow) {
    const ProgramRun help = RunProgram({kGame, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, kUsageText);

    const ProgramRun version = RunProgram({kGame, "--version"});
    EXPECT_EQ(version.exitCode, 0);
    // rfind from position 0 can only match at the start, so this checks that the output begins
    // with "vermina2 ".
    EXPECT_EQ(version.out.rfind("vermina2 ", 0), 0u) << version.out;

    const ProgramRun unknown = RunProgram({kGame, "--frobnicate"});
    // An unknown option exits with 2, writes nothing to standard output and puts the reason line
    // and then the usage text on standard error.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, std::string("vermina2: unknown option '--frobnicate'\n") + kUsageText);

    // A data tree that does not exist exits with 1, and standard error carries the path and the
    // system's error text.
    const ProgramRun noTree = RunProgram({kGame, "--data", "/nonexistent/tree"});
    EXPECT_EQ(noTree.exitCode, 1);
    EXPECT_NE(noTree.err.find("cannot run from /nonexistent/tree: No such file or directory"),
              std::string::npos)
        << noTree.err;
}

}  // namespace
