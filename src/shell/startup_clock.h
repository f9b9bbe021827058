// How long the player waits at start-up: the first frame of the logo and the
// first frame of the title are noted in the log with the time since the
// process was started (the start-up benchmark reads them there).
#pragma once

#include <cstdint>

// Called after each presented frame with the scene that frame ran.
void NoteStartupFrame(int32_t scene);
