// The pacing bench's figures: what the display saw, turned into fps, the
// spread of the intervals, drift and CPU share.
#include <gtest/gtest.h>

#include <vector>

#include "pace_figures.h"

namespace {

constexpr double kFrame = 1000.0 / 60.0;

// Frame times from a list of intervals, starting at an arbitrary clock.
std::vector<double> TimesFrom(const std::vector<double>& intervals) {
    std::vector<double> times{123456.0};
    for (double d : intervals) times.push_back(times.back() + d);
    return times;
}

std::vector<double> Repeat(std::vector<double> pattern, int times) {
    std::vector<double> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), pattern.begin(), pattern.end());
    return out;
}

struct PaceCase {
    const char* name;
    std::vector<double> intervals;
    double cpuSeconds;
    double fps, within, over, drift, p1, p50, p99;
    bool met;
};

class PaceFiguresTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(PaceFiguresTest, FiguresAndGoals) {
    const PaceCase& c = GetParam();
    const PaceFigures f = ComputePaceFigures(TimesFrom(c.intervals), c.cpuSeconds);
    EXPECT_EQ(f.frames, static_cast<int>(c.intervals.size()) + 1);
    EXPECT_NEAR(f.fps, c.fps, 0.01);
    EXPECT_NEAR(f.withinShare, c.within, 1e-9);
    EXPECT_NEAR(f.over17_5Share, c.over, 1e-9);
    EXPECT_NEAR(f.driftFrames, c.drift, 1e-6);
    EXPECT_NEAR(f.p1Ms, c.p1, 1e-9);
    EXPECT_NEAR(f.p50Ms, c.p50, 1e-9);
    EXPECT_NEAR(f.p99Ms, c.p99, 1e-9);
    EXPECT_EQ(PaceGoalsMet(f), c.met);
}

// 600 intervals, 10 s: a CPU share of 0.3 is 3 s of CPU time.
INSTANTIATE_TEST_SUITE_P(
    Runs, PaceFiguresTest,
    ::testing::Values(
        PaceCase{"Steady", Repeat({kFrame}, 600), 3.0, 60.0, 1.0, 0.0, 0.0, kFrame, kFrame, kFrame,
                 true},
        // 60 fps on average, yet every interval misses the band: the average
        // hides judder.
        PaceCase{"Judder", Repeat({10.0, 2 * kFrame - 10.0}, 300), 3.0, 60.0, 0.0, 0.5, 0.0, 10.0,
                 10.0, 2 * kFrame - 10.0, false},
        // One frame in 600 shown twice as long: the run falls a frame behind.
        PaceCase{"OneFrameLate",
                 [] {
                     auto v = Repeat({kFrame}, 599);
                     v.push_back(2 * kFrame);
                     return v;
                 }(),
                 3.0, 36000.0 / 601.0, 599.0 / 600.0, 1.0 / 600.0, -1.0, kFrame, kFrame, kFrame,
                 false},
        // The band's edges count as within it; a hair past them does not. The
        // pair averages a frame, so fps and drift stay on the mark.
        PaceCase{"BandEdges",
                 Repeat({kFrame - 2.0, kFrame + 2.0, kFrame - 2.05, kFrame + 2.05}, 150), 3.0, 60.0,
                 0.5, 0.5, 0.0, kFrame - 2.05, kFrame - 2.0, kFrame + 2.05, false},
        PaceCase{"TooMuchCpu", Repeat({kFrame}, 600), 7.5, 60.0, 1.0, 0.0, 0.0, kFrame, kFrame,
                 kFrame, false}),
    [](const ::testing::TestParamInfo<PaceCase>& run) { return run.param.name; });

TEST(PaceFigures, CpuShareIsCpuTimeOverTheSpanSeen) {
    EXPECT_NEAR(ComputePaceFigures(TimesFrom(Repeat({kFrame}, 600)), 4.2).cpuShare, 0.42, 1e-9);
}

TEST(PaceFigures, FewerThanTwoFramesGiveNothingAndMissTheGoals) {
    for (const std::vector<double>& times : {std::vector<double>{}, std::vector<double>{5.0}}) {
        const PaceFigures f = ComputePaceFigures(times, 1.0);
        EXPECT_EQ(f.fps, 0.0);
        EXPECT_EQ(f.cpuShare, 0.0);
        EXPECT_FALSE(PaceGoalsMet(f));
    }
}

TEST(PaceFigures, PrintsEachFigureWithItsGoalAndVerdict) {
    const std::string text =
        FormatPaceFigures(ComputePaceFigures(TimesFrom(Repeat({kFrame}, 600)), 9.0), "software");
    for (const char* part :
         {"software: 601 frames seen over 10.0 s", "60.00    goal 60.0", "met", "goal >= 99 %",
          "goal |drift| <= 1", "90.0 %   goal <= 70 % of a core MISSED"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

}  // namespace
