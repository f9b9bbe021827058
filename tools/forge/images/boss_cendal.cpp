// Cendal, the winged sentinel of the falling shaft: long silver hair, a teal
// feathered mantle over white armour, great teal wings tipped with white,
// and a spear with a crystal head. She falls with her quarry, wings half
// open, and dives when she must catch up.
#include <cmath>

#include "images/boss_cast.h"
#include "paint/glow.h"

namespace forge {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Palette {
    Rgba ink = Hex(0x10222a);
    CelColours skin = Cel(0xf6e0d4, 0xd8b4a6, 0xfff6f0);
    CelColours hair = Cel(0xe4eef2, 0xa4bcc8, 0xffffff);
    CelColours mantle = Cel(0x2a9c9c, 0x1a6a70, 0x5ccac4);
    CelColours wing = Cel(0x2a9c9c, 0x1a6a70, 0x6ad4cc);
    CelColours wingTip = Cel(0xf4fbfb, 0xb4d4d4, 0xffffff);
    CelColours armour = Cel(0xf0f4f6, 0xb8c4cc, 0xffffff);
    CelColours trim = Cel(0x2a9c9c, 0x1a6a70, 0x5ccac4);
    CelColours gold = Cel(0xe8c868, 0xaa8a30, 0xfff4b8);
    CelColours shaft = Cel(0x6a7a8a, 0x44505e, 0xa4b4c4);
    CelColours crystal = Cel(0x9cf4f0, 0x48b8bc, 0xf0ffff);
    CelColours boot = Cel(0x1e6a70, 0x124448, 0x3c9aa0);
};
const Palette kP;

// Arms, legs, neck and head, shoulders and hips.
const BossBuild kBuild{10.5, 10, 14.5, 14, 20, 10.5, -2.6, 3.6, 3.2, 2.7};

// Skin, iris, eye ink, brow, mouth, blush; eye height and width, lids, lashes, chin, ear.
const FaceLook kFace{
    kP.skin, Hex(0x1fa4a0), Hex(0x10222a), Hex(0x8aa4b0), Hex(0x8a3a4a), Hex(0xff9aa8, 0.2),
    2.2,     1.5,           0.5,           true,          0.3,           false};

// ------------------------------------------------------------------ parts

// One wing from ROOT, raised by SPREAD radians (the beat), LENGTH long from
// the shoulder to the tip. Laid out in the wing's own frame (x back along the
// wing, y down), then turned and scaled: white flight feathers with scalloped
// tips under a teal band of coverts along the leading edge.
void Wing(cairo_t* cr, Vec2 root, double spread, double length, bool far, double phase,
          const PuppetStyle& style, const CelStyle& cel) {
    const CelColours wing = far ? kP.wing.Behind(0.4) : kP.wing;
    const CelColours feathers = far ? kP.wingTip.Behind(0.35) : kP.wingTip;
    const double k = length / 30;
    const double turn = 0.25 - spread;
    const double flex = std::sin(phase) * 0.6;
    auto at = [&](double x, double y) {
        return root + Vec2{x * k, (y + flex * x / 30) * k}.Rotated(turn);
    };
    // The flight feathers: the wing's whole outline with a scalloped trailing edge.
    std::vector<Vec2> outline{at(0, 0), at(5, -7), at(14, -11.5), at(24, -12.5), at(31, -10)};
    const Vec2 tips[] = {{29, -6}, {25.5, -0.5}, {21, 4}, {16, 7.5}, {10.5, 9}, {5, 7.5}};
    for (int i = 0; i < 6; ++i) {
        const Vec2 t = tips[i];
        outline.push_back(at(t.x + 1.6, t.y - 1.6));
        outline.push_back(at(t.x, t.y + 0.6));
    }
    outline.push_back(at(1.5, 3.5));
    InkLoop(cr, outline, feathers, cel, 0.55);
    // Feather partings from the coverts to each notch.
    for (int i = 0; i < 5; ++i) {
        const Vec2 notch = Lerp(tips[i], tips[i + 1], 0.5);
        Stroke(cr, {at(notch.x * 0.7 + 2, notch.y * 0.4 - 5), at(notch.x + 0.6, notch.y - 1.4)},
               style.detailed ? 0.3 : 0.5, feathers.shade);
    }
    // The coverts along the leading edge.
    std::vector<Vec2> band{at(-0.5, -0.5), at(5, -7.5), at(14, -12), at(24, -13), at(29.5, -10.5)};
    const Vec2 scallops[] = {{25, -7.5}, {20, -5}, {14.5, -3}, {9, -1}, {4, 1.5}};
    for (const Vec2& c : scallops) {
        band.push_back(at(c.x + 1.5, c.y - 1.2));
        band.push_back(at(c.x, c.y + 0.4));
    }
    band.push_back(at(0.5, 2.5));
    InkLoop(cr, band, wing, cel, 0.55);
}

void HairBack(cairo_t* cr, const Body& b, const BossPose& pose, const CelStyle& cel) {
    const double lift = pose.flow, wave = std::sin(pose.phase) * 1.5 * lift;
    const Vec2 root = b.head + Vec2{2, -2};
    const Vec2 tip = b.T(8 + lift * 14, 4 - lift * 16 + wave);
    const Vec2 mid = Lerp(root, tip, 0.5) + Vec2{4, 1};
    InkLoop(
        cr,
        {root + Vec2{-7, -6}, root + Vec2{4, -9}, root + Vec2{10, -3}, mid + Vec2{5, 0},
         tip + Vec2{3, 1}, tip + Vec2{0, 3}, mid + Vec2{-2, 4}, b.T(2, -12), root + Vec2{-5, 4}},
        kP.hair.Behind(0.25), cel, 0.7);
}

void HairFront(cairo_t* cr, const BossPose& pose, const PuppetStyle& style, const CelStyle& cel) {
    // A side-swept fringe over the far eye and a long lock down the cheek.
    InkLoop(cr,
            {{-10.6, 1},
             {-10.6, -7},
             {-5, -11.8},
             {3, -12},
             {9, -8.4},
             {11.2, -1},
             {10.8, 10 + pose.flow},
             {8.6, 14},
             {7.4, 4},
             {6.4, -2.4},
             {3.4, -4.2},
             {0.2, -2.8},
             {-3.6, -3.8},
             {-6.6, -1.6},
             {-8.6, 1.6},
             {-9.4, 5}},
            kP.hair, cel, 0.45);
    if (style.detailed) {
        Stroke(cr, {{8.8, -6}, {9.6, 3}, {9, 11}}, 0.3, kP.hair.shade);
        Stroke(cr, {{2, -11}, {-1, -6}, {-5, -3.6}}, 0.3, kP.hair.shade);
    }
}

// A circlet with feathers at the temples, head-local.
void Circlet(cairo_t* cr, const CelStyle& cel, const CelStyle& fine) {
    InkLoop(cr, {{8.6, -8.4}, {13.6, -13.6}, {15.6, -12.6}, {11.4, -6.6}}, kP.wingTip, cel, 0.8);
    InkLoop(cr, {{8.4, -6.4}, {14.6, -9.6}, {15.8, -8}, {10.6, -4.6}}, kP.wing, cel, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, -10.4, -4.8);
    cairo_curve_to(cr, -4, -9.2, 4, -9.4, 10.4, -6);
    SetColour(cr, cel.ink);
    cairo_set_line_width(cr, 1.3 + 2 * fine.inkWidth);
    cairo_stroke_preserve(cr);
    SetColour(cr, kP.gold.base);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    InkLoop(cr, {{-8.2, -9.6}, {-6.8, -7.4}, {-8.2, -5.4}, {-9.6, -7.4}}, kP.crystal, fine, 0.2);
}

void Torso(cairo_t* cr, const Body& b, const BossPose& pose, const PuppetStyle& style,
           const CelStyle& cel, const CelStyle& fine) {
    const double top = -kBuild.neck - pose.breath;
    SkirtLook skirt;
    skirt.outer = kP.armour;
    skirt.inner = kP.mantle.Behind(0.3);
    skirt.waistY = -6;
    skirt.hemY = 26;
    skirt.front = 8;
    skirt.back = 9;
    skirt.trim = kP.trim.base;
    skirt.folds = 4;
    DrawSkirt(cr, b, pose, skirt, cel);
    InkLoop(cr,
            {b.T(-6.2, top + 2), b.T(-1, top + 0.2), b.T(5.6, top + 1), b.T(7, top + 5),
             b.T(6.2, -5), b.T(0, -4.2), b.T(-6.4, -5), b.T(-7.8, top + 8)},
            kP.armour, cel, 0.7);
    InkPolygon(cr, {b.T(-6.6, -7.6), b.T(6.6, -7.6), b.T(6.8, -5.2), b.T(-6.8, -5.2)}, kP.gold,
               fine);
    // The feathered mantle over the shoulders: a capelet of layered feathers.
    std::vector<Vec2> mantle{b.T(-6.4, top - 0.5), b.T(0, top - 2), b.T(6.8, top - 0.4)};
    for (int k = 0; k <= 6; ++k) {
        const double x = 8.4 - k * 2.6;
        mantle.push_back(b.T(x, top + 7.5 + (k % 2 ? 1.6 : 0)));
    }
    InkLoop(cr, mantle, kP.mantle, cel, 0.5);
    if (style.detailed)
        for (int k = 0; k < 5; ++k) {
            const double x = 6.5 - k * 2.9;
            Stroke(cr, {b.T(x, top + 3), b.T(x - 0.6, top + 7)}, 0.3, kP.mantle.shade);
        }
    InkEllipse(cr, b.T(-2.4, top + 1.6), 1.5, 1.5, 0, kP.crystal, fine);
}

// The spear through HAND along ANGLE (its head's direction); GLOW lights it.
void Spear(cairo_t* cr, Vec2 hand, double angle, double glow, const CelStyle& cel,
           const CelStyle& fine) {
    const Vec2 d = Polar(angle, 1), n = d.Left();
    const Vec2 head = hand + d * 22, butt = hand - d * 16;
    if (glow > 0)
        FillRadialGlow(cr, head.x + d.x * 4, head.y + d.y * 4, 6 + 8 * glow,
                       Hex(0xc8fffa, 0.7 * glow), Hex(0x60e0d8, 0));
    InkCapsule(cr, butt, 1.0, head, 1.0, kP.shaft, cel);
    InkPolygon(cr,
               {head - n * 2.2, head + d * 3.4 - n * 1.8, head + d * 8.4, head + d * 3.4 + n * 1.8,
                head + n * 2.2},
               kP.crystal, cel);
    InkCapsule(cr, head - n * 3, 0.8, head + n * 3, 0.8, kP.gold, fine);
}

// ------------------------------------------------------------------ drawing

void DrawCendal(cairo_t* cr, const BossPose& pose, const PuppetStyle& style) {
    const Body b = SolveBody(pose, kBuild);
    const CelStyle cel = BossCel(kP.ink, style);
    const CelStyle fine = BossFineCel(kP.ink, style);
    const LimbLook arm{kP.armour, kP.skin, 3.1, 2.7, 2.5, true, kP.trim, 2.8};
    const LegLook leg{
        {kP.armour, kP.boot, 3.6, 3.0, 2.8, false, kP.boot, 0}, kP.boot, kP.boot, 0.8, 6, true};
    // WING beats the wings, PROP turns the spear on screen.
    const double spread = 0.55 + 0.35 * pose.wing;
    const Vec2 shoulders = b.T(7, -kBuild.neck + 6);

    Wing(cr, shoulders + Vec2{-2, -1}, spread + 0.25, 24, true, pose.phase, style, cel);
    HairBack(cr, b, pose, cel);
    if (pose.propBehind) Spear(cr, b.backHand, pose.prop, pose.glow, cel, fine);
    DrawArm(cr, b.backShoulder, b.backElbow, b.backHand, arm, kP.skin, pose.backOpen, true, cel);
    DrawLeg(cr, b.backHip, b.backKnee, b.backAnkle, pose.backToe, leg, true, cel);
    DrawLeg(cr, b.frontHip, b.frontKnee, b.frontAnkle, pose.frontToe, leg, false, cel);
    Wing(cr, shoulders + Vec2{1, 0}, spread, 26, false, pose.phase + 1, style, cel);
    Torso(cr, b, pose, style, cel, fine);
    DrawHead(cr, b, kFace, pose, style, [&] {
        HairFront(cr, pose, style, cel);
        Circlet(cr, cel, fine);
    });
    if (!pose.propBehind) Spear(cr, b.frontHand, pose.prop, pose.glow, cel, fine);
    DrawArm(cr, b.frontShoulder, b.frontElbow, b.frontHand, arm, kP.skin, pose.frontOpen, false,
            cel);
}

double Loop(int step, int steps) { return 2 * kPi * step / steps; }

// Falling at rest: a slow wing beat, legs trailing, the spear upright.
BossPose Hover(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {0, 5 + 1.2 * std::sin(a)};
    pose.frontLeg = {{-3, 31}, 1};
    pose.backLeg = {{5, 29}, 1};
    pose.frontToe = 0.8;
    pose.backToe = 0.9;
    pose.frontArm = {{-10, -1 + std::sin(a)}, -1};
    pose.backArm = {{8, 4}, -1};
    pose.backOpen = true;
    pose.prop = -kPi / 2 - 0.15;
    pose.wing = std::cos(a);
    pose.flow = 0.5;
    pose.phase = a;
    pose.mood = Mood::Cold;
    return pose;
}

// The dive: tipped head first, wings swept up and back, the spear leading.
BossPose Dive(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {3, 2};
    pose.lean = 0.7;
    pose.headTilt = -0.4;
    pose.frontLeg = {{12, 25}, 1};
    pose.backLeg = {{17, 22}, 1};
    pose.frontToe = 1.2;
    pose.backToe = 1.2;
    pose.frontArm = {{-17, 6}, -1};
    pose.backArm = {{-11, 10}, -1};
    pose.prop = kPi * 0.72;
    pose.wing = 1.2 + 0.1 * std::sin(a);
    pose.flow = 1;
    pose.phase = a;
    pose.mood = Mood::Resolve;
    return pose;
}

// Calling the mines: wings flung wide, the spear raised and shining.
BossPose Summon(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose = Hover(step, steps);
    pose.lean = -0.1;
    pose.headTilt = -0.1;
    pose.frontArm = {{-14, -10}, -1};
    pose.backArm = {{15, -6}, 1};
    pose.prop = -kPi / 2 - 0.5;
    pose.wing = 0.8 + 0.2 * std::sin(a);
    pose.glow = 0.7 + 0.3 * std::sin(a);
    pose.mood = Mood::Shout;
    return pose;
}

// Struck: thrown back, wings crumpled.
BossPose Recoil(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose = Hover(step, steps);
    pose.lean = -0.35;
    pose.headTilt = 0.2;
    pose.frontLeg = {{-9, 27}, 1};
    pose.frontArm = {{-10, -12}, -1};
    pose.frontOpen = true;
    pose.backArm = {{12, -4}, 1};
    pose.prop = 2.2;
    pose.propBehind = true;
    pose.wing = -0.6 + 0.2 * std::sin(a);
    pose.mood = Mood::Hurt;
    return pose;
}

// The pre-boss scene: feathers drifting down the open shaft.
void SplashScene(cairo_t* cr, double w, double h) {
    Dice dice(41);
    const CelStyle cel{kP.ink, 1.5, Vec2{-0.55, -0.83}, 1.5, 0.8};
    for (int k = 0; k < 26; ++k) {
        const Vec2 at{dice.Range(0, w), dice.Range(0, h - 150)};
        const double a = dice.Range(0, 6.28), len = dice.Range(18, 40);
        const Vec2 d = Polar(a, len / 2), n = d.Left().Unit() * (len * 0.18);
        cairo_push_group(cr);
        InkLoop(cr, {at - d, at - n, at + d, at + n * 0.8}, k % 3 ? kP.wingTip : kP.wing, cel, 0.9);
        Stroke(cr, {at - d * 1.1, at + d}, 1.2, kP.wing.shade);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, dice.Range(0.45, 0.85));
    }
}

