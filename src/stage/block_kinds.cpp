/*
 * Holds the shared balloon drift, registered with the saved state; the reset to the home cell used
 * by the behaviours; and the table that turns a behaviour number into its function. UpdateBlocks
 * indexes the table and passes the cell's column and row. The templated families are instantiated
 * in their own files.
 */
#include "stage/block_kinds.h"

#include "game/save_state.h"
#include "stage/block_kinds_internal.h"

double BalloonDriftSpeed;
static const SavedState Saved(BalloonDriftSpeed);

// Example: column 3, row 2, boxWidth 32 gives x 240, y 160, boxLeft 240 + 40 − 16 = 264 and
// boxRight 296. With active 0, UpdateBlocks skips the block until something sets active again.
void SendBlockHome(Block& block, int column, int row) {
    block.x = kCellSize * column;
    block.y = kCellSize * row;
    block.boxLeft = block.x + 40 - block.boxWidth / 2;
    block.boxTop = block.y + 40 - block.boxHeight / 2;
    block.boxRight = block.boxLeft + block.boxWidth;
    block.boxBottom = block.boxTop + block.boxHeight;
    block.vx = 0;
    block.vy = 0;
    block.counter = 0;
    block.active = 0;
    block.exists = 1;
}

// Zero velocity makes MoveBlock leave the block in place, while its counter still rises each
// frame.
void Still(int column, int row) {
    Block& b = CellAt(column, row);
    b.vx = 0;
    b.vy = 0;
}

// No block is ever given these numbers.
static void Unassigned(int, int) {}

// The position in this table is the behaviour number, so entries must stay in order and number
// exactly kBlockBehaviourCount. Several numbers share one template instance.
const BlockBehaviour BlockBehaviours[kBlockBehaviourCount] = {
    Still,                // 0
    Shuttle<3, 0>,        // 1
    Shuttle<0, 3>,        // 2
    Shuttle<-3, 0>,       // 3
    RollingHook<4>,       // 4
    RollingHook<5>,       // 5
    Unassigned,           // 6
    Unassigned,           // 7
    Unassigned,           // 8
    RollingHook<9>,       // 9
    Pulse,                // 10
    Path<5, -3>,          // 11
    Path<-5, 3>,          // 12
    Path<6, 0>,           // 13
    Path<-6, 0>,          // 14
    Orbit<5, 0>,          // 15
    Orbit<-5, 0>,         // 16
    Path<0, 6>,           // 17
    Path<0, -6>,          // 18
    Spring<19>,           // 19
    Path<-5, -3>,         // 20
    Path<5, 3>,           // 21
    Orbit<5, 1>,          // 22
    Orbit<-5, 1>,         // 23
    Orbit<5, 2>,          // 24
    Orbit<-5, 2>,         // 25
    Orbit<5, 3>,          // 26
    Orbit<-5, 3>,         // 27
    Spring<28>,           // 28
    Unassigned,           // 29
    CrumblingFloor,       // 30
    Cart,                 // 31
    Unassigned,           // 32
    Balloon,              // 33
    RollingHook<34>,      // 34
    TimedHookFirstHalf,   // 35
    TimedHookSecondHalf,  // 36
    Path<-5, 3>,          // 37, the same path as 12
    SinkingHook,          // 38
    Unassigned,           // 39
    Unassigned,           // 40
    Unassigned,           // 41
    FallingHazard,        // 42
    Unassigned,           // 43
    Unassigned,           // 44
    Unassigned,           // 45
    Unassigned,           // 46
    Unassigned,           // 47
    Unassigned,           // 48
    Unassigned,           // 49
    Unassigned,           // 50
    BossHook<1>,          // 51
    BossHook<-1>,         // 52
};
