// The title screen and the fonts and colours shared by every text of the game.
#pragma once

#include <cstdint>

#include "platform/kit.h"

extern GraphicHandle TitleBackground;
extern GraphicHandle TitleCursorBar;
extern int32_t TitleCursor;

extern FontHandle Font20, Font30, Font50;
extern unsigned ColourWhite, ColourRed, ColourGreen, ColourNearBlack;

void LoadTitleImages();
void CreateSharedFonts();
void RunTitle();
