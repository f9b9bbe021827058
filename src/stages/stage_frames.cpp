// The per-frame routines several stages share.
#include "effects/effect_kinds.h"
#include "game/camera.h"
#include "game/scene_state.h"
#include "player/player.h"
#include "stages/stage_routines.h"

// Each phase below is chosen by SceneFrame alone, and the stage's IntroPan supplies the constants.
void IntroPanFrame(const StageRecord& stage) {
    const IntroPan& pan = stage.introPan;
    const int f = SceneFrame;
    // For the first 300 frames the heroine is held at the restart point, so the pan ends on where
    // she stands.
    if (f >= 0 && f < 300) {
        ThePlayer.x = ThePlayer.startX;
        ThePlayer.y = ThePlayer.startY;
    }
    const double hx = ThePlayer.x, hy = ThePlayer.y;
    const double gx = GoalPoint.x;
    // For 120 frames the camera holds still, goalOffset px left of the goal.
    if (f >= 0 && f < 120) {
        CameraLock = 1;
        CameraX = gx - pan.goalOffset;
        CameraY = pan.firstY;
    }
    // Each of the next 180 frames adds 1/200 of the heroine-to-goal distance, so the camera covers
    // 90% of that distance in x.
    if (f >= 120 && f < 300) {
        const double yReference = pan.driftFromGoalY ? GoalPoint.y : 0;
        CameraX += (hx - gx) / 200;
        CameraY += (hy - yReference) / 200;
    }
    // On frame 300 the camera is released and placed handOverAbove px above the heroine.
    if (f == 300) {
        CameraLock = 0;
        CameraX = 0;
        CameraY = hy - pan.handOverAbove;
    }
    if (f == 310) StartBanner();
    // An orb burst comes every 30 frames, starting at frame 0.
    if (f >= 0 && f % 30 == 0) RisingOrbs();
}

void NoBossFrame(const StageRecord&) {}

void FallBehindTest() {
    if (ThePlayer.x - CameraX < -100 && ThePlayer.actionState == ActionState::Free) {
        EnterActionState(ActionState::Dying);
    }
}
