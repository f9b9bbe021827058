// Playing a route: a stage's start, an input script, and what happened on the
// way (the heroine's path, her hooks and the hits she took). The route tests,
// the map pictures and the route finder all watch a run through this.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim_driver.h"

// Where a route starts: a stage's field or its boss fight, and the seed.
struct RouteStart {
    int stage = 0;
    bool boss = false;
    uint32_t seed = 1;
};

// The scene a route must reach: the stage clear after a field, the boss
// defeated after a fight.
int32_t RouteGoalScene(bool boss);

// Whether the heroine is in play: field play or a boss fight, not a pause or
// a scene between them.
bool RouteInPlay();

struct RoutePoint {
    int frame;
    double x, y;
};

enum class RouteMark { Hook, Hit, Death };

struct RouteEvent {
    RouteMark mark;
    int frame;
    double x, y;  // the hook point for a hook, the heroine for the others
};

// What a run has done so far; plain data, so a search can keep one per state.
struct RouteTally {
    int hooks = 0;
    int hits = 0;
    int deaths = 0;
    int highestChain = 0;
    // The last frame's values, to see the changes.
    int32_t anchorPhase = 0;
    int32_t actionState = 0;
};

// Reads the game after a frame: counts a new hook, a hit taken, a death and
// the chain, and says which happened this frame (for the marks of a picture).
struct RouteChanges {
    bool hooked, hit, died;
};
RouteChanges TallyFrame(RouteTally* tally);

struct RouteOutcome {
    bool reached = false;
    int frames = 0;  // frames run, the one that entered the goal scene included
    int timeLeft = 0;
    int triesLeft = 0;
    RouteTally tally;
    std::vector<RoutePoint> path;  // the heroine in every frame of play
    std::vector<RouteEvent> events;
};

// Reads and parses an input script file; on failure says why in `error`.
bool ReadScriptFile(const std::string& path, SimScript* script, std::string* error);

// The last frame a script holds a key in, or -1 for an empty script.
int LastScriptFrame(const SimScript& script);

// Sets the game up at the route's start in the runtime tree `root` and plays
// `script` until the goal scene or `frameLimit` frames. The kit is left
// running for the caller's own look at the end state; ShutDownRoute ends it.
RouteOutcome PlayRoute(const std::string& root, const RouteStart& start, const SimScript& script,
                       int frameLimit);
void ShutDownRoute();

// One line for a test's log: frames, time left, highest chain, hooks made,
// hits taken and tries left.
std::string RouteSummaryLine(const RouteStart& start, const RouteOutcome& outcome);
