// Cel-shaded, outlined shapes for characters: a shape is outlined in dark ink,
// filled flat, darkened along the side away from the light and lit along the
// side facing it. Shapes are captured Cairo paths, so one shape can be
// outlined, filled and shaded without being built again.
#pragma once

#include <cairo.h>

#include <cmath>
#include <functional>
#include <vector>

#include "paint/canvas.h"

namespace forge {

struct Vec2 {
    double x = 0, y = 0;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(double k) const { return {x * k, y * k}; }
    double Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Unit() const;
    // Turned by ANGLE radians (clockwise on screen, where y grows downward).
    Vec2 Rotated(double angle) const;
    // A quarter turn anticlockwise on screen: (x, y) -> (y, -x).
    Vec2 Left() const { return {y, -x}; }
};

Vec2 Lerp(Vec2 a, Vec2 b, double t);
Vec2 Polar(double angle, double length);

// The middle joint (elbow, knee) of a two-bone limb from ROOT to END with
// bones UPPER and LOWER long; END is pulled in when it lies out of reach.
// BEND >= 0 bends the joint towards -x for a limb pointing down (the front of
// a figure facing left), BEND < 0 the other way.
Vec2 SolveJoint(Vec2 root, Vec2* end, double upper, double lower, double bend);

// A flat colour with its shade and its highlight.
struct CelColours {
    Rgba base, shade, light;

    // The same colours pushed towards SHADE's darkness by T, for parts that sit
    // behind the body.
    CelColours Behind(double t) const;
};
CelColours Cel(std::uint32_t base, std::uint32_t shade, std::uint32_t light);

struct CelStyle {
    Rgba ink;           // outline colour
    double inkWidth;    // visible outline outside the shape, in user units
    Vec2 towardLight;   // unit vector pointing at the light
    double shadeDepth;  // width of the shaded band on the dark side
    double lightDepth;  // width of the highlight band on the lit side (0: none)
};

// A captured path. Build the path on the context, then Capture() takes it and
// clears the context's path.
class Shape {
public:
    static Shape Capture(cairo_t* cr);
    Shape(Shape&& other) noexcept;
    Shape& operator=(Shape&& other) noexcept;
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    ~Shape();

    // Appends the path moved by OFFSET to the context's current path.
    void Append(cairo_t* cr, Vec2 offset = {}) const;

private:
    explicit Shape(cairo_path_t* path) : path_(path) {}
    cairo_path_t* path_;
};

// The ink behind a shape: a round-joined stroke twice the visible width.
void Outline(cairo_t* cr, const Shape& shape, const CelStyle& style);
// The flat fill with its shade and highlight bands.
void CelFill(cairo_t* cr, const Shape& shape, const CelColours& colours, const CelStyle& style);
// Outline, then fill.
void DrawCel(cairo_t* cr, const Shape& shape, const CelColours& colours, const CelStyle& style);
// Several shapes that read as one piece (a limb's segments): every outline
// first, then every fill, so no ink line runs between them.
void DrawCelGroup(cairo_t* cr, const std::vector<const Shape*>& shapes,
                  const std::vector<const CelColours*>& colours, const CelStyle& style);

// SHAPE drawn, then DETAIL (folds, cracks, stitching) drawn clipped to it.
void DrawCelWithin(cairo_t* cr, const Shape& shape, const CelColours& colours,
                   const CelStyle& style, const std::function<void()>& detail);

// Fills the current path (and clears it) with COLOUR.
void FillWith(cairo_t* cr, const Rgba& colour);

// A round-capped line through POINTS without ink: seams, strands, eyelids.
void Stroke(cairo_t* cr, const std::vector<Vec2>& points, double width, const Rgba& colour);

// ------------------------------------------------------------------ paths

// A rounded limb segment from A (radius RA) to B (radius RB), the sides
// tangent to both end circles.
void CapsulePath(cairo_t* cr, Vec2 a, double ra, Vec2 b, double rb);
// A closed smooth curve through POINTS (Catmull-Rom as Bezier segments);
// TENSION 0 gives straight sides, 1 the usual round curve.
void SmoothClosedPath(cairo_t* cr, const std::vector<Vec2>& points, double tension = 1.0);
// A closed polygon.
void PolygonPath(cairo_t* cr, const std::vector<Vec2>& points);
void EllipsePath(cairo_t* cr, Vec2 centre, double rx, double ry, double angle = 0);
// A ribbon along the open polyline SPINE with the given half widths at its
// start and end (tapering linearly), smoothed.
void RibbonPath(cairo_t* cr, const std::vector<Vec2>& spine, double startHalfWidth,
                double endHalfWidth);

}  // namespace forge
