// A stage area as the game itself sets it up: the stage's own routines load
// its pictures and place the heroine, the goal, the switch, the kill line and
// the camera, and the loaders read its map and placements. The level tools
// read those facts here instead of keeping a copy of the stage tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "enemies/enemies.h"
#include "game/stage_record.h"
#include "route_run.h"

struct LevelFacts {
    int stage = 0;
    bool boss = false;
    int columns = 0, rows = 0;      // of the map file as loaded
    double startX = 0, startY = 0;  // the restart point (field) or where the fight starts
    bool goalTested = false;        // only the field part has a goal
    double goalX = 0, goalY = 0;
    int32_t killLine = 0;  // the heroine dies 200 px below it
    bool hasSwitch = false;
    double switchX = 0, switchY = 0;
    double switchBox[4] = {};  // left, top, right, bottom
    bool hasBoss = false;
    double bossX = 0, bossY = 0;
    std::vector<EnemyPlacement> placements;  // the rows the file filled
    bool bossOnly = false;                   // the stage has no field part
    ArenaNeeds needs;                        // what the fight's routines need of the arena's map
    // Block images the stage's load routine gave a picture (indexes into the
    // block image table; 26 and 27 the front strip and picture).
    bool loadsImage[101] = {};
};

// Sets the game up at the start of a stage's field or fight in `root` and
// runs it to the first frame of play. The kit is left running (the caller
// looks at the grid, renders it or plays on) until ShutDownRoute. Returns
// false with a reason when play was never reached.
bool EnterLevel(const std::string& root, const RouteStart& start, LevelFacts* facts,
                std::string* error);

// The radius of the goal circle, pixels.
double GoalRadius();
