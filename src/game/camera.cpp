/*
 * Holds the view's corner, its lock and the shake offset; each follow moves the view only while
 * the heroine is inside the map's inner band, and otherwise leaves it where it was.
 */
#include "game/camera.h"
#include "game/save_state.h"

double CameraX, CameraY;
uint8_t CameraLock;
int32_t ShakeX, ShakeY;

void FollowSideways(double x, int32_t mapWidth) {
    if (500 <= x && x <= mapWidth - 500) CameraX = x - 400;
}

void FollowUpright(double y, int32_t mapHeight) {
    if (340 <= y && y <= mapHeight - 300) CameraY = y - 400;
}
static const SavedState Saved(CameraX, CameraY, CameraLock, ShakeX, ShakeY);
