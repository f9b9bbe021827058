/*
 * Builds the starting point for the heroine's tests. The constructor starts a headless game, runs
 * it until the scene machine reaches field play or the boss fight, and then overwrites the map
 * size, camera, clock, goal, enemy and effect pools, anchor, items and the heroine's own state
 * with fixed values. Each test therefore starts from the same state. The block helpers write
 * straight into the grid cell returned by BlockAt, so later queries see exactly the geometry a
 * test placed. The button helpers set hold counters directly for operations that are called
 * outside a frame.
 */
#include "player_fixture.h"

#include <cmath>
#include <cstring>

#include "bosses/boss.h"
#include "effects/particles.h"
#include "enemies/enemies.h"
#include "game/play_state.h"
#include "input/config.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "shell/scene.h"

namespace {

// The headless game reads its configuration from this in-memory path-to-contents pair, so the pad
// mapping comes from kTestConfig.
const std::vector<std::pair<std::string, std::string>> kConfigFile = {
    {"dat/config/config.cfg", kTestConfig}};

}  // namespace

PlayerField::PlayerField(int columns, int rows, double x, double y, bool boss)
    : game_(0, boss, kConfigFile) {
    // The game is given at most 20 frames to reach the requested scene before the grid and the
    // heroine are overwritten.
    const int fight = boss ? Scene::BossFight : Scene::FieldPlay;
    game_.RunUntil([fight] { return SceneState == fight; }, 20);
    ClearBlockGrid();
    MapColumns = columns;
    MapLineFeeds = rows - 1;
    // Cells are 80 px, so a 10 x 10 map is 800 x 800, and the kill line sits on the map's bottom
    // edge.
    MapWidth = columns * 80;
    MapHeight = rows * 80;
    KillLine = MapHeight;
    CameraX = CameraY = 0;
    CameraLock = 0;
    TimeLeft = TimeLimit = 900;
    // The goal is moved far outside any test map, so no test reaches it by accident.
    GoalPoint.x = GoalPoint.y = 1e7;
    SceneFrame = 1001;  // the intro pan is over
    ClearFieldEnemies();
    ClearBoss();
    ClearAttackArea();
    ClearEffectPools();
    ClearAnchor();
    ClearActionAndSparks();
    std::memset(Items, 0, sizeof Items);
    Player& p = ThePlayer;
    p.x = x;
    p.y = y;
    p.vx = p.vy = 0;
    p.onGround = 0;
    p.jumpCount = 0;
    p.movementMode = MovementMode::Normal;
    p.actionState = ActionState::Free;
    p.stateFrames = 0;
    p.facingRight = 1;
    // Gravity 0.5 is the per-frame change the movement tests count on, for example a jump of 10 +
    // 9.5 + … + 0.5.
    p.hp = p.maxHp;
    p.gravity = 0.5;
    // The hit circles are rebuilt from the new position, otherwise the contact queries would use
    // the old one.
    UpdateHitShapes();
}

Block& PlaceBlock(int c, int r, int blockClass) {
    Block& b = *BlockAt(c, r);
    // Clearing the whole block drops lines and flags left over from an earlier case in the same
    // cell.
    std::memset(&b, 0, sizeof b);
    b.x = 80.0 * c;
    b.y = 80.0 * r;
    b.exists = 1;
    b.blockClass = blockClass;
    b.boxLeft = b.x;
    b.boxTop = b.y;
    b.boxRight = b.x + 80;
    b.boxBottom = b.y + 80;
    b.boxWidth = b.boxHeight = 80;
    return b;
}

void SetLine(Block& b, int slot, double x1, double y1, double x2, double y2) {
    BlockLine& line = b.lines[slot];
    line.startX = b.x + x1;
    line.startY = b.y + y1;
    line.endX = b.x + x2;
    line.endY = b.y + y2;
    // The angle follows the direction given. The wall line (0, 0)→(0, 80) gets π/2, and the same
    // line drawn upward would get -π/2.
    line.angle = std::atan2(y2 - y1, x2 - x1);
}

Block& PlaceFloor(int c, int r) {
    Block& b = PlaceBlock(c, r, 0);
    SetLine(b, 0, 0, 0, 80, 0);
    return b;
}

Block& PlaceHook(int c, int r, int blockClass) {
    Block& b = PlaceBlock(c, r, blockClass);
    b.hookable = 1;
    // The box is inset 24 px on every side, which leaves a 32 px square centred in the 80 px cell.
    b.boxLeft = b.x + 24;
    b.boxTop = b.y + 24;
    b.boxRight = b.x + 56;
    b.boxBottom = b.y + 56;
    b.boxWidth = b.boxHeight = 32;
    return b;
}

// The counter is indexed by the pad slot that the loaded config maps to this button.
void HoldButton(PadButton button, int count) { PadHoldCounters[TheConfig.pad[button]] = count; }

void ReleaseAllButtons() {
    // Both pad and keyboard counters are cleared, so no hold survives from either source.
    std::memset(PadHoldCounters, 0, sizeof PadHoldCounters);
    std::memset(KeyHoldCounters, 0, sizeof KeyHoldCounters);
}
