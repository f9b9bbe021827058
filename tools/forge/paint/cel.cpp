/*
 * Implements cel.h: small vector maths, a two-bone joint solver, colour sets, captured Cairo
 * paths, and builders for capsules, smooth loops, polygons, ellipses and ribbons. The builders
 * only add sub-paths to the context. Shape::Capture copies that path out and clears it, and
 * Outline and CelFill replay it through Append as often as each pass needs. Drawing order carries
 * the look: ink is stroked first, twice as wide as it shows, so the later fill hides its inner
 * half.
 */
#include "paint/cel.h"

#include <algorithm>
#include <cmath>

namespace forge {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

Vec2 Vec2::Unit() const {
    const double length = Length();
    // A zero vector has no direction, so (1, 0) is returned instead of dividing by zero.
    return length > 0 ? Vec2{x / length, y / length} : Vec2{1, 0};
}

Vec2 Vec2::Rotated(double angle) const {
    const double c = std::cos(angle), s = std::sin(angle);
    return {x * c - y * s, x * s + y * c};
}

Vec2 Lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }

Vec2 Polar(double angle, double length) {
    return {std::cos(angle) * length, std::sin(angle) * length};
}

Vec2 SolveJoint(Vec2 root, Vec2* end, double upper, double lower, double bend) {
    // This uses the law of cosines along the root-to-end line. `along` is where the joint projects
    // onto that line, and `across` is how far off it the joint sits. With upper 3, lower 4 and the
    // end 5 away, along = (9 - 16 + 25) / 10 = 1.8 and across = sqrt(9 - 3.24) = 2.4.
    Vec2 d = *end - root;
    double length = d.Length();
    // The reach is 0.01 short of full extension, so a straight limb keeps a tiny bend. An end
    // beyond it is moved in along the same direction, and the caller sees the change through END.
    const double reach = upper + lower - 0.01;
    if (length > reach) {
        *end = root + d.Unit() * reach;
        d = *end - root;
        length = reach;
    }
    // An end too close to the root is treated as just over |upper - lower| away. This keeps the
    // division by length off zero, but END itself is not moved.
    length = std::max(length, std::fabs(upper - lower) + 0.01);
    const double along = (upper * upper - lower * lower + length * length) / (2 * length);
    // The clamp at zero stops rounding from giving the square root of a tiny negative number.
    const double across = std::sqrt(std::max(0.0, upper * upper - along * along));
    const Vec2 u = d.Unit();
    // -Left() of a downward limb points to the front (-x), where knees bend.
    return root + u * along + u.Left() * (across * (bend >= 0 ? -1 : 1));
}

CelColours CelColours::Behind(double t) const {
    // Base moves towards shade by T, and shade darkens by 0.35 T. The light first goes halfway to
    // base and then towards shade by T, so T = 0 still dims the highlight.
    return {base.Mix(shade, t), shade.Darker(t * 0.35), light.Mix(base, 0.5).Mix(shade, t)};
}

CelColours Cel(std::uint32_t base, std::uint32_t shade, std::uint32_t light) {
    return {Hex(base), Hex(shade), Hex(light)};
}

// ------------------------------------------------------------------ shapes

Shape Shape::Capture(cairo_t* cr) {
    cairo_path_t* path = cairo_copy_path(cr);
    // The copy keeps the path; the context's own path is cleared.
    cairo_new_path(cr);
    return Shape(path);
}

// The moved-from shape gets a null path, which Append and the destructor treat as empty.
Shape::Shape(Shape&& other) noexcept : path_(other.path_) { other.path_ = nullptr; }

Shape& Shape::operator=(Shape&& other) noexcept {
    if (this != &other) {
        // The self check stops a self-move from destroying the path it keeps.
        if (path_) cairo_path_destroy(path_);
        path_ = other.path_;
        other.path_ = nullptr;
    }
    return *this;
}

Shape::~Shape() {
    if (path_) cairo_path_destroy(path_);
}

void Shape::Append(cairo_t* cr, Vec2 offset) const {
    if (!path_) return;
    cairo_save(cr);
    cairo_translate(cr, offset.x, offset.y);
    cairo_append_path(cr, path_);
    cairo_restore(cr);  // the path survives a restore; only the transform goes
}

