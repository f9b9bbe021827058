#include "stage/block_kinds.h"

double BalloonDriftSpeed;

static void Still(int, int) {}

const BlockBehaviour BlockBehaviours[kBlockBehaviourCount] = {
    Still, Still, Still, Still, Still, Still, Still, Still, Still, Still, Still,
    Still, Still, Still, Still, Still, Still, Still, Still, Still, Still, Still,
    Still, Still, Still, Still, Still, Still, Still, Still, Still, Still, Still,
    Still, Still, Still, Still, Still, Still, Still, Still, Still, Still, Still,
    Still, Still, Still, Still, Still, Still, Still, Still, Still,
};
