// Rossa, the bomber of the storm walls: wild golden hair in a high tail, a
// black tricorne with a red plume, a long crimson coat with brass buttons
// over a black bodice, a bandolier of little bombs, and a big round bomb
// with a sputtering fuse for the one she throws.
#include <cmath>

#include "images/boss_cast.h"
#include "paint/glow.h"

namespace forge {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Palette {
    Rgba ink = Hex(0x1e1014);
    CelColours skin = Cel(0xf4cfb2, 0xd49c80, 0xfff0e0);
    CelColours hair = Cel(0xf2c24a, 0xb4821e, 0xfff0a4);
    CelColours coat = Cel(0xb8283a, 0x7c1624, 0xe85c68);
    CelColours coatInner = Cel(0x3a1a22, 0x220c12, 0x5a2a34);
    CelColours hat = Cel(0x2a2632, 0x16141c, 0x4c4658);
    CelColours plume = Cel(0xe03a3a, 0x9a1c22, 0xff8a7a);
    CelColours bodice = Cel(0x2e2a34, 0x1a181e, 0x504a5a);
    CelColours brass = Cel(0xe6b84a, 0xa67c22, 0xfff2a6);
    CelColours leather = Cel(0x6a3c26, 0x44241a, 0x94603e);
    CelColours boot = Cel(0x2a2226, 0x161014, 0x4e4248);
    CelColours bomb = Cel(0x34344a, 0x1a1a28, 0x70708e);
};
const Palette kP;

// Arms, legs, neck and head, shoulders and hips.
const BossBuild kBuild{10.5, 10, 14.5, 14, 20, 10.5, -2.6, 3.6, 3.2, 2.7};

// Skin, iris, eye ink, brow, mouth, blush; eye height and width, lids, lashes, chin, ear.
const FaceLook kFace{
    kP.skin, Hex(0xd83a3a), Hex(0x1e1014), Hex(0xa8741c), Hex(0x9a2232), Hex(0xff7a6a, 0.3),
    2.2,     1.5,           0.2,           true,          0.2,           true};

// ------------------------------------------------------------------ parts

void HairBack(cairo_t* cr, const BossPose& pose, const CelStyle& cel) {
    // Head-local: the back of the head and a thick tail tossed back.
    const double s = pose.flow, w = std::sin(pose.phase) * 1.5 * s;
    InkLoop(cr, {{-6, -10}, {2, -13}, {9, -10}, {12, -4}, {11.5, 3}, {8, 6}, {3, 3}},
            kP.hair.Behind(0.25), cel, 0.8);
    InkLoop(cr,
            {{6, -9},
             {13 + s * 3, -12},
             {20 + s * 5, -9 + w},
             {22 + s * 6, -2 + w},
             {18 + s * 3, 4 + w * 0.5},
             {19 + s * 2, -2 + w},
             {15, -4},
             {14, 2},
             {10, -3}},
            kP.hair.Behind(0.15), cel, 0.6);
}

void HairFront(cairo_t* cr, const PuppetStyle& style, const CelStyle& cel) {
    InkLoop(cr,
            {{-10.8, 2},
             {-11, -6},
             {-6, -11},
             {2, -12.4},
             {8.6, -9.4},
             {11.2, -2},
             {10.8, 5},
             {8.6, 3},
             {7, -3.6},
             {4.4, -3},
             {3.2, -5.8},
             {0.4, -2.6},
             {-1.8, -6},
             {-4.2, -2.4},
             {-6.8, -5.2},
             {-8.4, -1.6},
             {-9.4, 4}},
            kP.hair, cel, 0.4);
    if (style.detailed) {
        Stroke(cr, {{-3, -10.6}, {-4.6, -6}}, 0.3, kP.hair.shade);
        Stroke(cr, {{4.6, -10.4}, {5.4, -5}}, 0.3, kP.hair.shade);
    }
}

// A black tricorne worn at a rakish tilt with a red plume, head-local.
void Hat(cairo_t* cr, const BossPose& pose, const PuppetStyle& style, const CelStyle& cel,
         const CelStyle& fine) {
    cairo_save(cr);
    cairo_translate(cr, 0.5, -9.5);
    cairo_rotate(cr, 0.12);
    const double s = pose.flow, w = std::sin(pose.phase + 1) * s;
    // The plume curling back over the brim.
    InkLoop(cr,
            {{2, -5},
             {8 + s * 2, -9 + w},
             {15 + s * 4, -7 + w},
             {17 + s * 5, -2 + w},
             {13 + s * 3, -3.5 + w},
             {9, -3}},
            kP.plume, cel, 0.7);
    // The crown, then the cocked brim turned up in three points.
    InkLoop(cr, {{-7, 0}, {-6, -6}, {0, -8}, {6.5, -6.5}, {7.5, 0}}, kP.hat, cel, 0.6);
    // The brim pinned up on both sides hides most of the crown and juts to a
    // point over her brow; a gold edge runs along its rim.
    const std::vector<Vec2> brim{{-14, 2.4},   {-9.5, -4.8}, {-4, -7.4}, {2, -7.8}, {8, -6.6},
                                 {12.4, -2.6}, {12.8, 1.8},  {6, 2.6},   {-2, 3.8}, {-9, 4.2}};
    InkLoop(cr, brim, kP.hat, cel, 0.35);
    Stroke(cr, {{-12.6, 1.6}, {-9, -3.8}, {-4, -6.4}, {2, -6.8}, {7.6, -5.7}, {11.4, -2.2}},
           style.detailed ? 0.5 : 0.7, kP.brass.base);
    InkEllipse(cr, {-4.6, -3.2}, 1.4, 1.4, 0, kP.brass, fine);
    cairo_restore(cr);
}

void Torso(cairo_t* cr, const Body& b, const BossPose& pose, const PuppetStyle& style,
           const CelStyle& cel, const CelStyle& fine) {
    const double top = -kBuild.neck - pose.breath;
    // The long coat's skirts, open at the front.
    SkirtLook coat;
    coat.outer = kP.coat;
    coat.inner = kP.coatInner;
    coat.waistY = -6;
    coat.hemY = 30;
    coat.front = 7;
    coat.back = 13;
    coat.scallop = 1.2;
    coat.folds = 4;
    coat.trim = kP.brass.base;
    coat.trimWidth = 0.9;
    DrawSkirt(cr, b, pose, coat, cel);
    // The bodice, the coat's body with wide lapels, the bandolier.
    InkLoop(cr,
            {b.T(-6, top + 1.5), b.T(-1, top - 0.4), b.T(5.6, top + 0.6), b.T(7, top + 5),
             b.T(6.4, -4.5), b.T(0, -3.6), b.T(-6.6, -4.5), b.T(-7.4, top + 7)},
            kP.bodice, cel, 0.7);
    InkLoop(cr,
            {b.T(-1, top + 0.2), b.T(5.8, top + 0.6), b.T(7.4, top + 5), b.T(7, -4.5), b.T(2, -4),
             b.T(1, top + 8)},
            kP.coat, cel, 0.6);
    InkPolygon(cr, {b.T(-6.8, top + 1.4), b.T(-3.6, top + 1), b.T(-5, top + 9), b.T(-7.4, top + 7)},
               kP.coat, fine);
    const Vec2 a = b.T(-6.4, top + 3), c = b.T(6.6, -6.2);
    InkCapsule(cr, a, 1.3, c, 1.3, kP.leather, fine);
    for (int k = 1; k <= 3; ++k)
        InkEllipse(cr, Lerp(a, c, k / 4.0) + Vec2{0, 1.2}, 1.5, 1.5, 0, kP.bomb, fine);
    InkPolygon(cr, {b.T(-7, -7.4), b.T(7, -7.4), b.T(7, -5), b.T(-7, -5)}, kP.leather, fine);
    InkPolygon(cr, {b.T(-4.8, -8), b.T(-2, -8), b.T(-2, -4.4), b.T(-4.8, -4.4)}, kP.brass, fine);
    if (style.detailed)
        for (double y : {top + 5.0, top + 9.0})
            InkEllipse(cr, b.T(2.4, y), 0.55, 0.55, 0, kP.brass, fine);
}

// A bomb of radius R at AT with its fuse burning; GLOW is the spark.
void Bomb(cairo_t* cr, Vec2 at, double r, double glow, const PuppetStyle& style,
          const CelStyle& cel, const CelStyle& fine) {
    InkEllipse(cr, at, r, r, 0, kP.bomb, cel);
    if (style.detailed) {
        EllipsePath(cr, at + Vec2{-r * 0.35, -r * 0.35}, r * 0.25, r * 0.16, -0.6);
        SetColour(cr, Hex(0xffffff, 0.7));
        cairo_fill(cr);
    }
    const Vec2 cap = at + Vec2{r * 0.45, -r * 0.85};
    InkEllipse(cr, cap, r * 0.35, r * 0.24, 0.5, kP.brass, fine);
    const Vec2 end = cap + Vec2{r * 0.5, -r * 0.7};
    Stroke(cr, {cap, cap + Vec2{r * 0.1, -r * 0.45}, end}, std::max(0.6, r * 0.12), Hex(0x7a6448));
    if (glow > 0) {
        FillRadialGlow(cr, end.x, end.y, r * (0.7 + 0.7 * glow), Hex(0xfff2a0, 0.95),
                       Hex(0xff7020, 0));
        for (int k = 0; k < 4; ++k) {
            const Vec2 ray = Polar(k * kPi / 2 + glow * 2, r * (0.5 + 0.4 * glow));
            Stroke(cr, {end + ray * 0.4, end + ray}, std::max(0.35, r * 0.06), Hex(0xffe070));
        }
    }
}

// ------------------------------------------------------------------ drawing

void DrawRossa(cairo_t* cr, const BossPose& pose, const PuppetStyle& style) {
    const Body b = SolveBody(pose, kBuild);
    const CelStyle cel = BossCel(kP.ink, style);
    const CelStyle fine = BossFineCel(kP.ink, style);
    const LimbLook sleeve{kP.coat, kP.coat, 3.4, 3.1, 2.9, true, kP.brass, 3.2};
    const LegLook leg{{kP.bodice, kP.boot, 3.8, 3.2, 3.0, false, kP.boot, 0},
                      kP.boot,
                      kP.leather,
                      0.75,
                      7,
                      false};
    // PROP is the thrown bomb's size (0: none in hand), GLOW its fuse.
    cairo_save(cr);
    EnterHead(cr, b);
    HairBack(cr, pose, cel);
    cairo_restore(cr);
    DrawArm(cr, b.backShoulder, b.backElbow, b.backHand, sleeve, kP.skin, pose.backOpen, true, cel);
    DrawLeg(cr, b.backHip, b.backKnee, b.backAnkle, pose.backToe, leg, true, cel);
    DrawLeg(cr, b.frontHip, b.frontKnee, b.frontAnkle, pose.frontToe, leg, false, cel);
    Torso(cr, b, pose, style, cel, fine);
    DrawHead(
        cr, b, kFace, pose, style, [&] { HairFront(cr, style, cel); },
        [&] { Hat(cr, pose, style, cel, fine); });
    if (pose.prop > 0) {
        const Vec2 along = (b.frontHand - b.frontElbow).Unit();
        Bomb(cr, b.frontHand + along * (pose.prop * 0.6) + Vec2{0, -pose.prop * 0.5}, pose.prop,
             pose.glow, style, cel, fine);
    }
    DrawArm(cr, b.frontShoulder, b.frontElbow, b.frontHand, sleeve, kP.skin, pose.frontOpen, false,
            cel);
}

double Loop(int step, int steps) { return 2 * kPi * step / steps; }

// At ease on the wall: a hand on her hip, tossing a bomb and catching it.
BossPose Stand(int step, int steps) {
    const double a = Loop(step, steps);
    const double toss = std::max(0.0, std::sin(a));
    BossPose pose;
    pose.pelvis = {0, 6};
    pose.lean = -0.04;
    pose.frontLeg = {{-7, 33}, 1};
    pose.backLeg = {{7.5, 33}, 1};
    pose.frontArm = {{-10, -6 - 6 * toss}, -1};
    pose.frontOpen = true;
    pose.backArm = {{8, -2}, 1};
    pose.prop = 3.4;
    pose.glow = 0.5 + 0.5 * std::sin(3 * a);
    pose.flow = 0.35;
    pose.phase = a;
    pose.mood = Mood::Grin;
    return pose;
}

// The big one raised overhead, its fuse spitting sparks.
BossPose Heave(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {1, 6.5};
    pose.lean = -0.12;
    pose.headTilt = -0.12;
    pose.frontLeg = {{-10, 33}, 1};
    pose.backLeg = {{9, 33}, 1};
    pose.frontArm = {{-12, -19 + 0.6 * std::sin(a)}, -1};
    pose.frontOpen = true;
    pose.backArm = {{12, -8}, 1};
    pose.backOpen = true;
    pose.prop = 6.5;
    pose.glow = 0.6 + 0.4 * std::sin(2 * a + 1);
    pose.flow = 0.6;
    pose.phase = a;
    pose.mood = Mood::Laugh;
    return pose;
}

// Singed by her own blast: doubled over, hat askew.
BossPose Singed(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose = Stand(step, steps);
    pose.lean = 0.25;
    pose.headTilt = 0.2;
    pose.frontLeg = {{-9, 33}, 1};
    pose.frontArm = {{-12, 6 + std::sin(a)}, -1};
    pose.backArm = {{-3, -2}, 1};
    pose.prop = 0;
    pose.glow = 0;
    pose.mood = Mood::Hurt;
    pose.sweat = true;
    return pose;
}

// The pre-boss scene: her bombs bursting along the storm wall.
void SplashScene(cairo_t* cr, double, double) {
    const struct {
        double x, y, r;
    } bursts[] = {{170, 150, 110}, {420, 330, 70}, {880, 110, 90}, {80, 420, 60}};
    for (const auto& b : bursts) {
        AddGlow(cr, b.x, b.y, b.r, Hex(0xff7030), 0.9, 0.25);
        AddStar(cr, b.x, b.y, 8, b.r * 1.5, b.r * 0.12, b.x * 0.01, Hex(0xffb050), 0.7);
    }
}

BossPose Portrait(int expression) {
    BossPose pose = Stand(0, 4);
    pose.backArm = {{8, -2}, 1};
    switch (expression) {
        case 0:  // a wry grin, the fight over
            pose.mood = Mood::Smile;
            pose.frontArm = {{-6, -4}, -1};
            pose.prop = 0;
            break;
        case 1:  // roaring with laughter
            pose.mood = Mood::Laugh;
            pose.headTilt = -0.15;
            pose.frontArm = {{-15, -24}, -1};
            pose.prop = 0;
            break;
        case 2:  // sore and giving up
            pose.mood = Mood::Hurt;
            pose.headTilt = 0.15;
            pose.frontArm = {{-10, -22}, -1};
            pose.prop = 0;
            pose.sweat = true;
            break;
        default:  // the bell is hers: a bomb ready to prove it
            pose.mood = Mood::Anger;
            pose.frontArm = {{-14, -12}, -1};
            pose.prop = 5;
            pose.glow = 1;
            break;
    }
    return pose;
}

BossPose Splash() {
    BossPose pose = Heave(1, 4);
    pose.mood = Mood::Grin;
    pose.glow = 1;
    return pose;
}

}  // namespace

const BossCharacter& Rossa() {
    static const BossCharacter rossa{
        "rossa",
        "ロッサ",
        "嵐の壁の爆弾屋",
        5,
        &kBuild,
        DrawRossa,
        {{"dat/img/stage6/m00.png", Stand},
         {"dat/img/stage6/m02.png", Heave},
         {"dat/img/stage6/m04.png", Singed}},
        Portrait,
        Splash,
        {Hex(0x140a10), Hex(0x6a2a3a), Hex(0xff7050), 0xfff4d0, 0xff8a4a, 0xb01c2a},
        SplashScene,
        0.4,
    };
    return rossa;
}

}  // namespace forge
