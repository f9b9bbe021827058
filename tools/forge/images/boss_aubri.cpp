// Aubri, the rail-runner of the clockwork works: dark teal pigtails held by
// brass gear clips, orange overalls with a gear badge over a white shirt,
// brown gloves, a big brass spanner, and skates whose wheels are gears. She
// skates backwards ahead of her chaser, grinning at her.
#include <cmath>

#include "images/boss_cast.h"
#include "paint/glow.h"

namespace forge {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Palette {
    Rgba ink = Hex(0x201410);
    CelColours skin = Cel(0xf6d2b4, 0xd8a484, 0xfff0e0);
    CelColours hair = Cel(0x2a5a62, 0x173a42, 0x4a8a92);
    CelColours overalls = Cel(0xf08a26, 0xb85c12, 0xffb866);
    CelColours shirt = Cel(0xf4f0e6, 0xc8c0ae, 0xffffff);
    CelColours glove = Cel(0x7a4a2a, 0x50301a, 0xa46c44);
    CelColours brass = Cel(0xe4b44a, 0xa47a20, 0xfff0a6);
    CelColours boot = Cel(0x5a3424, 0x3a2016, 0x86543a);
    CelColours sole = Cel(0x2c2020, 0x181010, 0x504040);
    CelColours steel = Cel(0xa8b0c0, 0x6a7284, 0xe4ecf8);
};
const Palette kP;

// Arms, legs, neck and head, shoulders and hips.
const BossBuild kBuild{9.5, 9, 13, 12.5, 18, 10, -2.6, 3.6, 3.2, 2.7};

// Skin, iris, eye ink, brow, mouth, blush; eye height and width, lids, lashes, chin, ear.
const FaceLook kFace{kP.skin,
                     Hex(0xe07a1a),
                     Hex(0x201410),
                     Hex(0x1e3e46),
                     Hex(0x8a2a2a),
                     Hex(0xff8a70, 0.45),
                     2.5,
                     1.55,
                     0,
                     true,
                     0,
                     true};

// ------------------------------------------------------------------ parts

// A brass gear of radius R with TEETH teeth, turned by SPIN.
void Gear(cairo_t* cr, Vec2 c, double r, int teeth, double spin, const CelColours& colours,
          const CelStyle& cel) {
    std::vector<Vec2> outline;
    for (int k = 0; k < teeth * 4; ++k) {
        const double a = spin + k * kPi / (teeth * 2);
        outline.push_back(c + Polar(a, k % 4 < 2 ? r : r * 0.78));
    }
    InkPolygon(cr, outline, colours, cel);
    EllipsePath(cr, c, r * 0.32, r * 0.32);
    SetColour(cr, cel.ink);
    cairo_fill(cr);
}

void Pigtail(cairo_t* cr, Vec2 root, double angle, double swing, const CelStyle& cel, bool behind) {
    const Vec2 d = Polar(angle + swing, 1);
    const Vec2 tip = root + d * 9;
    InkLoop(
        cr,
        {root - d.Left() * 1.6, root + d * 4 - d.Left() * 3.2, tip - d.Left() * 1.2, tip + d * 1.5,
         tip + d.Left() * 1.4, root + d * 4 + d.Left() * 2.6, root + d.Left() * 1.6},
        behind ? kP.hair.Behind(0.3) : kP.hair, cel, 0.8);
}

void HairFront(cairo_t* cr, const PuppetStyle& style, const CelStyle& cel) {
    // A rounded bob with a blunt fringe, head-local.
    InkLoop(cr,
            {{-10.8, 0},
             {-10.6, -7},
             {-5.6, -12},
             {2, -12.6},
             {8.4, -9.6},
             {11.2, -3},
             {10.8, 3.5},
             {8.6, 2},
             {6.6, -4},
             {3.6, -4.4},
             {2, -2.6},
             {-1.4, -3.2},
             {-4.6, -2.6},
             {-7.2, -3.4},
             {-9.2, -1.4},
             {-9.6, 3}},
            kP.hair, cel, 0.5);
    if (style.detailed) {
        Stroke(cr, {{-2, -11}, {-3.6, -6}}, 0.3, kP.hair.shade);
        Stroke(cr, {{4, -11.4}, {3.4, -6.4}}, 0.3, kP.hair.shade);
        cairo_new_path(cr);
        cairo_arc(cr, 0.5, -2, 9.5, kPi * 1.15, kPi * 1.6);
        SetColour(cr, kP.hair.light.WithAlpha(0.8));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
}

void Torso(cairo_t* cr, const Body& b, const BossPose& pose, const PuppetStyle& style,
           const CelStyle& cel, const CelStyle& fine) {
    const double top = -kBuild.neck - pose.breath;
    // The white shirt, then the overalls' bib and straps over it.
    InkLoop(cr,
            {b.T(-6, top + 1.5), b.T(-1, top - 0.4), b.T(5.4, top + 0.6), b.T(6.8, top + 5),
             b.T(6, -3), b.T(0, -2), b.T(-6.2, -3), b.T(-7.2, top + 7)},
            kP.shirt, cel, 0.7);
    InkLoop(cr, {b.T(-6.6, -7), b.T(6.6, -7), b.T(7.6, 4), b.T(0, 5.5), b.T(-7.6, 4)}, kP.overalls,
            cel, 0.5);
    InkPolygon(cr, {b.T(-5, top + 7), b.T(3.6, top + 7.4), b.T(4.6, -6), b.T(-5.8, -6)},
               kP.overalls, cel);
    for (const double x : {-4.6, 3.0}) {
        InkPolygon(cr,
                   {b.T(x - 0.8, top + 0.6), b.T(x + 1.2, top + 0.4), b.T(x + 1.2, top + 7.6),
                    b.T(x - 0.8, top + 7.6)},
                   kP.overalls, fine);
        InkEllipse(cr, b.T(x + 0.2, top + 7.6), 0.9, 0.9, 0, kP.brass, fine);
    }
    // The gear badge on the bib and a pocket line.
    Gear(cr, b.T(-1, top + 11), 2.2, 8, pose.spin * 0.5, kP.brass, fine);
    if (style.detailed) Stroke(cr, {b.T(-5.6, 0), b.T(6, 0)}, 0.25, kP.overalls.shade);
}

// A skate: the boot's sole rides on two gear wheels.
void Skates(cairo_t* cr, Vec2 ankle, double toe, double spin, bool behind, const CelStyle& cel,
            const CelStyle& fine) {
    const double c = std::cos(-toe), s = std::sin(-toe);
    auto at = [&](double x, double y) { return ankle + Vec2{x * c - y * s, x * s + y * c}; };
    const CelColours brass = behind ? kP.brass.Behind(0.4) : kP.brass;
    InkPolygon(cr, {at(-6, 4), at(3, 4), at(3, 5.2), at(-6, 5.2)}, kP.steel, fine);
    for (const double x : {-4.6, 1.6}) Gear(cr, at(x, 6.6), 2.5, 6, spin, brass, fine);
}

// The big spanner: its jaw at the far end along ANGLE from the grip at HAND.
void Spanner(cairo_t* cr, Vec2 hand, double angle, const CelStyle& cel, const CelStyle& fine) {
    const Vec2 d = Polar(angle, 1), n = d.Left();
    const Vec2 end = hand + d * 15, butt = hand - d * 5;
    InkCapsule(cr, butt, 1.6, end, 1.8, kP.brass, cel);
    // An open jaw: a ring with a bite out of it.
    const Vec2 jaw = end + d * 2.5;
    InkPolygon(cr,
               {jaw - d * 2.6 + n * 3.6, jaw + d * 3.2 + n * 3.2, jaw + d * 2.8 + n * 1.2,
                jaw + d * 0.4 + n * 1.1, jaw + d * 0.4 - n * 1.1, jaw + d * 2.8 - n * 1.2,
                jaw + d * 3.2 - n * 3.2, jaw - d * 2.6 - n * 3.6},
               kP.brass, cel);
    InkEllipse(cr, butt, 1.0, 1.0, 0, kP.steel, fine);
}

// ------------------------------------------------------------------ drawing

void DrawAubri(cairo_t* cr, const BossPose& pose, const PuppetStyle& style) {
    const Body b = SolveBody(pose, kBuild);
    const CelStyle cel = BossCel(kP.ink, style);
    const CelStyle fine = BossFineCel(kP.ink, style);
    const LimbLook sleeve{kP.shirt, kP.skin, 3.1, 2.7, 2.5, true, kP.glove, 2.8};
    const LegLook leg{{kP.overalls, kP.overalls, 3.8, 3.2, 3.0, false, kP.overalls, 0},
                      kP.boot,
                      kP.sole,
                      0.45,
                      6.5,
                      false};
    // PROP turns the spanner on screen; EXTRA swings the pigtails.
    cairo_save(cr);
    EnterHead(cr, b);
    Pigtail(cr, {7.5, -4}, 0.5, -pose.extra, cel, true);
    cairo_restore(cr);
    if (pose.propBehind) Spanner(cr, b.backHand, pose.prop, cel, fine);
    DrawArm(cr, b.backShoulder, b.backElbow, b.backHand, sleeve, kP.glove, pose.backOpen, true,
            cel);
    DrawLeg(cr, b.backHip, b.backKnee, b.backAnkle, pose.backToe, leg, true, cel);
    Skates(cr, b.backAnkle, pose.backToe, pose.spin, true, cel, fine);
    DrawLeg(cr, b.frontHip, b.frontKnee, b.frontAnkle, pose.frontToe, leg, false, cel);
    Skates(cr, b.frontAnkle, pose.frontToe, pose.spin + 0.4, false, cel, fine);
    Torso(cr, b, pose, style, cel, fine);
    DrawHead(cr, b, kFace, pose, style, [&] {
        HairFront(cr, style, cel);
        Pigtail(cr, {-6.5, -6.5}, 2.3, pose.extra, cel, false);
        Gear(cr, {-6.5, -6.5}, 2.2, 7, pose.spin * 0.3, kP.brass, fine);
        Gear(cr, {7.6, -4.5}, 2.0, 7, -pose.spin * 0.3, kP.brass, fine);
    });
    if (!pose.propBehind) Spanner(cr, b.frontHand, pose.prop, cel, fine);
    DrawArm(cr, b.frontShoulder, b.frontElbow, b.frontHand, sleeve, kP.glove, pose.frontOpen, false,
            cel);
}

double Loop(int step, int steps) { return 2 * kPi * step / steps; }

// Skating backwards in long strides, the spanner over her shoulder.
BossPose Skate(int step, int steps) {
    const double a = Loop(step, steps);
    const double stride = std::sin(a);
    BossPose pose;
    pose.pelvis = {0, 6 + 0.8 * std::cos(2 * a)};
    pose.lean = -0.06;
    pose.frontLeg = {{-4 - 7 * stride, 28 - 2 * std::max(0.0, stride)}, 1};
    pose.backLeg = {{5 + 7 * stride, 28 - 2 * std::max(0.0, -stride)}, 1};
    pose.frontToe = 0.1 * stride;
    pose.backToe = -0.1 * stride;
    pose.frontArm = {{-11 + 3 * stride, -1}, -1};
    pose.frontOpen = true;
    pose.backArm = {{6, -12}, -1};
    pose.propBehind = true;
    pose.prop = 0.3;
    pose.spin = -a / 6;  // gears of six teeth repeat every sixth of a turn
    pose.extra = 0.25 * std::sin(a + 1);
    pose.flow = 0.3;
    pose.phase = a;
    pose.mood = Mood::Grin;
    return pose;
}

// A hop over a gap: knees tucked, arms up.
BossPose Hop(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {0, 4 - 1.5 * std::sin(a)};
    pose.lean = 0.1;
    pose.frontLeg = {{-9, 20}, 1};
    pose.backLeg = {{6, 24}, 1};
    pose.frontToe = 0.4;
    pose.backToe = 0.3;
    pose.frontArm = {{-13, -16}, -1};
    pose.frontOpen = true;
    pose.backArm = {{10, -14}, -1};
    pose.propBehind = true;
    pose.prop = -0.8;
    pose.spin = -a / 6;
    pose.extra = -0.5 + 0.2 * std::sin(a);
    pose.phase = a;
    pose.mood = Mood::Laugh;
    return pose;
}

// Winding up and flinging something from the workshop at her chaser.
BossPose Fling(int step, int steps) {
    const double u = static_cast<double>(step) / steps;
    BossPose pose = Skate(step, steps);
    pose.lean = 0.1 * u;
    pose.frontArm = {Lerp(Vec2{4, -20}, Vec2{-16, -8}, u), -1};
    pose.frontOpen = false;
    pose.propBehind = false;
    pose.prop = -kPi / 2 - 1.2 + 2.2 * u;
    pose.backArm = {{9, 2}, 1};
    pose.mood = Mood::Shout;
    return pose;
}

// Tripped: arms windmilling, a skate kicked up.
BossPose Stumble(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {2, 8};
    pose.lean = -0.35;
    pose.headTilt = 0.15;
    pose.frontLeg = {{-12, 20}, 1};
    pose.backLeg = {{6, 28}, 1};
    pose.frontToe = 0.6;
    pose.frontArm = {Vec2{-10, -14} + Polar(a, 3), -1};
    pose.frontOpen = true;
    pose.backArm = {Vec2{12, -10} + Polar(-a, 3), 1};
    pose.backOpen = true;
    pose.propBehind = true;
    pose.prop = 2.4;
    pose.spin = -a / 6;
    pose.extra = 0.5;
    pose.phase = a;
    pose.mood = Mood::Hurt;
    pose.sweat = true;
    return pose;
}

// The pre-boss scene: the works' great gears turning in the dark.
void SplashScene(cairo_t* cr, double, double) {
    const CelStyle cel{kP.ink, 3, Vec2{-0.55, -0.83}, 8, 4};
    const struct {
        double x, y, r;
        int teeth;
    } gears[] = {{150, 160, 150, 14}, {330, 390, 95, 10}, {900, 120, 120, 12}, {60, 470, 70, 8}};
    for (const auto& g : gears) {
        cairo_push_group(cr);
        Gear(cr, {g.x, g.y}, g.r, g.teeth, g.r * 0.01, Tint(0x7a3e12), cel);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.55);
    }
}

BossPose Portrait(int expression) {
    BossPose pose = Skate(0, 4);
    pose.backArm = {{6, -12}, -1};
    switch (expression) {
        case 0:  // keeping her secret, with a wink and a finger to her lips
            pose.mood = Mood::Wink;
            pose.frontArm = {{-12, -20}, -1};
            pose.frontOpen = true;
            break;
        case 1:  // cheerful and on the clock
            pose.mood = Mood::Laugh;
            pose.frontArm = {{-17, -24}, -1};
            pose.frontOpen = true;
            pose.extra = 0.4;
            break;
        default:  // beaten on her own rails
            pose.mood = Mood::Dismay;
            pose.headTilt = 0.1;
            pose.frontArm = {{-7, -4}, -1};
            pose.tear = true;
            pose.extra = -0.2;
            break;
    }
    return pose;
}

BossPose Splash() {
    BossPose pose = Skate(1, 4);
    pose.frontArm = {{-14, -19}, -1};
    pose.frontOpen = false;
    pose.propBehind = false;
    pose.prop = -kPi / 2 - 0.5;
    pose.backArm = {{10, 0}, 1};
    pose.backOpen = true;
    pose.mood = Mood::Grin;
    return pose;
}

}  // namespace

const BossCharacter& Aubri() {
    static const BossCharacter aubri{
        "aubri",
        "オーブリ",
        "歯車工場のレールランナー",
        3,
        &kBuild,
        DrawAubri,
        {{"dat/img/stage4/t00.png", Skate},
         {"dat/img/stage4/t02.png", Fling},
         {"dat/img/stage4/t03.png", Hop},
         {"dat/img/stage4/t04.png", Stumble}},
        Portrait,
        Splash,
        {Hex(0x1c1410), Hex(0x8a4a1a), Hex(0xffb040), 0xffffff, 0xffb848, 0xc05a10},
        SplashScene,
        0.37,
    };
    return aubri;
}

}  // namespace forge
