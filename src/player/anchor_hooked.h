// The hooked states of the anchor: swing, climb, diagonal swing, the two
// settles and the balloon.
#pragma once

// One frame of the current hooked state. `dist` is the hand-to-head distance
// taken before anything moved; `onCarrier` picks the variant used while she
// rides a block.
void RunHookedState(double dist, bool onCarrier);
