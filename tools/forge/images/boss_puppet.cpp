// The bosses' shared skeleton, limbs and faces.
#include "images/boss_puppet.h"

#include <algorithm>
#include <cmath>

namespace forge {

namespace {

const Vec2 kNearEye{-3.0, 1.4}, kFarEye{-7.0, 1.3};

void FillPath(cairo_t* cr, const Rgba& colour) {
    SetColour(cr, colour);
    cairo_fill(cr);
}

// ------------------------------------------------------------------ eyes

enum class EyeShape { Open, ArcUp, ArcDown, Wince, Line };

struct EyeState {
    EyeShape shape = EyeShape::Open;
    double open = 1;   // height scale of an open eye
    double cut = 0;    // a frown cutting the top, 0 .. 1
    double pupil = 1;  // iris size (small when startled)
    double look = 0;   // iris shift down (eyes lowered)
    double flat = 0;   // a level lid lowered over the top, 0 .. 1
};

struct Expression {
    EyeState nearEye, farEye;
    double browRaise = 0;  // head units up
    double browTilt = 0;   // inner end down (angry) > 0, up (worried) < 0
    enum class Mouth {
        Line,
        Smile,
        OpenSmile,
        Grin,
        Laugh,
        Smirk,
        Round,
        // Height of the visible eye: ry scaled by the mood's open factor. The lid level sits a
        // fraction of the way down its upper half. For example, ry=2, open=1 and lid=0.4 give h=2
        // and level=c.y-1.2, which hides the top 40% of that half. With lid=0 the level is the
        // eye's own top.
        Shout,
        Frown,
        Clench,
        Wobble
    } mouth = Mouth::Line;
};

Expression ExpressionFor(Mood mood) {
    using M = Expression::Mouth;
    Expression e;
    switch (mood) {
        case Mood::Calm: e.mouth = M::Smile; break;
        case Mood::Smile:
            e.nearEye.shape = e.farEye.shape = EyeShape::ArcUp;
            e.browRaise = 0.3;
            e.mouth = M::Smile;
            break;
        case Mood::Grin:
            e.nearEye.open = e.farEye.open = 0.85;
            e.browRaise = 0.5;
            e.mouth = M::OpenSmile;
            break;
        case Mood::Laugh:
            e.nearEye.shape = e.farEye.shape = EyeShape::ArcUp;
            e.browRaise = 0.8;
            e.mouth = M::Laugh;
            break;
        case Mood::Smug:
            e.nearEye.open = e.farEye.open = 0.9;
            e.nearEye.flat = e.farEye.flat = 0.4;
            e.nearEye.look = e.farEye.look = 0.1;
            e.browRaise = 0.2;
            e.browTilt = -0.3;
            e.mouth = M::Smirk;
            break;
        case Mood::Wink:
            e.nearEye.shape = EyeShape::ArcUp;
            e.browRaise = 0.4;
            e.mouth = M::OpenSmile;
            break;
        case Mood::Surprise:
            e.nearEye.open = e.farEye.open = 1.2;
            e.nearEye.pupil = e.farEye.pupil = 0.55;
            e.browRaise = 1.4;
            e.mouth = M::Round;
            break;
        case Mood::Dismay:
            e.nearEye.open = e.farEye.open = 1.1;
            e.nearEye.pupil = e.farEye.pupil = 0.7;
            e.browRaise = 0.9;
            e.browTilt = -1.0;
            e.mouth = M::Wobble;
            break;
        case Mood::Anger:
            e.nearEye.cut = e.farEye.cut = 0.45;
            e.browTilt = 1.4;
            e.browRaise = -0.3;
            e.mouth = M::Clench;
            break;
        case Mood::Shout:
            e.nearEye.cut = e.farEye.cut = 0.35;
            e.browTilt = 1.2;
            e.mouth = M::Shout;
            break;
        case Mood::Hurt:
            e.nearEye.shape = EyeShape::Wince;
            e.farEye.open = 0.55;
            e.farEye.cut = 0.3;
            e.browTilt = -0.9;
            e.mouth = M::Clench;
            break;
        case Mood::Resolve:
            e.nearEye.cut = e.farEye.cut = 0.25;
            e.browTilt = 0.7;
            e.mouth = M::Line;
            break;
        case Mood::Solemn:
            e.nearEye.open = e.farEye.open = 0.55;
            e.nearEye.look = e.farEye.look = 0.35;
            e.browTilt = -0.6;
            e.mouth = M::Frown;
            break;
        case Mood::Cold:
            e.nearEye.open = e.farEye.open = 0.9;
            e.nearEye.flat = e.farEye.flat = 0.42;
            e.nearEye.cut = e.farEye.cut = 0.05;
            e.browRaise = -0.3;
            e.browTilt = 0.3;
            e.mouth = M::Line;
            break;
    }
    return e;
}

void OpenEye(cairo_t* cr, Vec2 c, double rx, double ry, const EyeState& eye, const FaceLook& look,
             bool detailed) {
    const double h = ry * eye.open;
    // Heavy lids lower a level cut over the top; a frown slopes it down to the
    // nose. TOPAT is the cut's height at X.
    const double lid = std::max(look.lids * 0.35, eye.flat);
    const double level = c.y - h * (1 - lid);
    // The cut line runs from two eye-widths left of centre to two eye-widths right, so it always
    // spans the eye. A frown lowers the left (-x) end by cut*1.2*h and raises the right end by
    // cut*0.6*h, so it slopes down toward -x. For example, with h=2 and cut=0.45, the left end
    // drops 1.08 and the right end rises 0.54.
    const Vec2 cutFrom{c.x - rx * 2, level + h * eye.cut * 1.2 - rx * 0.1};
    const Vec2 cutTo{c.x + rx * 2, level - h * eye.cut * 0.6};
    // Straight-line height of the cut at x. The divisor is 4*rx, so it needs rx > 0.
    auto topAt = [&](double x) {
        return cutFrom.y + (cutTo.y - cutFrom.y) * (x - cutFrom.x) / (cutTo.x - cutFrom.x);
    };
    cairo_save(cr);
    // The clip keeps only the region below the cut line, down to 2h beneath the centre. Every fill
    // until cairo_restore is trimmed to it, so the eye's lower half is never touched.
    if (eye.cut > 0 || lid > 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, cutFrom.x, cutFrom.y);
        cairo_line_to(cr, cutTo.x, cutTo.y);
        cairo_line_to(cr, c.x + rx * 2, c.y + h * 2);
        cairo_line_to(cr, c.x - rx * 2, c.y + h * 2);
        cairo_close_path(cr);
        cairo_clip(cr);
    }
    if (detailed) {
        // The white, then the iris inside it.
        EllipsePath(cr, c, rx * 1.05, h * 1.02);
        FillPath(cr, Hex(0xfbf8ff));
        // The iris drops by 0.12h plus look*h for lowered eyes. Its radii use ry rather than h, so
        // narrowing an eye with open leaves the iris the same size.
        const Vec2 iris = c + Vec2{-rx * 0.08, h * (0.12 + eye.look)};
        EllipsePath(cr, iris, rx * 0.8 * eye.pupil, ry * 0.78 * eye.pupil);
        FillPath(cr, look.iris);
        EllipsePath(cr, iris + Vec2{0, ry * 0.08}, rx * 0.42 * eye.pupil, ry * 0.42 * eye.pupil);
        FillPath(cr, look.eyeInk);
        EllipsePath(cr, iris + Vec2{rx * 0.3, ry * 0.5 * eye.pupil}, rx * 0.3 * eye.pupil,
                    ry * 0.16 * eye.pupil);
        FillPath(cr, look.iris.Lighter(0.55));
        EllipsePath(cr, iris + Vec2{-rx * 0.32, -ry * 0.35 * eye.pupil}, rx * 0.3, rx * 0.3);
        FillPath(cr, Hex(0xffffff));
    } else {
        // Sprite eyes are one solid ink oval with a single catchlight. The look shift is halved
        // here.
        EllipsePath(cr, c + Vec2{0, h * eye.look * 0.5}, rx, h);
        FillPath(cr, look.eyeInk);
        EllipsePath(cr, c + Vec2{-rx * 0.3, -h * 0.35}, rx * 0.42, rx * 0.42);
        FillPath(cr, Hex(0xffffff));
    }
    // The clip is dropped before the lid line is stroked, so the line itself is not cut away.
    cairo_restore(cr);
    if (detailed) {
        // The upper lid line along the visible top of the eye, thickest in the
        // middle; lashes flick out at the far corner.
        std::vector<Vec2> line;
        // Nine samples cover u from -1.05 to 1.15 (k=8 gives -1.05+2.2), a little past each edge.
        // Outside |u|<=1 the clamped sqrt gives 0, so those ends lie at c.y. Taking the max with
        // the cut (y grows downward) keeps the line on whichever edge is lower, which is the
        // visible top of the clipped eye.
        for (int k = 0; k <= 8; ++k) {
            const double u = -1.05 + 2.2 * k / 8;
            const double x = c.x + rx * u;
            const double round = c.y - h * std::sqrt(std::max(0.0, 1 - std::min(1.0, u * u)));
            // -1e9 makes the max pick the ellipse top when there is no cut or lid.
            const double cut = eye.cut > 0 || lid > 0 ? topAt(x) : -1e9;
            line.push_back({x, std::max(round, cut)});
        }
        Stroke(cr, line, ry * 0.24, look.eyeInk);
        // Restroking samples 2, 4 and 6 more thickly makes the lid heaviest in the middle.
        Stroke(cr, {line[2], line[4], line[6]}, ry * 0.34, look.eyeInk);
        const Vec2 outer = line.back();
        if (look.lashes)
            Stroke(cr, {outer + Vec2{-rx * 0.3, 0}, outer + Vec2{rx * 0.55, -ry * 0.35}}, ry * 0.18,
                   look.eyeInk);
        // The lower lid, faint.
        Stroke(cr, {c + Vec2{-rx * 0.7, h * 0.98}, c + Vec2{rx * 0.8, h * 0.9}}, ry * 0.1,
               look.eyeInk.WithAlpha(0.5));
    }
}

void DrawEye(cairo_t* cr, Vec2 c, double rx, double ry, const EyeState& eye, const FaceLook& look,
             bool detailed) {
    // The sprite stroke width is floored at 0.85, so closed eyes stay visible at small eye sizes.
    const double w = detailed ? ry * 0.26 : std::max(ry * 0.38, 0.85);
    switch (eye.shape) {
        case EyeShape::Open: OpenEye(cr, c, rx, ry, eye, look, detailed); break;
        case EyeShape::ArcUp:
            Stroke(cr,
                   {c + Vec2{-rx * 1.1, ry * 0.35}, c + Vec2{0, -ry * 0.4},
                    c + Vec2{rx * 1.15, ry * 0.35}},
                   w, look.eyeInk);
            break;
        case EyeShape::ArcDown:
            Stroke(cr,
                   {c + Vec2{-rx * 1.1, -ry * 0.1}, c + Vec2{0, ry * 0.45},
                    c + Vec2{rx * 1.15, -ry * 0.1}},
                   w, look.eyeInk);
            break;
        case EyeShape::Wince:
            Stroke(cr,
                   {c + Vec2{rx * 1.0, -ry * 0.55}, c + Vec2{-rx * 0.8, 0},
                    c + Vec2{rx * 1.0, ry * 0.55}},
                   w, look.eyeInk);
            break;
        case EyeShape::Line:
            Stroke(cr, {c + Vec2{-rx * 1.1, 0.1}, c + Vec2{rx * 1.15, 0}}, w, look.eyeInk);
            break;
    }
}

// m is the mouth centre in head space. Strokes are thicker for the undetailed sprite. Teeth and
// tongue inside open mouths are drawn only when detailed.
void DrawMouth(cairo_t* cr, Vec2 m, Expression::Mouth mouth, const FaceLook& look, bool detailed) {
    using M = Expression::Mouth;
    const double w = detailed ? 0.45 : 0.8;
    const Rgba teeth = Hex(0xffffff);
    const Rgba tongue = look.mouth.Lighter(0.35);
    switch (mouth) {
        case M::Line: Stroke(cr, {m + Vec2{-1.0, 0.1}, m + Vec2{1.0, 0.0}}, w, look.mouth); break;
        case M::Smile:
            Stroke(cr, {m + Vec2{-1.1, -0.3}, m + Vec2{0, 0.35}, m + Vec2{1.1, -0.2}}, w,
                   look.mouth);
            break;
        case M::Frown:
            Stroke(cr, {m + Vec2{-1.0, 0.35}, m + Vec2{0, -0.1}, m + Vec2{1.0, 0.3}}, w,
                   look.mouth);
            break;
        case M::Smirk:
            Stroke(cr, {m + Vec2{-1.0, 0.15}, m + Vec2{0.3, 0.2}, m + Vec2{1.4, -0.6}}, w,
                   look.mouth);
            break;
        case M::Wobble:
            Stroke(cr,
                   {m + Vec2{-1.2, 0.2}, m + Vec2{-0.6, -0.2}, m + Vec2{0, 0.2},
                    m + Vec2{0.6, -0.2}, m + Vec2{1.2, 0.2}},
                   w, look.mouth);
            break;
        case M::OpenSmile:
        case M::Laugh: {
            // Laugh opens deeper and wider than OpenSmile. For Laugh, the corners sit at x±1.8,
            // y-0.5, and both curve controls sit at y+3. The closed path forms a bowl hanging from
            // a flat top edge.
            const double depth = mouth == M::Laugh ? 3.0 : 2.1;
            const double half = mouth == M::Laugh ? 1.8 : 1.5;
            cairo_new_path(cr);
            cairo_move_to(cr, m.x - half, m.y - 0.5);
            cairo_curve_to(cr, m.x - half * 0.7, m.y + depth, m.x + half * 0.8, m.y + depth,
                           m.x + half, m.y - 0.5);
            cairo_close_path(cr);
            FillPath(cr, look.mouth);
            if (detailed) {
                EllipsePath(cr, m + Vec2{0.1, depth * 0.62}, half * 0.55, depth * 0.22);
                FillPath(cr, tongue);
                // The tooth band covers the top of the opening. It is drawn after the tongue so it
                // sits over it.
                PolygonPath(cr, {m + Vec2{-half * 0.85, -0.45}, m + Vec2{half * 0.9, -0.45},
                                 m + Vec2{half * 0.75, 0.1}, m + Vec2{-half * 0.7, 0.1}});
                FillPath(cr, teeth);
            }
            break;
        }
        case M::Grin:
        case M::Clench: {
            // A dark rounded rectangle with a tooth block inset 0.2 on each side. The detailed
            // line at y+0.15 splits the upper and lower teeth.
            const double half = mouth == M::Grin ? 1.6 : 1.3;
            RoundedRectPath(cr, m.x - half, m.y - 0.6, half * 2, 1.5, 0.5);
            FillPath(cr, look.mouth);
            RoundedRectPath(cr, m.x - half + 0.2, m.y - 0.45, half * 2 - 0.4, 1.2, 0.4);
            FillPath(cr, teeth);
            if (detailed)
                Stroke(cr, {m + Vec2{-half + 0.3, 0.15}, m + Vec2{half - 0.3, 0.15}}, 0.12,
                       look.mouth);
            break;
        }
        case M::Round:
            EllipsePath(cr, m + Vec2{0, 0.5}, 0.95, 1.3);
            FillPath(cr, look.mouth);
            break;
        case M::Shout:
            cairo_new_path(cr);
            // The top edge rises 0.3 toward +x, and the curve closes back to the start as a
            // sagging lower jaw.
            cairo_move_to(cr, m.x - 1.6, m.y - 0.6);
            cairo_line_to(cr, m.x + 1.6, m.y - 0.9);
            cairo_curve_to(cr, m.x + 1.4, m.y + 2.8, m.x - 1.3, m.y + 3.0, m.x - 1.6, m.y - 0.6);
            cairo_close_path(cr);
            FillPath(cr, look.mouth);
            if (detailed) {
                EllipsePath(cr, m + Vec2{0, 1.8}, 0.9, 0.5);
                FillPath(cr, tongue);
            }
            break;
    }
}

}  // namespace

