// The view: world position of the screen's top-left corner. While the lock is
// set the stage script, not the heroine, places it.
#pragma once

#include <cstdint>

extern double CameraX, CameraY;
extern uint8_t CameraLock;
// The screen shake's offset, added to every draw of the field (the shake
// itself runs with the effects).
extern int32_t ShakeX, ShakeY;

// The camera follows the heroine sideways while she is 500 px inside either
// end of a map MAPWIDTH wide, and upwards while she is 340 px below its top
// and 300 px above its bottom.
void FollowSideways(double x, int32_t mapWidth);
void FollowUpright(double y, int32_t mapHeight);
