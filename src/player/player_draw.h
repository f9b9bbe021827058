// The heroine's pictures: sheets, animation choice, drawing, the chain and
// her HUD pieces.
#pragma once

#include "platform/kit.h"

// Digit pictures the chain popup and time bonus effects draw too.
extern GraphicHandle ChainDigitImages[10];
extern GraphicHandle ChainLabelImage;
extern GraphicHandle TimeLabelImage;  // "t00.png"

void LoadPlayerImages();
void ChooseAnimation();
void DrawPlayer();
void DrawChain();
void DrawHpAndPortrait();
void DrawTimeDisplay();
void DrawStageScore();