// ------------------------------------------------------------------ skeleton

Body SolveBody(const BossPose& pose, const BossBuild& build) {
    // Torso points come from the pose and build. Each limb end is then copied from the pose and
    // passed by address to SolveJoint, which returns the middle joint. The body keeps whatever end
    // point SolveJoint leaves.
    Body body;
    body.pelvis = pose.pelvis;
    body.lean = pose.lean;
    // Breath raises the neck (negative y is up). The shoulders share neckY, so they rise with it.
    const double neckY = -build.neck - pose.breath;
    body.neck = body.T(0, neckY);
    body.headAngle = -(pose.lean + pose.headTilt);
    // The head sits headUp along the neck's own tilted up direction rather than straight up.
    body.head = body.neck + Vec2{0, -build.headUp}.Rotated(body.headAngle);
    body.frontShoulder = body.T(build.shoulderFront, neckY + build.shoulderDrop);
    // The back shoulder is set 0.2 lower than the front.
    body.backShoulder = body.T(build.shoulderBack, neckY + build.shoulderDrop + 0.2);
    // The hips are offset from the pelvis directly, 1.0 below it and spread symmetrically.
    body.frontHip = body.pelvis + Vec2{-build.hipSpread, 1.0};
    body.backHip = body.pelvis + Vec2{build.hipSpread, 1.0};

    body.frontHand = pose.frontArm.end;
    body.frontElbow = SolveJoint(body.frontShoulder, &body.frontHand, build.upperArm, build.forearm,
                                 pose.frontArm.bend);
    body.backHand = pose.backArm.end;
    body.backElbow = SolveJoint(body.backShoulder, &body.backHand, build.upperArm, build.forearm,
                                pose.backArm.bend);
    body.frontAnkle = pose.frontLeg.end;
    body.frontKnee =
        SolveJoint(body.frontHip, &body.frontAnkle, build.thigh, build.shin, pose.frontLeg.bend);
    body.backAnkle = pose.backLeg.end;
    body.backKnee =
        SolveJoint(body.backHip, &body.backAnkle, build.thigh, build.shin, pose.backLeg.bend);
    return body;
}

