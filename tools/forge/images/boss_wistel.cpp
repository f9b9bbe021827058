// Wistel, the mine-cart bandit of the quarry: spiky sandy hair under a pair
// of brass goggles, a green jacket over a brown leather vest, a tan scarf,
// and his own little ore cart that he rides along the tracks, turned round to
// jeer at whoever chases him, smoke bombs in hand.
#include <cmath>

#include "images/boss_cast.h"
#include "paint/glow.h"

namespace forge {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Palette {
    Rgba ink = Hex(0x1c1610);
    CelColours skin = Cel(0xf2c8a2, 0xd09a74, 0xffe6cc);
    CelColours hair = Cel(0xd8a640, 0x9a6c1e, 0xf8d67a);
    CelColours jacket = Cel(0x3e8c48, 0x24602e, 0x6cbc6c);
    CelColours vest = Cel(0x7c4c2a, 0x52301a, 0xa8704a);
    CelColours leather = Cel(0x6a4026, 0x44281a, 0x96643e);
    CelColours scarf = Cel(0xc8402c, 0x8a2418, 0xf07a5a);
    CelColours brass = Cel(0xe0b04a, 0xa07820, 0xfff0a0);
    CelColours lens = Cel(0xff9c3a, 0xc8601a, 0xffe0a0);
    CelColours wood = Cel(0x8a5a34, 0x5e3a1e, 0xb07c4c);
    CelColours iron = Cel(0x5c6070, 0x3a3c48, 0x8a90a4);
    CelColours bomb = Cel(0x34344a, 0x1c1c2a, 0x6a6a88);
};
const Palette kP;

// Arms, legs, neck and head, shoulders and hips.
const BossBuild kBuild{10, 9.5, 14, 13.5, 19, 10.5, -2.6, 3.6, 3.2, 2.7};

// Skin, iris, eye ink, brow, mouth, blush; eye height and width, lids, lashes, chin, ear.
const FaceLook kFace{kP.skin,
                     Hex(0x3c9a4a),
                     Hex(0x1c1610),
                     Hex(0x8a5e1a),
                     Hex(0x7a2a22),
                     Hex(0xff8a70, 0.2),
                     2.0,
                     1.4,
                     0.15,
                     false,
                     0,
                     true};

// ------------------------------------------------------------------ parts

void HairBack(cairo_t* cr, const BossPose& pose, const CelStyle& cel) {
    const double s = pose.flow * 2;
    InkLoop(cr,
            {{-7, -9},
             {0, -13},
             {8, -11},
             {12 + s, -6},
             {15 + s, -3},
             {11.5, -1},
             {13 + s, 3},
             {9.6, 3.6},
             {10, 7},
             {5, 4},
             {0, 2}},
            kP.hair.Behind(0.25), cel, 0.5);
}

void HairFront(cairo_t* cr, const BossPose& pose, const PuppetStyle& style, const CelStyle& cel) {
    const double s = pose.flow;
    // Spiky: points thrown back and up, a ragged fringe.
    InkLoop(cr, {{-10.6, -1},    {-11.6, -6.5}, {-8, -10},      {-6, -15.5 - s}, {-2.4, -12.6},
                 {1, -17.5 - s}, {3.6, -13.4},  {9, -15.6 - s}, {8.6, -10.4},    {13.4 + s, -9},
                 {10.6, -5},     {11.6, -0.6},  {8, -1.8},      {6.4, -4.6},     {3.4, -2.4},
                 {2.2, -5.4},    {-0.6, -2.6},  {-2.6, -5.8},   {-4.8, -2.6},    {-7.2, -5.2},
                 {-8.6, -1.2}},
            kP.hair, cel, 0.3);
    if (style.detailed) {
        Stroke(cr, {{-4, -12}, {-3, -7}}, 0.3, kP.hair.shade);
        Stroke(cr, {{3, -13}, {3.6, -8}}, 0.3, kP.hair.shade);
    }
}

// Brass goggles pushed up on his brow, head-local.
void Goggles(cairo_t* cr, const CelStyle& cel, const CelStyle& fine) {
    cairo_new_path(cr);
    cairo_move_to(cr, -10.8, -5.8);
    cairo_curve_to(cr, -4, -9.6, 6, -9.4, 11.6, -4.6);
    SetColour(cr, cel.ink);
    cairo_set_line_width(cr, 2.0 + 2 * cel.inkWidth);
    cairo_stroke_preserve(cr);
    SetColour(cr, kP.leather.base);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    for (const Vec2& c : {Vec2{-7.6, -7.6}, Vec2{-2.2, -8.6}}) {
        InkEllipse(cr, c, 2.8, 2.5, 0, kP.brass, cel);
        InkEllipse(cr, c + Vec2{0.1, 0.1}, 1.8, 1.6, 0, kP.lens, fine);
        EllipsePath(cr, c + Vec2{-0.6, -0.6}, 0.6, 0.5);
        SetColour(cr, Hex(0xffffff, 0.9));
        cairo_fill(cr);
    }
}

void Torso(cairo_t* cr, const Body& b, const BossPose& pose, const PuppetStyle& style,
           const CelStyle& cel, const CelStyle& fine) {
    const double top = -kBuild.neck - pose.breath;
    // The jacket, open over the vest, its tails hanging to the hips.
    InkLoop(cr,
            {b.T(-6.6, top + 2), b.T(-1, top), b.T(6, top + 1), b.T(7.8, top + 5), b.T(8.2, 4),
             b.T(0, 5.5), b.T(-8.2, 4), b.T(-8.4, top + 8)},
            kP.jacket, cel, 0.6);
    InkLoop(cr, {b.T(-5, top + 3), b.T(1, top + 2), b.T(1.6, -2), b.T(-1.6, 3), b.T(-5.6, -2)},
            kP.vest, cel, 0.5);
    // Lapels and a belt with a pouch.
    InkPolygon(cr, {b.T(-5.6, top + 2.4), b.T(-2.6, top + 2.2), b.T(-5.2, top + 9)}, kP.jacket,
               fine);
    InkPolygon(cr, {b.T(1.6, top + 1.6), b.T(4.6, top + 2.2), b.T(1.8, top + 8.6)}, kP.jacket,
               fine);
    InkPolygon(cr, {b.T(-7.6, -6), b.T(7.6, -6), b.T(7.6, -3.6), b.T(-7.6, -3.6)}, kP.leather,
               fine);
    InkPolygon(cr, {b.T(-4.6, -6.6), b.T(-2.2, -6.6), b.T(-2.2, -3.0), b.T(-4.6, -3.0)}, kP.brass,
               fine);
    if (style.detailed)
        for (double y : {top + 6.0, top + 10.0})
            InkEllipse(cr, b.T(-0.4, y), 0.5, 0.5, 0, kP.brass, fine);
}

void Scarf(cairo_t* cr, const Body& b, const BossPose& pose, const CelStyle& cel) {
    const double top = -kBuild.neck - pose.breath;
    // A bandana knotted at the nape, its short ends fluttering.
    std::vector<Vec2> tail{b.T(4, top + 0.5)};
    for (int k = 1; k <= 3; ++k)
        tail.push_back(
            tail.back() +
            Polar(0.5 - pose.flow * 0.5 + std::sin(pose.phase + k * 1.4) * 0.35 + k * 0.15, 2.6));
    RibbonPath(cr, tail, 1.3, 0.7);
    InkPath(cr, kP.scarf.Behind(0.3), cel);
    InkLoop(cr,
            {b.T(-5.2, top - 1.2), b.T(0, top - 2.2), b.T(5.0, top - 1.4), b.T(5.2, top + 1.8),
             b.T(0, top + 2.2), b.T(-5.4, top + 1.8)},
            kP.scarf, cel, 0.6);
}

// A smoke bomb: a dark ball with a brass cap and a lit fuse.
void SmokeBomb(cairo_t* cr, Vec2 at, double glow, const CelStyle& cel, const CelStyle& fine) {
    InkEllipse(cr, at, 3.2, 3.2, 0, kP.bomb, cel);
    InkPolygon(
        cr,
        {at + Vec2{-1.2, -3.6}, at + Vec2{1.4, -3.4}, at + Vec2{1.2, -2.2}, at + Vec2{-1.2, -2.4}},
        kP.brass, fine);
    Stroke(cr, {at + Vec2{0, -3.6}, at + Vec2{1.2, -5.4}, at + Vec2{2.6, -5.6}}, 0.6,
           Hex(0x6a5a40));
    if (glow > 0)
        FillRadialGlow(cr, at.x + 2.8, at.y - 5.8, 2.5 + glow * 1.5, Hex(0xfff2a0, 0.95),
                       Hex(0xff8020, 0));
}

// The ore cart, its wheels turned by SPIN.
void CartBack(cairo_t* cr, const CelStyle& cel) {
    // The far rim seen inside the cart.
    InkPolygon(cr, {{-20, 10.6}, {20, 10.6}, {19, 14}, {-19, 14}}, kP.wood.Behind(0.6), cel);
}

void CartFront(cairo_t* cr, double spin, bool detailed, const CelStyle& cel, const CelStyle& fine) {
    for (double x : {-12.5, 12.5}) {
        const Vec2 hub{x, 30.5};
        InkEllipse(cr, hub, 5.4, 5.4, 0, kP.iron, cel);
        InkEllipse(cr, hub, 3.6, 3.6, 0, kP.iron.Behind(0.3), fine);
        for (int k = 0; k < 4; ++k) {
            const Vec2 spoke = Polar(spin + k * kPi / 2, 3.4);
            Stroke(cr, {hub - spoke, hub + spoke}, 0.9, kP.iron.light);
        }
        InkEllipse(cr, hub, 1.2, 1.2, 0, kP.brass, fine);
    }
    // The box: planks with iron bands at the corners.
    InkPolygon(cr, {{-22, 11}, {22, 11}, {19, 28}, {-19, 28}}, kP.wood, cel);
    for (double y : {16.5, 22.0}) Stroke(cr, {{-21, y}, {21, y}}, 0.5, kP.wood.shade);
    for (double x : {-17.5, 17.5})
        InkPolygon(
            cr, {{x - 2.2, 11}, {x + 2.2, 11}, {x + 1.8 - x * 0.06, 28}, {x - 2.4 - x * 0.06, 28}},
            kP.iron, fine);
    InkCapsule(cr, {-22.5, 11}, 1.4, {22.5, 11}, 1.4, kP.iron, fine);
    if (detailed)
        for (double x : {-17.5, 17.5})
            for (double y : {14.5, 24.5})
                InkEllipse(cr, {x - x * 0.03 * (y - 11) / 17, y}, 0.5, 0.5, 0, kP.brass, fine);
}

void DrawWistel(cairo_t* cr, const BossPose& pose, const PuppetStyle& style) {
    const Body b = SolveBody(pose, kBuild);
    const CelStyle cel = BossCel(kP.ink, style);
    const CelStyle fine = BossFineCel(kP.ink, style);
    const LimbLook sleeve{kP.jacket, kP.jacket, 3.3, 3.0, 2.8, true, kP.leather, 3.1};
    // EXTRA tilts the cart (and him in it) about the cart's middle.
    cairo_save(cr);
    cairo_translate(cr, 0, 22);
    cairo_rotate(cr, pose.extra);
    cairo_translate(cr, 0, -22);

    CartBack(cr, cel);
    Scarf(cr, b, pose, cel);
    cairo_save(cr);
    EnterHead(cr, b);
    HairBack(cr, pose, cel);
    cairo_restore(cr);
    DrawArm(cr, b.backShoulder, b.backElbow, b.backHand, sleeve, kP.leather, pose.backOpen, true,
            cel);
    if (pose.propBehind) SmokeBomb(cr, b.backHand + Vec2{0, -3}, pose.glow, cel, fine);
    Torso(cr, b, pose, style, cel, fine);
    DrawHead(
        cr, b, kFace, pose, style, [&] { HairFront(cr, pose, style, cel); },
        [&] { Goggles(cr, cel, fine); });
    CartFront(cr, pose.spin, style.detailed, cel, fine);
    if (!pose.propBehind && pose.glow > 0)
        SmokeBomb(cr, b.frontHand + Vec2{-1, -3}, pose.glow, cel, fine);
    DrawArm(cr, b.frontShoulder, b.frontElbow, b.frontHand, sleeve, kP.leather, pose.frontOpen,
            false, cel);
    cairo_restore(cr);
}

double Loop(int step, int steps) { return 2 * kPi * step / steps; }

// Rattling along: bouncing on the cart's springs, one hand on the rim, the
// other tossing a smoke bomb and catching it.
BossPose Ride(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {0, 5 + 0.8 * std::sin(2 * a)};
    pose.lean = 0.05;
    pose.frontArm = {{-13, -16 - 3 * std::sin(a)}, -1};
    pose.backArm = {{10, 12}, 1};
    pose.glow = 0.6 + 0.4 * std::sin(3 * a);
    pose.spin = a / 4 * -1;  // a quarter turn per loop: the spokes repeat
    pose.flow = 0.6;
    pose.phase = a;
    pose.extra = 0.02 * std::sin(2 * a);
    pose.mood = Mood::Grin;
    return pose;
}

// Over a bump: the cart pitched up, crouched low, clutching the rim.
BossPose Jump(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {0, 9};
    pose.lean = 0.25;
    pose.headTilt = -0.15;
    pose.frontArm = {{-15, 11}, -1};
    pose.backArm = {{12, 11}, 1};
    pose.spin = -a / 4;
    pose.flow = 1;
    pose.phase = a;
    pose.extra = -0.06 + 0.015 * std::sin(a);
    pose.mood = Mood::Wink;
    return pose;
}

// Lobbing a smoke bomb backhand at the chaser.
BossPose Throw(int step, int steps) {
    const double u = static_cast<double>(step) / steps;
    BossPose pose;
    pose.pelvis = {0, 5};
    pose.lean = -0.15 + 0.45 * u;
    pose.frontArm = {Lerp(Vec2{6, -16}, Vec2{-17, -6}, u), -1};
    pose.frontOpen = u > 0.6;
    pose.backArm = {{10, 12}, 1};
    pose.glow = u > 0.6 ? 0 : 0.8;
    pose.spin = -Loop(step, steps) / 4;
    pose.flow = 0.6;
    pose.phase = Loop(step, steps);
    pose.mood = Mood::Shout;
    return pose;
}

// Knocked about: the cart lurching, his arms flung up.
BossPose Hurt(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {2, 6};
    pose.lean = -0.3;
    pose.headTilt = 0.1;
    pose.frontArm = {{-10, -18 + std::sin(a)}, -1};
    pose.frontOpen = true;
    pose.backArm = {{14, -10}, 1};
    pose.backOpen = true;
    pose.spin = -a / 8;
    pose.flow = 0.8;
    pose.phase = a;
    pose.extra = 0.05 + 0.02 * std::sin(a);
    pose.mood = Mood::Hurt;
    pose.sweat = true;
    return pose;
}

// The pre-boss scene: the timber frames of the mine shaft receding into
// the dark, and puffs of his smoke bombs drifting.
void SplashScene(cairo_t* cr, double w, double h) {
    for (int k = 3; k >= 0; --k) {
        const double s = 1 - k * 0.2, x = w * 0.5 - 430 * s, top = 40 + k * 40, bottom = h;
        const Rgba timber = Hex(0x3a2414).Mix(Hex(0x7a4a26), s * 0.8).WithAlpha(0.9);
        for (const double side : {x, w * 0.5 + 430 * s - 40 * s}) {
            cairo_rectangle(cr, side, top, 40 * s, bottom - top);
            SetColour(cr, timber);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, x - 20 * s, top, 860 * s + 40 * s, 36 * s);
        SetColour(cr, timber);
        cairo_fill(cr);
    }
    Dice dice(21);
    for (int k = 0; k < 9; ++k) {
        const double x = dice.Range(80, 560), y = dice.Range(60, 420), r = dice.Range(30, 60);
        FillRadialGlow(cr, x, y, r, Hex(0xb8b0a8, 0.55), Hex(0x8a8078, 0));
    }
}

BossPose Portrait(int expression) {
    BossPose pose = Ride(0, 4);
    pose.extra = 0;
    pose.backArm = {{9, 6}, 1};
    switch (expression) {
        case 0:  // the smooth talker, a smoke bomb ready in his hand
            pose.mood = Mood::Smug;
            pose.headTilt = 0.06;
            pose.frontArm = {{-13, -9}, -1};
            pose.glow = 0.5;
            break;
        case 1:  // caught grinning, waving the chaser on
            pose.mood = Mood::Grin;
            pose.frontArm = {{-16, -27}, -1};
            pose.frontOpen = true;
            pose.glow = 0;
            break;
        default:  // overturned and sulking, arms folded
            pose.mood = Mood::Hurt;
            pose.headTilt = 0.12;
            pose.lean = -0.05;
            pose.frontArm = {{5, -7}, 1};
            pose.backArm = {{-6, -8}, -1};
            pose.glow = 0;
            pose.sweat = true;
            break;
    }
    return pose;
}

BossPose Splash() {
    BossPose pose = Ride(0, 4);
    pose.frontArm = {{-16, -22}, -1};
    pose.backArm = {{12, 10}, 1};
    pose.mood = Mood::Wink;
    pose.glow = 1;
    pose.flow = 1;
    pose.extra = -0.08;
    return pose;
}

}  // namespace

const BossCharacter& Wistel() {
    static const BossCharacter wistel{
        "wistel",
        "ウィステル",
        "坑道の運び屋",
        2,
        &kBuild,
        DrawWistel,
        {{"dat/img/stage3/s00.png", Ride},
         {"dat/img/stage3/s02.png", Throw},
         {"dat/img/stage3/s03.png", Jump},
         {"dat/img/stage3/s04.png", Hurt}},
        Portrait,
        Splash,
        {Hex(0x1a120c), Hex(0x6a4a2a), Hex(0xffc060), 0xfff8d0, 0x9ce070, 0x2c7a34},
        SplashScene,
        0.36,
    };
    return wistel;
}

}  // namespace forge
