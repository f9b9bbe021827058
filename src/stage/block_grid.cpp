#include "stage/block_grid.h"

#include "stage/block_map.h"

GraphicHandle StageBackgrounds[2];
int32_t BackgroundIndex;
int32_t BackgroundWidth;
int32_t BackgroundHeight;
GraphicHandle FrontStrip[4];
GraphicHandle FrontPicture;

ViewWindow BlockViewWindow() {
    return ViewWindow{0, 0, 0, 0};
}

void UpdateBlocks() {}
void DrawStageBack() {}
void DrawStageFront() {}
