/*
 * Builds a runtime tree in which a stage area's map file, its placement file or both are the
 * designer's copies. A temporary folder mirrors the real tree with symbolic links. Real folders
 * are made only on the way down to a replaced file, so the copies can sit beside links to
 * everything else. LevelTree owns that folder and removes it when it is destroyed; when nothing is
 * replaced, it just points at the real tree.
 */
#include "level_tree.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

// lexically_normal folds "." and ".." parts out of the absolute path.
std::string AbsolutePath(const std::string& path) {
    return path.empty() ? path : fs::absolute(path).lexically_normal().string();
}

std::string MapPathOf(int stage, int area) {
    char path[64];
    std::snprintf(path, sizeof path, "dat/blockmat/stage%d-%d.map", stage, area);
    return path;
}

std::string PlacementPathOf(int stage, int area) {
    char path[64];
    std::snprintf(path, sizeof path, "dat/csv/honban/stage%d-%d.csv", stage, area);
    return path;
}

// Links every entry of `from` into `to`, descending into the folders on the
// way to one of the replaced files so that only those are real files.
static void LinkTree(const fs::path& from, const fs::path& to, const fs::path& replacedA,
                     const fs::path& replacedB) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        // Resolved so that it compares equal with the replaced targets, which are built from the
        // resolved root.
        const fs::path real = fs::weakly_canonical(entry.path());
        const auto leadsTo = [&](const fs::path& replaced) {
            if (replaced.empty()) return false;
            const std::string r = replaced.string(), e = real.string();
            // True when the entry is the replaced file or a folder above it: "/g/dat" leads to
            // "/g/dat/blockmat/x.map", and the added slash keeps "/g/data" from matching it.
            return r == e || r.compare(0, e.size() + 1, e + "/") == 0;
        };
        // The replaced file gets no link, so the copy made later does not meet an entry that
        // already exists.
        if (real == replacedA || real == replacedB) continue;
        if (entry.is_directory() && (leadsTo(replacedA) || leadsTo(replacedB))) {
            LinkTree(entry.path(), target, replacedA, replacedB);
        } else {
            // Links point at the resolved path, so a link in the real tree is followed to its end
            // rather than linked again.
            fs::create_symlink(real, target);
        }
    }
}

LevelTree::LevelTree(const std::string& root, int stage, int area, const std::string& mapFile,
                     const std::string& placementFile) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::absolute(root, ec), ec);
    // Nothing is replaced: the real tree is used and no temporary folder is made.
    if (mapFile.empty() && placementFile.empty()) {
        root_ = base.string();
        return;
    }
    // mkdtemp fills in the X characters of this buffer in place, which is why it is a writable
    // array.
    char name[] = "/tmp/vermina2-level-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        error_ = "cannot make a temporary runtime tree";
        return;
    }
    temporary_ = name;
    const fs::path mapTarget = mapFile.empty() ? fs::path() : base / MapPathOf(stage, area);
    const fs::path placementTarget =
        placementFile.empty() ? fs::path() : base / PlacementPathOf(stage, area);
    try {
        LinkTree(base, temporary_, mapTarget, placementTarget);
        const fs::path tmp(temporary_);
        if (!mapFile.empty()) {
            fs::create_directories((tmp / MapPathOf(stage, area)).parent_path());
            fs::copy_file(mapFile, tmp / MapPathOf(stage, area));
        }
        if (!placementFile.empty()) {
            fs::create_directories((tmp / PlacementPathOf(stage, area)).parent_path());
            fs::copy_file(placementFile, tmp / PlacementPathOf(stage, area));
        }
        // Set only once every link and copy exists. A failure leaves root() empty, and the
        // destructor still removes the partial folder.
        root_ = temporary_;
    } catch (const fs::filesystem_error& e) {
        error_ = e.what();
    }
}

LevelTree::~LevelTree() {
    // An object that made no temporary folder has nothing to remove.
    if (temporary_.empty()) return;
    std::error_code ec;
    fs::remove_all(temporary_, ec);  // removes the links, never what they point at
}
