/*
 * Defines the menu routine and three menus; each returns at once.
 */
#include "input/menus.h"

void RunMenu(const char*, const char* const*, int32_t*) {}
void RunFieldPauseMenu() {}
void RunBossPauseMenu() {}
void RunContinueMenu() {}
