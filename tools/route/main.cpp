// vermina2-route: finds a route (an input script) from a stage's start to its
// goal with a search on save states, or plays one and says whether it clears
// the field or defeats the boss, with one summary line.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "level_tree.h"
#include "route_run.h"
#include "route_search.h"
#include "tool_options.h"

#ifndef VERMINA2_DEFAULT_ROOT
// Root directory used when --root is not given.
#define VERMINA2_DEFAULT_ROOT "run"
#endif

namespace fs = std::filesystem;

namespace {

const char kUsage[] =
    "usage: vermina2-route --stage K [--boss] --find --out FILE [--budget SECONDS]\n"
    "                      [--to X,Y [--radius R]] [--verbose]\n"
    "       vermina2-route --stage K [--boss] --play FILE [--frames N]\n"
    "  common: [--root DIR] [--seed N] [--map FILE] [--placements FILE]\n";

// Frames a route may run past its last key before it counts as stuck.
constexpr int kRunOut = 900;

// Everything the command line sets; search carries the --find settings, and start is copied into
// it once parsing succeeds.
struct Options {
    std::string root = VERMINA2_DEFAULT_ROOT;
    RouteStart start;
    std::string play, map, placements;
    // For example, a script whose last key is on frame 1200 runs to 2100 when frames is 0.
    int frames = 0;  // 0: the script's length and the run-out
    bool find = false;
    std::string out;
    SearchOptions search;
};

bool ParseOptions(int argc, char** argv, Options* o, std::string* error) {
    // -1 stands for "no --stage given" and is rejected after the loop.
    o->start.stage = -1;
    // The walk is handed the common options' fields to fill, so the loop below handles only this
    // tool's own options.
    OptionWalk walk(argc, argv, {&o->root, &o->start.stage, &o->start.boss, &o->start.seed});
    std::string v;
    // The loop stops at the end of the arguments or with error set; the check after the loop tells
    // the two apart.
    while (walk.Next(error)) {
        if (walk.Value("--play", &v)) {
            o->play = v;
        } else if (walk.Flag("--find")) {
            o->find = true;
        } else if (walk.Value("--out", &v)) {
            o->out = v;
        } else if (walk.Value("--budget", &v)) {
            o->search.budgetSeconds = std::atof(v.c_str());
        } else if (walk.Value("--to", &v)) {
            // toPoint is set only when sscanf converts both numbers; "12" alone gives 1 and is
            // rejected.
            o->search.toPoint =
                std::sscanf(v.c_str(), "%lf,%lf", &o->search.toX, &o->search.toY) == 2;
            if (!o->search.toPoint) {
                *error = "--to takes X,Y";
                return false;
            }
        } else if (walk.Value("--radius", &v)) {
            o->search.radius = std::atof(v.c_str());
        } else if (walk.Flag("--verbose")) {
            o->search.verbose = true;
        } else if (walk.Value("--frames", &v)) {
            o->frames = std::atoi(v.c_str());
        } else if (walk.Value("--map", &v)) {
            o->map = v;
        } else if (walk.Value("--placements", &v)) {
            o->placements = v;
        } else {
            *error = walk.Unknown();
            return false;
        }
    }
    if (!error->empty()) return false;
    // Exactly one mode must be given: --find together with --play makes both sides true, and
    // giving neither makes both false, so either case is rejected; --find also needs --out.
    if (o->start.stage < 0 || o->find == !o->play.empty() || (o->find && o->out.empty())) {
        *error = "give --stage K and either --find --out FILE or --play FILE";
        return false;
    }
    // Copied only now, because the walk fills start.stage, start.boss and start.seed while the
    // loop runs.
    o->search.start = o->start;
    return true;
}

// Exit code 0 when the route reaches its goal, 1 when it does not, and 2 when the script cannot be
// read.
int Play(const Options& o, const std::string& root) {
    SimScript script;
    std::string error;
    if (!ReadScriptFile(o.play, &script, &error)) {
        std::fprintf(stderr, "vermina2-route: %s\n", error.c_str());
        return 2;
    }
    // Without --frames the run stops kRunOut frames after the script's last key.
    const int limit = o.frames > 0 ? o.frames : LastScriptFrame(script) + kRunOut;
    const RouteOutcome outcome = PlayRoute(root, o.start, script, limit);
    // The kit is shut down before the summary line is printed.
    ShutDownRoute();
    std::printf("%s\n", RouteSummaryLine(o.start, outcome).c_str());
    return outcome.reached ? 0 : 1;
}

// Writes the route found and plays it again from a fresh start to make sure
// it does what the search saw.
int Find(const Options& o, const std::string& root) {
    const SearchResult found = FindRoute(root, o.search);
    if (!found.found) {
        std::printf(
            "no route found in %.1f s (%d states tried): %s; the closest she came to the "
            "goal was %.0f px\n",
            found.seconds, found.statesExpanded, found.why.c_str(), found.bestDistance);
        return 1;
    }
    // The header is a '#' line, like the move-name lines the search writes into the script.
    char header[256];
    std::snprintf(header, sizeof header,
                  "# Found by vermina2-route --stage %d%s --seed %u in %.1f s (%d states).\n",
                  o.start.stage, o.start.boss ? " --boss" : "", o.start.seed, found.seconds,
                  found.statesExpanded);
    std::ofstream out(o.out, std::ios::binary);
    out << header << found.script;
    // A file that failed to open also fails here, so this one check covers both opening and
    // writing.
    if (!out.flush()) {
        std::fprintf(stderr, "vermina2-route: cannot write %s\n", o.out.c_str());
        return 2;
    }
    out.close();
    std::printf("found in %.1f s (%d states): %s\n", found.seconds, found.statesExpanded,
                o.out.c_str());
    Options replay = o;
    replay.play = o.out;
    // One frame more than the search used to reach the goal.
    replay.frames = found.frames + 1;
    // Without --to, the ordinary replay decides the exit code.
    if (!o.search.toPoint) return Play(replay, root);
    // The designer's point is no goal of the game's: the replayed path must
    // pass it.
    SimScript script;
    std::string error;
    if (!ReadScriptFile(o.out, &script, &error)) {
        std::fprintf(stderr, "vermina2-route: %s\n", error.c_str());
        return 2;
    }
    const RouteOutcome outcome = PlayRoute(root, o.start, script, replay.frames);
    ShutDownRoute();
    // The first recorded point within the radius counts as reaching it.
    for (const RoutePoint& p : outcome.path) {
        if (std::hypot(p.x - o.search.toX, p.y - o.search.toY) < o.search.radius) {
            std::printf("the route reaches (%g, %g) at frame %d\n", o.search.toX, o.search.toY,
                        p.frame);
            return 0;
        }
    }
    std::printf("the route does not replay: it never comes within %g px of (%g, %g)\n",
                o.search.radius, o.search.toX, o.search.toY);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseOptions(argc, argv, &o, &error)) {
        std::fprintf(stderr, "vermina2-route: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // Made absolute before LevelTree uses them; the tree's root is then used for the run.
    for (std::string* path : {&o.root, &o.play, &o.out, &o.map, &o.placements}) {
        *path = AbsolutePath(*path);
    }
    const LevelTree tree(o.root, o.start.stage, o.start.boss ? 1 : 0, o.map, o.placements);
    // An empty root means the tree could not be built; error() says why.
    if (tree.root().empty()) {
        std::fprintf(stderr, "vermina2-route: %s\n", tree.error().c_str());
        return 2;
    }
    return o.find ? Find(o, tree.root()) : Play(o, tree.root());
}
