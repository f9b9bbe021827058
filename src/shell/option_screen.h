// The option screen. Its first page rebinds three buttons on the pad and sets
// the two volume levels, with save and back; the second moves jump, attack,
// anchor and pause to other keyboard keys, chooses how the picture is scaled
// and puts the keys back to the shipped ones. Left and right turn the page
// wherever they do not set a value.
#pragma once

#include "shell/option_pages.h"

void LoadOptionImages();
void RunOptionScreen();
