// Circles against block lines: the query's classes and first-found rules, the
// response of each movement mode, and the blocks her body touches.
#include <gtest/gtest.h>

#include <cmath>

#include "player/anchor.h"
#include "player/block_contacts.h"
#include "player/player.h"
#include "player_fixture.h"

namespace {

// The heroine at (x, y) with velocity (vx, vy), shapes rebuilt.
void PutHeroine(double x, double y, double vx = 0, double vy = 0) {
    ThePlayer.x = x;
    ThePlayer.y = y;
    ThePlayer.vx = vx;
    ThePlayer.vy = vy;
    UpdateHitShapes();
}

const BlockLine* FloorFound() {
    const Player& p = ThePlayer;
    const Circle feet[2] = {p.leftFoot, p.rightFoot};
    const BlockLine* floor = nullptr;
    QueryBlockContacts(feet, 2, &floor, nullptr, nullptr, &p.headCircle, &p.bodyCircle, p.x, p.y);
    return floor;
}

TEST(PlayerContacts, FirstLineByColumnThenRowThenSlot) {
    PlayerField f(10, 10, 0, 0);
    // Both lines run under her feet; column 2 is scanned before column 3,
    // whatever the rows.
    Block& late = PlaceBlock(3, 5, 0);
    SetLine(late, 0, -80, 0, 80, 0);  // y = 400
    Block& early = PlaceBlock(2, 6, 0);
    SetLine(early, 0, 0, -78, 160, -78);  // y = 402
    SetLine(early, 1, 0, -79, 160, -79);
    PutHeroine(240, 355);
    EXPECT_EQ(FloorFound(), &early.lines[0]);
    early.lines[0] = BlockLine{};
    EXPECT_EQ(FloorFound(), &early.lines[1]);
}

TEST(PlayerContacts, WhichBlocksTakePart) {
    struct Case {
        int blockClass, exists, row;
        bool found;
    } cases[] = {
        {0, 1, 5, true},  {BlockClass::Rail, 1, 5, false},
        {0, 0, 5, false}, {0, 1, 3, false},  // above the query's row window
        {0, 1, 9, false},                    // the last row is never examined
    };
    PlayerField f(10, 10, 0, 0);
    for (const Case& c : cases) {
        ClearBlockGrid();
        Block& b = PlaceBlock(2, c.row, c.blockClass);
        b.exists = static_cast<uint8_t>(c.exists);
        // The line itself always lies under her feet at y = 800; the rows
        // examined are 4 to 8.
        SetLine(b, 0, 0, 800 - b.y, 160, 800 - b.y);
        PutHeroine(240, 755);
        EXPECT_EQ(FloorFound() != nullptr, c.found) << c.blockClass << " " << c.row;
    }
}

TEST(PlayerContacts, StepThroughALineCountsAsFloor) {
    struct Case {
        double vy;
        bool floor;
    } cases[] = {{30, true}, {5, false}};
    PlayerField f(10, 10, 0, 0);
    PlaceFloor(2, 5);
    PlaceFloor(3, 5);
    for (const Case& c : cases) {
        PutHeroine(240, 370, 0, c.vy);  // feet 10 px below the line
        EXPECT_EQ(FloorFound() != nullptr, c.floor) << c.vy;
    }
}

TEST(PlayerContacts, RisingThroughASlopeRotatesWithoutLanding) {
    PlayerField f(30, 20, 0, 0);
    Block& b = PlaceBlock(0, 5, 0);
    SetLine(b, 0, 0, 0, 1600, 1600 * std::tan(kPi / 6));
    const double a = b.lines[0].angle;
    const double lineY = 400 + 300 * std::tan(a);
    PutHeroine(300, lineY - 45, 2, -4);
    ThePlayer.onGround = 0;
    ResolveBlockContacts(0);
    EXPECT_EQ(ThePlayer.onGround, 0);
    EXPECT_NEAR(ThePlayer.vx, 2 * std::cos(a) + 4 * std::sin(a), 1e-12);
    EXPECT_NEAR(ThePlayer.vy, 2 * std::sin(a) - 4 * std::cos(a), 1e-12);
    EXPECT_EQ(ThePlayer.y, lineY - 45);
}

TEST(PlayerContacts, CeilingPushesHerDown) {
    PlayerField f(10, 10, 0, 0);
    Block& b = PlaceBlock(2, 3, 0);
    SetLine(b, 0, 0, 0, 80, 0);   // y = 240
    PutHeroine(200, 270, 0, -6);  // head centre 10 px under it
    ResolveBlockContacts(0);
    EXPECT_EQ(ThePlayer.vy, 0);
    EXPECT_EQ(ThePlayer.y, 240 + 35);
}

TEST(PlayerContacts, OnlyTheNormalModeKeepsHerInsideTheMap) {
    struct Case {
        int mode;
        double x, vx;
        double xAfter, vxAfter;
    } cases[] = {
        {0, 39, -2, 41, 0},  {0, 40, -2, 40, -2}, {0, 801, 3, 798, 0},
        {1, 39, -2, 39, -2}, {2, 39, -2, 39, -2},
    };
    PlayerField f(10, 10, 0, 0);  // 800 px wide
    for (const Case& c : cases) {
        PutHeroine(c.x, 300, c.vx, 0);
        ResolveBlockContacts(c.mode);
        EXPECT_EQ(ThePlayer.x, c.xAfter) << c.mode << " " << c.x;
        EXPECT_EQ(ThePlayer.vx, c.vxAfter);
    }
}

TEST(PlayerContacts, FloorByMode) {
    struct Case {
        int mode;
        double vy;
        int anchorState, anchorFrames;
        int onGround, anchorPhase, chain;
        int hookColumn;
    } cases[] = {
        {0, 2, AnchorState::Swing, 30, 1, 0, 0, 7},  // long enough hooked: lets go
        {0, 2, AnchorState::Swing, 29, 1, 2, 0, 7},
        // On a carrier the anchor lets go only while she rises, and the
        // chain and the remembered cell reset only after 10 hooked frames.
        {1, 2, AnchorState::Swing, 30, 1, 2, 0, 0},
        {1, -2, AnchorState::Swing, 30, 0, 0, 5, 7},  // let go: frames back to 0
        {1, 2, AnchorState::Swing, 11, 1, 2, 0, 0},
        {1, 2, AnchorState::Swing, 10, 1, 2, 5, 7},
        {2, -2, AnchorState::Swing, 40, 1, 2, 5, 7},  // the fall lands even rising
    };
    PlayerField f(10, 10, 0, 0);
    PlaceFloor(2, 5);
    PlaceFloor(3, 5);
    for (const Case& c : cases) {
        PutHeroine(240, 355, 1, c.vy);
        ThePlayer.onGround = 0;
        TheAnchor.phase = 2;
        TheAnchor.state = c.anchorState;
        TheAnchor.frames = c.anchorFrames;
        TheAnchor.chainCount = 5;
        TheAnchor.hookColumn = 7;
        TheAnchor.pullY = 3;
        ResolveBlockContacts(c.mode);
        EXPECT_EQ(ThePlayer.onGround, c.onGround) << c.mode << " " << c.vy << " " << c.anchorFrames;
        EXPECT_EQ(TheAnchor.phase, c.anchorPhase) << c.mode << " " << c.anchorFrames;
        EXPECT_EQ(TheAnchor.chainCount, c.chain) << c.mode << " " << c.anchorFrames;
        EXPECT_EQ(TheAnchor.hookColumn, c.hookColumn) << c.mode << " " << c.anchorFrames;
        if (c.onGround == 1) {
            EXPECT_EQ(ThePlayer.y, 360);
            EXPECT_EQ(ThePlayer.vy, 0);
        }
        if (c.mode == 2) {
            EXPECT_EQ(TheAnchor.pullY, 0);
        }
    }
}

TEST(PlayerContacts, WallByModeAndAnchorState) {
    struct Case {
        int mode, anchorState;
        double vx;
        int stateAfter;
        double xAfter, vxAfter;
    } cases[] = {
        {0, AnchorState::Swing, 3, AnchorState::Climb, 333, 0},  // climbs at the head's x
        {0, AnchorState::DiagonalSwing, 3, AnchorState::Climb, 333, 0},
        {0, AnchorState::Settle, 3, 0, 375, 0},  // lets go
        {0, 0, -3, 0, 375, -3},
        {1, AnchorState::DiagonalSwing, 3, AnchorState::DiagonalSwing, 373, 0},
        {1, 0, -3, 0, 373, -3},  // a wall on her right pushes her off by 2
        {2, AnchorState::Swing, 3, AnchorState::Swing, 375, 0},
    };
    PlayerField f(10, 10, 0, 0);
    Block& wall = PlaceBlock(5, 4, 0);
    SetLine(wall, 0, 0, 0, 0, 80);  // x = 400, y 320 to 400
    Block& carrier = PlaceBlock(1, 1, 0);
    for (const Case& c : cases) {
        PutHeroine(375, 360, c.vx, 0);
        ThePlayer.carrierColumn = 1;
        ThePlayer.carrierRow = 1;
        carrier.vx = 4;
        TheAnchor.phase = c.anchorState != 0 ? 2 : 0;
        TheAnchor.state = c.anchorState;
        TheAnchor.headX = 333;
        TheAnchor.pullX = 9;
        ResolveBlockContacts(c.mode);
        EXPECT_EQ(TheAnchor.state, c.stateAfter) << c.mode << " " << c.anchorState;
        EXPECT_EQ(ThePlayer.x, c.xAfter) << c.mode << " " << c.anchorState;
        EXPECT_EQ(ThePlayer.vx, c.vxAfter) << c.mode << " " << c.anchorState;
        if (c.stateAfter == AnchorState::Climb) {
            EXPECT_EQ(TheAnchor.handX, 333);
            EXPECT_NEAR(TheAnchor.pullY, -5, 1e-9);
        }
        if (c.mode == 2) {
            EXPECT_EQ(TheAnchor.pullX, 0);
            EXPECT_EQ(carrier.vx, 0);
        }
    }
}

TEST(PlayerContacts, TouchingStartsCrumblingAndRidableBlocks) {
    PlayerField f(20, 10, 0, 0);
    Block& crumbling = PlaceBlock(2, 3, BlockClass::Crumbling);
    Block& gone = PlaceBlock(3, 3, BlockClass::Crumbling);
    gone.exists = 0;
    Block& platform = PlaceBlock(4, 3, BlockClass::Ridable);
    PutHeroine(320, 240);  // her body box spans x 300..340
    TouchBlocks();
    EXPECT_EQ(crumbling.active, 0);
    EXPECT_EQ(gone.active, 0);
    EXPECT_EQ(platform.active, 1);
    EXPECT_EQ(ThePlayer.movementMode, MovementMode::Carrier);
    EXPECT_EQ(ThePlayer.carrierColumn, 4);
    EXPECT_EQ(ThePlayer.carrierRow, 3);
    EXPECT_EQ(CameraLock, 1);
    PutHeroine(200, 240);
    TouchBlocks();
    EXPECT_EQ(crumbling.active, 1);
    ThePlayer.movementMode = 0;
    CameraLock = 0;
}

}  // namespace
