/*
 * Turns the times at which frames were seen into pacing figures, prints them against their goals
 * and judges the run. ComputePaceFigures takes the gaps between successive times as intervals,
 * counts those in the band and those over 17.5 ms, then sorts them for the percentiles.
 * FormatPaceFigures and PaceGoalsMet judge fps through the same FpsMet test and use the header's
 * goal constants.
 */
#include "pace_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Nearest-rank percentile of a sorted list.
double Percentile(const std::vector<double>& sorted, double p) {
    const size_t n = sorted.size();
    // Nearest rank, clamped to 1..n: n 3599 and p 99 give ceil(3563.01) = 3564, so sorted[3563].
    // The list must not be empty.
    size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(n)));
    rank = std::clamp<size_t>(rank, 1, n);
    return sorted[rank - 1];
}

// Met only when fps rounds to 60.0 at one decimal: 60.04 gives 600 and is met, 59.94 gives 599 and
// is missed.
bool FpsMet(double fps) { return std::lround(fps * 10.0) == 600; }

}  // namespace

PaceFigures ComputePaceFigures(const std::vector<double>& timesMs, double cpuSeconds) {
    PaceFigures f;
    f.frames = static_cast<int>(timesMs.size());
    // One time gives no interval, so only frames is set.
    if (timesMs.size() < 2) return f;
    std::vector<double> intervals;
    intervals.reserve(timesMs.size() - 1);
    int within = 0, over = 0;
    for (size_t i = 1; i < timesMs.size(); ++i) {
        const double d = timesMs[i] - timesMs[i - 1];
        intervals.push_back(d);
        // To the nanosecond: the band's edges count as within.
        within += std::fabs(d - kPaceFrameMs) <= kPaceToleranceMs + 1e-6 ? 1 : 0;
        over += d > 17.5 ? 1 : 0;
    }
    // The span runs from the first time to the last, so 61 times spread over 1000 ms give 60
    // intervals and 60 fps.
    const double spanMs = timesMs.back() - timesMs.front();
    const double count = static_cast<double>(intervals.size());
    f.seconds = spanMs / 1000.0;
    f.fps = spanMs > 0 ? count * 1000.0 / spanMs : 0;
    // Intervals seen minus the frames the span should hold: 61 intervals in 1000 ms give a drift
    // of +1.
    f.driftFrames = count - spanMs / kPaceFrameMs;
    f.withinShare = within / count;
    f.over17_5Share = over / count;
    f.cpuShare = f.seconds > 0 ? cpuSeconds / f.seconds : 0;
    // Sorted only after the counting, which does not depend on order.
    std::sort(intervals.begin(), intervals.end());
    f.p1Ms = Percentile(intervals, 1);
    f.p50Ms = Percentile(intervals, 50);
    f.p99Ms = Percentile(intervals, 99);
    return f;
}

std::string FormatPaceFigures(const PaceFigures& f, const std::string& label) {
    auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    char text[1024];
    // The last figure is CPU ms per frame: a share of 0.5 at 60 fps gives 8.33 ms.
    std::snprintf(text, sizeof text,
                  "%s: %d frames seen over %.1f s\n"
                  "  fps                          %7.2f    goal 60.0           %s\n"
                  "  intervals within 16.67+-2 ms %6.1f %%   goal >= 99 %%        %s\n"
                  "  interval p1 / p50 / p99      %.1f / %.1f / %.1f ms\n"
                  "  intervals over 17.5 ms       %6.1f %%\n"
                  "  drift                        %+7.2f frames   goal |drift| <= 1   %s\n"
                  "  CPU                          %6.1f %%   goal <= 70 %% of a core %s\n"
                  "  CPU time a frame             %6.2f ms\n",
                  label.c_str(), f.frames, f.seconds, f.fps, verdict(FpsMet(f.fps)),
                  f.withinShare * 100.0, verdict(f.withinShare >= kPaceWithinGoal), f.p1Ms, f.p50Ms,
                  f.p99Ms, f.over17_5Share * 100.0, f.driftFrames,
                  verdict(std::fabs(f.driftFrames) <= kPaceDriftGoalFrames), f.cpuShare * 100.0,
                  verdict(f.cpuShare <= kPaceCpuGoal),
                  f.fps > 0 ? f.cpuShare * 1000.0 / f.fps : 0.0);
    return text;
}

bool PaceGoalsMet(const PaceFigures& f) {
    // At least two frames are required before the other figures are judged.
    return f.frames >= 2 && FpsMet(f.fps) && f.withinShare >= kPaceWithinGoal &&
           std::fabs(f.driftFrames) <= kPaceDriftGoalFrames && f.cpuShare <= kPaceCpuGoal;
}
