// The pause menus and the continue menu, drawn by one menu routine.
#pragma once

#include <cstdint>

// Draws a menu over the snapshot and moves its cursor. `entries` ends with an
// empty entry.
void RunMenu(const char* title, const char* const* entries, int32_t* cursor);
void RunFieldPauseMenu();
void RunBossPauseMenu();
void RunContinueMenu();
