// The renderer's side of a frame, for the benches and their tests: while on,
// every call the kit makes to the renderer from a clear of the draw screen on
// is kept with the state it carried (the next recorded clear starts a new
// frame), and KitReplay draws the last recorded frame again straight through
// SDL, with no game code. Off, it costs one test of a flag per call.
#pragma once

void KitRecordReplay(bool on);
int KitReplayLength();
void KitReplay();
