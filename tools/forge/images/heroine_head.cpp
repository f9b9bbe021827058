// The heroine's head: short auburn hair with a spiky fringe, a three-quarter
// face turned to the left, and the expressions her poses and portraits use.
// Head-local coordinates: origin at the head's centre, upright, facing left.
#include <cmath>

#include "images/heroine_parts.h"

namespace forge {

namespace {

// One open eye: a dark oval, in detail with an iris and a lash line, and its
// shine. SQUINT flattens the top (a frown).
void OpenEye(cairo_t* cr, Vec2 c, double rx, double ry, double squint, bool detailed) {
    const HeroinePalette& p = Palette();
    cairo_save(cr);
    // The clip's top edge runs from 2 rx left of the centre to 2 rx right of it and sits lower on
    // the left; with rx 1.45, ry 2.2 and squint 0.3 its left end is about 2.41 above the centre
    // and its right end about 3.6 above. The clip holds only until the restore below.
    if (squint > 0) {
        // Cut the top off with a slope falling towards the nose.
        cairo_new_path(cr);
        cairo_move_to(cr, c.x - rx * 2, c.y - ry * (1 - squint) - rx * 0.6);
        cairo_line_to(cr, c.x + rx * 2, c.y - ry * (1 - squint) + rx * 0.1 - ry);
        cairo_line_to(cr, c.x + rx * 2, c.y + ry * 2);
        cairo_line_to(cr, c.x - rx * 2, c.y + ry * 2);
        cairo_close_path(cr);
        cairo_clip(cr);
    }
    // Layers are painted back to front: the dark oval, then in detail the iris set 0.22 ry low, a
    // dark pupil inside it and a lighter glint low on the right.
    EllipsePath(cr, c, rx, ry);
    FillWith(cr, p.eye);
    if (detailed) {
        EllipsePath(cr, c + Vec2{0, ry * 0.22}, rx * 0.78, ry * 0.66);
        FillWith(cr, p.iris);
        EllipsePath(cr, c + Vec2{0, ry * 0.3}, rx * 0.42, ry * 0.4);
        FillWith(cr, p.eye);
        EllipsePath(cr, c + Vec2{rx * 0.35, ry * 0.62}, rx * 0.28, ry * 0.16);
        FillWith(cr, p.iris.Lighter(0.5));
    }
    // Both radii are rx * 0.42, so the shine is a circle, set up and to the left toward the light.
    EllipsePath(cr, c + Vec2{-rx * 0.3, -ry * 0.38}, rx * 0.42, rx * 0.42);
    FillWith(cr, p.eyeShine);
    // Restoring here drops any squint clip, so the lash line below is never cut by it.
    cairo_restore(cr);
    if (detailed) {
        // Upper lash line, a little past the eye towards the ear.
        Stroke(cr,
               {c + Vec2{-rx * 1.1, -ry * 0.75}, c + Vec2{0, -ry * 1.12},
                c + Vec2{rx * 1.35, -ry * 0.7}},
               ry * 0.28, p.eye);
    }
}

// A wide-open eye: white round a small iris, as in a start of surprise.
void WideEye(cairo_t* cr, Vec2 c, double rx, double ry, bool detailed) {
    // Each ring is drawn over the last: dark rim, a white band at 0.8 by 0.85 of the size, the
    // iris (dark when not detailed), the pupil, then the shine.
    const HeroinePalette& p = Palette();
    EllipsePath(cr, c, rx, ry);
    FillWith(cr, p.eye);
    EllipsePath(cr, c, rx * 0.8, ry * 0.85);
    FillWith(cr, p.eyeShine);
    EllipsePath(cr, c + Vec2{0, ry * 0.1}, rx * 0.5, ry * 0.42);
    FillWith(cr, detailed ? p.iris : p.eye);
    EllipsePath(cr, c + Vec2{0, ry * 0.1}, rx * 0.24, ry * 0.2);
    FillWith(cr, p.eye);
    EllipsePath(cr, c + Vec2{-rx * 0.2, -ry * 0.1}, rx * 0.16, rx * 0.16);
    FillWith(cr, p.eyeShine);
}

void DrawEyes(cairo_t* cr, const HeroinePose& pose, const PuppetStyle& style) {
    const HeroinePalette& p = Palette();
    // The far eye sits further left and is narrower in every case, which gives the three-quarter
    // turn.
    const Vec2 nearEye{-3.0, 1.4}, farEye{-7.0, 1.3};
    const double w = style.detailed ? 0.55 : 0.9;  // line width of shut eyes
    // Each Face sets both eyes; Hurt and Happy use stroked lines only, and Wince mixes a shut near
    // eye with a squinted far one.
    switch (pose.face) {
        case Face::Calm:
            OpenEye(cr, nearEye, 1.45, 2.3, 0, style.detailed);
            OpenEye(cr, farEye, 1.05, 2.1, 0, style.detailed);
            break;
        case Face::Determined:
        case Face::Shout:
            OpenEye(cr, nearEye, 1.45, 2.2, 0.3, style.detailed);
            OpenEye(cr, farEye, 1.05, 2.0, 0.3, style.detailed);
            break;
        case Face::Hurt:
            // The near stroke bends toward its left end and the far stroke toward its right end,
            // so the two bends face each other.
            Stroke(cr,
                   {nearEye + Vec2{1.2, -1.3}, nearEye + Vec2{-1.0, 0}, nearEye + Vec2{1.2, 1.3}},
                   w, p.eye);
            Stroke(cr, {farEye + Vec2{-1.0, -1.2}, farEye + Vec2{0.9, 0}, farEye + Vec2{-1.0, 1.2}},
                   w, p.eye);
            break;
        case Face::Happy:
            // The middle point is higher than both ends, giving closed eyes that curve upward.
            Stroke(cr,
                   {nearEye + Vec2{-1.4, 0.9}, nearEye + Vec2{0, -0.6}, nearEye + Vec2{1.4, 0.9}},
                   w, p.eye);
            Stroke(cr, {farEye + Vec2{-1.1, 0.9}, farEye + Vec2{0, -0.5}, farEye + Vec2{1.1, 0.9}},
                   w, p.eye);
            break;
        case Face::Wince:
            Stroke(cr,
                   {nearEye + Vec2{-1.4, 0.4}, nearEye + Vec2{0, 1.0}, nearEye + Vec2{1.4, 0.2}}, w,
                   p.eye);
            OpenEye(cr, farEye, 0.95, 1.6, 0.35, style.detailed);
            break;
        case Face::Surprise:
            WideEye(cr, nearEye + Vec2{0, -0.2}, 1.6, 2.5, style.detailed);
            WideEye(cr, farEye + Vec2{0, -0.2}, 1.15, 2.3, style.detailed);
            break;
        case Face::Angry:
            OpenEye(cr, nearEye, 1.45, 2.1, 0.5, style.detailed);
            OpenEye(cr, farEye, 1.05, 1.9, 0.5, style.detailed);
            break;
    }
    if (style.detailed) {
        // Brows over the fringe, lowered for a frown.
        // A frown dips their inner ends; surprise lifts them whole.
        const bool frown = pose.face == Face::Determined || pose.face == Face::Shout ||
                           pose.face == Face::Wince || pose.face == Face::Hurt;
        // Angry dips further than the other frowns, 1.6 against 0.9; for example its near brow's
        // end toward the far eye lands at 3.4 - 1.6 = 1.8 above the eye.
        const double dip = pose.face == Face::Angry ? 1.6 : frown ? 0.9 : 0;
        const double lift = pose.face == Face::Surprise ? 1.1 : 0;
        const Rgba brow = p.hair.shade.Darker(0.3);
        const double thick = pose.face == Face::Angry ? 0.8 : 0.6;
        // Dip is added at the end of each brow that faces the other eye and only faintly lifts the
        // outer end. Lift raises the whole brow, and the facing end by 1.2 times as much.
        Stroke(cr,
               {nearEye + Vec2{1.7, -3.3 - dip * 0.2 - lift},
                nearEye + Vec2{-1.4, -3.4 + dip - lift * 1.2}},
               thick, brow);
        // The far brow is drawn at 0.85 of the near brow's thickness.
        Stroke(cr,
               {farEye + Vec2{1.1, -3.2 + dip - lift * 1.2},
                farEye + Vec2{-1.0, -3.0 - dip * 0.1 - lift}},
               thick * 0.85, brow);
    }
}

void DrawMouth(cairo_t* cr, const HeroinePose& pose, const PuppetStyle& style) {
    const HeroinePalette& p = Palette();
    // Every mouth shape is placed relative to this one point, low and to the left of the face's
    // centre.
    const Vec2 m{-5.2, 6.4};
    const double w = style.detailed ? 0.45 : 0.8;
    switch (pose.face) {
        case Face::Calm:
            Stroke(cr, {m + Vec2{-0.9, -0.1}, m + Vec2{0.2, 0.3}, m + Vec2{1.0, -0.1}}, w, p.mouth);
            break;
        case Face::Determined:
            Stroke(cr, {m + Vec2{-0.9, 0.2}, m + Vec2{1.0, 0.0}}, w, p.mouth);
            break;
        case Face::Wince:
            Stroke(cr,
                   {m + Vec2{-1.0, 0.1}, m + Vec2{-0.3, -0.2}, m + Vec2{0.4, 0.2},
                    m + Vec2{1.1, -0.1}},
                   w, p.mouth);
            break;
        case Face::Shout:
        case Face::Hurt:
            // Shout and Hurt share the oval; Hurt's is flatter, 1.0 high against 1.4.
            EllipsePath(cr, m + Vec2{0, 0.4}, 1.25, pose.face == Face::Hurt ? 1.0 : 1.4);
            FillWith(cr, p.mouth);
            break;
        case Face::Surprise:
            EllipsePath(cr, m + Vec2{0, 0.5}, 0.8, 1.15);
            FillWith(cr, p.mouth);
            break;
        case Face::Angry:
            // Shouting through bared teeth.
            PolygonPath(cr, {m + Vec2{-1.8, -0.5}, m + Vec2{1.5, -0.7}, m + Vec2{1.0, 1.6},
                             m + Vec2{-1.2, 1.8}});
            FillWith(cr, p.mouth);
            // A lighter band painted across the top of the dark quad stands in as the teeth.
            PolygonPath(cr, {m + Vec2{-1.6, -0.4}, m + Vec2{1.35, -0.6}, m + Vec2{1.3, 0.1},
                             m + Vec2{-1.5, 0.25}});
            FillWith(cr, p.eyeShine);
            break;
        case Face::Happy:
            cairo_new_path(cr);
            cairo_move_to(cr, m.x - 1.5, m.y - 0.4);
            // Closing the path joins the curve's ends with a straight top edge, so the filled
            // shape is an open, smiling mouth.
            cairo_curve_to(cr, m.x - 1.0, m.y + 2.2, m.x + 1.2, m.y + 2.2, m.x + 1.6, m.y - 0.4);
            cairo_close_path(cr);
            FillWith(cr, p.mouth);
            break;
    }
}

void HairBack(cairo_t* cr, double sway, const CelStyle& cel) {
    // Sway moves only the two points at the lower right, so the nape swings while the crown stays
    // put.
    SmoothClosedPath(cr,
                     {{-7, -9},
                      {0, -12.8},
                      {7.5, -10.8},
                      {11.6, -4.2},
                      {12.0, 2.5},
                      {10.8 + sway * 0.6, 7.6},
                      {8.0 + sway, 10.2},
                      {5.6, 6.6},
                      {1, 3},
                      {-6, -2}},
                     0.9);
    // This is painted first in DrawHead, so the face and the front hair cover everything but its
    // edges.
    DrawCel(cr, Shape::Capture(cr), Palette().hair.Behind(0.25), cel);
}

void HairFront(cairo_t* cr, double sway, const CelStyle& cel, bool detailed) {
    const HeroinePalette& p = Palette();
    // The lower points from x -10.8 to 9.6 alternate between deeper and shallower y values to cut
    // the spiky fringe. Sway nudges one crown tip and a few fringe tips.
    SmoothClosedPath(cr,
                     {{11.2, 1.2 + sway * 0.1},
                      {11.6, -5.4},
                      {6.6, -11.8},
                      {3.6, -13.0},
                      {5.2 - sway * 0.3, -15.2},
                      {1.6, -13.6},
                      {-1.0, -13.5},
                      {-7.6, -11.0},
                      {-10.9, -5.6},
                      {-10.8 - sway * 0.2, 0.6},
                      {-9.4, -3.6},
                      {-7.4, -2.2},
                      {-5.8, -4.6},
                      {-3.6, -2.6},
                      {-2.2, -5.0},
                      {0.4, -3.4},
                      {1.8, -5.6},
                      {3.4, -4.4},
                      {3.2 + sway * 0.2, 2.6},
                      {5.1, -2.4},
                      {7.6, -3.4},
                      {9.6 + sway * 0.5, 2.6}},
                     0.35);
    const Shape hair = Shape::Capture(cr);
    CelStyle glossy = cel;
    // The hair is given 1.6 times the light depth of the shared style, while the face below is
    // given none.
    glossy.lightDepth = cel.lightDepth * 1.6;
    DrawCel(cr, hair, p.hair, glossy);
    if (detailed) {
        // A few strands along the crown.
        cairo_save(cr);
        hair.Append(cr);
        // Clipping to the hair shape keeps the strands and the gloss band inside its outline.
        cairo_clip(cr);
        for (const auto& strand : {std::vector<Vec2>{{6, -10.5}, {3, -6}, {2.2, -3.6}},
                                   std::vector<Vec2>{{0, -12}, {-3, -7}, {-3.4, -2.0}},
                                   std::vector<Vec2>{{-5.5, -10.5}, {-8, -6}, {-8.6, -1.8}}}) {
            cairo_new_path(cr);
            cairo_move_to(cr, strand[0].x, strand[0].y);
            // Both control points are the middle point, so each strand bends smoothly through it.
            cairo_curve_to(cr, strand[1].x, strand[1].y, strand[1].x, strand[1].y, strand[2].x,
                           strand[2].y);
            SetColour(cr, p.hair.shade);
            cairo_set_line_width(cr, 0.35);
            cairo_stroke(cr);
        }
        // The gloss band across the crown.
        cairo_new_path(cr);
        // In cairo's y-down angles, 1.12π to 1.62π runs over the upper left of the crown, the side
        // the light comes from.
        cairo_arc(cr, 0.5, -1.5, 9.6, 3.14159 * 1.12, 3.14159 * 1.62);
        SetColour(cr, p.hair.light.WithAlpha(0.8));
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

}  // namespace

void DrawHead(cairo_t* cr, Vec2 centre, double angle, const HeroinePose& pose,
              const PuppetStyle& style) {
    const HeroinePalette& p = Palette();
    const CelStyle cel = HeroineCel(style);
    const CelStyle fine = FineCel(style);
    // All parts below are drawn in head-local units, turned by ANGLE about CENTRE; the restore at
    // the end drops that transform.
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, angle);

    HairBack(cr, pose.hairSway, cel);
    SmoothClosedPath(cr,
                     {{-8.6, -4},
                      {-9.4, 1.6},
                      {-7.7, 6.4},
                      {-4.3, 9.2},
                      {0.6, 8.7},
                      {4.9, 5.6},
                      {6.6, 0},
                      {5.6, -6},
                      {0, -9.6},
                      {-6, -8}},
                     0.9);
    CelStyle faceCel = cel;
    faceCel.lightDepth = 0;
    DrawCel(cr, Shape::Capture(cr), p.skin, faceCel);
    // The small oval at x 4.7 is drawn with the finer style after the face, so it sits on top of
    // the face's outline.
    EllipsePath(cr, {4.7, 2.0}, 1.8, 2.5);
    DrawCel(cr, Shape::Capture(cr), p.skin, fine);

    // The blush is filled flat with no outline, under the eyes and mouth drawn next.
    EllipsePath(cr, {-3.0, 4.6}, 1.7, 0.9);
    SetColour(cr, p.blush);
    cairo_fill(cr);
    DrawEyes(cr, pose, style);
    DrawMouth(cr, pose, style);
    if (style.detailed) {
        // The nose: one small tick on the near side of the profile.
        Stroke(cr, {{-9.2, 2.9}, {-8.7, 3.9}}, 0.4, p.skin.shade.Darker(0.2));
    }
    // The front hair is painted last, so the fringe lies over the top of the face, including the
    // brows.
    HairFront(cr, pose.hairSway, cel, style.detailed);
    cairo_restore(cr);
}

}  // namespace forge
