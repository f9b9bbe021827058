// Timed hooks: hookable for five seconds, then faint and unhookable for five,
// with a countdown over the hookable half.
#include <cstdio>

#include "game/camera.h"
#include "game/save_state.h"
#include "player/anchor.h"  // up: a timed hook lets go of the anchor hooked to it
#include "stage/block_kinds.h"
#include "stage/block_kinds_internal.h"

namespace {

struct HookCountdown {
    int column, row, number;
};

// More timed hooks than this in one map would be beyond any stage; the rest
// go without a number for the frame.
constexpr int kHookCountdownCount = 1024;
HookCountdown HookCountdowns[kHookCountdownCount];
int HookCountdownsPosted;
static const SavedState Saved(HookCountdowns, HookCountdownsPosted);

void BecomeHookable(Block& b) {
    b.hookable = 1;
    b.blend = 0;
}

// Faint and unhookable; an anchor holding it lets go.
void BecomeUnhookable(Block& b) {
    b.hookable = 0;
    b.blend = 1;
    b.blendParam = 70;
    if (BoxesOverlap(HeadBoxOf(TheAnchor), BoxOf(b))) {
        TheAnchor.phase = 0;
        TheAnchor.state = 0;
    }
}

}  // namespace

void ShowHookCountdown(int column, int row, int number) {
    if (HookCountdownsPosted == kHookCountdownCount) return;
    HookCountdowns[HookCountdownsPosted++] = HookCountdown{column, row, number};
}

void ClearHookCountdowns() { HookCountdownsPosted = 0; }

void DrawHookCountdowns() {
    const unsigned white = KitGetColour(255, 255, 255);
    for (int i = 0; i < HookCountdownsPosted; ++i) {
        const HookCountdown& h = HookCountdowns[i];
        char text[16];
        std::snprintf(text, sizeof text, "%d", h.number);
        KitDrawString(static_cast<int>(kCellSize * h.column - CameraX),
                      static_cast<int>(kCellSize * h.row - CameraY), text, white);
    }
}

// Hookable first (counting 6 for one frame, then 5 to 1), unhookable second.
void TimedHookFirstHalf(int column, int row) {
    Block& b = CellAt(column, row);
    const int m = b.counter % 600;
    if (m == 0) BecomeHookable(b);
    if (m <= 299) ShowHookCountdown(column, row, (300 - m) / 60 + 1);
    if (m == 300) BecomeUnhookable(b);
}

// The same with the halves swapped.
void TimedHookSecondHalf(int column, int row) {
    Block& b = CellAt(column, row);
    const int m = b.counter % 600;
    if (m == 0) BecomeUnhookable(b);
    if (m == 300) BecomeHookable(b);
    if (m >= 300) ShowHookCountdown(column, row, (600 - m) / 60 + 1);
}
