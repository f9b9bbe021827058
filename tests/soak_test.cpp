// A short soak: the sim on seeded random play for 50,000 frames, in a copy of
// the built runtime tree. It reaches every scene and ends clean (in the
// sanitized build a finding ends it with a failure). `make soak` runs a
// million frames.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

TEST(Soak, RandomPlayReachesEverySceneAndEndsClean) {
    TempRunTree tree;
    FillFromBuiltRunTree(tree);
    const ProgramRun run =
        RunProgram({VERMINA2_SIM, "--root", tree.path(), "--monkey", "1", "--frames", "50000"});
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
    const size_t at = run.err.find("soak: 50000 frames");
    ASSERT_NE(at, std::string::npos);
    const std::string summary = run.err.substr(at, run.err.find('\n', at) - at);
    EXPECT_NE(summary.find("scenes not reached: none"), std::string::npos) << summary;
    std::printf("%s\n", summary.c_str());
}

}  // namespace
