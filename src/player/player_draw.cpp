#include "player/player_draw.h"

GraphicHandle ChainDigitImages[10];
GraphicHandle ChainLabelImage;
GraphicHandle TimeLabelImage;

void LoadPlayerImages() {}
void ChooseAnimation() {}
void DrawPlayer() {}
void DrawChain() {}
void DrawHpAndPortrait() {}
void DrawTimeDisplay() {}
void DrawStageScore() {}
