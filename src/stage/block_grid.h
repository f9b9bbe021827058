// The grid comes alive: the per-frame block update, the view window around the
// camera and the two drawing passes of the stage.
#pragma once

#include <cstdint>

#include "platform/kit.h"

// Cells examined around the camera: columns [firstColumn, endColumn), rows
// [firstRow, endRow).
struct ViewWindow {
    int firstColumn, endColumn, firstRow, endRow;
};
ViewWindow BlockViewWindow();

// Stage background pictures (filled by the stage load routines), the one in
// use, and the tile size set by the stage start routines.
extern GraphicHandle StageBackgrounds[2];
extern int32_t BackgroundIndex;
extern int32_t BackgroundWidth;
extern int32_t BackgroundHeight;
// The front-layer animation (image 26) and extra picture (image 27).
extern GraphicHandle FrontStrip[4];
extern GraphicHandle FrontPicture;

// Runs the behaviour of every active block of the map, then moves it by its
// velocity and counts the frame.
void UpdateBlocks();
// The background, the kind-33 particles and the blocks behind the actors.
void DrawStageBack();
// The blocks in front of the actors, then the timed hooks' countdowns.
void DrawStageFront();
