// The pause menus and the continue menu, drawn by one menu routine.
#pragma once

#include <cstdint>

// Each menu keeps its own cursor; a confirmed entry sets it back to 0.
extern int32_t FieldPauseCursor;
extern int32_t BossPauseCursor;
extern int32_t ContinueCursor;

// Draws a menu over the snapshot and moves its cursor. `entries` ends with an
// empty entry.
void RunMenu(const char* title, const char* const* entries, int32_t* cursor);
void RunFieldPauseMenu();
void RunBossPauseMenu();
void RunContinueMenu();
