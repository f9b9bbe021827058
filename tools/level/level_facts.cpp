/*
 * Starts the game at the beginning of a stage's field or fight and steps it with no input until
 * the scene reaches play. It then copies what the stage's own routines set up from the game's
 * globals into a LevelFacts. The picture slots are cleared before set-up, so a slot holding a
 * handle afterwards shows that the load filled it. After a true return the game stays set up, so
 * the caller can go on reading its state.
 */
#include "level_facts.h"

#include <cmath>

#include "bosses/boss.h"
#include "game/play_state.h"
#include "game/scene_state.h"
#include "player/player.h"
#include "stage/block_grid.h"
#include "stage/block_map.h"
#include "stages/checkpoint_switch.h"

namespace {

// Frames the set-up (load, story-free start) may take before play begins.
constexpr int kSetUpFrames = 600;

// A slot that still holds no handle after the load was never filled by it.
void ClearBlockPictures() {
    for (GraphicHandle& h : BlockImageTable) h = kNoImage;
    for (GraphicHandle& h : FrontStrip) h = kNoImage;
    FrontPicture = kNoImage;
}

// Index i below kBlockImageCount mirrors the block image table; 26 and 27 are then set from the
// front strip's first slot and from the front picture.
void ReadLoadedPictures(LevelFacts* facts) {
    for (int i = 0; i < kBlockImageCount; ++i)
        facts->loadsImage[i] = BlockImageTable[i] != kNoImage;
    facts->loadsImage[26] = FrontStrip[0] != kNoImage;
    facts->loadsImage[27] = FrontPicture != kNoImage;
    // The front fills are drawn with block picture 1.
    facts->loadsImage[99] = facts->loadsImage[100] = facts->loadsImage[1];
}

}  // namespace

// The reach constant is squared for distance tests, so its root is the radius: a squared reach of
// 2500 would give 50.
double GoalRadius() { return std::sqrt(kGoalReachSquared); }

bool EnterLevel(const std::string& root, const RouteStart& start, LevelFacts* facts,
                std::string* error) {
    *facts = LevelFacts{};
    facts->stage = start.stage;
    facts->boss = start.boss;
    facts->bossOnly = StageAt(start.stage).bossOnly;
    if (start.boss) facts->needs = StageAt(start.stage).arena.needs;
    // The slots must be cleared before set-up, or handles left from an earlier stage would count
    // as loaded by this one.
    ClearBlockPictures();
    SimOptions options;
    options.root = root;
    options.seed = start.seed;
    options.stage = start.stage;
    options.boss = start.boss;
    if (SimSetUp(options) != 0) {
        *error = "the game cannot start in " + root;
        return false;
    }
    const SimScript idle;
    const int32_t play = start.boss ? Scene::BossFight : Scene::FieldPlay;
    // Each pass runs one idle frame. Reaching kSetUpFrames frames, or a failing frame, ends with
    // an error instead of looping forever.
    for (int frame = 0; SceneState != play; ++frame) {
        if (frame == kSetUpFrames || SimFrame(idle, frame, false) != 0) {
            *error = "the stage never reached play";
            return false;
        }
        // A fall back to the new-game scene during set-up is taken as a failed map read.
        if (SceneState == Scene::NewGame) {
            *error = "the game cannot read the area's map (its log says why)";
            return false;
        }
    }
    ReadLoadedPictures(facts);
    facts->columns = MapColumns;
    // Rows count line feeds plus one: a map with 3 line feeds has 4 rows.
    facts->rows = MapLineFeeds + 1;
    // A field uses the restart point; a fight uses where she stands on its first frame of play.
    facts->startX = start.boss ? ThePlayer.x : ThePlayer.startX;
    facts->startY = start.boss ? ThePlayer.y : ThePlayer.startY;
    facts->goalTested = !start.boss;
    facts->goalX = GoalPoint.x;
    facts->goalY = GoalPoint.y;
    facts->killLine = KillLine;
    facts->hasSwitch = TheSwitch.state >= 0;
    facts->switchX = TheSwitch.x;
    facts->switchY = TheSwitch.y;
    facts->switchBox[0] = TheSwitch.boxLeft;
    facts->switchBox[1] = TheSwitch.boxTop;
    facts->switchBox[2] = TheSwitch.boxRight;
    facts->switchBox[3] = TheSwitch.boxBottom;
    facts->hasBoss = start.boss && TheBoss.state > 0;
    facts->bossX = TheBoss.x;
    facts->bossY = TheBoss.y;
    // Only placements with a non-negative slot and finite coordinates are kept.
    for (const EnemyPlacement& p : EnemyPlacements) {
        if (p.slot >= 0 && std::isfinite(p.x) && std::isfinite(p.y)) facts->placements.push_back(p);
    }
    return true;
}
