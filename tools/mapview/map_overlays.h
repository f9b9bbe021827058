// What a designer needs to see over a map picture: placements, start, goal,
// switch, kill line, the camera's intro path, the cells no hook is in reach
// of, a numbered grid, and a route's path with its hooks and hits.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "level_facts.h"
#include "map_render.h"
#include "route_run.h"

enum class Overlay { Enemies, Start, Goal, Switch, Kill, Camera, Reach, Grid, Count };

// The names the command line uses, in the order of Overlay.
extern const char* const kOverlayNames[];

struct CameraPoint {
    double x, y;  // the screen's top-left corner in the world
};

struct MapOverlays {
    bool shown[static_cast<int>(Overlay::Count)];
    LevelFacts facts;
    std::vector<CameraPoint> cameraPath;  // the first frames of play
    std::vector<bool> noHookInReach;      // per cell, row by row
    const RouteOutcome* route = nullptr;  // null: no route drawn
    std::string routeName;
    std::string summary;  // the route's summary line
};

// The world rectangle the picture must show: the map, and what lies outside
// it (the goal circle above, the kill line below, the route, the camera).
void OverlayBounds(const MapOverlays& overlays, double* left, double* top, double* right,
                   double* bottom);

// The key (what the marks mean, the route's summary) fills a band above the
// map, at least this wide (the route's summary line fits in it).
int KeyBandHeight(const MapOverlays& overlays);
constexpr int kKeyWidth = 600;

// Draws the key into the band at the top and the overlays over the map
// picture, which lies below the band.
void DrawOverlays(cairo_t* cr, const WorldView& view, const MapOverlays& overlays);
