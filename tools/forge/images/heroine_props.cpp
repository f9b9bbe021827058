// The heroine's anchor, its chain and the crescent her chain slash leaves.
// The anchor and the links point along angle 0 (to the right) so the game can
// turn them by the chain's angle.
#include <algorithm>
#include <cmath>

#include "images/heroine_parts.h"

namespace forge {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLinkSpacing = 16;  // the game places a link every 16 px

// Saves the state and moves the origin to AT, turned by ANGLE; the caller
// restores. Returns the metal cel style with its light turned back, so that
// shapes drawn along angle 0 keep their light from the upper left.
CelStyle EnterTurnedMetal(cairo_t* cr, Vec2 at, double angle, double inkWidth) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle);
    const Vec2 light{-0.55, -0.83};
    return {Palette().ink, inkWidth, light.Rotated(-angle), 1.0, 0.7};
}

}  // namespace

void DrawAnchorHead(cairo_t* cr, Vec2 at, double angle, double inkWidth) {
    const HeroinePalette& p = Palette();
    // Anchor-local: the head point at the origin, the ring kAnchorRingBehind
    // behind it, the crown 15 px ahead. Shapes are drawn in a fixed
    // orientation and their light turned with them.
    const CelStyle turned = EnterTurnedMetal(cr, at, angle, inkWidth);
    constexpr double kRing = -kAnchorRingBehind;

    // Arms: an arc about (3, 0) from fluke to fluke through the crown.
    constexpr double kArmAngle = 1.1;
    const Vec2 hub{3, 0};
    const double armRadius = 12;
    std::vector<Vec2> armSpine;
    for (int k = 0; k <= 10; ++k)
        armSpine.push_back(hub + Polar(-kArmAngle + 2 * kArmAngle * k / 10, armRadius));
    RibbonPath(cr, armSpine, 1.9, 1.9);
    const Shape arms = Shape::Capture(cr);

    // Flukes: barbs at the arm ends, pointing back towards the stock.
    std::vector<Shape> flukes;
    for (double side : {-1.0, 1.0}) {
        const double a = side * kArmAngle;
        const Vec2 end = hub + Polar(a, armRadius);
        const Vec2 tangent = Polar(a + side * kPi / 2, 1);  // continuing the arc
        const Vec2 radial = Polar(a, 1);
        PolygonPath(cr, {end + radial * 2.8 - tangent * 1.4, end + tangent * 5.8 + radial * 0.6,
                         end - radial * 2.4 - tangent * 1.2});
        flukes.push_back(Shape::Capture(cr));
    }
    CapsulePath(cr, {kRing + 2, 0}, 2.2, {13.5, 0}, 2.2);
    const Shape shank = Shape::Capture(cr);
    CapsulePath(cr, {kRing + 5, -8.2}, 1.5, {kRing + 5, 8.2}, 1.5);
    const Shape stock = Shape::Capture(cr);
    EllipsePath(cr, {15.2, 0}, 2.2, 2.2);
    const Shape crown = Shape::Capture(cr);
    // The ring, a loop the chain runs through.
    cairo_new_sub_path(cr);
    cairo_arc(cr, kRing, 0, 3.2, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, kRing, 0, 1.5, 2 * kPi, 0);
    const Shape ring = Shape::Capture(cr);

    DrawCelGroup(cr, {&arms, &flukes[0], &flukes[1], &shank, &crown},
                 {&p.silver, &p.silver, &p.silver, &p.silver, &p.silver}, turned);
    DrawCel(cr, ring, p.silver, turned);
    DrawCel(cr, stock, p.silver, turned);
    for (double y : {-8.6, 8.6}) {
        EllipsePath(cr, {kRing + 5, y}, 2.0, 2.0);
        DrawCel(cr, Shape::Capture(cr), p.silver, turned);
    }
    cairo_restore(cr);
}

void DrawChainLink(cairo_t* cr, Vec2 at, double angle, double inkWidth) {
    const HeroinePalette& p = Palette();
    CelStyle turned = EnterTurnedMetal(cr, at, angle, inkWidth);
    turned.shadeDepth = 0.8;
    turned.lightDepth = 0.5;

    // Edge-on halves first: bars reaching 8 px each way meet the neighbours'.
    for (double side : {-1.0, 1.0}) {
        CapsulePath(cr, {side * 3.6, 0}, 1.35, {side * 9.0, 0}, 1.35);
        DrawCel(cr, Shape::Capture(cr), p.chain.Behind(0.3), turned);
    }
    // The face-on ring.
    EllipsePath(cr, {0, 0}, 5.4, 3.9);
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_scale(cr, 3.2, 1.7);
    cairo_arc_negative(cr, 0, 0, 1, 2 * kPi, 0);
    cairo_restore(cr);
    DrawCel(cr, Shape::Capture(cr), p.chain, turned);
    cairo_restore(cr);
}

void DrawChainAlong(cairo_t* cr, const std::vector<Vec2>& points, double inkWidth) {
    if (points.size() < 2) return;
    // Walk back from the far end (the anchor's ring) like the game does.
    double carried = 0;  // distance along the chain still to cover before the next link
    for (std::size_t i = points.size() - 1; i > 0; --i) {
        const Vec2 from = points[i], to = points[i - 1];
        const Vec2 d = to - from;
        const double length = d.Length();
        const double angle = std::atan2(-d.y, -d.x);  // links point towards the far end
        double s = carried;
        for (; s <= length; s += kLinkSpacing)
            DrawChainLink(cr, from + d.Unit() * s, angle, inkWidth);
        carried = s - length;
    }
}

void DrawSlash(cairo_t* cr, const SlashArc& slash) {
    if (!slash.shown || slash.radius <= 0) return;
    constexpr int kSteps = 24;
    std::vector<Vec2> outer, inner;
    for (int k = 0; k <= kSteps; ++k) {
        const double s = static_cast<double>(k) / kSteps;  // 0 tail .. 1 head
        const double a = slash.from + (slash.to - slash.from) * s;
        const double half = slash.width * 0.5 * std::pow(s, 0.8);
        // The crescent hugs the outer edge: the chain's tip leaves the trail.
        outer.push_back(slash.centre + Polar(a, slash.radius + half * 0.35));
        inner.push_back(slash.centre + Polar(a, slash.radius - half * 1.65));
    }
    std::vector<Vec2> crescent(outer);
    crescent.insert(crescent.end(), inner.rbegin(), inner.rend());

    // Brighter towards the head of the arc.
    const Vec2 tail = slash.centre + Polar(slash.from, slash.radius);
    const Vec2 head = slash.centre + Polar(slash.to, slash.radius);
    cairo_pattern_t* fade = cairo_pattern_create_linear(tail.x, tail.y, head.x, head.y);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1.0, 0.86, 0.55, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.55, 1.0, 0.9, 0.62, 0.55 * slash.alpha);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1.0, 0.97, 0.85, slash.alpha);
    cairo_new_path(cr);
    PolygonPath(cr, crescent);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);

    // A white core line along the outer edge.
    cairo_new_path(cr);
    for (int k = kSteps / 3; k <= kSteps; ++k) {
        const double s = static_cast<double>(k) / kSteps;
        const Vec2 point = slash.centre + Polar(slash.from + (slash.to - slash.from) * s,
                                                slash.radius - slash.width * 0.12 * s);
        if (k == kSteps / 3)
            cairo_move_to(cr, point.x, point.y);
        else
            cairo_line_to(cr, point.x, point.y);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9 * slash.alpha);
    cairo_set_line_width(cr, std::max(1.2, slash.width * 0.18));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace forge
