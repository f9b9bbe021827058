// vermina2-route: plays a route (an input script) from a stage's start and
// says whether it clears the field or defeats the boss, with one summary line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "level_tree.h"
#include "route_run.h"

#ifndef VERMINA2_DEFAULT_ROOT
#define VERMINA2_DEFAULT_ROOT "run"
#endif

namespace fs = std::filesystem;

namespace {

const char kUsage[] =
    "usage: vermina2-route --stage K [--boss] --play FILE [--frames N]\n"
    "  common: [--root DIR] [--seed N] [--map FILE] [--placements FILE]\n";

// Frames a route may run past its last key before it counts as stuck.
constexpr int kRunOut = 900;

struct Options {
    std::string root = VERMINA2_DEFAULT_ROOT;
    RouteStart start;
    bool stageGiven = false;
    std::string play, map, placements;
    int frames = 0;  // 0: the script's length and the run-out
};

bool ParseOptions(int argc, char** argv, Options* o, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        auto value = [&]() { return std::string(argv[++i]); };
        if (a == "--root" && hasValue) {
            o->root = value();
        } else if (a == "--stage" && hasValue) {
            o->start.stage = std::atoi(value().c_str());
            o->stageGiven = o->start.stage >= 0 && o->start.stage <= 7;
            if (!o->stageGiven) {
                *error = "--stage takes 0 to 7";
                return false;
            }
        } else if (a == "--boss") {
            o->start.boss = true;
        } else if (a == "--seed" && hasValue) {
            o->start.seed = static_cast<uint32_t>(std::strtoul(value().c_str(), nullptr, 10));
        } else if (a == "--play" && hasValue) {
            o->play = value();
        } else if (a == "--frames" && hasValue) {
            o->frames = std::atoi(value().c_str());
        } else if (a == "--map" && hasValue) {
            o->map = value();
        } else if (a == "--placements" && hasValue) {
            o->placements = value();
        } else {
            *error = "unknown or incomplete option: " + a;
            return false;
        }
    }
    if (!o->stageGiven || o->play.empty()) {
        *error = "give --stage K and --play FILE";
        return false;
    }
    return true;
}

int Play(const Options& o, const std::string& root) {
    std::ifstream in(o.play);
    std::ostringstream text;
    text << in.rdbuf();
    SimScript script;
    std::string error;
    if (!in || !ParseSimScript(text.str(), &script, &error)) {
        std::fprintf(stderr, "vermina2-route: %s: %s\n", o.play.c_str(),
                     in ? error.c_str() : "cannot be read");
        return 2;
    }
    const int limit = o.frames > 0 ? o.frames : LastScriptFrame(script) + kRunOut;
    const RouteOutcome outcome = PlayRoute(root, o.start, script, limit);
    ShutDownRoute();
    std::printf("%s\n", RouteSummaryLine(o.start, outcome).c_str());
    return outcome.reached ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseOptions(argc, argv, &o, &error)) {
        std::fprintf(stderr, "vermina2-route: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    const auto absolute = [](const std::string& p) {
        return p.empty() ? p : fs::absolute(p).lexically_normal().string();
    };
    o.root = absolute(o.root);
    o.play = absolute(o.play);
    o.map = absolute(o.map);
    o.placements = absolute(o.placements);
    const LevelTree tree(o.root, o.start.stage, o.start.boss ? 1 : 0, o.map, o.placements);
    if (tree.root().empty()) {
        std::fprintf(stderr, "vermina2-route: %s\n", tree.error().c_str());
        return 2;
    }
    return Play(o, tree.root());
}
