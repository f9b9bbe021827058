/*
 * Saves the window's position, size and fullscreen flag to a two-line text file in the player's
 * folder, and restores them at the next start. RestoreWindowPlace reads the file and sets a flag;
 * KeepWindowPlace writes the file at exit only when that flag is set.
 */
#include "shell/window_place.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "input/settings_file.h"
#include "platform/kit.h"

const char kWindowPlacePath[] = "dat/config/window.cfg";

// Only a game with a real window keeps its place; the sim and the tests never
// write the file.
static bool WindowPlaceRestored;

// Writes the fields comma-separated on one line; for example, a place of 10, 20, 1280, 720 that is
// not fullscreen gives "10,20,1280,720,0".
std::string WindowPlaceText(const KitWindowPlace& place) {
    char line[96];
    std::snprintf(line, sizeof line, "%d,%d,%d,%d,%d\n", place.x, place.y, place.w, place.h,
                  place.fullscreen ? 1 : 0);
    return std::string("/x,y,width,height,fullscreen\n") + line;
}

bool ReadWindowPlace(KitWindowPlace* place) {
    const std::string path = KitPlayerFilePath(kWindowPlacePath);
    const FileHandle file = KitFileOpen(path.c_str());
    if (file == 0) {
        // A missing file is expected on a first run, so only other errors are logged.
        if (errno != ENOENT) KitLog("%s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    char header[64] = {}, line[96] = {};
    // The first line is the header, which is read and ignored.
    const bool read = KitFileGetLine(file, header, sizeof header) >= 0 &&
                      KitFileGetLine(file, line, sizeof line) >= 0;
    KitFileClose(file);
    int full = 0, end = 0;
    KitWindowPlace p{};
    // %n records where parsing stopped, so any text after the fifth number rejects the line. The
    // flag must be exactly 0 or 1, and PLACE is left untouched on failure.
    if (!read || std::sscanf(line, "%d,%d,%d,%d,%d%n", &p.x, &p.y, &p.w, &p.h, &full, &end) != 5 ||
        line[end] != '\0' || (full != 0 && full != 1)) {
        KitLog("%s: not a window place; the window opens centred\n", path.c_str());
        return false;
    }
    p.fullscreen = full == 1;
    *place = p;
    return true;
}

void RestoreWindowPlace() {
    WindowPlaceRestored = true;
    KitWindowPlace place{};
    if (ReadWindowPlace(&place)) KitSetWindowPlace(place);
}

bool KeepWindowPlace() {
    // When the place was never restored, no file is written and the call reports success.
    if (!WindowPlaceRestored) return true;
    return SaveTextFile(KitPlayerFilePath(kWindowPlacePath).c_str(),
                        WindowPlaceText(KitGetWindowPlace()));
}
