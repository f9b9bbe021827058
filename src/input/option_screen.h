// The option screen: three buttons rebound on the pad, two volume levels,
// save and back.
#pragma once

void LoadOptionImages();
void RunOptionScreen();