CelStyle BossCel(const Rgba& ink, const PuppetStyle& style) {
    // unit is one output pixel in drawing units, so ink width stays a fixed pixel count at any
    // scale. The two depths are floored. For example, scale 4 gives unit 0.25, so the depths are
    // max(0.4, 1.3)=1.3 and max(0.225, 0.35)=0.35.
    const double unit = 1.0 / style.scale;
    return {ink, style.inkPixels * unit, Vec2{-0.55, -0.83}, std::max(1.6 * unit, 1.3),
            std::max(0.9 * unit, 0.35)};
}

CelStyle BossFineCel(const Rgba& ink, const PuppetStyle& style) {
    // Starts from BossCel and overrides the ink width (half the pixels), shade depth and light
    // depth, for small details such as ears and drops.
    CelStyle cel = BossCel(ink, style);
    cel.inkWidth = style.inkPixels * 0.5 / style.scale;
    cel.shadeDepth = std::max(0.9 / style.scale, 0.45);
    cel.lightDepth = 0.6 / style.scale;
    return cel;
}

void InkPath(cairo_t* cr, const CelColours& colours, const CelStyle& cel) {
    // Captures whatever path is current and cel-draws it. Each Ink* helper below builds a path and
    // then calls this.
    DrawCel(cr, Shape::Capture(cr), colours, cel);
}

