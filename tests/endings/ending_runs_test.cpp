// The four endings, each earned by a whole run through the scene machine:
// story scenes turned by the anchor button, boss fights played from the
// stages' own routes (tests/routes/stage<K>-boss.txt) or lost on purpose, the
// continue menu, the ending scene and picture, the endings record on disk and
// the gallery afterwards. Long runs: `ctest -L endings`.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "extras/endings.h"
#include "game/play_state.h"
#include "game/scene_state.h"
#include "platform/kit.h"
#include "route_run.h"
#include "sim_driver.h"
#include "test_support.h"

namespace {

// The built runtime tree, with an endings record of its own that no ending
// has touched yet.
class RunTreeWithFreshRecord {
public:
    RunTreeWithFreshRecord() {
        FillFromBuiltRunTree(tree_);
        tree_.Write(kEndingsRecordPath, "/SS,S,A,B\n0,0,0,0\n");
    }
    TempRunTree& tree() { return tree_; }

private:
    TempRunTree tree_;
};

const uint32_t kRouteSeed = RouteStart{}.seed;

SimScript Script(const std::string& text) {
    SimScript script;
    std::string error;
    EXPECT_TRUE(ParseSimScript(text, &script, &error)) << error;
    return script;
}

SimScript Route(int stage) {
    SimScript script;
    std::string error;
    const std::string path = std::string(VERMINA2_SOURCE_DIR) + "/tests/routes/stage" +
                             std::to_string(stage) + "-boss.txt";
    EXPECT_TRUE(ReadScriptFile(path, &script, &error)) << error;
    return script;
}

// How one run plays each boss fight: the route, or a way to lose the try.
struct Fight {
    int stage;
    bool playRoute;
};

struct EndingCase {
    const char* name;
    int startStage;             // the run starts at this stage's boss
    std::vector<Fight> fights;  // in the order the boss starts come
    int rank;                   // 0 SS, 1 S, 2 A, 3 B
    int continues;
    const char* picture;       // the ending picture
    const char* galleryTitle;  // the ending's title in the gallery
};

// The test's name in reports: the ending's rank.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

// What a run saw on its way.
struct RunSeen {
    std::vector<int> bossStarts;  // the stage of each boss start
    int continueMenus = 0;
    int endingSceneFrames = 0;
    int endingPictureFrames = 0;
    std::string pictureDrawn;
    bool backToNewGame = false;
};

// Losing a try: standing still lets the rising screen (stage 7) or the guardian
// (stage 6) take it; in stage 5 the heroine walks into the storm wall's corner
// under the bombs.
const char* LosingInput(int stage) { return stage == 5 ? "0 100000 left" : ""; }

RunSeen PlayToTheEnding(const EndingCase& c, int frameLimit) {
    RunSeen seen;
    const SimScript turnPages = Script("0 100000 anchor");
    const SimScript press = Script("0 0 attack");  // frame 0 pressed, frame 1 released
    const SimScript none;
    SimScript fightScript;
    int fightStart = 0;
    size_t fightIndex = 0;
    int32_t previous = -1;
    for (int frame = 0; frame < frameLimit; ++frame) {
        if (SceneState == Scene::BossStart) {
            seen.bossStarts.push_back(StageIndex);
            const bool route = fightIndex < c.fights.size() && c.fights[fightIndex].playRoute;
            fightScript = route ? Route(StageIndex) : Script(LosingInput(StageIndex));
            // A route is proven from its boss start with the fixed seed; the
            // fight replays it from the same draw of the dice.
            if (route) KitSeedRandom(kRouteSeed);
            fightStart = frame;
            ++fightIndex;
        }
        const int32_t scene = SceneState;
        if (scene == Scene::ContinueMenu && previous != Scene::ContinueMenu) ++seen.continueMenus;
        previous = scene;
        bool rasterise = false;
        if (scene == Scene::EndingPicture && seen.endingPictureFrames == 0) {
            KitEnableDrawLog(true);
            rasterise = true;
        }
        switch (scene) {
            case Scene::BossStart:
            case Scene::BossFight: SimFrame(fightScript, frame - fightStart, false); break;
            case Scene::ContinueMenu: SimFrame(press, frame % 2, false); break;
            case Scene::EndingPicture: SimFrame(none, frame, rasterise); break;
            default: SimFrame(turnPages, frame, false);
        }
        if (rasterise) {
            for (const DrawRecord& r : KitDrawLog()) {
                if (r.op == DrawOp::Image &&
                    KitImagePath(r.image).find("/large/") != std::string::npos) {
                    seen.pictureDrawn = KitImagePath(r.image);
                }
            }
            KitEnableDrawLog(false);
        }
        seen.endingSceneFrames += scene == Scene::Ending ? 1 : 0;
        seen.endingPictureFrames += scene == Scene::EndingPicture ? 1 : 0;
        if (scene == Scene::EndingPicture && SceneState == Scene::NewGame) {
            seen.backToNewGame = true;
            break;
        }
    }
    return seen;
}

// Titles the gallery draws for the endings seen.
std::vector<std::string> GalleryTitles() {
    KitEnableDrawLog(true);
    KitSetRasterise(true);
    SceneState = Scene::Gallery;
    RunGallery();
    std::vector<std::string> titles;
    for (const DrawRecord& r : KitDrawLog()) {
        const std::string path = KitImagePath(r.image);
        if (r.op == DrawOp::Image && path.find("/edtext/title_") != std::string::npos) {
            titles.push_back(path);
        }
    }
    KitEnableDrawLog(false);
    return titles;
}

// The kit is shut down however the test ends.
struct KitRunning {
    ~KitRunning() { KitShutdown(); }
};

class EndingRun : public ::testing::TestWithParam<EndingCase> {};

TEST_P(EndingRun, ReachesItsEndingAndTheGalleryShowsIt) {
    const EndingCase& c = GetParam();
    RunTreeWithFreshRecord tree;
    SimOptions options;
    options.root = tree.tree().path();
    options.stage = c.startStage;
    options.boss = true;
    ASSERT_EQ(SimSetUp(options), 0);
    KitRunning kit;
    ASSERT_EQ(tree.tree().Read(kEndingsRecordPath), "/SS,S,A,B\n0,0,0,0\n");

    const RunSeen seen = PlayToTheEnding(c, 60000);

    std::vector<int> expectedStarts;
    for (const Fight& f : c.fights) expectedStarts.push_back(f.stage);
    EXPECT_EQ(seen.bossStarts, expectedStarts);
    EXPECT_EQ(seen.continueMenus, c.continues);
    EXPECT_EQ(ContinuesUsed, c.continues);
    EXPECT_EQ(EndingRank, c.rank);
    EXPECT_GT(seen.endingSceneFrames, 0) << "the ending scene played";
    EXPECT_EQ(seen.endingPictureFrames, 500);
    EXPECT_EQ(seen.pictureDrawn, c.picture);
    EXPECT_TRUE(seen.backToNewGame);

    // The record on disk holds this ending alone, and read back as at the next
    // start-up it makes the gallery show this ending's title.
    std::string flags = "0,0,0,0";
    flags[2 * c.rank] = '1';
    EXPECT_EQ(tree.tree().Read(kEndingsRecordPath), "/SS,S,A,B\n" + flags + "\n");
    for (int32_t& seenFlag : EndingsSeen) seenFlag = 0;
    ReadEndingsRecord();
    EXPECT_EQ(GalleryTitles(), std::vector<std::string>{c.galleryTitle});
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndingRun,
    ::testing::Values(
        // SS: the guardians of stages 5, 6 and 7 beaten without a continue.
        EndingCase{"SS",
                   5,
                   {{5, true}, {6, true}, {7, true}},
                   0,
                   0,
                   "dat/img/special/large/ed_ss.jpg",
                   "dat/img/special/edtext/title_ss.png"},
        // S: all tries lost to Glim, a continue, then Glim beaten.
        EndingCase{"S",
                   6,
                   {{6, false}, {6, false}, {6, false}, {6, true}},
                   1,
                   1,
                   "dat/img/special/large/ed_s.jpg",
                   "dat/img/special/edtext/title_s.png"},
        // A: all tries lost in stage 5, a continue, then its guardian beaten.
        EndingCase{"A",
                   5,
                   {{5, false}, {5, false}, {5, false}, {5, true}},
                   2,
                   1,
                   "dat/img/special/large/ed_a.jpg",
                   "dat/img/special/edtext/title_a.png"},
        // B: all tries lost to the rising screen twice.
        EndingCase{"B",
                   7,
                   {{7, false}, {7, false}, {7, false}, {7, false}, {7, false}, {7, false}},
                   3,
                   1,
                   "dat/img/special/large/ed_b.jpg",
                   "dat/img/special/edtext/title_b.png"}),
    [](const ::testing::TestParamInfo<EndingCase>& run) { return std::string(run.param.name); });

}  // namespace
