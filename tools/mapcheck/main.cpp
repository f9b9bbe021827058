// vermina2-mapcheck: checks stage map and placement files against the rules
// their stage relies on, and prints each problem as FILE:LINE:COLUMN.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "level_facts.h"
#include "level_tree.h"
#include "map_checker.h"

#ifndef VERMINA2_DEFAULT_ROOT
#define VERMINA2_DEFAULT_ROOT "run"
#endif

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes; returns false only when the file cannot be opened.
bool ReadText(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *text = s.str();
    return true;
}

// The facts of a stage area, read once from the game with its log kept quiet.
class FactsCache {
public:
    explicit FactsCache(std::string root) : root_(std::move(root)) {}

    // Areas are cached by (stage, area), so several files of one area enter the level only once; a
    // failure is not cached and returns null. While the game is entered, descriptor 2 points at
    // /dev/null and is then restored from its duplicate, which keeps the game's log off stderr.
    // Area 1 is passed as the boss fight with seed 1, and the kit is shut down before returning.
    const LevelFacts* Get(int stage, int area) {
        const auto key = std::make_pair(stage, area);
        const auto found = cache_.find(key);
        if (found != cache_.end()) return &found->second;
        LevelFacts facts;
        std::string error;
        const int saved = dup(2);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 2);
        const bool ok = EnterLevel(root_, {stage, area == 1, 1}, &facts, &error);
        ShutDownRoute();
        dup2(saved, 2);
        close(quiet);
        close(saved);
        if (!ok) {
            std::fprintf(stderr, "vermina2-mapcheck: stage %d: %s\n", stage, error.c_str());
            return nullptr;
        }
        return &cache_.emplace(key, facts).first->second;
    }

private:
    std::string root_;
    std::map<std::pair<int, int>, LevelFacts> cache_;
};

// The map beside a placement file: data/csv/honban/X.csv goes with
// data/blockmat/X.map (the runtime tree is laid out the same way).
std::string MapBeside(const std::string& placementFile, const std::string& root, int stage,
                      int area) {
    // For data/csv/honban/stage3-1.csv this is data/csv/honban/../../blockmat/ joined with the
    // file name of MapPathOf(3, 1), normalised to sit under data/blockmat. When no such file
    // exists, the map is taken from the runtime tree under `root`.
    const fs::path beside = fs::path(placementFile).parent_path() / "../../blockmat" /
                            fs::path(MapPathOf(stage, area)).filename();
    if (fs::exists(beside)) return beside.lexically_normal().string();
    return (fs::path(root) / MapPathOf(stage, area)).string();
}

}  // namespace

int main(int argc, char** argv) {
    std::string root = VERMINA2_DEFAULT_ROOT;
    std::vector<std::string> files;
    // Any argument starting with '-', other than "--root" followed by a value, empties the file
    // list, so the usage is printed and the exit code is 2. A trailing "--root" with nothing after
    // it does the same.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--root" && i + 1 < argc) {
            root = argv[++i];
        } else if (!a.empty() && a[0] != '-') {
            files.push_back(a);
        } else {
            files.clear();
            break;
        }
    }
    if (files.empty()) {
        std::fprintf(stderr,
                     "usage: vermina2-mapcheck [--root DIR] FILE...\n"
                     "  FILE: stage<K>-<A>.map (a block map) or stage<K>-<A>.csv (placements)\n");
        return 2;
    }
    root = AbsolutePath(root);
    for (std::string& f : files) f = AbsolutePath(f);
    FactsCache facts(root);
    int errors = 0, warnings = 0;
    for (const std::string& file : files) {
        int stage = 0, area = 0;
        std::string text;
        if (!AreaOfFileName(file, &stage, &area)) {
            std::printf("%s: error: not a stage file name (stage<K>-<A>.map or .csv)\n",
                        file.c_str());
            ++errors;
            continue;
        }
        if (!ReadText(file, &text)) {
            std::printf("%s: error: cannot be read\n", file.c_str());
            ++errors;
            continue;
        }
        std::vector<MapProblem> problems;
        if (fs::path(file).extension() == ".map") {
            const LevelFacts* f = facts.Get(stage, area);
            // If an area's facts cannot be read, the run ends at once with exit code 1, before the
            // summary line.
            if (f == nullptr) return 1;
            problems = CheckMap(file, text, *f);
        } else {
            const std::string mapFile = MapBeside(file, root, stage, area);
            std::string mapText;
            if (!ReadText(mapFile, &mapText)) {
                std::printf("%s: error: its map %s cannot be read\n", file.c_str(),
                            mapFile.c_str());
                ++errors;
                continue;
            }
            problems = CheckPlacements(file, text, mapText);
        }
        // Warnings are printed like errors, but only errors decide the exit code: 0 when there are
        // none, otherwise 1.
        for (const MapProblem& p : problems) {
            std::printf("%s\n", FormatProblem(p).c_str());
            (p.warning ? warnings : errors) += 1;
        }
    }
    std::printf("%zu file(s): %d error(s), %d warning(s)\n", files.size(), errors, warnings);
    return errors == 0 ? 0 : 1;
}