CelColours Tint(const Rgba& base, double shade, double light) {
    // Returns the base colour with darker and lighter variants as a cel colour set.
    return {base, base.Darker(shade), base.Lighter(light)};
}

CelColours Tint(std::uint32_t base, double shade, double light) {
    return Tint(Hex(base), shade, light);
}

void InkLoop(cairo_t* cr, const std::vector<Vec2>& points, const CelColours& colours,
             const CelStyle& cel, double tension) {
    SmoothClosedPath(cr, points, tension);
    InkPath(cr, colours, cel);
}

void InkPolygon(cairo_t* cr, const std::vector<Vec2>& points, const CelColours& colours,
                const CelStyle& cel) {
    PolygonPath(cr, points);
    InkPath(cr, colours, cel);
}

void InkEllipse(cairo_t* cr, Vec2 centre, double rx, double ry, double angle,
                const CelColours& colours, const CelStyle& cel) {
    EllipsePath(cr, centre, rx, ry, angle);
    InkPath(cr, colours, cel);
}

void InkCapsule(cairo_t* cr, Vec2 a, double ra, Vec2 b, double rb, const CelColours& colours,
                const CelStyle& cel) {
    CapsulePath(cr, a, ra, b, rb);
    InkPath(cr, colours, cel);
}

// ------------------------------------------------------------------ limbs

