// Glim, the illusionist of the aurora terrace: short cyan hair, a magenta
// top hat with a cyan band, a magenta tailcoat lined in cyan over a
// harlequin waistcoat, white gloves and a star-tipped wand. The look-alikes
// are Glim's stage saucers: magenta discs with a cyan dome, crowned by a
// little top hat like their maker's, which the boss itself becomes while it
// hides among them.
#include <cmath>

#include "images/boss_cast.h"
#include "paint/glow.h"

namespace forge {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Palette {
    Rgba ink = Hex(0x1a1028);
    CelColours skin = Cel(0xf8dccc, 0xdaaea0, 0xfff4ec);
    CelColours hair = Cel(0x4cd4e4, 0x2896b0, 0xa8f4fc);
    CelColours coat = Cel(0xc8348c, 0x8a1c60, 0xf070b8);
    CelColours lining = Cel(0x30c4d8, 0x1a8aa0, 0x90ecf8);
    CelColours hat = Cel(0xb82c80, 0x7a1454, 0xe864aa);
    CelColours band = Cel(0x30c4d8, 0x1a8aa0, 0x90ecf8);
    CelColours vestA = Cel(0x30c4d8, 0x1a8aa0, 0x90ecf8);
    CelColours vestB = Cel(0xf4f0fa, 0xc4bcd4, 0xffffff);
    CelColours glove = Cel(0xf8f8ff, 0xc8c8dc, 0xffffff);
    CelColours star = Cel(0xffe45a, 0xd0a020, 0xfffbd0);
    CelColours trousers = Cel(0x3a2a5a, 0x241840, 0x5a4a84);
    CelColours shoe = Cel(0x2a1a3a, 0x160c22, 0x4a3a60);
    CelColours saucer = Cel(0xc8348c, 0x8a1c60, 0xf070b8);
    CelColours dome = Cel(0x9cf0fa, 0x50b8d0, 0xf0ffff);
};
const Palette kP;

// Arms, legs, neck and head, shoulders and hips.
const BossBuild kBuild{9.5, 9, 13.5, 13, 18.5, 10.5, -2.6, 3.6, 3.2, 2.7};

// Skin, iris, eye ink, brow, mouth, blush; eye height and width, lids, lashes, chin, ear.
const FaceLook kFace{kP.skin,
                     Hex(0xd83aa0),
                     Hex(0x1a1028),
                     Hex(0x2896b0),
                     Hex(0x8a2a5a),
                     Hex(0xff8ab8, 0.35),
                     2.45,
                     1.55,
                     0,
                     true,
                     0,
                     true};

// A five-pointed star.
void Star(cairo_t* cr, Vec2 at, double r, double turn, const CelStyle& cel) {
    std::vector<Vec2> points;
    for (int k = 0; k < 10; ++k)
        points.push_back(at + Polar(-kPi / 2 + turn + k * kPi / 5, k % 2 ? r * 0.45 : r));
    InkPolygon(cr, points, kP.star, cel);
}

// ------------------------------------------------------------------ parts

void HairFront(cairo_t* cr, const BossPose& pose, const PuppetStyle& style, const CelStyle& cel) {
    // A neat bob, a swoop of fringe over the far eye.
    const double s = pose.flow;
    InkLoop(cr,
            {{-10.8, 2},
             {-10.8, -6},
             {-6, -11},
             {2, -12},
             {8.6, -9.4},
             {11.4, -2},
             {11 + s, 6},
             {8.4, 7.4},
             {7.2, 1},
             {5.6, -3.6},
             {2, -3.2},
             {-2, -4.6},
             {-5.6, -3.4},
             {-8.4, -0.6},
             {-9.8, 5}},
            kP.hair, cel, 0.5);
    if (style.detailed) {
        Stroke(cr, {{-4, -10}, {-6.5, -4.5}}, 0.3, kP.hair.shade);
        Stroke(cr, {{3, -10.6}, {1.4, -4.2}}, 0.3, kP.hair.shade);
    }
}

// A tall top hat at a jaunty angle, head-local.
void TopHat(cairo_t* cr, const PuppetStyle& style, const CelStyle& cel, const CelStyle& fine) {
    cairo_save(cr);
    cairo_translate(cr, 1.5, -10.5);
    cairo_rotate(cr, 0.18);
    InkEllipse(cr, {0, 0}, 10.5, 2.4, 0, kP.hat.Behind(0.3), cel);
    InkPolygon(cr, {{-6, 0.4}, {-6.6, -10.5}, {6.6, -10.5}, {6, 0.4}}, kP.hat, cel);
    InkEllipse(cr, {0, -10.5}, 6.6, 1.6, 0, kP.hat.Behind(0.2), fine);
    InkPolygon(cr, {{-6.1, -1.6}, {6.1, -1.6}, {6.2, -4.4}, {-6.2, -4.4}}, kP.band, fine);
    cairo_save(cr);
    cairo_rectangle(cr, -12, 0, 24, 4);
    cairo_clip(cr);
    InkEllipse(cr, {0, 0}, 10.5, 2.4, 0, kP.hat, cel);
    cairo_restore(cr);
    Star(cr, {3.6, -3}, 1.9, 0.2, fine);
    if (style.detailed) Stroke(cr, {{-4.6, -9.2}, {-4.8, -5.4}}, 0.45, kP.hat.light);
    cairo_restore(cr);
}

void Tails(cairo_t* cr, const Body& b, const BossPose& pose, const CelStyle& cel) {
    // The tailcoat's two tails, lined in cyan, fluttering behind.
    const double s = pose.flow, w = std::sin(pose.phase);
    for (int tail = 1; tail >= 0; --tail) {
        const Vec2 root = b.T(4 + tail * 1.5, -6);
        const Vec2 tip = root + Vec2{6 + s * 10 + tail * 2, 22 - s * 12 + w * 2 - tail * 2};
        InkLoop(
            cr,
            {root + Vec2{-3, 0}, root + Vec2{3, -1}, tip + Vec2{3, -1}, tip, tip + Vec2{-3, -3}},
            tail ? kP.lining.Behind(0.3) : kP.lining, cel, 0.5);
        InkLoop(cr,
                {root + Vec2{-3, 0}, root + Vec2{2, -1}, tip + Vec2{1, -2}, tip + Vec2{-3, -3.5}},
                tail ? kP.coat.Behind(0.35) : kP.coat, cel, 0.5);
    }
}

void Torso(cairo_t* cr, const Body& b, const BossPose& pose, const PuppetStyle& style,
           const CelStyle& cel, const CelStyle& fine) {
    const double top = -kBuild.neck - pose.breath;
    // The harlequin waistcoat: cyan and white diamonds.
    const std::vector<Vec2> vest{b.T(-5.8, top + 1.5), b.T(-1, top - 0.4), b.T(5.2, top + 0.6),
                                 b.T(6.4, top + 5),    b.T(5.8, -3),       b.T(0, -1.6),
                                 b.T(-6, -3),          b.T(-7, top + 7)};
    InkLoop(cr, vest, kP.vestB, cel, 0.7);
    cairo_save(cr);
    SmoothClosedPath(cr, vest, 0.7);
    cairo_clip(cr);
    for (int row = 0; row < 5; ++row)
        for (int col = -2; col <= 2; ++col) {
            if ((row + col) % 2 == 0) continue;
            const Vec2 c = b.T(col * 3.2, top + 2 + row * 3.6);
            PolygonPath(cr,
                        {c + Vec2{0, -1.8}, c + Vec2{1.6, 0}, c + Vec2{0, 1.8}, c + Vec2{-1.6, 0}});
            CelFill(cr, Shape::Capture(cr), kP.vestA, fine);
        }
    cairo_restore(cr);
    // The coat's front edges over the shoulders, a cravat with a gem.
    InkLoop(cr,
            {b.T(1.5, top), b.T(6, top + 0.8), b.T(7.4, top + 5), b.T(7, -3), b.T(3.4, -2.6),
             b.T(2.4, top + 8)},
            kP.coat, cel, 0.6);
    InkPolygon(cr,
               {b.T(-3.6, top + 0.2), b.T(-0.6, top + 1), b.T(-1.6, top + 5.6), b.T(-3.6, top + 4)},
               kP.lining, fine);
    InkEllipse(cr, b.T(-2.2, top + 1.4), 1.2, 1.2, 0, kP.star, fine);
    if (style.detailed) Stroke(cr, {b.T(-6, -3.2), b.T(5.8, -3.2)}, 0.3, kP.vestB.shade);
}

// The wand: a black rod with a white tip and a star, from the grip at HAND
// along ANGLE.
void Wand(cairo_t* cr, Vec2 hand, double angle, double glow, double turn, const CelStyle& cel,
          const CelStyle& fine) {
    const Vec2 d = Polar(angle, 1);
    const Vec2 tip = hand + d * 13;
    if (glow > 0)
        FillRadialGlow(cr, tip.x, tip.y, 5 + 6 * glow, Hex(0xfff6c0, 0.8 * glow), Hex(0xff80e0, 0));
    InkCapsule(cr, hand - d * 2, 0.8, tip, 0.8, Cel(0x2a2036, 0x161020, 0x4a4060), fine);
    InkCapsule(cr, tip - d * 2.4, 0.9, tip, 0.9, kP.glove, fine);
    Star(cr, tip + d * 1.5, 3, turn, cel);
}

// ------------------------------------------------------------------ drawing

void DrawGlim(cairo_t* cr, const BossPose& pose, const PuppetStyle& style) {
    const Body b = SolveBody(pose, kBuild);
    const CelStyle cel = BossCel(kP.ink, style);
    const CelStyle fine = BossFineCel(kP.ink, style);
    const LimbLook sleeve{kP.coat, kP.coat, 3.1, 2.8, 2.6, true, kP.lining, 2.9};
    const LegLook leg{{kP.trousers, kP.trousers, 3.4, 2.9, 2.7, false, kP.trousers, 0},
                      kP.shoe,
                      kP.shoe,
                      0.25,
                      6.5,
                      true};
    // PROP turns the wand on screen, SPIN turns its star.
    Tails(cr, b, pose, cel);
    if (pose.propBehind) Wand(cr, b.backHand, pose.prop, pose.glow, pose.spin, cel, fine);
    DrawArm(cr, b.backShoulder, b.backElbow, b.backHand, sleeve, kP.glove, pose.backOpen, true,
            cel);
    DrawLeg(cr, b.backHip, b.backKnee, b.backAnkle, pose.backToe, leg, true, cel);
    DrawLeg(cr, b.frontHip, b.frontKnee, b.frontAnkle, pose.frontToe, leg, false, cel);
    Torso(cr, b, pose, style, cel, fine);
    DrawHead(
        cr, b, kFace, pose, style, [&] { HairFront(cr, pose, style, cel); },
        [&] { TopHat(cr, style, cel, fine); });
    if (!pose.propBehind) Wand(cr, b.frontHand, pose.prop, pose.glow, pose.spin, cel, fine);
    DrawArm(cr, b.frontShoulder, b.frontElbow, b.frontHand, sleeve, kP.glove, pose.frontOpen, false,
            cel);
}

double Loop(int step, int steps) { return 2 * kPi * step / steps; }

// Floating on air: legs crossed at the ankle, the wand twirling.
BossPose Float(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {0, 8 + 1.3 * std::sin(a)};
    pose.lean = 0.04;
    pose.frontLeg = {{-2, 28 + std::sin(a)}, 1};
    pose.backLeg = {{4, 29 + std::sin(a)}, 1};
    pose.frontToe = 0.7;
    pose.backToe = 0.8;
    pose.frontArm = {{-13, -3 + std::sin(a)}, -1};
    pose.backArm = {{9, 1}, 1};
    pose.backOpen = true;
    pose.prop = -kPi / 2 - 0.6 + 0.3 * std::sin(a);
    pose.spin = a / 5;  // the star's five points repeat
    pose.glow = 0.4 + 0.2 * std::sin(a);
    pose.flow = 0.45;
    pose.phase = a;
    pose.mood = Mood::Grin;
    return pose;
}

// The showman's flourish: a bow with the wand swept wide.
BossPose Flourish(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose = Float(step, steps);
    pose.lean = 0.3;
    pose.headTilt = 0.1;
    pose.frontArm = {{-16, 4}, -1};
    pose.frontOpen = true;
    pose.backArm = {{15, -10}, 1};
    pose.propBehind = true;
    pose.prop = -0.6;
    pose.glow = 0.8 + 0.2 * std::sin(a);
    pose.mood = Mood::Wink;
    return pose;
}

// The look-alike saucer, frame FRAME of the strip, played first frame first
// (as the boss and the shots pick it): its rim lights chase round.
void Saucer(cairo_t* cr, int frame, int frames, const PuppetStyle& style) {
    const CelStyle cel = BossCel(kP.ink, style);
    const CelStyle fine = BossFineCel(kP.ink, style);
    const double turn = 2 * kPi * frame / frames;
    const double bob = std::sin(turn) * 1.2;
    cairo_save(cr);
    cairo_translate(cr, 0, bob);
    FillRadialGlow(cr, 0, 12, 18, Hex(0x80f0ff, 0.45), Hex(0x80f0ff, 0));
    // The dome with its little top hat, the disc, the underside's light.
    InkEllipse(cr, {0, -4}, 12, 10, 0, kP.dome, cel);
    EllipsePath(cr, {-4, -8}, 3.4, 2.2, -0.5);
    SetColour(cr, Hex(0xffffff, 0.8));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 1, -14.5);
    cairo_rotate(cr, 0.2);
    InkEllipse(cr, {0, 0}, 6.5, 1.6, 0, kP.hat, fine);
    InkPolygon(cr, {{-3.8, 0.3}, {-4.2, -7.5}, {4.2, -7.5}, {3.8, 0.3}}, kP.hat, cel);
    InkPolygon(cr, {{-3.9, -1.2}, {3.9, -1.2}, {4.0, -3.0}, {-4.0, -3.0}}, kP.band, fine);
    cairo_restore(cr);
    InkEllipse(cr, {0, 8}, 11, 4.2, 0, kP.lining, cel);
    InkEllipse(cr, {0, 3}, 30, 7.5, 0, kP.saucer, cel);
    Stroke(cr, {{-27, 4}, {0, 7.2}, {27, 4}}, 0.8, kP.saucer.shade);
    // Eight rim lights; two of them lit, chasing round with the frame.
    for (int k = 0; k < 8; ++k) {
        const double a = turn / 2 + k * kPi / 4;
        const double side = std::cos(a);
        const Vec2 at{side * 24, 3 + std::sin(a) * 5.2};
        if (std::sin(a) < -0.2) continue;  // behind the dome side of the rim
        const bool lit = k % 4 == frame % 4;
        if (lit) FillRadialGlow(cr, at.x, at.y, 6, Hex(0xfff6a0, 0.8), Hex(0xffe040, 0));
        InkEllipse(cr, at, 1.9, 1.6, 0, lit ? kP.star : Cel(0x6a2a6a, 0x4a1a4a, 0x9a5a9a), fine);
    }
    cairo_restore(cr);
}

