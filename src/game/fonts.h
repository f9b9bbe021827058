// The fonts and colours every text of the game shares.
#pragma once

#include "platform/kit.h"

extern FontHandle Font20, Font30, Font50;
extern unsigned ColourWhite, ColourRed, ColourGreen, ColourNearBlack;

void CreateSharedFonts();
