// The map checker: the rules a stage area's map and placement files must keep
// for the stage's routines and pictures to work with them. Every problem
// names its file, line and column (from 1, as editors count) and says what is
// wrong.
#pragma once

#include <string>
#include <vector>

#include "level_facts.h"

struct MapProblem {
    std::string file;
    int line = 0, column = 0;  // 0: the file as a whole
    bool warning = false;      // worth a look, but the area works
    std::string what;
};

// "FILE:LINE:COLUMN: error: what", as compilers print it.
std::string FormatProblem(const MapProblem& problem);

// A map file's text against the facts of its stage area.
std::vector<MapProblem> CheckMap(const std::string& file, const std::string& text,
                                 const LevelFacts& facts);

// A placement file's text against its area's map text.
std::vector<MapProblem> CheckPlacements(const std::string& file, const std::string& text,
                                        const std::string& mapText);

// The stage and area a file name of the game names ("stage3-1.map",
// "stage0-0.csv"); false for any other name.
bool AreaOfFileName(const std::string& path, int* stage, int* area);