BossPose Portrait(int expression) {
    BossPose pose = Hover(0, 4);
    pose.wing = 0.4;
    switch (expression) {
        case 0:  // the warning, cold as the drop below
            pose.mood = Mood::Cold;
            break;
        case 1:  // naming herself, level and plain
            pose.mood = Mood::Calm;
            pose.headTilt = -0.05;
            pose.frontArm = {{-5, -9}, -1};
            pose.frontOpen = true;
            pose.propBehind = true;
            pose.backArm = {{8, -6}, -1};
            break;
        case 2:  // telling the queen's secret
            pose.mood = Mood::Solemn;
            pose.headTilt = 0.15;
            pose.wing = 0.1;
            break;
        case 3:  // the test begins
            pose.mood = Mood::Anger;
            pose.frontArm = {{-13, -14}, -1};
            pose.prop = -kPi / 2 - 0.5;
            pose.glow = 0.7;
            pose.wing = 1.2;
            break;
        default:  // a rare smile for one who did not fall
            pose.mood = Mood::Smile;
            pose.headTilt = 0.08;
            pose.wing = 0.2;
            break;
    }
    return pose;
}

BossPose Splash() {
    BossPose pose = Summon(1, 4);
    pose.mood = Mood::Cold;
    pose.glow = 1;
    return pose;
}

}  // namespace

const BossCharacter& Cendal() {
    static const BossCharacter cendal{
        "cendal",
        "センダル",
        "空の港の見張り",
        4,
        &kBuild,
        DrawCendal,
        {{"dat/img/stage5/f00.png", Hover},
         {"dat/img/stage5/f02.png", Summon},
         {"dat/img/stage5/f03.png", Dive},
         {"dat/img/stage5/f04.png", Recoil}},
        Portrait,
        Splash,
        {Hex(0x081c24), Hex(0x3a8aa0), Hex(0x9cfff4), 0xffffff, 0x9cf0e8, 0x1a7a80},
        SplashScene,
        0.38,
    };
    return cendal;
}

}  // namespace forge
