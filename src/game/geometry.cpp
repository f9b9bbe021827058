#include "game/geometry.h"

#include <cmath>

// Each test returns 1 or 0 as an int, not a bool.
int BoxesOverlap(const Box& a, const Box& b) {
    return (a.left < b.right && a.top < b.bottom && b.left < a.right && b.top < a.bottom) ? 1 : 0;
}

int SegmentTouchesCircle(const Circle& circle, const Segment& segment) {
    const double dx = segment.x2 - segment.x1;
    const double dy = segment.y2 - segment.y1;
    const double px = circle.x - segment.x1;
    const double py = circle.y - segment.y1;
    // The projections are kept in single precision, as the collision has
    // always been tuned with them.
    const float t = static_cast<float>(dx * px + dy * py);
    // t is the dot product of the segment and the centre's offset, so t at or below 0 means the
    // centre lies before the start, and t at or above the squared length means it lies past the
    // end.
    if (t <= 0) return 0;
    const float lengthSquared = static_cast<float>(dx * dx + dy * dy);
    if (t >= lengthSquared) return 0;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / length;
    const double uy = dy / length;
    // k is the distance along the segment to the point nearest the centre; that point is compared
    // with the centre by squared distance, strictly below the squared radius.
    const float k = static_cast<float>(ux * px + uy * py);
    const double nearestX = segment.x1 + k * ux;
    const double nearestY = segment.y1 + k * uy;
    const double ex = circle.x - nearestX;
    const double ey = circle.y - nearestY;
    const float distanceSquared = static_cast<float>(ex * ex + ey * ey);
    return distanceSquared < circle.radius * circle.radius ? 1 : 0;
}

int LineSide(const Segment& s, double px, double py) {
    // The sign of the cross product of the line's direction and the point's offset; a point
    // exactly on the line gives 1.
    return ((s.y2 - s.y1) * (px - s.x1) - (py - s.y1) * (s.x2 - s.x1)) >= 0 ? 1 : 0;
}

static double Cross(double ox, double oy, double ex, double ey, double fx, double fy) {
    return (fy - oy) * (ex - ox) - (ey - oy) * (fx - ox);
}

int SegmentsIntersect(const Segment& s, const Segment& t) {
    const double abD = Cross(s.x1, s.y1, s.x2, s.y2, t.x2, t.y2);
    const double abC = Cross(s.x1, s.y1, s.x2, s.y2, t.x1, t.y1);
    const double cdA = Cross(t.x1, t.y1, t.x2, t.y2, s.x1, s.y1);
    const double cdB = Cross(t.x1, t.y1, t.x2, t.y2, s.x2, s.y2);
    // Each segment's endpoints must lie on opposite sides of, or on, the other's line; a zero
    // product covers the touching and collinear cases.
    return (abD * abC <= 0 && cdA * cdB <= 0) ? 1 : 0;
}

// A draw of 0 gives -v and a draw of 5000 gives 0.
double RandomSymmetric(double v) { return (2 * v * KitRandom(10000)) / 10000 - v; }

void DrawImageAlongSegment(float x, float y, float length, float thickness, GraphicHandle image,
                           double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // (hy, -hx) is half the thickness across the direction. At angle 0 the corners are (x, y -
    // t/2), (x + L, y - t/2), (x + L, y + t/2) and (x, y + t/2).
    const double hx = c * thickness / 2;
    const double hy = s * thickness / 2;
    const double ex = x + length * c;
    const double ey = y + length * s;
    KitDrawModiImage(x + hy, y - hx, ex + hy, ey - hx, ex - hy, ey + hx, x - hy, y + hx, image,
                     false);
}
