// Starting play for a bench: a stage's field or boss fight in the current
// directory's runtime tree, and the stage routes of tests/routes.
#pragma once

#include "sim_driver.h"

// Sets up stage `stage` (its boss fight when `boss`) as the sim does.
void StartStagePlay(int stage, bool boss);
// The route file `name` of tests/routes; a bench without its route aborts.
SimScript LoadRoute(const char* name);
// The CPU time of this thread, in seconds.
double CpuSeconds();
