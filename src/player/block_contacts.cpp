/*
 * Finds the block lines the heroine's circles touch and turns them into landings, ceiling bumps,
 * wall stops and anchor changes. QueryBlockContacts scans every column over about ten rows around
 * the given y. It skips Rail blocks and zero-length lines, culls lines with a box around the
 * circles, and lets TestLine sort each touched line into floor, wall or ceiling by angle and side,
 * keeping the first of each. ResolveBlockContacts runs that query for her feet, head and body and
 * applies the result by movement mode, changing ThePlayer and TheAnchor. TouchBlocks separately
 * wakes crumbling and ridable blocks that her body box overlaps.
 */
#include "player/block_contacts.h"

#include <algorithm>
#include <cmath>

#include "player/anchor.h"
#include "player/player.h"
#include "stage/block_grid.h"

namespace {

// A wall lies within 20 degrees of vertical: an angle of 75 degrees gives |90 - 75| = 15, a wall,
// while 60 gives 30, not one. The floor and ceiling tests take only angles near 0, so a line
// running right to left (near ±pi) is never a floor or ceiling.
bool IsWall(double a) { return std::fabs(kPi / 2 - std::fabs(a)) < kPi / 9; }
bool IsFootFloor(double a) { return std::fabs(a) < kPi / 4; }
// At exactly 45 degrees the foot test fails and the ceiling test passes. The body takes floors up
// to 60 degrees, so a 50-degree slope can hold the body circle but not the feet.
bool IsCeiling(double a) { return std::fabs(a) <= kPi / 4; }
bool IsBodyFloor(double a) { return std::fabs(a) <= kPi / 3; }

// Side >= 0: on or above a left-to-right line.
bool Above(const BlockLine& line, const Circle& c) {
    return LineSide(SegmentOf(line), c.x, c.y) == 1;
}

// The first line of each class found; later ones never replace it.
struct Contacts {
    const BlockLine* floor = nullptr;
    const BlockLine* wall = nullptr;
    const BlockLine* ceiling = nullptr;
    bool any = false;

    void Floor(const BlockLine& line) {
        if (floor == nullptr) floor = &line;
        any = true;
    }
    void Wall(const BlockLine& line) {
        if (wall == nullptr) wall = &line;
        any = true;
    }
    void Ceiling(const BlockLine& line) {
        if (ceiling == nullptr) ceiling = &line;
        any = true;
    }
};

// The box around every circle of a query, a pixel wider than their radii: a
// line wholly outside it touches none of them, whatever the rounding.
struct Reach {
    // The box starts inverted, so with no circles at all every line misses and a query with count
    // 0 and no head or body finds nothing.
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;

    void Add(const Circle* c) {
        if (c == nullptr) return;
        // fabs keeps a negative radius from shrinking the box. For example, a circle at (100, 200)
        // with radius 10 spans 89..111 by 189..211.
        const double r = std::fabs(c->radius) + 1;
        left = std::min(left, c->x - r);
        top = std::min(top, c->y - r);
        right = std::max(right, c->x + r);
        bottom = std::max(bottom, c->y + r);
    }
    bool Misses(const BlockLine& line) const {
        // This is true when the line's own bounding box lies wholly to one side of the reach. A
        // diagonal line that passes near a corner is not culled and is left to the exact tests.
        return std::max(line.startX, line.endX) < left ||
               std::min(line.startX, line.endX) > right || std::max(line.startY, line.endY) < top ||
               std::min(line.startY, line.endY) > bottom;
    }
};

// The class comes from the line's angle and from which circle touches it. Feet give walls and
// floors, the head gives walls and ceilings, and the body gives walls and steeper floors, so one
// line can fall into several classes at once.
void TestLine(const BlockLine& line, const Circle* floorCircles, int count, const Circle* head,
              const Circle* body, const Segment& step, Contacts* found) {
    const Segment segment = SegmentOf(line);
    const double a = line.angle;
    for (int i = 0; i < count; ++i) {
        const Circle& c = floorCircles[i];
        if (SegmentTouchesCircle(c, segment) == 0) continue;
        if (IsWall(a)) found->Wall(line);
        if (IsFootFloor(a)) {
            // The step test sits inside the per-circle loop, so it is reached only when a foot
            // circle already touches the line.
            if (Above(line, c)) found->Floor(line);
            // The heroine's own step, whoever asks: a fast fall through the
            // line still lands.
            if (SegmentsIntersect(step, segment) == 1) found->Floor(line);
        }
    }
    if (head != nullptr && SegmentTouchesCircle(*head, segment) == 1) {
        if (IsWall(a)) found->Wall(line);
        // A ceiling is a shallow line that the head is not above.
        if (IsCeiling(a) && !Above(line, *head)) found->Ceiling(line);
    }
    if (body != nullptr && SegmentTouchesCircle(*body, segment) == 1) {
        if (IsWall(a)) found->Wall(line);
        if (IsBodyFloor(a) && Above(line, *body)) found->Floor(line);
    }
}

// The line's height at x, along its angle from its start point.
double LineYAt(const BlockLine& line, double x) {
    // For example, a line from (0, 100) at angle pi/4 gives 120 at x = 20. Only floors and
    // ceilings of at most 60 degrees reach here, so the tangent stays bounded.
    return line.startY + (x - line.startX) * std::tan(line.angle);
}

}  // namespace

