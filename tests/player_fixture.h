// A small field for the heroine's tests: the game runs headless in field play
// (or the boss fight) on a grid the test fills cell by cell, with the clock,
// the goal and the intro pan out of the way.
#pragma once

#include <string>

#include "input/pad.h"
#include "stage/block_map.h"
#include "test_support.h"

class PlayerField {
public:
    // An empty map of `columns` x `rows` cells; the heroine stands in the air
    // at (x, y), facing right, with nothing running.
    PlayerField(int columns, int rows, double x, double y, bool boss = false);

    // One frame through the scene machine with these keys held.
    void Frame(const std::string& keys = "") { game_.Frame(keys); }
    // `n` frames with the same keys held (a press counts only in the first).
    void Frames(int n, const std::string& keys = "") {
        for (int i = 0; i < n; ++i) game_.Frame(keys);
    }
    HeadlessGame& game() { return game_; }

private:
    HeadlessGame game_;
};

// A present block of `blockClass` at cell (c, r) with the full 80 x 80 box and
// no lines.
Block& PlaceBlock(int c, int r, int blockClass);
// Line `slot` of the block, relative to its top-left corner; the angle is the
// line's own direction.
void SetLine(Block& b, int slot, double x1, double y1, double x2, double y2);
// A block whose top edge is a floor line (y = 80 r).
Block& PlaceFloor(int c, int r);
// A hook of `blockClass` at cell (c, r) with the 32 x 32 hook box in the
// middle of the cell.
Block& PlaceHook(int c, int r, int blockClass);

// Sets the hold count of a button directly, for operations called on their own.
void HoldButton(PadButton button, int count);
void ReleaseAllButtons();
