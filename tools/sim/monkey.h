// Random play for soaks: keys held for a while, chosen by what the game
// shows (menus and story scenes get presses, play gets movement), from a
// generator of its own, and now and then a shortcut (the heroine set down at
// the goal, the boss brought down, the clock run out) so that a long run
// reaches every scene. In calm stretches (three quarters of every 10,000
// frames) it never pauses and never leaves a game through the title's or the
// pause menu's entries, so fights last; in the wild rest it pauses, and
// leaves now and then.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "sim_driver.h"

struct Monkey {
    std::mt19937 random;
    SimInputLine held{};  // keys held now
    int holdLeft = 0;     // frames before the next choice
};

void StartMonkey(Monkey* monkey, uint32_t seed);
// The keys for frame `frame` (shortcuts are taken here, before the frame).
const SimInputLine& MonkeyKeys(Monkey* monkey, int frame);

// What a soak saw: the scenes it reached, the times the game ended and was
// started again, and its peak resident memory at a tenth of the run and at
// its end.
struct SoakRecord {
    bool reached[64] = {};
    int restarts = 0;
    long residentAtTenth = 0, residentAtEnd = 0;  // kB
};

// Notes frame `frame` of a run of `frames`, before it runs.
void NoteSoakFrame(SoakRecord* record, int frame, int frames);
// One line: frames, restarts, the scenes not reached, the two memory figures
// and the growth from the one to the other.
std::string SoakSummary(const SoakRecord& record, int frames);
