/*
 * Turns the program's arguments into a CommandLine and stops at the first bad option with a Refuse
 * result that carries the reason. Options are read left to right, so a later
 * --fullscreen/--windowed, --scale, --data or --record overwrites an earlier one. --help and
 * --version set the action without ending the scan, so an unknown option after them still refuses.
 * ApplyScalingChoice later folds the scaling choice into the settings.
 */
#include "shell/command_line.h"

#include <cstring>

#include "input/config.h"

const char kUsageText[] =
    "usage: vermina2 [options]\n"
    "  --fullscreen       start fullscreen\n"
    "  --windowed         start in a window\n"
    "  --scale fit        fill the window, keeping the picture's shape (smooth)\n"
    "  --scale integer    whole-number scales only (sharp)\n"
    "  --data DIR         run from the runtime tree DIR (the folder holding dat/)\n"
    "  --record FILE      write the input held as a script for vermina2-sim\n"
    "  --help             show this text\n"
    "  --version          show the game's version\n";

CommandLine TheCommandLine;

// The result carries only the reason; any options already parsed are dropped.
static CommandLine Refuse(const std::string& why) {
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.error = why;
    return refused;
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool takesValue = option == "--scale" || option == "--data" || option == "--record";
        // This is checked before the option is matched, so --scale as the last argument refuses
        // with "needs a value" instead of reading past argv.
        if (takesValue && i + 1 >= argc) return Refuse(option + " needs a value");
        if (option == "--help") {
            line.action = CommandLine::Action::Help;
        } else if (option == "--version") {
            line.action = CommandLine::Action::Version;
        } else if (option == "--fullscreen" || option == "--windowed") {
            line.fullscreen = option == "--fullscreen" ? 1 : 0;
        } else if (option == "--scale") {
            const std::string value = argv[++i];
            if (value != "fit" && value != "integer") {
                return Refuse("--scale takes fit or integer, not '" + value + "'");
            }
            line.scaling = value == "fit" ? kScalingFit : kScalingInteger;
        } else if (option == "--data" || option == "--record") {
            const std::string value = argv[++i];
            // An empty argument such as "" counts as a missing value.
            if (value.empty()) return Refuse(option + " needs a value");
            (option == "--data" ? line.dataDir : line.recordFile) = value;
        } else {
            return Refuse("unknown option '" + option + "'");
        }
    }
    return line;
}

void ApplyScalingChoice() {
    // A negative value means no --scale was given, so the settings' own choice is kept.
    if (TheCommandLine.scaling >= 0) TheConfig.scaling = TheCommandLine.scaling;
    ApplyScaling();
}