// The pre-boss scene: aurora curtains and the look-alike saucers circling.
void SplashScene(cairo_t* cr, double w, double) {
    for (int k = 0; k < 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, w * 0.5, 120 + k * 70);
        cairo_rotate(cr, -0.12 + k * 0.1);
        AddBand(cr, -w * 0.7, -40, w * 1.4, 80, k % 2 ? Hex(0xff60c8) : Hex(0x40f0d0), 0.45, 0.3);
        cairo_restore(cr);
    }
    const PuppetStyle style{3.2, 3.0, true};
    const Vec2 saucers[] = {{140, 150}, {330, 90}, {120, 380}, {880, 80}};
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, saucers[k].x, saucers[k].y);
        cairo_scale(cr, style.scale, style.scale);
        Saucer(cr, k, 4, style);
        cairo_restore(cr);
    }
}

BossPose Portrait(int expression) {
    BossPose pose = Float(0, 4);
    if (expression == 0) {  // the host of the show, winking at the audience
        pose.mood = Mood::Wink;
        pose.frontArm = {{-14, -14}, -1};
        pose.prop = -kPi / 2 - 0.3;
        pose.glow = 0.7;
    } else {  // "by force?!"
        pose.mood = Mood::Dismay;
        pose.lean = -0.1;
        pose.frontArm = {{-9, -14}, -1};
        pose.frontOpen = true;
        pose.propBehind = true;
        pose.prop = 2.2;
        pose.sweat = true;
        pose.glow = 0;
    }
    return pose;
}

BossPose Splash() {
    BossPose pose = Flourish(1, 4);
    pose.mood = Mood::Grin;
    pose.lean = 0.15;
    return pose;
}

}  // namespace

const BossCharacter& Glim() {
    static const BossCharacter glim{
        "glim",
        "グリム",
        "オーロラの手品師",
        6,
        &kBuild,
        DrawGlim,
        {{"dat/img/stage7/n00.png", Float},
         {"dat/img/stage7/n04.png", Flourish},
         {"dat/img/stage7/ufo01.png", nullptr, Saucer}},
        Portrait,
        Splash,
        {Hex(0x0a0a24), Hex(0x2a6a7a), Hex(0xff70d0), 0xffffff, 0x80f0ff, 0xd02c8c},
        SplashScene,
        0.49,
    };
    return glim;
}

}  // namespace forge
