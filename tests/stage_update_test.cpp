// The block update pass and the view window around the camera.
#include <cmath>

#include "stage_map_fixture.h"

namespace {

using StageUpdate = StageTest;

TEST_F(StageUpdate, InactiveBlocksNeverMove) {
    LoadMap("-\n ");
    Block& b = *BlockAt(0, 0);
    ASSERT_EQ(b.active, 0);
    b.vx = 5;
    b.vy = 7;
    const Block before = b;
    Update(3);
    EXPECT_EQ(b.x, before.x);
    EXPECT_EQ(b.y, before.y);
    EXPECT_EQ(b.boxLeft, before.boxLeft);
    EXPECT_EQ(b.lines[0].startX, before.lines[0].startX);
    EXPECT_EQ(b.counter, 0);
}

TEST_F(StageUpdate, ActiveBlockCarriesBoxAndLinesAfterItsBehaviour) {
    // A crumbling floor given path 11 at frame 60: the behaviour sees the
    // counter before this frame and sets (+5, -3), then the block moves.
    LoadMap(" -\n  ");
    Block& b = *BlockAt(1, 0);
    b.behaviour = 11;
    b.counter = 60;
    b.active = 1;
    const Block before = b;
    UpdateBlocks();
    EXPECT_EQ(b.vx, 5);
    EXPECT_EQ(b.vy, -3);
    EXPECT_EQ(b.counter, 61);
    EXPECT_EQ(b.x, before.x + 5);
    EXPECT_EQ(b.y, before.y - 3);
    EXPECT_EQ(b.boxLeft, before.boxLeft + 5);
    EXPECT_EQ(b.boxRight, before.boxRight + 5);
    EXPECT_EQ(b.boxTop, before.boxTop - 3);
    EXPECT_EQ(b.boxBottom, before.boxBottom - 3);
    EXPECT_EQ(b.boxWidth, before.boxWidth);
    EXPECT_EQ(b.boxHeight, before.boxHeight);
    for (int i = 0; i < 2; ++i) {
        const BlockLine& l = b.lines[i];
        const BlockLine& o = before.lines[i];
        EXPECT_EQ(l.startX, o.startX + 5);
        EXPECT_EQ(l.endX, o.endX + 5);
        EXPECT_EQ(l.startY, o.startY - 3);
        EXPECT_EQ(l.endY, o.endY - 3);
        EXPECT_EQ(l.angle, o.angle);
    }
    // The empty third line moves too, as every line does.
    EXPECT_EQ(b.lines[2].startX, 5);
    EXPECT_EQ(b.lines[2].angle, 0);
}

TEST_F(StageUpdate, UnassignedAndOutOfTableBehavioursLeaveTheVelocity) {
    const int numbers[] = {6,  7,  8,  29, 32, 39, 40, 41, 43, 44,
                           45, 46, 47, 48, 49, 50, -1, 53, 999};
    for (int number : numbers) {
        SCOPED_TRACE(number);
        LoadMap("#\n ");
        Block& b = *BlockAt(0, 0);
        b.behaviour = number;
        b.active = 1;
        b.vx = 1;
        b.vy = 2;
        UpdateBlocks();
        EXPECT_EQ(b.vx, 1);
        EXPECT_EQ(b.x, 1);
        EXPECT_EQ(b.y, 2);
    }
}

TEST_F(StageUpdate, LastRowIsUpdatedButOnlyMapCellsAre) {
    LoadMap("ss\nss");
    // A block right of the map: in the grid but outside the columns.
    BlockAt(2, 0)->active = 1;
    BlockAt(2, 0)->behaviour = 1;
    UpdateBlocks();
    EXPECT_EQ(BlockAt(1, 1)->x, 80 + 3);  // last row
    EXPECT_EQ(BlockAt(2, 0)->counter, 0);
}

TEST_F(StageUpdate, ViewWindowFollowsTheCamera) {
    LoadMap(std::string(100, ' ') + "\n" + std::string(100, ' '));
    MapLineFeeds = 50;  // pretend a tall map
    struct Case {
        double cameraX, cameraY;
        ViewWindow expected;
    } cases[] = {
        {0, 0, {0, 18, 0, 12}},          {1000, 2000, {6, 31, 12, 37}},
        {579.9, 1079.9, {0, 25, 0, 25}},  // (579.9 - 500) / 80 truncates to 0
        {-700, -1200, {0, 10, 0, -2}},    // -2.5 truncates toward zero
        {7000, 5000, {81, 100, 50, 50}},  // clamped to the columns and line feeds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cameraX << "," << c.cameraY);
        CameraX = c.cameraX;
        CameraY = c.cameraY;
        const ViewWindow w = BlockViewWindow();
        EXPECT_EQ(w.firstColumn, c.expected.firstColumn);
        EXPECT_EQ(w.endColumn, c.expected.endColumn);
        EXPECT_EQ(w.firstRow, c.expected.firstRow);
        EXPECT_EQ(w.endRow, c.expected.endRow);
    }
}

TEST_F(StageUpdate, ZeroColumnMapTouchesNothing) {
    LoadMap("ss\n");
    ASSERT_EQ(MapColumns, 0);
    UpdateBlocks();
    EXPECT_EQ(BlockAt(0, 0)->x, 0);
    EXPECT_EQ(BlockAt(0, 0)->counter, 0);
}

}  // namespace
