// random(n): one seedable generator for the whole game.
#include <cstdint>
#include <random>

#include "platform/kit_internal.h"

namespace {
std::mt19937 Generator(1);
}

// Returns a value from 0 to n inclusive by scaling the 32-bit draw, e.g. n = 9, draw = 2^31 gives
// (10 * 2^31) >> 32 = 5; negative n consumes no draw.
int KitRandom(int n) {
    if (n < 0) return 0;
    uint64_t draw = Generator();
    return static_cast<int>((draw * (static_cast<uint64_t>(n) + 1)) >> 32);
}

void KitSeedRandom(uint32_t seed) { Generator.seed(seed); }

void kit::SaveRandom(SavedKit* saved) { saved->random = Generator; }

void kit::RestoreRandom(const SavedKit& saved) { Generator = saved.random; }
