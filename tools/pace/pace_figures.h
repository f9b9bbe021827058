// The pacing figures of a run in a window: from the times at which the
// display saw each frame and the CPU time the game spent meanwhile.
#pragma once

#include <string>
#include <vector>

struct PaceFigures {
    int frames = 0;      // frames seen, the first included
    double seconds = 0;  // from the first frame seen to the last
    double fps = 0;      // intervals per second
    double p1Ms = 0;     // the 1st, 50th and 99th percentile interval
    double p50Ms = 0;
    double p99Ms = 0;
    double withinShare = 0;    // intervals within 16.67 +- 2 ms, 0..1
    double over17_5Share = 0;  // intervals longer than 17.5 ms, 0..1
    double driftFrames = 0;    // frames shown minus 60 a second, over the run
    double cpuShare = 0;       // CPU time over wall time, 1 = one core
};

// The goals a run in a window must meet.
constexpr double kPaceFrameMs = 1000.0 / 60.0;
constexpr double kPaceToleranceMs = 2.0;
constexpr double kPaceWithinGoal = 0.99;
constexpr double kPaceDriftGoalFrames = 1.0;
constexpr double kPaceCpuGoal = 0.70;

// timesMs: when each frame was seen, in milliseconds, rising. cpuSeconds:
// the game's CPU time over the same span. Fewer than two frames give zeros.
PaceFigures ComputePaceFigures(const std::vector<double>& timesMs, double cpuSeconds);

// Each figure with its goal and whether it is met, one line each.
std::string FormatPaceFigures(const PaceFigures& f, const std::string& label);

// Whether every goal is met (60.0 fps as printed, the share within the band,
// the drift and the CPU share).
bool PaceGoalsMet(const PaceFigures& f);
