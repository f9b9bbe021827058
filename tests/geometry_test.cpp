// The shape tests every collision and hit of the game relies on.
#include <gtest/gtest.h>

#include "game/geometry.h"
#include "test_support.h"

namespace {

TEST(Geometry, BoxesOverlapIsStrict) {
    const Box a{0, 0, 10, 10};
    struct Case {
        Box b;
        int expected;
    } cases[] = {
        {{10, 0, 20, 10}, 0},     // shares the edge x = 10
        {{9.999, 0, 20, 10}, 1},  // moved 0.001 into it
        {{0, 10, 10, 20}, 0},     // shares the bottom edge
        {{5, 5, 5, 5}, 1},        // zero-size box inside
        {{-5, -5, 0.0001, 0.0001}, 1},
        {{20, 20, 30, 30}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoxesOverlap(a, c.b), c.expected) << c.b.left << "," << c.b.top;
        EXPECT_EQ(BoxesOverlap(c.b, a), c.expected);
    }
}

TEST(Geometry, SegmentTouchesCircle) {
    const Segment horizontal{0, 100, 200, 100};
    struct Case {
        Circle c;
        int expected;
    } cases[] = {
        {{0, 100, 50}, 0},     // centre on the start point: t = 0
        {{200, 100, 50}, 0},   // centre on the end point
        {{-10, 100, 50}, 0},   // projects before the start
        {{100, 85, 15}, 0},    // distance equals the radius
        {{100, 85.1, 15}, 1},  // 14.9 px away
        {{100, 100, 1}, 1},   {{100, 130, 29.9}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SegmentTouchesCircle(c.c, horizontal), c.expected) << c.c.x << "," << c.c.y;
    }
}

TEST(Geometry, LineSideAndSegmentsIntersect) {
    const Segment line{0, 0, 100, 0};
    EXPECT_EQ(LineSide(line, 50, -1), 1);  // above
    EXPECT_EQ(LineSide(line, 50, 0), 1);   // on it
    EXPECT_EQ(LineSide(line, 50, 1), 0);   // below

    EXPECT_EQ(SegmentsIntersect({0, 0, 10, 10}, {0, 10, 10, 0}), 1);
    EXPECT_EQ(SegmentsIntersect({0, 0, 10, 0}, {10, 0, 20, 5}), 1);  // shared end point
    EXPECT_EQ(SegmentsIntersect({0, 0, 10, 0}, {0, 1, 10, 1}), 0);   // parallel
    EXPECT_EQ(SegmentsIntersect({0, 0, 10, 0}, {5, 1, 5, 10}), 0);   // stops short
}

TEST(Geometry, RandomSymmetricReachesBothEnds) {
    KitSession kit;
    bool low = false, high = false;
    for (int i = 0; i < 200000 && !(low && high); ++i) {
        const double v = RandomSymmetric(5);
        ASSERT_GE(v, -5);
        ASSERT_LE(v, 5);
        low |= v == -5;
        high |= v == 5;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

TEST(Geometry, DrawImageAlongSegmentCorners) {
    KitSession kit;
    KitEnableDrawLog(true);
    KitClearScreen();
    DrawImageAlongSegment(100, 50, 200, 10, 7, 0);
    ASSERT_EQ(KitDrawLog().size(), 1u);
    const DrawRecord& r = KitDrawLog()[0];
    const double expected[8] = {100, 45, 300, 45, 300, 55, 100, 55};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(r.corners[i], expected[i], 1e-9) << i;
    EXPECT_FALSE(r.trans);
}

}  // namespace
