// Quensa, the queen of the spire: long white hair with a gold sheen, a
// white gown with gold trim and a long train, a gold circlet under a crown
// of light, and light gathered in her hands. The race strip shows her
// sweeping upward; the two large pictures show her in her full majesty,
// with the crown's light as a great halo.
#include <cmath>

#include "images/boss_cast.h"
#include "paint/glow.h"

namespace forge {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Palette {
    Rgba ink = Hex(0x2a2030);
    CelColours skin = Cel(0xfae4d8, 0xdcb8aa, 0xfff8f2);
    CelColours hair = Cel(0xfbf4e2, 0xd8c494, 0xffffff);
    CelColours gown = Cel(0xf8f6fc, 0xc8c4dc, 0xffffff);
    CelColours gownInner = Cel(0xd8c48a, 0xa89054, 0xf4e6b4);
    CelColours gold = Cel(0xecc456, 0xae8a26, 0xfff4b4);
    CelColours gem = Cel(0xff9ad0, 0xc05a98, 0xffe6f4);
    CelColours light = Cel(0xfff6c8, 0xf4d070, 0xffffff);
};
const Palette kP;

// Arms, legs, neck and head, shoulders and hips.
const BossBuild kBuild{10.5, 10, 14.5, 14, 20.5, 10.5, -2.6, 3.6, 3.2, 2.7};

// Skin, iris, eye ink, brow, mouth, blush; eye height and width, lids, lashes, chin, ear.
const FaceLook kFace{
    kP.skin, Hex(0xd8a020), Hex(0x2a2030), Hex(0xc8b488), Hex(0xb04a6a), Hex(0xffa0b8, 0.3),
    2.25,    1.5,           0.4,           true,          0.4,           false};

// ------------------------------------------------------------------ parts

// The crown of light: a halo ring above her head with rays, head-local.
// GLOW is its brightness.
void CrownOfLight(cairo_t* cr, double glow, double turn, bool big) {
    const double r = big ? 11 : 9;
    const Vec2 c{1, -13};
    FillRadialGlow(cr, c.x, c.y, r * 1.5, Hex(0xfff0b0, 0.35 + 0.35 * glow), Hex(0xffd060, 0));
    for (int k = 0; k < 12; ++k) {
        const double a = turn + k * kPi / 6;
        const double len = (k % 2 ? 0.55 : 0.85) * r * (0.9 + 0.3 * glow);
        const Vec2 from = c + Vec2{std::cos(a) * r * 0.9, std::sin(a) * r * 0.32};
        const Vec2 to = from + Vec2{std::cos(a) * len, std::sin(a) * len * 0.5 - len * 0.25};
        Stroke(cr, {from, to}, big ? 1.4 : 0.9, Hex(0xfff4c0, 0.55 + 0.3 * glow));
    }
    EllipsePath(cr, c, r, r * 0.32);
    SetColour(cr, Hex(0xffe680, 0.9));
    cairo_set_line_width(cr, big ? 2.2 : 1.5);
    cairo_stroke(cr);
    EllipsePath(cr, c, r, r * 0.32);
    SetColour(cr, Hex(0xffffff, 0.95));
    cairo_set_line_width(cr, big ? 0.9 : 0.6);
    cairo_stroke(cr);
}

// A long veil of light streaming from her shoulders behind everything.
void Veil(cairo_t* cr, const Body& b, const BossPose& pose, const CelStyle& cel) {
    const double s = pose.flow, w = std::sin(pose.phase + 0.5) * 2 * s;
    const double top = -kBuild.neck - pose.breath;
    InkLoop(cr,
            {b.T(-2, top + 1), b.T(6, top), b.T(14 + s * 10, 6 - s * 10 + w),
             b.T(17 + s * 12, 22 - s * 16 + w), b.T(10 + s * 8, 26 - s * 10 + w), b.T(4, 8)},
            kP.light, cel, 0.6);
}

void HairBack(cairo_t* cr, const Body& b, const BossPose& pose, const CelStyle& cel) {
    const double lift = pose.flow, wave = std::sin(pose.phase) * 2 * lift;
    const Vec2 root = b.head + Vec2{2, -2};
    const Vec2 tip = b.T(12 + lift * 16, 14 - lift * 20 + wave);
    const Vec2 mid = Lerp(root, tip, 0.5) + Vec2{5, 2};
    InkLoop(cr,
            {root + Vec2{-7, -6}, root + Vec2{5, -9}, root + Vec2{11, -2}, mid + Vec2{6, 0},
             tip + Vec2{4, 2}, tip + Vec2{-1, 4}, tip + Vec2{-3, 0}, mid + Vec2{-3, 3}, b.T(3, -10),
             root + Vec2{-5, 4}},
            kP.hair.Behind(0.2), cel, 0.7);
}

void HairFront(cairo_t* cr, const BossPose& pose, const PuppetStyle& style, const CelStyle& cel) {
    // Parted in the middle, falling in long locks past the face.
    InkLoop(cr,
            {{-10.8, 4},
             {-10.8, -6},
             {-5.4, -11.6},
             {1, -12.2},
             {8, -9.6},
             {11, -2},
             {11.2, 12 + pose.flow},
             {8.6, 16},
             {7.6, 5},
             {6.2, -2.6},
             {2.8, -5.4},
             {0.8, -8.6},
             {-2, -5.2},
             {-6.4, -2.6},
             {-8.6, 2},
             {-9.2, 8}},
            kP.hair, cel, 0.5);
    if (style.detailed) {
        Stroke(cr, {{9, -5}, {9.8, 4}, {9.2, 13}}, 0.3, kP.hair.shade);
        Stroke(cr, {{-3, -10}, {-6.4, -5}}, 0.3, kP.hair.shade);
        cairo_new_path(cr);
        cairo_arc(cr, 0.5, -2, 9.6, kPi * 1.12, kPi * 1.62);
        SetColour(cr, Hex(0xffffff, 0.9));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
}

void Circlet(cairo_t* cr, const CelStyle& cel, const CelStyle& fine) {
    InkPolygon(cr,
               {{-10.6, -5.4},
                {-7, -9.2},
                {-5, -7.4},
                {-2.6, -11.2},
                {0, -7.8},
                {3, -10.2},
                {4, -7},
                {9.6, -7.6},
                {9.4, -5.6},
                {0, -5.4}},
               kP.gold, cel);
    InkEllipse(cr, {-2.6, -7.4}, 1.3, 1.5, 0, kP.gem, fine);
}

void Torso(cairo_t* cr, const Body& b, const BossPose& pose, const PuppetStyle& style,
           const CelStyle& cel, const CelStyle& fine) {
    const double top = -kBuild.neck - pose.breath;
    SkirtLook gown;
    gown.outer = kP.gown;
    gown.inner = kP.gownInner;
    gown.waistY = -7;
    gown.hemY = 37;
    gown.front = 11;
    gown.back = 14;
    gown.scallop = 1.6;
    gown.folds = 6;
    gown.trim = kP.gold.base;
    gown.trimWidth = 1.2;
    DrawSkirt(cr, b, pose, gown, cel);
    InkLoop(cr,
            {b.T(-5.8, top + 2), b.T(-1, top + 0.4), b.T(5.4, top + 1.2), b.T(6.6, top + 5.5),
             b.T(5.8, -5), b.T(0, -4), b.T(-6, -5), b.T(-7, top + 7.5)},
            kP.gown, cel, 0.7);
    // A gold girdle, a gem at the breast, gold edging at the neckline.
    InkPolygon(cr, {b.T(-6.4, -8.4), b.T(6.4, -8.4), b.T(6.6, -5.6), b.T(-6.6, -5.6)}, kP.gold,
               fine);
    InkEllipse(cr, b.T(-2.6, -7), 1.4, 1.6, 0, kP.gem, fine);
    Stroke(cr, {b.T(-5.2, top + 2.2), b.T(-2.4, top + 5), b.T(1.8, top + 2.6)},
           style.detailed ? 0.6 : 0.9, kP.gold.base);
}

// Light gathered between the hands at AT; GLOW 0 .. 1.
void Orb(cairo_t* cr, Vec2 at, double glow, double r) {
    if (glow <= 0) return;
    FillRadialGlow(cr, at.x, at.y, r * (1.8 + glow), Hex(0xfff6d0, 0.5 * glow), Hex(0xffd060, 0));
    FillRadialGlow(cr, at.x, at.y, r, Hex(0xffffff, 0.95), Hex(0xfff0a0, 0.5 * glow));
}

// ------------------------------------------------------------------ drawing

void DrawQuensa(cairo_t* cr, const BossPose& pose, const PuppetStyle& style) {
    const Body b = SolveBody(pose, kBuild);
    const CelStyle cel = BossCel(kP.ink, style);
    const CelStyle fine = BossFineCel(kP.ink, style);
    const LimbLook sleeve{kP.gown, kP.skin, 3.2, 2.6, 2.4, true, kP.gold, 2.7};
    // EXTRA > 0 draws the great halo of the large pictures; SPIN turns its rays.
    const bool big = pose.extra > 0;
    cairo_save(cr);
    EnterHead(cr, b);
    CrownOfLight(cr, pose.glow, pose.spin, big);
    cairo_restore(cr);
    Veil(cr, b, pose, cel);
    HairBack(cr, b, pose, cel);
    DrawArm(cr, b.backShoulder, b.backElbow, b.backHand, sleeve, kP.skin, pose.backOpen, true, cel);
    Torso(cr, b, pose, style, cel, fine);
    DrawHead(cr, b, kFace, pose, style, [&] {
        HairFront(cr, pose, style, cel);
        Circlet(cr, cel, fine);
    });
    DrawArm(cr, b.frontShoulder, b.frontElbow, b.frontHand, sleeve, kP.skin, pose.frontOpen, false,
            cel);
    Orb(cr, Lerp(b.frontHand, b.backHand, 0.5) + Vec2{-3, -2}, pose.prop, big ? 4 : 3);
}

double Loop(int step, int steps) { return 2 * kPi * step / steps; }

// Sweeping up the spire: gown and hair streaming, arms held back.
BossPose Glide(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {0, 12 + 1.2 * std::sin(a)};
    pose.lean = 0.15;
    pose.headTilt = -0.1;
    pose.frontArm = {{-8, 6}, -1};
    pose.frontOpen = true;
    pose.backArm = {{12, 4}, 1};
    pose.backOpen = true;
    pose.glow = 0.5 + 0.3 * std::sin(a);
    pose.spin = a / 6;  // twelve rays: a sixth of a turn repeats
    pose.flow = 0.75;
    pose.phase = a;
    pose.mood = Mood::Calm;
    return pose;
}

// The large pictures: arms open, the halo blazing (H), and light gathered
// in her hands (I).
BossPose Majesty(int, int) {
    BossPose pose;
    pose.pelvis = {0, 17};  // low in the picture, to leave the halo room
    pose.headTilt = -0.05;
    pose.frontArm = {{-16, -10}, -1};
    pose.frontOpen = true;
    pose.backArm = {{16, -10}, 1};
    pose.backOpen = true;
    pose.glow = 1;
    pose.extra = 1;
    pose.flow = 0.8;
    pose.phase = 1;
    pose.mood = Mood::Cold;
    return pose;
}

BossPose Gather(int, int) {
    BossPose pose = Majesty(0, 1);
    pose.frontArm = {{-11, -2}, -1};
    pose.backArm = {{-3, 0}, -1};
    pose.prop = 1;
    pose.spin = 0.25;
    pose.mood = Mood::Resolve;
    return pose;
}

// The pre-boss scene: the sea of clouds below the throne and the spire's
// light pouring from above.
void SplashScene(cairo_t* cr, double w, double h) {
    AddStar(cr, 650, 60, 14, 700, 46, 0.1, Hex(0xfff0b0), 0.35);
    Dice dice(81);
    for (int k = 0; k < 16; ++k) {
        const double x = k * w / 15 + dice.Range(-30, 30), y = h - 260 + dice.Range(-40, 30),
                     r = dice.Range(70, 130);
        FillRadialGlow(cr, x, y, r, Hex(0xfff8f0, 0.7), Hex(0xf0e0d0, 0));
    }
}

BossPose Portrait(int expression) {
    BossPose pose = Glide(0, 4);
    pose.lean = 0;
    pose.flow = 0.3;
    pose.glow = 0.6;
    if (expression == 0) {  // the queen at peace
        pose.mood = Mood::Calm;
        pose.headTilt = 0.04;
        pose.frontArm = {{-6, -6}, -1};
        pose.backArm = {{-1, -5}, -1};
    } else {  // "then go beyond me"
        pose.mood = Mood::Resolve;
        pose.frontArm = {{-16, -14}, -1};
        pose.frontOpen = true;
        pose.glow = 1;
    }
    return pose;
}

BossPose Splash() {
    BossPose pose = Majesty(0, 1);
    pose.extra = 0;
    pose.mood = Mood::Resolve;
    return pose;
}

}  // namespace

const BossCharacter& Quensa() {
    static const BossCharacter quensa{
        "quensa",
        "クェンサ",
        "塔の女王",
        7,
        &kBuild,
        DrawQuensa,
        {{"dat/img/stage8/m03.png", Glide},
         {"dat/img/stage8/m00.png", Majesty},
         {"dat/img/stage8/m01.png", Gather}},
        Portrait,
        Splash,
        {Hex(0x101030), Hex(0xb89a6a), Hex(0xfff0b0), 0xffffff, 0xffe690, 0xc0901c},
        SplashScene,
        0.47,
    };
    return quensa;
}

}  // namespace forge