int QueryBlockContacts(const Circle* floorCircles, int count, const BlockLine** floorLine,
                       const BlockLine** wallLine, const BlockLine** ceilingLine,
                       const Circle* head, const Circle* body, double x, double y) {
    // Rows are 80 px tall, and the scan takes those within 400 px of y, with the end row excluded:
    // y = 500 gives rows 1 to 10. A y below 400 gives a negative start, which is clamped to 0.
    int firstRow = static_cast<int>((y - 400) / 80);
    if (firstRow < 0) firstRow = 0;
    int endRow = static_cast<int>((y + 400) / 80);
    if (endRow > MapLineFeeds) endRow = MapLineFeeds;
    const Player& p = ThePlayer;
    // The step is the heroine's move this frame, built from ThePlayer whatever circles were passed
    // in.
    const Segment step{p.x, p.y, p.x + p.vx, p.y + p.vy};
    Reach reach;
    for (int i = 0; i < count; ++i) reach.Add(&floorCircles[i]);
    reach.Add(head);
    reach.Add(body);
    Contacts found;
    // Every column is scanned; only the rows are limited.
    for (int c = 0; c < MapColumns; ++c) {
        for (int r = firstRow; r < endRow; ++r) {
            const Block& b = CellAt(c, r);
            if (b.exists == 0 || b.blockClass == BlockClass::Rail) continue;
            for (const BlockLine& line : b.lines) {
                // A line a kind does not set has no length and touches nothing.
                if (line.startX == line.endX && line.startY == line.endY) continue;
                if (reach.Misses(line)) continue;
                TestLine(line, floorCircles, count, head, body, step, &found);
            }
        }
    }
    // Each out pointer is written only if the caller passed one, and it gets nullptr when nothing
    // of its class was found.
    if (floorLine != nullptr) *floorLine = found.floor;
    if (wallLine != nullptr) *wallLine = found.wall;
    if (ceilingLine != nullptr) *ceilingLine = found.ceiling;
    return found.any ? 1 : 0;
}

