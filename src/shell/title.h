// The title screen.
#pragma once

#include <cstdint>

#include "platform/kit.h"

// Title images and cursor, shared with the scene machine and the loaders.
extern GraphicHandle TitleBackground;
extern GraphicHandle TitleCursorBar;
extern int32_t TitleCursor;

void LoadTitleImages();
void RunTitle();