void Outline(cairo_t* cr, const Shape& shape, const CelStyle& style) {
    // A zero or negative ink width draws nothing. The stroke is centred on the edge, so inkWidth
    // of it lies outside the shape.
    if (style.inkWidth <= 0) return;
    cairo_new_path(cr);
    shape.Append(cr);
    SetColour(cr, style.ink);
    cairo_set_line_width(cr, 2 * style.inkWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void CelFill(cairo_t* cr, const Shape& shape, const CelColours& colours, const CelStyle& style) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape.Append(cr);
    // The clip keeps both bands inside the shape. With towardLight (0, -1) and shadeDepth 3, the
    // base copy sits 3 units higher, leaving a 3-unit shade band along the bottom.
    cairo_clip(cr);

    // Shade everything, then lay the base over the shape moved towards the
    // light: what stays uncovered is the band on the far side.
    SetColour(cr, colours.shade);
    cairo_paint(cr);
    cairo_new_path(cr);
    shape.Append(cr, style.towardLight * style.shadeDepth);
    SetColour(cr, colours.base);
    cairo_fill(cr);

    // The highlight: the part of the shape not covered by itself moved away
    // from the light (even-odd of the two, inside the clip).
    if (style.lightDepth > 0) {
        cairo_new_path(cr);
        shape.Append(cr);
        // With the light above and lightDepth 2, this copy sits 2 units lower. The even-odd clip
        // keeps what lies in exactly one of the two, and the earlier clip cuts that down to a
        // 2-unit band along the top of the shape.
        shape.Append(cr, style.towardLight * -style.lightDepth);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_new_path(cr);
        shape.Append(cr);
        // The shape itself is filled with the winding rule, so sub-paths that overlap fill solid.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        SetColour(cr, colours.light);
        cairo_fill(cr);
    }
    // The restore drops both clips and the fill rule.
    cairo_restore(cr);
}

void DrawCel(cairo_t* cr, const Shape& shape, const CelColours& colours, const CelStyle& style) {
    Outline(cr, shape, style);
    CelFill(cr, shape, colours, style);
}

void DrawCelGroup(cairo_t* cr, const std::vector<const Shape*>& shapes,
                  const std::vector<const CelColours*>& colours, const CelStyle& style) {
    for (const Shape* shape : shapes) Outline(cr, *shape, style);
    // Entry i of COLOURS goes with shape i, so COLOURS needs at least as many entries as SHAPES.
    for (std::size_t i = 0; i < shapes.size(); ++i) CelFill(cr, *shapes[i], *colours[i], style);
}

void DrawCelWithin(cairo_t* cr, const Shape& shape, const CelColours& colours,
                   const CelStyle& style, const std::function<void()>& detail) {
    DrawCel(cr, shape, colours, style);
    // DETAIL runs under the shape clip inside a save and restore, so its clip, source and
    // transform changes are undone afterwards.
    cairo_save(cr);
    cairo_new_path(cr);
    shape.Append(cr);
    cairo_clip(cr);
    detail();
    cairo_restore(cr);
}

void FillWith(cairo_t* cr, const Rgba& colour) {
    SetColour(cr, colour);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, const std::vector<Vec2>& points, double width, const Rgba& colour) {
    if (points.empty()) return;
    cairo_new_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// ------------------------------------------------------------------ paths

void CapsulePath(cairo_t* cr, Vec2 a, double ra, Vec2 b, double rb) {
    const Vec2 d = b - a;
    const double length = d.Length();
    cairo_new_sub_path(cr);
    // When the axis is no longer than the radius difference, the smaller circle sits inside the
    // larger one and has no outer tangents. The larger circle alone is drawn.
    if (length <= std::fabs(ra - rb)) {  // one end swallows the other
        const Vec2 c = ra >= rb ? a : b;
        cairo_arc(cr, c.x, c.y, std::max(ra, rb), 0, 2 * kPi);
        cairo_close_path(cr);
        return;
    }
    // Tangent points lie along normals at +-phi from the axis direction.
    const double theta = std::atan2(d.y, d.x);
    // cos(phi) = (ra - rb) / length. Equal radii give phi = pi/2, straight sides. ra 10, rb 5 and
    // length 10 give phi = pi/3. The clamp keeps acos in range against rounding.
    const double phi = std::acos(std::clamp((ra - rb) / length, -1.0, 1.0));
    // B's arc spans 2 phi around the axis direction and A's arc the remaining 2 pi - 2 phi. Cairo
    // joins the arcs with the two tangent lines.
    cairo_arc(cr, b.x, b.y, rb, theta - phi, theta + phi);
    cairo_arc(cr, a.x, a.y, ra, theta + phi, theta - phi + 2 * kPi);
    cairo_close_path(cr);
}

void SmoothClosedPath(cairo_t* cr, const std::vector<Vec2>& p, double tension) {
    const std::size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    // Each segment from p1 to p2 takes control points from its neighbours p0 and p3, scaled by
    // tension / 6. Indices wrap modulo n, so the curve also closes smoothly at p[0].
    const double k = tension / 6.0;
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n - 1 instead of subtracting 1 keeps the unsigned index from underflowing at i =
        // 0.
        const Vec2 p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        const Vec2 c1 = p1 + (p2 - p0) * k;
        const Vec2 c2 = p2 - (p3 - p1) * k;
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, const std::vector<Vec2>& points) {
    if (points.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, Vec2 centre, double rx, double ry, double angle) {
    // The unit circle is traced under translate, rotate and scale, and the transform is then
    // restored. The path keeps its elliptical shape, while later strokes use the unscaled line
    // width.
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void RibbonPath(cairo_t* cr, const std::vector<Vec2>& spine, double startHalfWidth,
                double endHalfWidth) {
    const std::size_t n = spine.size();
    if (n < 2) return;
    std::vector<Vec2> left, right;
    for (std::size_t i = 0; i < n; ++i) {
        // Each end uses itself as the missing neighbour, so the first and last normals follow
        // their one adjacent segment.
        const Vec2 before = spine[i > 0 ? i - 1 : 0];
        const Vec2 after = spine[i + 1 < n ? i + 1 : n - 1];
        const Vec2 normal = (after - before).Unit().Left();
        // The width is interpolated by point index, not by distance. Five points going from 6 to 2
        // get 6, 5, 4, 3, 2.
        const double half = startHalfWidth + (endHalfWidth - startHalfWidth) * i / (n - 1);
        left.push_back(spine[i] + normal * half);
        right.push_back(spine[i] - normal * half);
    }
    // Running down the left side and back up the reversed right side makes one loop. Smoothing at
    // 0.8 turns its corners into curves slightly tighter than the usual round ones.
    std::vector<Vec2> outline(left);
    outline.insert(outline.end(), right.rbegin(), right.rend());
    SmoothClosedPath(cr, outline, 0.8);
}

}  // namespace forge