void DrawArm(cairo_t* cr, Vec2 shoulder, Vec2 elbow, Vec2 hand, const LimbLook& look,
             const CelColours& skin, bool open, bool behind, const CelStyle& cel) {
    // along points from elbow to hand. The wrist is pulled back by 0.9 of the end radius so the
    // hand covers the forearm's end. Limbs drawn behind use the Behind variant of every colour
    // set.
    const Vec2 along = (hand - elbow).Unit();
    const Vec2 wrist = hand - along * (look.endRadius * 0.9);
    const CelColours upper = behind ? look.upper.Behind(0.45) : look.upper;
    const CelColours lower = behind ? look.lower.Behind(0.45) : look.lower;
    const CelColours palm = behind ? skin.Behind(0.3) : skin;
    CapsulePath(cr, shoulder, look.rootRadius, elbow, look.jointRadius);
    const Shape top = Shape::Capture(cr);
    CapsulePath(cr, elbow, look.jointRadius, wrist, look.endRadius);
    const Shape bottom = Shape::Capture(cr);
    // Upper arm and forearm are drawn as one cel group rather than as two separate cel fills.
    DrawCelGroup(cr, {&top, &bottom}, {&upper, &lower}, cel);
    if (look.cuff) {
        const CelColours cuff = behind ? look.cuffColours.Behind(0.35) : look.cuffColours;
        // The cuff runs 2.2 back along the forearm from the wrist.
        InkCapsule(cr, wrist - along * 2.2, look.cuffRadius, wrist, look.cuffRadius, cuff, cel);
    }
    if (open) {
        // A flat palm with the thumb standing off its front side.
        Vec2 side = along.Left();
        // The side vector is forced toward -x, so the thumb always stands off that side whatever
        // way the arm points.
        if (side.x > 0) side = side * -1;
        InkCapsule(cr, wrist + side * 1.2, 1.0, wrist + along * 2.4 + side * 2.9, 0.85, palm, cel);
        // The thumb is inked first. The palm capsule is left as the current path for the shared
        // InkPath below.
        CapsulePath(cr, wrist, 2.4, hand + along * 1.6, 2.0);
    } else {
        EllipsePath(cr, hand, 2.8, 2.5, std::atan2(along.y, along.x));
    }
    // Inks whichever hand path the branch above left current, palm capsule or fist ellipse.
    InkPath(cr, palm, cel);
}

