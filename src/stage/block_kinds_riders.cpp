// Blocks that carry the heroine: the cart and the balloon.
#include "game/camera.h"
#include "game/sound_effects.h"
#include "input/pad.h"
#include "player/block_contacts.h"  // up: a ridden block carries the heroine through her contact query
#include "player/combat.h"          // up: a ridden block takes no steering during her action
#include "player/player.h"          // up: a ridden block moves the heroine standing on it
#include "stage/block_grid.h"
#include "stage/block_kinds.h"
#include "stage/block_kinds_internal.h"

// Rolls right and falls; blocks outside its own row and column stop its
// fall, plain blocks stop it altogether and drop the heroine off.
void Cart(int column, int row) {
    Block& b = CellAt(column, row);
    Player& p = ThePlayer;
    b.vy += 0.2;
    if (b.vy > 10) b.vy = 10;
    b.vx = 2;
    p.movementMode =
        BoxesOverlap(BodyBoxOf(p), BoxOf(b)) ? MovementMode::Carrier : MovementMode::Normal;

    const ViewWindow w = BlockViewWindow();
    for (int c = w.firstColumn; c < w.endColumn; ++c) {
        if (c == column) continue;
        for (int r = w.firstRow; r < w.endRow; ++r) {
            if (r == row) continue;
            const Block& other = CellAt(c, r);
            if (p.movementMode == MovementMode::Carrier &&
                BoxesOverlap(BodyBoxOf(p), BoxOf(other))) {
                p.vx = -2;
            }
            if (BoxesOverlap(BoxOf(b), BoxOf(other))) {
                b.vy = 0;
                if (other.blockClass == BlockClass::Plain) {
                    b.vx = 0;
                    CameraLock = 0;
                    p.movementMode = MovementMode::Normal;
                }
            }
        }
    }

    if (p.actionState == ActionState::Dying) {
        b.x = kCellSize * column;
        b.y = kCellSize * row + 20;
        b.boxLeft = b.x;
        b.boxTop = b.y + 40;
        b.boxRight = b.x + b.boxWidth;
        b.boxBottom = b.y + 40 + b.boxHeight;
        b.lines[0] = MakeBlockLine(b.x, b.y + 60, b.x + b.boxWidth, b.y + 60);
        b.lines[1] = MakeBlockLine(b.x, b.y + 60, b.x, b.y + 80);
        b.lines[2] = MakeBlockLine(b.x + b.boxWidth, b.y + 60, b.x + b.boxWidth, b.y + 80);
        // Without its velocity the cart waits exactly at home.
        b.vx = 0;
        b.vy = 0;
        b.active = 0;
        b.counter = 0;
        b.exists = 1;
    }
}

namespace {

// A steering button: held, and the heroine is not attacking.
bool Steers(PadButton button) { return CheckButton(button) > 0 && !ThePlayerAction.active; }

bool Held(PadButton button) { return CheckButton(button) != 0; }

}  // namespace

// The heroine hangs from the balloon and sinks with it, steering it sideways
// with the pad; a wall in the way stops the drift.
void Balloon(int column, int row) {
    Block& b = CellAt(column, row);
    Player& p = ThePlayer;
    if (p.movementMode == MovementMode::StageFall) {
        // Only the wall she touches matters, and only while she hangs here; a
        // balloon stays active for good once hooked.
        const Circle feet[2] = {p.leftFoot, p.rightFoot};
        const BlockLine* floorLine = nullptr;
        const BlockLine* wallLine = nullptr;
        const BlockLine* ceilingLine = nullptr;
        QueryBlockContacts(feet, 2, &floorLine, &wallLine, &ceilingLine, &p.headCircle,
                           &p.bodyCircle, p.x, p.y);
        if (b.counter % 20 == 0) RequestSound(Se::Balloon);
        double& d = BalloonDriftSpeed;
        if (Steers(PadRight)) {
            if (d < 5) d += 0.1;
            p.facingRight = 1;
        } else if (Steers(PadLeft)) {
            if (d > -5) d -= 0.1;
            p.facingRight = 0;
        }
        if (d > 0) {
            if (!Held(PadRight)) {
                d -= 0.1;
            } else if (Held(PadLeft)) {
                d -= 0.5;
            }
        }
        if (d < 0) {
            if (!Held(PadLeft)) {
                d += 0.1;
            } else if (Held(PadRight)) {
                d += 0.5;
            }
        }
        if (wallLine != nullptr) {
            // The wall lies left of her when she is on its non-negative side.
            const bool wallOnLeft = LineSide(SegmentOf(*wallLine), p.x, p.y) == 1;
            if ((wallOnLeft && d < 0) || (!wallOnLeft && d > 0)) d = 0;
        }
        b.vx = d;
        p.carrierColumn = column;
        p.carrierRow = row;
        b.vy = p.onGround ? 0 : 2;
    } else {
        b.vx = 0;
        b.vy = 0;
    }

    if (p.actionState == ActionState::Dying) {
        b.x = kCellSize * column;
        b.y = kCellSize * row;
        b.boxWidth = 32;
        b.boxHeight = 32;
        b.boxLeft = b.x + 24;
        b.boxTop = b.y + 24;
        b.boxRight = b.x + 56;
        b.boxBottom = b.y + 56;
        // Without its velocity the balloon stays exactly at home.
        b.vx = 0;
        b.vy = 0;
    }
}
