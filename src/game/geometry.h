// Small stateless shape tests shared by the whole game, and the one drawing
// routine that lays a picture along a segment.
#pragma once

#include "platform/kit.h"

struct Box {
    double left, top, right, bottom;
};

struct Circle {
    double x, y, radius;
};

struct Segment {
    double x1, y1, x2, y2;
};

// Strict on all four sides: boxes that only share an edge do not overlap.
int BoxesOverlap(const Box& a, const Box& b);
// Only circles whose centre projects strictly inside the segment count.
int SegmentTouchesCircle(const Circle& circle, const Segment& segment);
// 1 for points on or above a left-to-right line (y grows downward).
int LineSide(const Segment& segment, double px, double py);
// Touching and collinear segments count as intersecting.
int SegmentsIntersect(const Segment& s, const Segment& t);
// A value in [-v, v] in steps of v / 5000.
double RandomSymmetric(double v);
// The picture's width laid along the segment from (x, y) at `angle`, its
// height across it.
void DrawImageAlongSegment(float x, float y, float length, float thickness, GraphicHandle image,
                           double angle);