void DrawLeg(cairo_t* cr, Vec2 hip, Vec2 knee, Vec2 ankle, double toe, const LegLook& look,
             bool behind, const CelStyle& cel) {
    const CelColours thigh = behind ? look.limb.upper.Behind(0.45) : look.limb.upper;
    const CelColours shin = behind ? look.limb.lower.Behind(0.45) : look.limb.lower;
    const CelColours boot = behind ? look.boot.Behind(0.4) : look.boot;
    const CelColours sole = behind ? look.sole.Behind(0.3) : look.sole;
    // The shin stops at bootTop, the fraction look.bootTop of the way from ankle to knee. The boot
    // shaft covers the rest.
    const Vec2 bootTop = Lerp(ankle, knee, look.bootTop);

    CapsulePath(cr, hip, look.limb.rootRadius, knee, look.limb.jointRadius);
    const Shape upper = Shape::Capture(cr);
    CapsulePath(cr, knee, look.limb.jointRadius, bootTop, look.limb.endRadius);
    const Shape lower = Shape::Capture(cr);
    DrawCelGroup(cr, {&upper, &lower}, {&thigh, &shin}, cel);

    const double c = std::cos(-toe), s = std::sin(-toe);
    // at() maps foot-local points about the ankle through a rotation by -toe. The toe extends
    // toward -x by footLength.
    auto at = [&](double x, double y) { return ankle + Vec2{x * c - y * s, x * s + y * c}; };
    const double f = look.footLength;
    if (look.pointed)
        PolygonPath(cr, {at(3.0, -1.5), at(3.2, 3.9), at(-f * 0.6, 3.9), at(-f, 2.2),
                         at(-f * 0.5, 0.4), at(-1.5, -2.0)});
    else
        PolygonPath(cr, {at(3.2, -1.5), at(3.6, 3.9), at(-f, 3.9), at(-f - 0.4, 1.6),
                         at(-f + 2.2, -0.6), at(-1.5, -2.2)});
    const Shape foot = Shape::Capture(cr);
    // The sole band is the bottom strip of the foot, y 2.5 to 3.9 in foot space. It is filled
    // after the boot so it sits on top.
    PolygonPath(cr, {at(3.6, 2.5), at(3.6, 3.9), at(-f, 3.9), at(-f - 0.2, 2.5)});
    const Shape soleBand = Shape::Capture(cr);
    CapsulePath(cr, bootTop, look.limb.endRadius + 0.3, ankle, 2.8);
    const Shape leg = Shape::Capture(cr);
    // The foot and boot shaft share one group and the same colours.
    DrawCelGroup(cr, {&foot, &leg}, {&boot, &boot}, cel);
    CelFill(cr, soleBand, sole, cel);
}

