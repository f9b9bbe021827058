// The per-frame stage routines: the intro pan of every field part, stage 2's
// forced scroll, and the camera work and gimmicks of the boss fights (the
// chase, the falling shaft, the rising screen).
#include "bosses/boss.h"
#include "bosses/stage_script.h"
#include "effects/effect_kinds.h"
#include "platform/kit.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "game/play_state.h"
#include "game/scene_state.h"
#include "stage/block_map.h"

namespace {

// The camera shows the goal first, drifts back to the heroine and hands the
// camera over at frame 300; she is held at her restart point meanwhile.
struct IntroPan {
    double goalOffset;  // cx = gx - this
    double firstY;      // cy during the first 120 frames
    bool driftFromGoalY;
    double handOverAbove;  // cy = hy - this at frame 300
};

void RunIntroPan(const IntroPan& pan) {
    const int f = SceneFrame;
    if (f >= 0 && f < 300) {
        ThePlayer.x = ThePlayer.startX;
        ThePlayer.y = ThePlayer.startY;
    }
    const double hx = ThePlayer.x, hy = ThePlayer.y;
    const double gx = GoalPoint.x;
    if (f >= 0 && f < 120) {
        CameraLock = 1;
        CameraX = gx - pan.goalOffset;
        CameraY = pan.firstY;
    }
    if (f >= 120 && f < 300) {
        const double yReference = pan.driftFromGoalY ? GoalPoint.y : 0;
        CameraX += (hx - gx) / 200;
        CameraY += (hy - yReference) / 200;
    }
    if (f == 300) {
        CameraLock = 0;
        CameraX = 0;
        CameraY = hy - pan.handOverAbove;
    }
    if (f == 310) StartBanner();
    if (f >= 0 && f % 30 == 0) RisingOrbs();
}

// Forced scrolls kill a free heroine who falls 100 px behind the left edge.
void FallBehindTest() {
    if (ThePlayer.x - CameraX < -100 && ThePlayer.actionState == ActionState::Free) {
        EnterActionState(ActionState::Dying);
    }
}

void FrameA0() { RunIntroPan({700, -60, false, 400}); }
void FrameA1() { RunIntroPan({500, -60, false, 400}); }
void FrameA3() { RunIntroPan({600, 0, true, 480}); }
void FrameA5() { RunIntroPan({500, -60, false, 480}); }

// Riding a cart locks the camera, which then scrolls on by itself.
void FrameA2() {
    RunIntroPan({500, -60, false, 400});
    if (SceneFrame < 310) return;
    if (CameraLock == 1) {
        CameraX += 2;
        const double hy = ThePlayer.y;
        if (340 <= hy && hy <= KillLine - 300) CameraY = hy - 450;
    }
    FallBehindTest();
}

void FrameB0() {}

void FrameB1() {
    CameraX = 250;
    const double hy = ThePlayer.y;
    if (500 <= hy && hy <= MapHeight - 300) CameraY = hy - 500;
}

void FrameB2() {
    if (CameraLock == 1) {
        CameraX += 2;
        const double hy = ThePlayer.y;
        if (400 <= hy && hy <= MapHeight - 300) CameraY = hy - 500;
    }
    FallBehindTest();
}

// The rail chase opens with an upward throw at frame 10, so the heroine is
// on her way before the player has a say.
void FrameB3() {
    const int f = SceneFrame;
    if (f == 1) {
        CameraLock = 1;
        CameraX = ThePlayer.x - 300;
        CameraY = ThePlayer.y - 350;
    } else {
        if (f == 10) {
            ClearAnchor();
            ThePlayerAction = PlayerAction{};
            ThePlayerAction.active = 1;
            ThePlayerAction.frame = 0;
            ThePlayerAction.kind = ActionKind::ThrowUp;
            ThePlayerAction.damage = 20;
            ThePlayerAction.duration = 40;
        }
        if (CameraLock == 1) {
            CameraX = ThePlayer.x - 300;
            CameraY = ThePlayer.y - 350;
        }
    }
    if (ThePlayer.x >= 26880) CameraLock = 0;
}

constexpr int kShaftHookRow = 0;

// One hook block in the first free cell of row 0, below the heroine; it sinks
// slower than she falls, so it rises past her.
void SpawnShaftHook() {
    for (int column = 0; column < kGridColumns; ++column) {
        Block& b = BlockGrid[kShaftHookRow * kGridColumns + column];
        if (b.exists != 0) continue;
        b.exists = 1;
        b.x = KitRandom(1600);
        b.y = ThePlayer.y + 1000 + KitRandom(400);
        b.blendParam = 220;
        b.blockClass = BlockClass::TriggerHook;
        b.boxWidth = b.boxHeight = 32;
        b.boxLeft = b.x + 24;
        b.boxTop = b.y + 24;
        b.boxRight = b.x + 56;
        b.boxBottom = b.y + 56;
        b.scale = 1.0;
        b.image = 3 + KitRandom(2);
        b.active = 1;
        b.counter = 0;
        b.reserved = 0;
        b.hookable = 1;
        b.blend = 1;
        b.behaviour = 38;
        return;
    }
}

// The angle stays as the map made it; the arena's wall cell is a "{".
void SetShaftWall(BlockLine& line, double x) {
    line.startX = x;
    line.startY = -100;
    line.endX = x;
    line.endY = KillLine;
}

void FrameB4() {
    ThePlayer.movementMode = MovementMode::StageFall;
    if (ThePlayer.vy < 12) ThePlayer.vy += 0.5;
    const double hx = ThePlayer.x, hy = ThePlayer.y;
    CameraY = hy - 350;
    if (500 <= hx && hx <= MapWidth - 500) CameraX = hx - 400;
    if (SceneFrame % 10 == 0) SpawnShaftHook();  // every 10th frame
    for (int column = 0; column < kGridColumns; ++column) {
        Block& b = BlockGrid[kShaftHookRow * kGridColumns + column];
        if (b.exists != 0 && b.y < CameraY - 100) b.exists = 0;
    }
    Block* walls = BlockAt(1, 1);
    if (walls) {
        SetShaftWall(walls->lines[0], 80);
        SetShaftWall(walls->lines[1], 880);
    }
}

// The intro pan of stage 5's arena shows the boss; the heroine may move.
void FrameB5() {
    const int f = SceneFrame;
    const double bx = TheBoss.x, by = TheBoss.y;
    const double hx = ThePlayer.x, hy = ThePlayer.y;
    if (f % 30 == 0) RisingOrbs();
    if (f < 120) {
        CameraLock = 1;
        CameraX = bx - 500;
        CameraY = by - 200;
    } else if (f < 300) {
        CameraX += (hx - bx) / 200;
        CameraY += (hy - by) / 200;
    }
    if (f == 300) {
        CameraLock = 0;
        CameraX = 0;
        CameraY = hy - 300;
    }
}

void FrameB6() {}

// The screen rises on its own and kills a heroine it leaves behind.
void FrameB7() {
    const int f = SceneFrame;
    const double hx = ThePlayer.x, hy = ThePlayer.y;
    CameraLock = 1;
    if (60 <= f && f <= 2549) {
        CameraY -= 1.5;
    } else if (340 <= hy && hy <= MapHeight - 300) {
        CameraY = hy - 400;
    }
    if (500 <= hx && hx <= MapWidth - 500) CameraX = hx - 400;
    if (hy >= CameraY + 800 && ThePlayer.actionState == ActionState::Free) {
        EnterActionState(ActionState::Dying);
    }
}

}  // namespace

const StageRoutine FrameRoutinesA[kStageTableSize] = {
    FrameA0, FrameA1, FrameA2, FrameA3, FrameA1, FrameA5, FrameA5, FrameA5, FrameA5,
};

const StageRoutine FrameRoutinesB[kStageTableSize] = {
    FrameB0, FrameB1, FrameB2, FrameB3, FrameB4, FrameB5, FrameB6, FrameB7, FrameB7,
};