void ResolveBlockContacts(int mode) {
    Player& p = ThePlayer;
    Anchor& a = TheAnchor;
    // The feet are copied into an array because the query takes one contiguous run of floor
    // circles.
    const Circle feet[2] = {p.leftFoot, p.rightFoot};
    const BlockLine* floor = nullptr;
    const BlockLine* wall = nullptr;
    const BlockLine* ceiling = nullptr;
    const int any = QueryBlockContacts(feet, 2, &floor, &wall, &ceiling, &p.headCircle,
                                       &p.bodyCircle, p.x, p.y);
    if (any == 0) {
        // With no contact she is airborne; the map-edge check at the end still runs.
        p.onGround = 0;
    } else {
        if (ceiling != nullptr) {
            p.vy = 0;
            // She is placed below the ceiling's height at her x, lower by half her body plus a
            // slope term. A flat ceiling at 300 with bodyHeight 80 gives y = 340.
            p.y = LineYAt(*ceiling, p.x) + p.bodyHeight / 2 + 50 * std::sin(ceiling->angle);
            if (mode == MovementMode::StageFall) a.pullY = 0;
        }
        if (floor != nullptr) {
            const double c = std::cos(floor->angle);
            const double s = std::sin(floor->angle);
            if (mode == MovementMode::StageFall) {
                // The fall stage lands whatever the direction and keeps the
                // chain count.
                p.jumpCount = 0;
                p.onGround = 1;
                // Standing height is 40 above the line at her x.
                p.y = LineYAt(*floor, p.x) - 40;
                p.vy = 0;
                a.pullY = 0;
                const double vx = p.vx;
                // Her horizontal speed is turned along the slope: vx = 4 on a pi/6 floor becomes
                // vx ≈ 3.46, vy = 2.
                p.vx = vx * c;
                p.vy = vx * s;
            } else {
                // Hooked states 3 to 7 (not the balloon) that have run 30 frames count as settled.
                // A floor contact lets go of them in normal mode, but in other modes only while
                // she is rising (vy < 0).
                const bool settledHook = a.state >= AnchorState::Swing &&
                                         a.state <= AnchorState::PlacedSettle && a.frames >= 30;
                if (settledHook && (mode == MovementMode::Normal || p.vy < 0)) LetGoOfAnchor();
                // Only a fall lands her; a rise keeps its speed and is only rotated below.
                if (p.vy > 0) {
                    p.jumpCount = 0;
                    p.onGround = 1;
                    p.y = LineYAt(*floor, p.x) - 40;
                    p.vy = 0;
                }
                const double vx = p.vx, vy = p.vy;
                // The whole velocity is rotated by the floor angle, so on a flat floor it is
                // unchanged.
                p.vx = vx * c - vy * s;
                p.vy = vx * s + vy * c;
                // In normal mode any floor contact resets the chain count. In the other modes this
                // happens only once the anchor has run more than 10 frames, and it also clears the
                // hook cell.
                if (mode == MovementMode::Normal) {
                    a.chainCount = 0;
                } else if (a.frames > 10) {
                    a.chainCount = 0;
                    a.hookColumn = 0;
                    a.hookRow = 0;
                }
            }
        }
        if (wall != nullptr) {
            // Speed is cut only in the direction paired with the side: vx > 0 on side 0, vx < 0 on
            // side 1.
            const int side = LineSide(SegmentOf(*wall), p.x, p.y);
            if (mode == MovementMode::StageFall) {
                if ((side == 0 && p.vx > 0) || (side == 1 && p.vx < 0)) {
                    p.vx = 0;
                    a.pullX = 0;
                    // The ridden block is stopped too when BlockAt finds its cell.
                    if (Block* b = BlockAt(p.carrierColumn, p.carrierRow)) b->vx = 0;
                }
            } else {
                // In normal mode the swing, climb and diagonal swing all turn into a climb; in
                // other modes the diagonal swing is left alone. A climb that is already touching
                // the wall is set up again in every frame that it does.
                const int32_t lastClimbing =
                    mode == MovementMode::Normal ? AnchorState::DiagonalSwing : AnchorState::Climb;
                if (a.state >= AnchorState::Swing && a.state <= lastClimbing) {
                    // A swing into a wall turns into a climb up the chain.
                    a.state = AnchorState::Climb;
                    a.angle = -kPi / 2;
                    a.handX = p.x = a.headX;
                    a.pullX = 5 * std::cos(-kPi / 2);
                    a.pullY = 5 * std::sin(-kPi / 2);
                } else if (a.state == AnchorState::Settle || a.state == AnchorState::PlacedSettle) {
                    LetGoOfAnchor();
                }
                if (side == 0) {
                    // While riding, she is also moved 2 px toward lower x on side 0.
                    if (mode == MovementMode::Carrier) p.x -= 2;
                    if (p.vx > 0) p.vx = 0;
                } else if (p.vx < 0) {
                    p.vx = 0;
                }
            }
        }
    }
    // In normal mode, outside x 40 to MapWidth, this frame's horizontal step is undone and she
    // stops.
    if (mode == MovementMode::Normal && (p.x < 40 || p.x > MapWidth)) {
        p.x -= p.vx;
        p.vx = 0;
    }
}

// Only blocks in the view window are tested. Rows are the outer loop, so if several ridable blocks
// overlap her, she rides the last one in row-then-column order.
void TouchBlocks() {
    Player& p = ThePlayer;
    const Box body = BodyBoxOf(p);
    const ViewWindow w = BlockViewWindow();
    for (int r = w.firstRow; r < w.endRow; ++r) {
        for (int c = w.firstColumn; c < w.endColumn; ++c) {
            Block* b = &CellAt(c, r);
            if (b->exists == 0 || !BoxesOverlap(body, BoxOf(*b))) continue;
            if (b->blockClass == BlockClass::Crumbling) {
                b->active = 1;
            } else if (b->blockClass == BlockClass::Ridable) {
                // The stored cell is what the stage-fall wall stop looks up with BlockAt.
                CameraLock = 1;
                b->active = 1;
                p.movementMode = MovementMode::Carrier;
                p.carrierColumn = c;
                p.carrierRow = r;
            }
        }
    }
}
