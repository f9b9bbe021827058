// The short held-input moves the route finder strings together: walking,
// jumping, the three anchor throws (also from a jump), and on the chain
// holding, climbing, lengthening and letting go (also into a new throw).
#pragma once

#include <cstdint>
#include <vector>

#include "input/pad.h"

// Buttons held, one bit per PadButton.
constexpr uint32_t Held(PadButton b) { return 1u << b; }

struct MoveStep {
    int frames;
    uint32_t buttons;
};

// A move presses jump, anchor and attack only on its own frames and lets them
// go before it ends, so the next move's press is always a fresh one.
struct Move {
    const char* name;
    std::vector<MoveStep> steps;
    int Frames() const;
};

// Where the heroine is, which decides the moves worth trying.
enum class Situation { Standing, Airborne, AnchorOut, Hooked };

Situation CurrentSituation();
const std::vector<Move>& MovesFor(Situation situation, bool boss);
