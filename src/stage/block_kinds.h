// The block behaviours, chosen by a block's behaviour number.
#pragma once

using BlockBehaviour = void (*)(int column, int row);

constexpr int kBlockBehaviourCount = 53;
extern const BlockBehaviour BlockBehaviours[kBlockBehaviourCount];

// Shared by all balloons; only the balloon behaviour changes it. It keeps its
// value across hooks and areas.
extern double BalloonDriftSpeed;

// The countdown numbers of the timed hooks: their behaviours post them during
// the block update and the front layer draws them, so that the background
// does not cover them. The update clears them at its start.
void ClearHookCountdowns();
void DrawHookCountdowns();
