// The heroine's body: skeleton, limbs solved from where the hands and feet
// are, coat, scarf and collar, and the order they are layered in.
#include <algorithm>
#include <cmath>

#include "images/heroine_parts.h"

namespace forge {

namespace {

// Segment lengths for the two-joint solve: an arm reaches at most 10 + 9.5 = 19.5 body units from
// its shoulder, and a leg 14.5 + 13.5 = 28 from its hip.
constexpr double kUpperArm = 10, kForearm = 9.5;
constexpr double kThigh = 14.5, kShin = 13.5;
// Sets the fist's size and how far the wrist sits back from the hand point, so the cuff ends under
// the hand.
constexpr double kHandRadius = 2.8;

// Built once by an immediately invoked lambda; Palette() hands out this one object, so every part
// draws from the same colours. The blush is the only entry given an opacity (0.45).
const HeroinePalette kPalette = [] {
    HeroinePalette p;
    p.ink = Hex(0x1f1524);
    p.skin = Cel(0xf7d4b4, 0xdfa585, 0xfff1e2);
    p.hair = Cel(0xb8472b, 0x7c281b, 0xef8d55);
    p.coat = Cel(0x2d427c, 0x1b2752, 0x5573ba);
    p.collar = Cel(0xf2ead6, 0xc5b999, 0xffffff);
    p.scarf = Cel(0xe0362c, 0x9c1d21, 0xff8c68);
    p.brass = Cel(0xe8b64a, 0xa67820, 0xfff3ad);
    p.belt = Cel(0x6b3a20, 0x45220f, 0x9a5c34);
    p.trousers = Cel(0xeee2c8, 0xc4b28c, 0xffffff);
    p.boots = Cel(0x7e4528, 0x4d2714, 0xb36d40);
    p.bootCuff = Cel(0x9a5a34, 0x6a3a1e, 0xc98450);
    p.sole = Cel(0x33201a, 0x201210, 0x553a30);
    p.silver = Cel(0xd5dde8, 0x8a95a8, 0xffffff);
    p.chain = Cel(0x5d5e70, 0x363746, 0xa5a8bc);
    p.eye = Hex(0x2a1a26);
    p.eyeShine = Hex(0xffffff);
    p.iris = Hex(0x2f8a6c);
    p.mouth = Hex(0x7a2630);
    p.blush = Hex(0xff8080, 0.45);
    p.stripe = Hex(0xd83a30);
    return p;
}();

// Body frame: torso-local points turned by the lean about the pelvis.
struct Frame {
    Vec2 pelvis;
    double lean;
    Vec2 operator()(double x, double y) const { return pelvis + Vec2{x, y}.Rotated(-lean); }
};

// Captures the capsule as a Shape so it can be passed to DrawCelGroup and inked as one outline
// with its neighbours.
Shape CapsuleShape(cairo_t* cr, Vec2 a, double ra, Vec2 b, double rb) {
    CapsulePath(cr, a, ra, b, rb);
    return Shape::Capture(cr);
}

// The hand point is copied before SolveJoint gets its address, so the pose itself is never changed
// by the solve. BEHIND darkens coat, cuff and skin by fixed amounts. HANDONLY skips sleeve and
// cuff, which lets DrawHeroine redraw just a back fist over the hair.
void DrawArm(cairo_t* cr, Vec2 shoulder, const Limb& limb, bool fist, bool behind,
             const CelStyle& cel, bool handOnly = false) {
    const HeroinePalette& p = Palette();
    Vec2 hand = limb.end;
    const Vec2 elbow = SolveJoint(shoulder, &hand, kUpperArm, kForearm, limb.bend);
    const Vec2 along = (hand - elbow).Unit();
    const Vec2 wrist = hand - along * (kHandRadius * 0.9);
    const CelColours coat = behind ? p.coat.Behind(0.45) : p.coat;
    const CelColours collar = behind ? p.collar.Behind(0.35) : p.collar;
    const CelColours skin = behind ? p.skin.Behind(0.3) : p.skin;

    // Both sleeve segments go through one group so no ink line falls across the elbow; the cuff is
    // drawn after it and covers the wrist end.
    if (!handOnly) {
        const Shape upper = CapsuleShape(cr, shoulder, 3.3, elbow, 2.9);
        const Shape lower = CapsuleShape(cr, elbow, 2.9, wrist, 2.7);
        DrawCelGroup(cr, {&upper, &lower}, {&coat, &coat}, cel);
        const Shape cuff = CapsuleShape(cr, wrist - along * 2.2, 2.9, wrist, 2.9);
        DrawCel(cr, cuff, collar, cel);
    }
    // The fist ellipse is turned to the forearm's direction; the open hand instead reaches 1.6
    // units past the hand point.
    if (fist) {
        EllipsePath(cr, hand, kHandRadius, kHandRadius * 0.9, std::atan2(along.y, along.x));
    } else {
        // An open hand: a flat palm reaching along the forearm.
        CapsulePath(cr, wrist, 2.4, hand + along * 1.6, 2.0);
    }
    DrawCel(cr, Shape::Capture(cr), skin, cel);
}

// Same solve as the arm, with the ankle taken as the limb's end. Trousers stop at BOOTTOP, 35% of
// the way from knee to ankle, and the boot covers the rest of the shin.
void DrawLeg(cairo_t* cr, Vec2 hip, const Limb& limb, double toe, bool behind,
             const CelStyle& cel) {
    const HeroinePalette& p = Palette();
    Vec2 ankle = limb.end;
    const Vec2 knee = SolveJoint(hip, &ankle, kThigh, kShin, limb.bend);
    const CelColours trousers = behind ? p.trousers.Behind(0.45) : p.trousers;
    const CelColours boots = behind ? p.boots.Behind(0.4) : p.boots;
    const CelColours cuff = behind ? p.bootCuff.Behind(0.4) : p.bootCuff;
    const CelColours sole = behind ? p.sole.Behind(0.3) : p.sole;

    // Cream trousers down to the middle of the shin, where the boot begins.
    const Vec2 bootTop = Lerp(knee, ankle, 0.35);
    const Shape thigh = CapsuleShape(cr, hip, 4.0, knee, 3.2);
    const Shape calf = CapsuleShape(cr, knee, 3.2, bootTop, 3.0);
    DrawCelGroup(cr, {&thigh, &calf}, {&trousers, &trousers}, cel);

    // The boot: foot first so the shin's ink closes over the ankle.
    const double c = std::cos(-toe), s = std::sin(-toe);
    // Turns foot-local points by -TOE about the ankle, so the whole boot outline tilts together.
    auto at = [&](double x, double y) { return ankle + Vec2{x * c - y * s, x * s + y * c}; };
    PolygonPath(cr, {at(3.2, -1.5), at(3.6, 3.9), at(-6.8, 3.9), at(-7.2, 1.6), at(-5.0, -0.6),
                     at(-1.5, -2.2)});
    const Shape foot = Shape::Capture(cr);
    PolygonPath(cr, {at(3.6, 2.4), at(3.6, 3.9), at(-6.8, 3.9), at(-7.0, 2.4)});
    const Shape soleBand = Shape::Capture(cr);
    const Shape shin = CapsuleShape(cr, bootTop, 3.1, ankle, 2.8);
    const Vec2 down = (ankle - knee).Unit();
    const Shape cuffTop = CapsuleShape(cr, bootTop - down * 0.3, 3.5, bootTop + down * 1.5, 3.4);
    // The foot and the boot shin share one outline; the sole band is then filled with CelFill, and
    // the cuff is drawn last over the join between trousers and boot.
    DrawCelGroup(cr, {&foot, &shin}, {&boots, &boots}, cel);
    CelFill(cr, soleBand, sole, cel);
    DrawCel(cr, cuffTop, cuff, cel);
}

// The two scarf tails trailing from the back of the neck.
void DrawScarfTails(cairo_t* cr, Vec2 root, const HeroinePose& pose, const CelStyle& cel) {
    const HeroinePalette& p = Palette();
    constexpr double kPi = 3.14159265358979;
    // 0 lift hangs straight down the back, 1 streams straight back (+x).
    const double base = kPi / 2 - pose.scarfLift * (kPi / 2) - pose.scarfAngle;
    for (int tail = 1; tail >= 0; --tail) {
        const double length = tail == 0 ? 21 : 16;
        const double spread = tail == 0 ? -0.12 : 0.28;
        std::vector<Vec2> spine;
        Vec2 point = root;
        spine.push_back(point);
        for (int k = 1; k <= 4; ++k) {
            const double wave =
                std::sin(pose.scarfPhase + k * 1.3 + tail * 1.9) * 0.4 * pose.scarfLift;
            const double droop = 0.09 * k * pose.scarfLift;  // the loose end sags
            point = point + Polar(base + spread + wave + droop, length / 4);
            spine.push_back(point);
        }
        RibbonPath(cr, spine, 2.1, 1.5);
        // A forked end.
        const Vec2 end = spine.back();
        // The spine always has five points, so spine[3] to spine[4] is the last segment, which
        // sets the direction of the fork.
        const Vec2 dir = (spine[4] - spine[3]).Unit();
        PolygonPath(cr,
                    {end + dir.Left() * 1.5, end + dir * 2.4 + dir.Left() * 1.4, end + dir * 0.7,
                     end + dir * 2.4 - dir.Left() * 1.4, end - dir.Left() * 1.5});
        DrawCel(cr, Shape::Capture(cr), tail == 1 ? p.scarf.Behind(0.4) : p.scarf, cel);
    }
}

// Layers run back to front: skirt, coat body, the opening line, belt and buckle, buttons, the
// chest chain, then the collar. TOP grows upwards with torsoStretch, so everything placed from it
// follows the breathing.
void DrawTorso(cairo_t* cr, const Frame& t, const HeroinePose& pose, const CelStyle& cel,
               const CelStyle& fine) {
    const HeroinePalette& p = Palette();
    const double top = -19.5 - pose.torsoStretch;

    // Coat skirt: hem flares and trails with the motion.
    const double flare = pose.coatFlare, sway = pose.coatSway;
    // The hem's back corner moves by 4.5 per unit of flare plus the full sway; its front corner
    // moves by only 0.4 of the sway, so the skirt trails backwards.
    SmoothClosedPath(cr,
                     {t(-6.8, -4.5), t(6.8, -4.5), t(8.4 + flare * 4.5 + sway, 6.5 - flare * 2.5),
                      t(1.5 + sway * 0.6, 8.0 - flare), t(-8.4 - flare * 2 + sway * 0.4, 6.8)},
                     0.35);
    DrawCel(cr, Shape::Capture(cr), p.coat, cel);

    // Coat body: chest puffed to the front, shoulders rounded.
    SmoothClosedPath(cr,
                     {t(-6.0, top + 1.5), t(-1.0, top - 0.5), t(5.5, top + 0.5), t(7.3, top + 4),
                      t(6.6, -4.0), t(0, -3.2), t(-6.6, -4.0), t(-7.8, top + 8)},
                     0.7);
    DrawCel(cr, Shape::Capture(cr), p.coat, cel);

    // The coat's opening, from the collar down through the skirt.
    cairo_new_path(cr);
    for (const Vec2& point : {t(-2.6, top + 3.5), t(-2.6, -4.0), t(-3.4 - flare, 7.2 - flare)})
        cairo_line_to(cr, point.x, point.y);
    // Drawn as a half-width dark stroke, not a cel, so it reads as a seam inside the coat.
    SetColour(cr, p.coat.shade.Darker(0.35));
    cairo_set_line_width(cr, cel.inkWidth * 0.5);
    cairo_stroke(cr);

    // Belt with its buckle.
    PolygonPath(cr, {t(-6.9, -5.6), t(6.9, -5.6), t(7.0, -2.9), t(-7.0, -2.9)});
    DrawCel(cr, Shape::Capture(cr), p.belt, fine);
    PolygonPath(cr, {t(-5.6, -6.3), t(-2.8, -6.3), t(-2.8, -2.2), t(-5.6, -2.2)});
    DrawCel(cr, Shape::Capture(cr), p.brass, fine);

    // Two rows of brass buttons on the double-breasted front.
    for (double y : {top + 6.5, top + 11.0})
        for (double x : {-4.6, -0.6}) {
            EllipsePath(cr, t(x, y), 1.25, 1.25);
            DrawCel(cr, Shape::Capture(cr), p.brass, fine);
        }

    // The chain worn across the chest while the anchor rides on her back.
    if (pose.anchor == AnchorCarry::OnBack) {
        const Vec2 a = t(-5.5, top + 2.5), b = t(6.2, -6.5);
        for (int k = 0; k <= 6; ++k) {
            EllipsePath(cr, Lerp(a, b, k / 6.0), 1.7, 1.1, std::atan2(b.y - a.y, b.x - a.x));
            DrawCel(cr, Shape::Capture(cr), p.chain, fine);
        }
    }

    // Sailor collar: the square flap over the back of the shoulders.
    PolygonPath(cr, {t(-1.5, top + 0.2), t(8.0, top + 1.0), t(8.6, top + 8.5), t(2.5, top + 6.8)});
    const Shape collar = Shape::Capture(cr);
    DrawCel(cr, collar, p.collar, cel);
    // The clip keeps the stripe inside the collar flap; the restore removes it before anything
    // else is drawn.
    cairo_save(cr);
    collar.Append(cr);
    cairo_clip(cr);
    cairo_move_to(cr, t(7.0, top + 1.0).x, t(7.0, top + 1.0).y);
    cairo_line_to(cr, t(7.4, top + 7.6).x, t(7.4, top + 7.6).y);
    cairo_line_to(cr, t(2.5, top + 5.8).x, t(2.5, top + 5.8).y);
    SetColour(cr, p.stripe);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Uses the same neck height as DrawTorso. DrawHeroine calls it after the head, so the knot lies
// over the chin.
void DrawScarfKnot(cairo_t* cr, const Frame& t, const HeroinePose& pose, const CelStyle& cel) {
    const HeroinePalette& p = Palette();
    const double neck = -19.5 - pose.torsoStretch;
    // The wrap around the neck, then the knot and its short front ends.
    SmoothClosedPath(cr,
                     {t(-5.2, neck - 1.2), t(0, neck - 2.2), t(5.0, neck - 1.4), t(5.2, neck + 1.6),
                      t(0, neck + 1.8), t(-5.4, neck + 1.8)},
                     0.6);
    DrawCel(cr, Shape::Capture(cr), p.scarf, cel);
    PolygonPath(cr, {t(-4.8, neck + 1.5), t(-2.4, neck + 1.2), t(-1.8, neck + 6.5),
                     t(-3.2, neck + 5.2), t(-5.0, neck + 6.8)});
    DrawCel(cr, Shape::Capture(cr), p.scarf, cel);
    EllipsePath(cr, t(-3.6, neck + 0.8), 2.2, 1.9);
    DrawCel(cr, Shape::Capture(cr), p.scarf, cel);
}

// The chain is drawn whenever it has points, even if no anchor is held. The head is drawn
// kAnchorRingBehind ahead of anchorAt along anchorAngle, because anchorAt is the ring while
// DrawAnchorHead takes the head point.
void DrawHeldAnchor(cairo_t* cr, const HeroinePose& pose, const CelStyle& fine) {
    if (!pose.chain.empty()) DrawChainAlong(cr, pose.chain, fine.inkWidth);
    if (pose.anchor == AnchorCarry::Held)
        DrawAnchorHead(cr, pose.anchorAt + Polar(pose.anchorAngle, kAnchorRingBehind),
                       pose.anchorAngle, fine.inkWidth);
}

}  // namespace

const HeroinePalette& Palette() { return kPalette; }

// Converts device pixels to body units. Example: scale 1 and 2 ink pixels give ink 2 and depths
// 1.6 and 0.9. At scale 4 the ink is 0.5 and the depths are held up by their floors at 1.3 and
// 0.35.
CelStyle HeroineCel(const PuppetStyle& style) {
    const double unit = 1.0 / style.scale;
    return {kPalette.ink, style.inkPixels * unit, Vec2{-0.55, -0.83}, std::max(1.6 * unit, 1.3),
            std::max(0.9 * unit, 0.35)};
}

// Half the ink width, used for small brass and chain details. At scale 1 this gives ink 1, shade
// 0.9 and light 0.6.
CelStyle FineCel(const PuppetStyle& style) {
    CelStyle cel = HeroineCel(style);
    cel.inkWidth = style.inkPixels * 0.5 / style.scale;
    cel.shadeDepth = std::max(0.9 / style.scale, 0.45);
    cel.lightDepth = 0.6 / style.scale;
    return cel;
}

// Every part is placed from the pelvis, the lean and the neck height, then painted strictly back
// to front. The held anchor is drawn exactly once: before the body when chainBehind or
// anchorBehind is set, otherwise between the scarf knot and the front arm.
void DrawHeroine(cairo_t* cr, const HeroinePose& pose, const PuppetStyle& style) {
    const CelStyle cel = HeroineCel(style);
    const CelStyle fine = FineCel(style);
    const Frame t{pose.pelvis, pose.lean};
    const double neckY = -19.5 - pose.torsoStretch;
    const Vec2 neck = t(0, neckY);
    const Vec2 headCentre = neck + Vec2{0, -10.5}.Rotated(-(pose.lean + pose.headTilt));
    // Only an arm reaching above her neck raises its shoulder.
    auto lift = [&](const Limb& arm) { return arm.end.y < neck.y ? pose.shoulderLift : 0.0; };
    const Vec2 frontShoulder = t(-2.6, neckY + 3.2 - lift(pose.frontArm));
    const Vec2 backShoulder = t(3.6, neckY + 3.4 - lift(pose.backArm));
    // The hips are fixed offsets from the pelvis and do not turn with the lean, so the legs keep
    // their stance when the torso tilts.
    const Vec2 frontHip = pose.pelvis + Vec2{-2.6, 1.0};
    const Vec2 backHip = pose.pelvis + Vec2{2.8, 1.0};

    if (pose.slash.shown && pose.slash.behind) DrawSlash(cr, pose.slash);
    if (pose.chainBehind || pose.anchorBehind) DrawHeldAnchor(cr, pose, fine);
    // The angle 1.22 - lean keeps the hanging anchor at a fixed angle to the torso. Adding
    // kAnchorRingBehind turns the ring position at the belt into the head point that
    // DrawAnchorHead expects.
    if (pose.anchor == AnchorCarry::OnBack)
        // Hung by its ring from the back of her belt, crown down.
        DrawAnchorHead(cr, t(6.5, -4.5) + Polar(1.22 - pose.lean, kAnchorRingBehind),
                       1.22 - pose.lean, fine.inkWidth);
    DrawScarfTails(cr, t(4.5, neckY + 0.5), pose, cel);
    DrawArm(cr, backShoulder, pose.backArm, pose.backFist, true, cel);
    DrawLeg(cr, backHip, pose.backLeg, pose.backToe, true, cel);
    DrawLeg(cr, frontHip, pose.frontLeg, pose.frontToe, false, cel);
    DrawTorso(cr, t, pose, cel, fine);
    DrawHead(cr, headCentre, -(pose.lean + pose.headTilt), pose, style);
    DrawScarfKnot(cr, t, pose, cel);
    // Repaints only the back fist, so a grip above her head shows over the hair while the back
    // sleeve stays behind the body.
    if (pose.backFistOverHead) DrawArm(cr, backShoulder, pose.backArm, true, true, cel, true);
    if (!pose.chainBehind && !pose.anchorBehind) DrawHeldAnchor(cr, pose, fine);
    DrawArm(cr, frontShoulder, pose.frontArm, pose.frontFist, false, cel);
    if (pose.slash.shown && !pose.slash.behind) DrawSlash(cr, pose.slash);
}

}  // namespace forge
