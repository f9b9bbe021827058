// The block behaviours, chosen by a block's behaviour number.
#pragma once

using BlockBehaviour = void (*)(int column, int row);

constexpr int kBlockBehaviourCount = 53;
extern const BlockBehaviour BlockBehaviours[kBlockBehaviourCount];

// Shared by all balloons; only the balloon behaviour changes it.
extern double BalloonDriftSpeed;
