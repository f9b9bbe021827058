// The window's place between runs, in a file beside the settings: where it
// was, its size and whether it was fullscreen.
#pragma once

#include <string>

#include "platform/kit.h"
#include "platform/kit_window.h"

extern const char kWindowPlacePath[];

// The file's text: a header line, then x, y, width, height and 0 or 1.
std::string WindowPlaceText(const KitWindowPlace& place);
// Reads the file; false when it is missing (a first run, quietly) or
// damaged (with a log line naming the file and why).
bool ReadWindowPlace(KitWindowPlace* place);
// Puts the window where the file says, and remembers to keep its place at
// the exit.
void RestoreWindowPlace();
// Writes the window's place for the next run when RestoreWindowPlace ran;
// false when the file could not be written.
bool KeepWindowPlace();
