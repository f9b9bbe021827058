// The view: world position of the screen's top-left corner. While the lock is
// set the stage script, not the heroine, places it.
#pragma once

#include <cstdint>

extern double CameraX, CameraY;
extern uint8_t CameraLock;
