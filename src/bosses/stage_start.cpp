// The stage start routines (field part) and the boss-map routines: where the
// heroine stands, the goal, the time, the camera and the kill line.
#include "bosses/stage_script.h"
#include "player/anchor.h"
#include "player/player.h"
#include "shell/checkpoint_switch.h"
#include "game/play_state.h"
#include "stage/block_grid.h"
#include "stage/block_map.h"
#include "story/music.h"

namespace {

// Field-start values for one stage; the goal and camera X are absolute, while the camera Y is
// measured up from the heroine's start Y.
struct FieldStart {
    double goalX, goalY;
    int32_t time;
    int32_t tileWidth, tileHeight;
    uint8_t cameraLock;
    double cameraX;
    double cameraAboveStart;  // cameraY = startY - this
};

// Indexed by stage 0 to 7. Only stage 1 sets cameraLock, with camera X 80; stage 5 puts the camera
// 400 above the start instead of 480; stages 6 and 7 share identical rows.
const FieldStart kFieldStarts[8] = {
    {3360, -800, 150, 800, 600, 0, 0, 480},    {4960, -800, 170, 1500, 600, 1, 80, 480},
    {5760, -800, 150, 1500, 600, 0, 0, 480},   {9200, -800, 120, 1200, 600, 0, 0, 480},
    {5280, -800, 170, 1200, 600, 0, 0, 480},   {4640, -800, 140, 1200, 600, 0, 0, 400},
    {13500, 1200, 300, 1600, 700, 0, 0, 480},  {13500, 1200, 300, 1600, 700, 0, 0, 480},
};

// Both the limit and the remaining time start at the same count of seconds.
void SetTime(int32_t seconds) {
    TimeLimit = seconds;
    TimeLeft = seconds;
}

// Resets the heroine to her stored start and fills the field globals from kFieldStarts; stage must
// be 0 to 7, as the table is read unchecked. Example: startY 1000 in stage 0 gives CameraY 1000 -
// 480 = 520.
void StartField(int stage) {
    const FieldStart& s = kFieldStarts[stage];
    ThePlayer.x = ThePlayer.startX;
    ThePlayer.y = ThePlayer.startY;
    ThePlayer.bossTries = 3;
    GoalPoint.x = s.goalX;
    GoalPoint.y = s.goalY;
    SetTime(s.time);
    BackgroundWidth = s.tileWidth;
    BackgroundHeight = s.tileHeight;
    CameraLock = s.cameraLock;
    PlaceSwitchForStage(stage);
    CameraX = s.cameraX;
    CameraY = ThePlayer.startY - s.cameraAboveStart;
    ThePlayer.movementMode = MovementMode::Normal;
    MusicLoopStart = 0;
    // The extra stages have no field of their own: stage 6 keeps the kill
    // line, stage 7 keeps the brightness too.
    if (stage != 7) FieldBrightness = 255;
    if (stage < 6) KillLine = MapHeight;
}

// One instantiation per stage gives the table a distinct function for each index; the int argument
// is ignored in favour of Stage.
template <int Stage>
void StartRoutine(int) {
    StartField(Stage);
}

struct BossMap {
    double heroX, heroY;
    int32_t time;
    double goalX, goalY;
    double cameraX, cameraY;
    int32_t tileWidth, tileHeight;
    uint8_t cameraLock;
};

const BossMap kBossMaps[8] = {
    {200, 720, 300, 10000, 10000, 0, 240, 800, 600, 0},
    {400, 560, 300, 7200, 2800, -80, 80, 1200, 600, 0},
    {480, 400, 400, 30000, 30000, 180, -50, 1500, 600, 0},
    {200, 640, 120, 30000, 30000, 200, 340, 1200, 600, 0},
    {400, 400, 300, 30000, 30000, 0, 0, 1200, 600, 1},
    {320, 3840, 300, 30000, 30000, 0, 3360, 1200, 600, 0},
    {400, 560, 300, 30000, 30000, 0, 80, 1200, 600, 0},
    {520, 4560, 300, 30000, 30000, 160, 4080, 1200, 600, 0},
};

// Places the heroine and camera from kBossMaps, clears the anchor and sets the switch state to -1.
// KillLine copies MapHeight before the switch, so in stage 2 it keeps the earlier height while
// MapHeight becomes 1200.
void StartBossMap(int stage) {
    const BossMap& m = kBossMaps[stage];
    ClearAnchor();
    ThePlayer.x = m.heroX;
    ThePlayer.y = m.heroY;
    SetTime(m.time);
    GoalPoint.x = m.goalX;
    GoalPoint.y = m.goalY;
    CameraX = m.cameraX;
    CameraY = m.cameraY;
    BackgroundWidth = m.tileWidth;
    BackgroundHeight = m.tileHeight;
    CameraLock = m.cameraLock;
    TheSwitch.state = -1;
    MusicLoopStart = 0;
    FieldBrightness = 255;
    KillLine = MapHeight;
    switch (stage) {
        case 2: MapHeight = 1200; break;  // the cart chase keeps the camera high
        case 4:
            KillLine = 5000000;  // the shaft has no bottom
            ThePlayer.movementMode = MovementMode::Normal;
            break;
        case 7: ThePlayer.movementMode = MovementMode::Normal; break;
        default: break;
    }
}

template <int Stage>
void BossMapRoutine() {
    StartBossMap(Stage);
}

}  // namespace

// Index 8 holds null in both tables, so a caller has to check before calling.
const StageRoutineWithIndex StartRoutines[kStageTableSize] = {
    StartRoutine<0>, StartRoutine<1>, StartRoutine<2>, StartRoutine<3>, StartRoutine<4>,
    StartRoutine<5>, StartRoutine<6>, StartRoutine<7>, nullptr,
};

const StageRoutine BossMapRoutines[kStageTableSize] = {
    BossMapRoutine<0>, BossMapRoutine<1>, BossMapRoutine<2>, BossMapRoutine<3>,
    BossMapRoutine<4>, BossMapRoutine<5>, BossMapRoutine<6>, BossMapRoutine<7>, nullptr,
};
