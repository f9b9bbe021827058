#include "player/player.h"

#include <cstring>

#include "effects/particles.h"
#include "player/combat.h"
#include "shell/play_state.h"

Player ThePlayer;
double CameraX, CameraY;
uint8_t CameraLock;
int32_t KillLine;

void UpdateHitShapes() {
    Player& p = ThePlayer;
    p.bodyLeft = p.x - p.bodyWidth / 2;
    p.bodyTop = p.y - p.bodyHeight / 2;
    p.bodyRight = p.bodyLeft + p.bodyWidth;
    p.bodyBottom = p.bodyTop + p.bodyHeight;
    p.leftFoot = Circle{p.x - 20, p.y + 40, 15};
    p.rightFoot = Circle{p.x + 20, p.y + 40, 15};
    p.headCircle = Circle{p.x, p.y - 20, 15};
    p.bodyCircle = Circle{p.x, p.y, 30};
}

void UpdatePlayer() {}

void FollowCamera() {}

void ResetPlayerForNewGame() {
    std::memset(&ThePlayer, 0, sizeof ThePlayer);
    ContinuesUsed = 0;
    EndingRank = 0;
    Player& p = ThePlayer;
    p.x = 30;
    p.y = 400;
    p.hp = p.maxHp = 369;
    p.bodyWidth = 40;
    p.bodyHeight = 70;
    p.actionState = ActionState::Free;
    p.facingRight = 1;
    p.bossTries = 3;
    UpdateHitShapes();
    ClearActionAndSparks();
}

void ResetPlayerForStage() {
    Player& p = ThePlayer;
    p.vx = p.vy = 0;
    p.actionState = ActionState::Free;
    p.facingRight = 1;
    p.hp = p.maxHp;
    p.stateFrames = 0;
    ClearActionAndSparks();
    ClearEffectPools();
}