void DrawSkirt(cairo_t* cr, const Body& b, const BossPose& pose, const SkirtLook& look,
               const CelStyle& cel) {
    // The hem swings with flow and the phase's sine. The back corner moves much more (14*flow
    // across, 9*flow up) than the front, so the skirt trails behind.
    const double flow = pose.flow, wave = std::sin(pose.phase);
    const double hemY = look.hemY - flow * 5;
    const Vec2 hemFront{b.pelvis.x - look.front - flow + wave * 0.8, hemY - flow * 2};
    const Vec2 hemBack{b.pelvis.x + look.back + flow * 14, hemY - flow * 9 + wave * 1.5};
    const double w = look.waistHalf;
    // The lining loop is drawn first, inset about one unit, so the outer skirt covers all but its
    // lower edge.
    InkLoop(cr,
            {b.T(-w + 1, look.waistY + 1), b.T(w - 1, look.waistY + 1), hemBack + Vec2{1, -2},
             Lerp(hemFront, hemBack, 0.5) + Vec2{0, 0.5}, hemFront + Vec2{1, -1}},
            look.inner, cel, 0.5);
    std::vector<Vec2> outline{b.T(-w, look.waistY), b.T(w, look.waistY), hemBack};
    std::vector<Vec2> hem{hemBack};
    // Fold points lie between the back and front hem corners. For example, folds=4 gives points at
    // 1/4, 2/4 and 3/4: odd k dip down by scallop, and even k rise by 0.2*scallop. A folds value
    // below 2 adds no fold points.
    for (int k = 1; k < look.folds; ++k) {
        const Vec2 along = Lerp(hemBack, hemFront, static_cast<double>(k) / look.folds);
        const double dip = k % 2 ? look.scallop + wave * 0.4 : -look.scallop * 0.2;
        outline.push_back(along + Vec2{0, dip});
        hem.push_back(along + Vec2{0, dip * 0.6 - 0.3});
    }
    outline.push_back(hemFront);
    hem.push_back(hemFront);
    InkLoop(cr, outline, look.outer, cel, 0.55);
    // The trim follows the fold points slightly higher than the outline. It is stroked only when
    // its colour has non-zero alpha.
    if (look.trim.a > 0) Stroke(cr, hem, look.trimWidth, look.trim);
}

// ------------------------------------------------------------------ faces

void EnterHead(cairo_t* cr, const Body& body) {
    // Moves the origin to the head point and rotates by headAngle. All face coordinates in this
    // file are in that space. Callers must wrap it in cairo_save/restore, as DrawHead does.
    cairo_translate(cr, body.head.x, body.head.y);
    cairo_rotate(cr, body.headAngle);
}

void DrawHead(cairo_t* cr, const Body& body, const FaceLook& look, const BossPose& pose,
              const PuppetStyle& style, const std::function<void()>& under,
              const std::function<void()>& over) {
    // Layer order: face, then under, then brows, then over. Whatever under draws sits above the
    // face but beneath the brows. Both std::function arguments must be non-empty, or calling them
    // throws bad_function_call.
    cairo_save(cr);
    EnterHead(cr, body);
    DrawFace(cr, look, pose, style);
    under();
    DrawBrows(cr, look, pose, style);
    over();
    cairo_restore(cr);
}

