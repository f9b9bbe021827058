// vermina2-mapview: a whole stage map (field or boss arena) in one PNG, drawn
// with the stage's own pictures, with switchable overlays and the path of a
// route played in the sim.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "effects/particles.h"
#include "game/camera.h"
#include "hook_reach.h"
#include "level_facts.h"
#include "level_tree.h"
#include "map_overlays.h"
#include "map_render.h"
#include "paint/canvas.h"
#include "paint/image_codec.h"
#include "route_run.h"
#include "tool_options.h"

#ifndef VERMINA2_DEFAULT_ROOT
#define VERMINA2_DEFAULT_ROOT "run"
#endif

namespace fs = std::filesystem;

namespace {

const char kUsage[] =
    "usage: vermina2-mapview --stage K [--boss] [--out FILE.png] [--route FILE]\n"
    "                        [--map FILE] [--placements FILE]\n"
    "       vermina2-mapview --all [--out-dir DIR] [--routes DIR]\n"
    "  common: [--root DIR] [--scale 1/N] [--seed N] [--hide LIST] [--show LIST]\n"
    "  overlays (LIST, comma-separated): enemies start goal switch kill camera reach grid\n";

// Frames of the camera's intro path drawn.
constexpr int kCameraFrames = 300;
// Frames a route may run past its last key before it counts as stuck.
constexpr int kRouteRunOut = 900;

struct Options {
    std::string root = VERMINA2_DEFAULT_ROOT;
    int stage = -1;
    bool boss = false;
    bool all = false;
    std::string out, outDir = "maps", route, routesDir, map, placements;
    int divisor = 4;
    uint32_t seed = 1;
    bool shown[static_cast<int>(Overlay::Count)];
};

// Splits the list at commas; "all" matches every overlay. An empty piece, as in "enemies,,goal",
// matches nothing and fails with "unknown overlay: ".
bool SetOverlays(const std::string& list, bool on, Options* o, std::string* error) {
    std::istringstream parts(list);
    std::string name;
    while (std::getline(parts, name, ',')) {
        bool known = false;
        for (int i = 0; i < static_cast<int>(Overlay::Count); ++i) {
            if (name == kOverlayNames[i] || name == "all") {
                o->shown[i] = on;
                known = true;
            }
        }
        if (!known) {
            *error = "unknown overlay: " + name;
            return false;
        }
    }
    return true;
}

bool ParseOptions(int argc, char** argv, Options* o, std::string* error) {
    // Every overlay starts shown, which also gives the shown array its first values. --hide and
    // --show then change them in the order they are given.
    for (bool& s : o->shown) s = true;
    OptionWalk walk(argc, argv, {&o->root, &o->stage, &o->boss, &o->seed});
    std::string v;
    while (walk.Next(error)) {
        if (walk.Flag("--all")) {
            o->all = true;
        } else if (walk.Value("--out", &o->out) || walk.Value("--out-dir", &o->outDir) ||
                   walk.Value("--route", &o->route) || walk.Value("--routes", &o->routesDir) ||
                   walk.Value("--map", &o->map) || walk.Value("--placements", &o->placements)) {
            // Value wrote it into its field.
        } else if (walk.Value("--scale", &v)) {
            // Only the form "1/N" yields a divisor: "1/4" gives 4, while "4" or "1/x" gives 0,
            // which ValidDivisor refuses.
            o->divisor = v.compare(0, 2, "1/") == 0 ? std::atoi(v.c_str() + 2) : 0;
            if (!ValidDivisor(o->divisor)) {
                *error = "--scale takes 1/N with N one of 1 2 3 4 5 6 8 10 12 15 16 20 24";
                return false;
            }
        } else if (walk.Value("--hide", &v) || walk.Value("--show", &v)) {
            if (!SetOverlays(v, walk.Flag("--show"), o, error)) return false;
        } else {
            *error = walk.Unknown();
            return false;
        }
    }
    // An error set by walk.Next ends the loop without returning, so it is checked here.
    if (!error->empty()) return false;
    // Exactly one of --stage and --all must be given; because stage starts at -1, giving both or
    // neither is an error.
    if (o->all == (o->stage >= 0)) {
        *error = "give either --stage K or --all";
        return false;
    }
    if (o->all && (!o->map.empty() || !o->placements.empty() || !o->route.empty())) {
        *error = "--map, --placements and --route go with --stage";
        return false;
    }
    return true;
}

struct Picture {
    RouteStart start;
    std::string route;  // "" for none
    std::string out;
};

// The map as it stands when play begins, the facts around it and the camera
// over the first frames; then the route, played on its own from the start.
bool DrawPicture(const Options& o, const std::string& root, const Picture& job) {
    std::string error;
    MapOverlays overlays;
    std::copy(std::begin(o.shown), std::end(o.shown), overlays.shown);

    // outcome must live to the end of this function, because overlays.route points into it.
    RouteOutcome outcome;
    if (!job.route.empty()) {
        SimScript script;
        if (!ReadScriptFile(job.route, &script, &error)) {
            std::fprintf(stderr, "vermina2-mapview: %s\n", error.c_str());
            return false;
        }
        // The route may run for its last key frame plus kRouteRunOut frames. Its sim is shut down
        // before the level is entered again, so the map below is drawn from a fresh start rather
        // than from where the route ended.
        outcome = PlayRoute(root, job.start, script, LastScriptFrame(script) + kRouteRunOut);
        ShutDownRoute();
        overlays.route = &outcome;
        overlays.routeName = fs::path(job.route).filename().string();
        overlays.summary = RouteSummaryLine(job.start, outcome);
    }

    if (!EnterLevel(root, job.start, &overlays.facts, &error)) {
        std::fprintf(stderr, "vermina2-mapview: stage %d: %s\n", job.start.stage, error.c_str());
        ShutDownRoute();
        return false;
    }
    ClearEffectPools();  // the orbs of the first frame are no part of the map
    overlays.noHookInReach = CellsWithoutHookInReach();
    double left, top, right, bottom;
    OverlayBounds(overlays, &left, &top, &right, &bottom);
    // The view covers the map plus whatever OverlayBounds adds for a shown goal, the kill line and
    // the route's path.
    const WorldView view = MakeView(left, top, right, bottom, o.divisor);
    const RgbPicture map = RenderMap(view);
    const SimScript idle;
    // The camera is read only after the map is rendered, by running idle frames with an empty
    // script. The picture therefore shows the first frame, while cameraPath collects kCameraFrames
    // positions.
    for (int frame = 0; frame < kCameraFrames; ++frame) {
        SimFrame(idle, frame, false);
        overlays.cameraPath.push_back({CameraX, CameraY});
    }
    ShutDownRoute();

    const int band = KeyBandHeight(overlays);
    // The canvas is at least kKeyWidth wide, so the key always fits, and it is taller than the
    // view by the key band at the top.
    forge::Canvas canvas(std::max(view.width, kKeyWidth), view.height + band, true);
    cairo_surface_t* surface = canvas.surface();
    cairo_surface_flush(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Copies the renderer's packed RGB bytes into the cairo surface below the band. Pixel (x, y)
    // starts at byte (y * width + x) * 3 and becomes 0xRRGGBB in a 32-bit word of row y + band.
    // The flush before and mark_dirty after tell cairo its data was written directly.
    for (int y = 0; y < map.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(pixels + (y + band) * stride);
        for (int x = 0; x < map.width; ++x) {
            const uint8_t* p = &map.rgb[(y * map.width + x) * 3];
            row[x] = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        }
    }
    cairo_surface_mark_dirty(surface);
    DrawOverlays(canvas.cr(), view, overlays);
    // Returns false without printing anything if the PNG cannot be written.
    if (!forge::WriteFileAtomic(job.out, forge::EncodePng(canvas))) return false;
    std::printf("%s: stage %d %s, %d x %d cells%s%s\n", job.out.c_str(), job.start.stage,
                job.start.boss ? "boss" : "field", overlays.facts.columns, overlays.facts.rows,
                job.route.empty() ? "" : "; ", overlays.summary.c_str());
    return true;
}

// Runs this program again with `args`; its exit code, or -1.
int RunSelf(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Spawns /proc/self/exe with the current environment. A spawn failure, a failed wait or a
    // child ended by a signal all give -1.
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseOptions(argc, argv, &o, &error)) {
        std::fprintf(stderr, "vermina2-mapview: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    for (std::string* path :
         {&o.root, &o.out, &o.outDir, &o.route, &o.routesDir, &o.map, &o.placements}) {
        *path = AbsolutePath(*path);
    }

    std::vector<Picture> jobs;
    if (o.all) {
        // Stages 0 to 7 are tried, with area 0 the field and area 1 the boss arena; an area whose
        // map is missing from the root is skipped. A route is taken from routesDir as
        // stage<K>-field.txt or stage<K>-boss.txt when that file exists, and the picture is named
        // after the map's file stem.
        for (int stage = 0; stage < 8; ++stage) {
            for (int area = 0; area < 2; ++area) {
                if (!fs::exists(fs::path(o.root) / MapPathOf(stage, area))) continue;
                Picture job{{stage, area == 1, o.seed}, "", ""};
                const std::string name =
                    "stage" + std::to_string(stage) + (area ? "-boss" : "-field");
                const fs::path route = fs::path(o.routesDir) / (name + ".txt");
                if (!o.routesDir.empty() && fs::exists(route)) job.route = route.string();
                job.out = (fs::path(o.outDir) /
                           (fs::path(MapPathOf(stage, area)).stem().string() + ".png"))
                              .string();
                jobs.push_back(job);
            }
        }
        std::error_code ec;
        fs::create_directories(o.outDir, ec);
    } else {
        Picture job{{o.stage, o.boss, o.seed}, o.route, o.out};
        if (job.out.empty()) {
            // Without --out, the picture is named after the stem of the area's map path, with .png
            // added.
            job.out =
                AbsolutePath(fs::path(MapPathOf(o.stage, o.boss ? 1 : 0)).stem().string() + ".png");
        }
        jobs.push_back(job);
    }

    if (o.all) {
        // Each map in a process of its own, so that no picture depends on
        // what an earlier one left in the game.
        int failed = 0;
        for (const Picture& job : jobs) {
            // Each child gets the parent's root, seed and scale, plus its own stage, output and
            // route. Hidden overlays are passed as one --hide list, so every child starts with all
            // overlays shown and hides the same ones as the parent.
            std::vector<std::string> args = {argv[0],
                                             "--root",
                                             o.root,
                                             "--stage",
                                             std::to_string(job.start.stage),
                                             "--out",
                                             job.out,
                                             "--seed",
                                             std::to_string(o.seed),
                                             "--scale",
                                             "1/" + std::to_string(o.divisor)};
            if (job.start.boss) args.push_back("--boss");
            if (!job.route.empty()) args.insert(args.end(), {"--route", job.route});
            std::string hidden;
            for (int i = 0; i < static_cast<int>(Overlay::Count); ++i) {
                if (!o.shown[i])
                    hidden += std::string(hidden.empty() ? "" : ",") + kOverlayNames[i];
            }
            if (!hidden.empty()) args.insert(args.end(), {"--hide", hidden});
            // A child that fails, cannot be spawned or is killed counts once; the run exits 1 if
            // any did.
            failed += RunSelf(args) == 0 ? 0 : 1;
        }
        return failed == 0 ? 0 : 1;
    }
    const Picture& job = jobs.front();
    // The tree is built from the root and the optional --map and --placements files. An empty
    // root() means it could not be made, and its error says why. The picture is then drawn from
    // tree.root(), not from o.root.
    const LevelTree tree(o.root, job.start.stage, job.start.boss ? 1 : 0, o.map, o.placements);
    if (tree.root().empty()) {
        std::fprintf(stderr, "vermina2-mapview: %s\n", tree.error().c_str());
        return 1;
    }
    const int failed = DrawPicture(o, tree.root(), job) ? 0 : 1;
    return failed == 0 ? 0 : 1;
}
