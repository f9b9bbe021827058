/*
 * Picks the folder a run plays from and makes it the working directory, then gives an installed
 * game's player a folder of their own. EnterRuntimeTree runs first and may set the kit's player
 * folder; SeedPlayerFiles runs later and copies shipped defaults into that folder only where the
 * player has no file yet. Both rely on KitPlayerFilePath to turn a tree-relative path into the
 * player's copy.
 */
#include "shell/runtime_tree.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "extras/endings.h"
#include "input/config.h"
#include "input/settings_file.h"
#include "platform/kit.h"
#include "shell/window_place.h"

const char kInstallMarker[] = "installed";

// An empty string when getcwd fails, for example when the path is longer than PATH_MAX.
static std::string WorkingFolder() {
    char here[PATH_MAX];
    return getcwd(here, sizeof here) == nullptr ? std::string() : std::string(here);
}

// Returns 0 after a successful chdir, or 1 once the reason has been printed to standard error.
static int Enter(const std::string& folder) {
    if (chdir(folder.c_str()) == 0) return 0;
    std::fprintf(stderr, "vermina2: cannot run from %s: %s\n", folder.c_str(),
                 std::strerror(errno));
    return 1;
}

int EnterRuntimeTree(CommandLine* line, const std::string& programFolder,
                     const char* dataFromProgram) {
    // This must happen before any chdir below, because a relative name is joined to the folder the
    // program was started from.
    if (!line->recordFile.empty() && line->recordFile[0] != '/') {
        line->recordFile = WorkingFolder() + "/" + line->recordFile;
    }
    // An explicit --data folder wins and skips the install check, so no player folder is set for
    // it.
    if (!line->dataDir.empty()) return Enter(line->dataDir);
    if (programFolder.empty()) return 0;
    const std::string installed = programFolder + dataFromProgram;
    // Without the marker file the run stays in the current working directory and returns 0.
    if (access((installed + "/" + kInstallMarker).c_str(), F_OK) != 0) return 0;
    if (const int code = Enter(installed); code != 0) return code;
    std::string why;
    const std::string player = KitPlayerDataFolder(&why);
    // Without a folder of its own the game still plays; its saves then fail
    // in the read-only tree, each with its message.
    if (player.empty()) {
        std::fprintf(stderr, "vermina2: no folder for the player's files (%s)\n", why.c_str());
        return 0;
    }
    KitSetPlayerFolder(player);
    return 0;
}

// Makes FOLDER and the folders above it that are missing.
static bool MakeFolders(const std::string& folder) {
    // The search starts at index 1 so a leading '/' does not yield an empty prefix; "/a/b/c" makes
    // "/a", "/a/b" and then "/a/b/c", and folders that already exist are accepted.
    for (size_t at = folder.find('/', 1); at != std::string::npos; at = folder.find('/', at + 1)) {
        if (mkdir(folder.substr(0, at).c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

// Appends to TEXT rather than replacing it, and returns false only when the file cannot be opened.
static bool ReadWhole(const char* path, std::string* text) {
    const FileHandle file = KitFileOpen(path);
    if (file == 0) return false;
    for (int c = KitFileGetChar(file); c >= 0; c = KitFileGetChar(file)) {
        text->push_back(static_cast<char>(c));
    }
    KitFileClose(file);
    return true;
}

void SeedPlayerFiles() {
    // An empty player path means no player folder was set, so there is nothing to seed.
    if (KitPlayerFilePath("").empty()) return;
    for (const char* path : {kConfigPath, kWindowPlacePath, kEndingsRecordPath}) {
        const std::string mine = KitPlayerFilePath(path);
        // Drops the file name and keeps everything before the last '/'.
        const std::string folder = mine.substr(0, mine.rfind('/'));
        if (!MakeFolders(folder)) {
            KitLog("%s: cannot be made: %s\n", folder.c_str(), std::strerror(errno));
            continue;
        }
        struct stat seen;
        // Only a file that is truly missing gets seeded; an existing file, or a stat failure other
        // than ENOENT, is left alone.
        if (stat(mine.c_str(), &seen) == 0 || errno != ENOENT) continue;
        // The window file has no shipped default: a first window opens centred.
        std::string shipped;
        // The shipped copy is read from the tree-relative PATH in the working directory, while the
        // copy is written to the player's path.
        if (!ReadWhole(path, &shipped)) continue;
        if (SaveTextFile(mine.c_str(), shipped)) {
            KitLog("%s: the first run's copy of the shipped %s\n", mine.c_str(), path);
        }
    }
}