void DrawFace(cairo_t* cr, const FaceLook& look, const BossPose& pose, const PuppetStyle& style) {
    const CelStyle cel = BossCel(look.eyeInk, style);
    CelStyle faceCel = cel;
    // The face gets shading but no highlight.
    faceCel.lightDepth = 0;
    const double chin = look.chin;
    // A closed face outline. chin lowers only the jaw points, and the mouth is placed 6.4+chin
    // down so it follows the jaw.
    SmoothClosedPath(cr,
                     {{-8.6, -4},
                      {-9.4, 1.6},
                      {-7.9, 6.4 + chin},
                      {-4.6, 9.4 + chin * 1.4},
                      {0.6, 8.7 + chin * 0.8},
                      {4.9, 5.6},
                      {6.6, 0},
                      {5.6, -6},
                      {0, -9.6},
                      {-6, -8}},
                     0.9);
    DrawCel(cr, Shape::Capture(cr), look.skin, faceCel);
    if (look.ear)
        InkEllipse(cr, {4.7, 2.0}, 1.8, 2.5, 0, look.skin, BossFineCel(look.eyeInk, style));

    if (look.blush.a > 0) {
        EllipsePath(cr, {-3.0, 4.8 + chin * 0.3}, 1.7, 0.9);
        FillPath(cr, look.blush);
    }
    const Expression e = ExpressionFor(pose.mood);
    DrawEye(cr, kNearEye, look.eyeWidth, look.eyeHeight, e.nearEye, look, style.detailed);
    // The far eye is drawn 0.72 as wide and 0.92 as tall as the near one.
    DrawEye(cr, kFarEye, look.eyeWidth * 0.72, look.eyeHeight * 0.92, e.farEye, look,
            style.detailed);

    DrawMouth(cr, {-5.2, 6.4 + chin}, e.mouth, look, style.detailed);
    if (style.detailed) Stroke(cr, {{-9.2, 2.9}, {-8.7, 3.9}}, 0.4, look.skin.shade.Darker(0.2));
    // A tear falls from just below and right of the near eye.
    if (pose.tear) DrawDrop(cr, kNearEye + Vec2{0.6, 3.0}, 0.8, BossFineCel(look.eyeInk, style));
}

void DrawBrows(cairo_t* cr, const FaceLook& look, const BossPose& pose, const PuppetStyle& style) {
    // Rebuilt from the same mood as DrawFace, so the brows match the eyes.
    const Expression e = ExpressionFor(pose.mood);
    // Brows: the inner end (towards the nose, -x) drops for anger and lifts
    // for worry. The sprite draws them only where they carry the mood.
    const bool showBrows = style.detailed || std::fabs(e.browTilt) >= 0.9 || e.browRaise >= 1.2;
    if (showBrows) {
        const double w = style.detailed ? 0.55 : 0.75;
        // The brows rise with browRaise and with any eye height above 2.3. For example, Anger with
        // eyeHeight 2.3 gives lift = -3.2 + 0.3 = -2.9.
        const double lift = -3.2 - e.browRaise - (look.eyeHeight - 2.3);
        Stroke(cr,
               {kNearEye + Vec2{1.8, lift - e.browTilt * 0.2},
                kNearEye + Vec2{-1.4, lift + e.browTilt * 0.8}},
               w, look.brow);
        Stroke(cr,
               {kFarEye + Vec2{1.1, lift + e.browTilt * 0.7},
                kFarEye + Vec2{-1.0, lift - e.browTilt * 0.1}},
               w * 0.85, look.brow);
    }
    // The sweat drop sits outside the face outline's left edge.
    if (pose.sweat) DrawDrop(cr, {-10.2, -3.5}, 1.1, BossFineCel(look.eyeInk, style));
}

void DrawDrop(cairo_t* cr, Vec2 at, double size, const CelStyle& cel) {
    cairo_new_path(cr);
    // A teardrop with its point 2.4*size above at and a round bottom 1.5*size below it, in fixed
    // light-blue cel colours.
    cairo_move_to(cr, at.x, at.y - 2.4 * size);
    cairo_curve_to(cr, at.x + 1.5 * size, at.y - 0.2 * size, at.x + 1.5 * size, at.y + 1.5 * size,
                   at.x, at.y + 1.5 * size);
    cairo_curve_to(cr, at.x - 1.5 * size, at.y + 1.5 * size, at.x - 1.5 * size, at.y - 0.2 * size,
                   at.x, at.y - 2.4 * size);
    cairo_close_path(cr);
    InkPath(cr, Cel(0xbfe6ff, 0x7fb4e0, 0xffffff), cel);
}

}  // namespace forge
