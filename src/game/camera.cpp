#include "game/camera.h"

double CameraX, CameraY;
uint8_t CameraLock;
