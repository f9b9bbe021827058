// The route finder: a best-first search on save states over short held-input
// moves, from a stage's start (field or boss) to its goal, scored by the
// progress toward the goal and the chain counter, never visiting the same
// kind of state twice.
#pragma once

#include <string>

#include "route_run.h"

struct SearchOptions {
    RouteStart start;
    // A point of the designer's instead of the stage's own goal: reached
    // when the heroine comes within `radius` of it.
    bool toPoint = false;
    double toX = 0, toY = 0, radius = 120;
    double budgetSeconds = 60;
    bool verbose = false;  // a progress line every few seconds on stderr
};

struct SearchResult {
    bool found = false;
    std::string script;  // the route in the sim's input format
    int frames = 0;      // of the route, from the stage's set-up
    double seconds = 0;
    int statesExpanded = 0;
    double bestDistance = 0;  // how close the search came
    std::string why;          // why nothing was found
};

// Runs the search in the runtime tree `root`; the kit is shut down again
// when it returns.
SearchResult FindRoute(const std::string& root, const SearchOptions& options);
