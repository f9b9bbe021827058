#include "game/camera.h"
#include "game/save_state.h"

double CameraX, CameraY;
uint8_t CameraLock;
static const SavedState Saved(CameraX, CameraY, CameraLock);
