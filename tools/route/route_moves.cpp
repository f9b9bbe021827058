/*
 * Builds fixed tables of short input moves, each a list of (frames, buttons) steps, and returns
 * the list that fits the heroine's current situation. The tables are built once, on first use,
 * through a function-local static. The boss versions add two attacks to the standing and airborne
 * lists and are cached per situation the first time they are asked for. CurrentSituation reads the
 * anchor and player globals, so it must be called while the state the moves will play from is
 * loaded.
 */
#include "route_moves.h"

#include "player/anchor.h"
#include "player/player.h"

namespace {

// One bit per button, combined with | into a step's buttons.
constexpr uint32_t kLeft = Held(PadLeft), kRight = Held(PadRight), kUp = Held(PadUp),
                   kDown = Held(PadDown), kJump = Held(PadJump), kAnchor = Held(PadAnchor),
                   kAttack = Held(PadAttack);

// Frames of the steps below: a walk or a wait; a full jump (held to its top);
// a throw from its press until the head has flown its range.
constexpr int kStep = 12;
// A jump holds jump for 18 frames, then holds only the direction for one frame, so jump is
// released before the move ends; Frames() is 19.
constexpr int kJumpRise = 18;
constexpr int kThrow = 28;
// A throw from a jump or from letting go leaves this many frames after the
// jump's press.
constexpr int kJumpBeforeThrow = 10;

// The throw kinds, by the keys held with the anchor button.
struct Throw {
    const char* name;
    uint32_t keys;
};
const Throw kThrows[] = {
    {"throw right", kRight},          {"throw left", kLeft},          {"throw up", kUp},
    {"throw up-right", kUp | kRight}, {"throw up-left", kUp | kLeft},
};

Move Hold(const char* name, uint32_t keys, int frames = kStep) { return {name, {{frames, keys}}}; }

Move Jump(const char* name, uint32_t direction) {
    return {name, {{kJumpRise, kJump | direction}, {1, direction}}};
}

// Anchor is pressed on the first frame only, then 27 frames pass with nothing held, making kThrow
// (28) frames in all.
Move ThrowMove(const Throw& t) { return {t.name, {{1, kAnchor | t.keys}, {kThrow - 1, 0}}}; }

// A jump (or letting go of the chain) and a throw near its top.
Move JumpThrow(const char* name, uint32_t direction, const Throw& t) {
    // 10 frames of jump plus direction, 1 frame of anchor plus the throw keys, then 27 idle
    // frames: 38 frames in all.
    return {name, {{kJumpBeforeThrow, kJump | direction}, {1, kAnchor | t.keys}, {kThrow - 1, 0}}};
}

struct MoveTables {
    std::vector<Move> standing, airborne, anchorOut, hooked, bossExtras;
    MoveTables() {
        standing = {
            Hold("walk right", kRight), Hold("walk left", kLeft), Hold("wait", 0), Jump("jump", 0),
            Jump("jump right", kRight), Jump("jump left", kLeft)};
        for (const Throw& t : kThrows) standing.push_back(ThrowMove(t));
        // These follow the order of kThrows; reordering that array changes which throw each name
        // refers to.
        const Throw& right = kThrows[0];
        const Throw& left = kThrows[1];
        const Throw& up = kThrows[2];
        const Throw& upRight = kThrows[3];
        const Throw& upLeft = kThrows[4];
        const std::vector<Move> jumpThrows = {
            JumpThrow("jump, throw up", 0, up),
            JumpThrow("jump, throw up-right", 0, upRight),
            JumpThrow("jump, throw up-left", 0, upLeft),
            JumpThrow("jump right, throw up-right", kRight, upRight),
            JumpThrow("jump right, throw right", kRight, right),
            JumpThrow("jump left, throw up-left", kLeft, upLeft),
            JumpThrow("jump left, throw left", kLeft, left),
        };
        standing.insert(standing.end(), jumpThrows.begin(), jumpThrows.end());

        airborne = {Hold("drift right", kRight), Hold("drift left", kLeft), Hold("fall", 0)};
        for (const Throw& t : kThrows) airborne.push_back(ThrowMove(t));

        // While the anchor is out, moves last 8 frames rather than kStep, so the search checks
        // again sooner.
        anchorOut = {Hold("wait for the anchor", 0, 8), Hold("hold right", kRight, 8),
                     Hold("hold left", kLeft, 8)};

        hooked = {Hold("hang", 0),
                  Hold("climb", kUp),
                  Hold("lengthen", kDown),
                  Hold("face right", kRight),
                  Hold("face left", kLeft),
                  Jump("let go", 0),
                  Jump("let go right", kRight),
                  Jump("let go left", kLeft)};
        // Hooked moves also include the jump-throws, which begin by pressing jump.
        hooked.insert(hooked.end(), jumpThrows.begin(), jumpThrows.end());

        // Attack is pressed for one frame, then the direction is held for 15 more: 16 frames in
        // all.
        bossExtras = {{"attack right", {{1, kAttack | kRight}, {15, kRight}}},
                      {"attack left", {{1, kAttack | kLeft}, {15, kLeft}}}};
    }
};

const MoveTables& Tables() {
    static const MoveTables tables;
    return tables;
}

}  // namespace

int Move::Frames() const {
    int n = 0;
    for (const MoveStep& s : steps) n += s.frames;
    return n;
}

Situation CurrentSituation() {
    // The order matters: phase 2 with a hook is Hooked, and any other nonzero phase, including
    // phase 2 without a hook, is AnchorOut.
    if (TheAnchor.phase == 2 && AnchorIsHooked()) return Situation::Hooked;
    if (TheAnchor.phase != 0) return Situation::AnchorOut;
    return ThePlayer.onGround == 1 ? Situation::Standing : Situation::Airborne;
}

const std::vector<Move>& MovesFor(Situation situation, bool boss) {
    const MoveTables& t = Tables();
    // One cached list per Situation value; each is filled only once, so the references returned
    // stay valid.
    static std::vector<Move> withAttacks[4];
    const std::vector<Move>* base = nullptr;
    switch (situation) {
        case Situation::Standing: base = &t.standing; break;
        case Situation::Airborne: base = &t.airborne; break;
        case Situation::AnchorOut: base = &t.anchorOut; break;
        case Situation::Hooked: base = &t.hooked; break;
    }
    if (!boss) return *base;
    std::vector<Move>& moves = withAttacks[static_cast<int>(situation)];
    // Empty means not built yet; every base list has moves, so a built list is never empty.
    if (moves.empty()) {
        moves = *base;
        if (situation == Situation::Standing || situation == Situation::Airborne) {
            moves.insert(moves.end(), t.bossExtras.begin(), t.bossExtras.end());
        }
    }
    return moves;
}
