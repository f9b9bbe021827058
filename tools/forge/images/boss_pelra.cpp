// Pelra, the lantern witch of the twilight cliffs: pale hair to her waist, a
// deep violet robe with gold trim (dark enough to stand out from the
// lavender dusk) that hides her feet as she floats, a drooping witch's hat,
// and a crooked staff with a gold lantern hung from its crook. She is the
// smallest guardian (her body box is 40 x 75).
#include <cmath>

#include "images/boss_cast.h"
#include "paint/glow.h"

namespace forge {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Palette {
    Rgba ink = Hex(0x21142c);
    CelColours skin = Cel(0xf8dccd, 0xdcaea0, 0xfff2ea);
    CelColours hair = Cel(0xe6e0f2, 0xaea4c8, 0xffffff);
    CelColours robe = Cel(0x4c1c8c, 0x2e0f5c, 0x7a48c4);
    CelColours robeInner = Cel(0x2a1046, 0x18082a, 0x4a2470);
    CelColours trim = Cel(0xf4c44e, 0xb08024, 0xfff4b4);
    CelColours hat = Cel(0x3e1676, 0x240a4a, 0x6a3cae);
    CelColours staff = Cel(0x5a3a2a, 0x3a2218, 0x8a6048);
    CelColours lantern = Cel(0xf0c048, 0xb07c1c, 0xfff4b0);
    CelColours flame = Cel(0xfff0a0, 0xffb040, 0xffffff);
    CelColours shoe = Cel(0x3a1f5e, 0x24123c, 0x6a4a98);
};
const Palette kP;

// Arms, legs, neck and head, shoulders and hips.
const BossBuild kBuild{9, 8.5, 13, 12.5, 18, 10, -2.6, 3.6, 3.2, 2.7};

// Skin, iris, eye ink, brow, mouth, blush; eye height and width, lids, lashes, chin, ear.
const FaceLook kFace{kP.skin,
                     Hex(0xd89a2a),
                     Hex(0x2a1436),
                     Hex(0xa79cc2),
                     Hex(0x8a2f4a),
                     Hex(0xff90a8, 0.35),
                     2.2,
                     1.45,
                     0.45,
                     true,
                     0,
                     false};

// ------------------------------------------------------------------ parts

void HairBack(cairo_t* cr, const Body& b, const BossPose& pose, const CelStyle& cel) {
    // Long straight hair falling down her back to the waist, lifted by the wind.
    const Vec2 root = b.head + Vec2{2, -2};
    const double lift = pose.flow;
    const double wave = std::sin(pose.phase) * 1.5 * lift;
    const Vec2 tip = b.T(9 + lift * 12, -2 - lift * 10 + wave);
    const Vec2 mid = Lerp(root, tip, 0.5) + Vec2{4 + lift * 2, 1};
    InkLoop(cr,
            {root + Vec2{-7, -6}, root + Vec2{4, -9}, root + Vec2{10, -3}, mid + Vec2{5, 0},
             tip + Vec2{2, 2}, tip + Vec2{-1, 0}, tip + Vec2{-3, 3}, mid + Vec2{-3, 2}, b.T(2, -14),
             root + Vec2{-5, 4}},
            kP.hair.Behind(0.25), cel, 0.7);
}

void HairFront(cairo_t* cr, const BossPose& pose, const PuppetStyle& style, const CelStyle& cel) {
    // Head-local: a straight fringe and a long lock before the ear.
    InkLoop(cr,
            {{-10.4, -1},
             {-10.2, -7},
             {-5, -11.5},
             {3, -11.8},
             {8.5, -8},
             {11, -1},
             {10.6, 9 + pose.flow},
             {8.4, 13},
             {7.2, 4},
             {6.2, -2},
             {3.6, -4.0},
             {1.0, -3.4},
             {-1.6, -3.6},
             {-4.2, -3.3},
             {-6.6, -3.6},
             {-8.6, -2.6},
             {-9.4, 3.5}},
            kP.hair, cel, 0.45);
    if (style.detailed) {
        Stroke(cr, {{8.4, -6}, {9.4, 2}, {8.6, 10}}, 0.3, kP.hair.shade);
        Stroke(cr, {{-2, -10.5}, {-3.4, -7}}, 0.3, kP.hair.shade);
        Stroke(cr, {{4, -10.5}, {2.6, -6}}, 0.3, kP.hair.shade);
    }
}

// The drooping witch's hat, head-local: a wide brim tilted back, a short
// cone that bends over backwards, a gold band with a star pin.
void Hat(cairo_t* cr, const BossPose& pose, const PuppetStyle& style, const CelStyle& cel,
         const CelStyle& fine) {
    const double sway = std::sin(pose.phase) * 0.8 * pose.flow;
    cairo_save(cr);
    cairo_translate(cr, 0, -1.4);  // it sits on the crown, clear of the brows
    // The back half of the brim, then the cone, then the front half.
    InkEllipse(cr, {1.2, -8.8}, 15.5, 4.2, -0.12, kP.hat.Behind(0.35), cel);
    InkLoop(cr,
            {{-7.5, -9.5},
             {-5.5, -16},
             {-1.5, -20.5},
             {4 + sway, -22.5},
             {10 + sway, -21},
             {13 + sway * 1.5, -16.5},
             {10.5 + sway, -17.5},
             {6.5, -17},
             {6.8, -11},
             {8, -9}},
            kP.hat, cel, 0.6);
    InkLoop(cr, {{-7.6, -9.2}, {-6.6, -12.2}, {0, -13.4}, {6.9, -12}, {8.1, -9}, {0, -8}}, kP.trim,
            fine, 0.5);
    cairo_save(cr);
    EllipsePath(cr, {1.2, -8.8}, 15.5, 4.2, -0.12);
    cairo_rectangle(cr, -20, -8.6, 40, 12);
    cairo_clip(cr);
    cairo_new_path(cr);
    InkEllipse(cr, {1.2, -8.8}, 15.5, 4.2, -0.12, kP.hat, cel);
    cairo_restore(cr);
    // The brim's front edge inked once more over the clip.
    cairo_save(cr);
    cairo_rectangle(cr, -20, -8.9, 40, 12);
    cairo_clip(cr);
    EllipsePath(cr, {1.2, -8.8}, 15.5, 4.2, -0.12);
    SetColour(cr, cel.ink);
    cairo_set_line_width(cr, cel.inkWidth * 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A star pin on the band.
    std::vector<Vec2> star;
    for (int k = 0; k < 10; ++k)
        star.push_back(Vec2{-3.4, -10.8} + Polar(-kPi / 2 + k * kPi / 5, k % 2 ? 0.9 : 2.1));
    InkPolygon(cr, star, kP.lantern, fine);
    if (style.detailed) Stroke(cr, {{-4, -15.5}, {0, -19.5}, {5, -21}}, 0.35, kP.hat.light);
    cairo_restore(cr);
}

// The robe from the shoulders to the hem, flaring and trailing with FLOW.
void Robe(cairo_t* cr, const Body& b, const BossPose& pose, const CelStyle& cel,
          const CelStyle& fine) {
    SkirtLook skirt;
    skirt.outer = kP.robe;
    skirt.inner = kP.robeInner;
    skirt.trim = kP.trim.base;
    skirt.waistY = -7;
    DrawSkirt(cr, b, pose, skirt, cel);
    // The bodice with a gold sash.
    const double top = -kBuild.neck - pose.breath;
    InkLoop(cr,
            {b.T(-5.5, top + 2), b.T(0, top), b.T(5.5, top + 1.2), b.T(6.8, top + 6), b.T(6.2, -5),
             b.T(0, -4), b.T(-6.4, -5), b.T(-7, top + 7)},
            kP.robe, cel, 0.7);
    InkPolygon(cr, {b.T(-6.8, -8.4), b.T(6.8, -8.4), b.T(6.9, -5.4), b.T(-6.9, -5.4)}, kP.trim,
               fine);
    // A high collar and a gold clasp at the throat.
    InkLoop(cr,
            {b.T(-4.5, top - 1.5), b.T(4.5, top - 2.5), b.T(5.5, top + 2.2), b.T(0, top + 3.5),
             b.T(-5, top + 2.6)},
            kP.robeInner, cel, 0.6);
    InkEllipse(cr, b.T(-2.6, top + 2.6), 1.6, 1.6, 0, kP.lantern, fine);
}

// The staff and its lantern. The staff passes through HAND at angle ANGLE
// (its head end up), the lantern hangs from the crook; GLOW lights it.
void StaffAndLantern(cairo_t* cr, Vec2 hand, double angle, double glow, double swing,
                     const PuppetStyle& style, const CelStyle& cel, const CelStyle& fine) {
    const Vec2 up = Polar(angle, 1);
    const Vec2 head = hand + up * 20;
    const Vec2 foot = hand - up * 14;
    InkCapsule(cr, foot, 1.1, head, 1.3, kP.staff, cel);
    // The crook curls forward over the lantern.
    const Vec2 side = up.Left() * -1;  // to the front of the staff (-x when upright)
    const Vec2 curl = head + up * 2.5 - side * 4;
    cairo_new_path(cr);
    cairo_move_to(cr, head.x, head.y);
    cairo_curve_to(cr, head.x + up.x * 4, head.y + up.y * 4, curl.x + up.x * 2, curl.y + up.y * 2,
                   curl.x, curl.y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, cel.ink);
    cairo_set_line_width(cr, 2.4 + 2 * cel.inkWidth);
    cairo_stroke_preserve(cr);
    SetColour(cr, kP.staff.base);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);

    // The lantern hangs straight down from the crook's tip, swinging.
    const Vec2 ring = curl + Vec2{0, 0.5};
    const Vec2 down = Polar(kPi / 2 + swing, 1);
    const Vec2 top = ring + down * 3;
    const Vec2 across = down.Left();
    Stroke(cr, {ring, top}, 0.7, cel.ink);
    if (glow > 0) {
        const Vec2 light = top + down * 5;
        FillRadialGlow(cr, light.x, light.y, 8 + 12 * glow, Hex(0xffd070, 0.25 + 0.5 * glow),
                       Hex(0xffa040, 0));
    }
    // Cap, glass with the flame, bottom.
    InkPolygon(cr,
               {top - across * 2.2, top + across * 2.2, top + across * 3.6 + down * 2.2,
                top - across * 3.6 + down * 2.2},
               kP.lantern, fine);
    const Vec2 glassTop = top + down * 2.2, glassBottom = top + down * 8;
    InkPolygon(cr,
               {glassTop - across * 3, glassTop + across * 3, glassBottom + across * 2.6,
                glassBottom - across * 2.6},
               Cel(0xffe6a0, 0xf0b050, 0xffffff), fine);
    InkEllipse(cr, Lerp(glassTop, glassBottom, 0.55), 1.2 + glow * 0.5, 2.0 + glow,
               std::atan2(down.y, down.x) - kPi / 2, kP.flame, fine);
    Stroke(cr, {glassTop, glassBottom}, 0.5, kP.lantern.shade);
    InkPolygon(cr,
               {glassBottom - across * 3.2, glassBottom + across * 3.2,
                glassBottom + across * 2 + down * 1.8, glassBottom - across * 2 + down * 1.8},
               kP.lantern, fine);
}

// ------------------------------------------------------------------ drawing

void DrawPelra(cairo_t* cr, const BossPose& pose, const PuppetStyle& style) {
    const Body b = SolveBody(pose, kBuild);
    const CelStyle cel = BossCel(kP.ink, style);
    const CelStyle fine = BossFineCel(kP.ink, style);
    const LimbLook sleeve{kP.robe, kP.robe, 3.4, 3.6, 4.2, true, kP.trim, 4.3};
    // The staff angle rides on PROP (0: upright), the lantern's swing on EXTRA.
    const double staffAngle = -kPi / 2 + pose.prop;

    HairBack(cr, b, pose, cel);
    if (pose.propBehind)
        StaffAndLantern(cr, b.backHand, staffAngle, pose.glow, pose.extra, style, cel, fine);
    DrawArm(cr, b.backShoulder, b.backElbow, b.backHand, sleeve, kP.skin, pose.backOpen, true, cel);
    // Slippers peek out under the hem only when she is drawn standing.
    if (pose.flow < 0.2) {
        const LegLook legs{{kP.robeInner, kP.robeInner, 3, 2.6, 2.4, false, kP.shoe, 0},
                           kP.shoe,
                           kP.shoe,
                           0.3,
                           6,
                           true};
        DrawLeg(cr, b.backHip, b.backKnee, b.backAnkle, pose.backToe, legs, true, cel);
    }
    Robe(cr, b, pose, cel, fine);
    DrawHead(
        cr, b, kFace, pose, style, [&] { HairFront(cr, pose, style, cel); },
        [&] { Hat(cr, pose, style, cel, fine); });
    if (!pose.propBehind)
        StaffAndLantern(cr, b.frontHand, staffAngle, pose.glow, pose.extra, style, cel, fine);
    DrawArm(cr, b.frontShoulder, b.frontElbow, b.frontHand, sleeve, kP.skin, pose.frontOpen, false,
            cel);
}

double Loop(int step, int steps) { return 2 * kPi * step / steps; }

// Floating at rest: she bobs, the lantern swings, her hair and hem drift.
BossPose Idle(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {0, 8 + 1.2 * std::sin(a)};
    pose.frontArm = {{-9, 2 + 1.2 * std::sin(a)}, -1};
    pose.backArm = {{7, 3 + 1.2 * std::sin(a)}, -1};
    pose.backOpen = true;
    pose.prop = -0.12;
    pose.extra = 0.2 * std::sin(a + 0.8);
    pose.flow = 0.35;
    pose.phase = a;
    pose.mood = Mood::Smug;
    pose.glow = 0.45 + 0.15 * std::sin(a);
    return pose;
}

// Gliding to her station: leaning into the flight, robe and hair streaming.
BossPose Fly(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {2, 7 + 0.6 * std::sin(a)};
    pose.lean = 0.32;
    pose.headTilt = -0.2;
    pose.frontArm = {{-7, 0}, -1};
    pose.backArm = {{11, 6}, 1};
    pose.backOpen = true;
    pose.prop = -0.7;
    pose.extra = 0.5 + 0.15 * std::sin(a);
    pose.flow = 1;
    pose.phase = a;
    pose.mood = Mood::Grin;
    pose.glow = 0.35;
    return pose;
}

// Casting the cage: the lantern raised high and blazing, her free hand
// thrown out with the palm open.
BossPose Cast(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {0, 8};
    pose.lean = -0.06;
    pose.headTilt = -0.08;
    pose.frontArm = {{-9, -10 - std::sin(a)}, -1};
    pose.backArm = {{15, -2}, 1};
    pose.backOpen = true;
    pose.prop = 0.15;
    pose.extra = 0.08 * std::sin(a);
    pose.flow = 0.6;
    pose.phase = a * 2;
    pose.mood = Mood::Grin;
    pose.glow = 0.75 + 0.25 * std::sin(a);
    return pose;
}

// The pre-boss scene: her barrier cages hanging in the dusk, glowing
// violet, with a cage ball caught in each.
void SplashScene(cairo_t* cr, double, double) {
    const struct {
        double x, y, w, h;
    } cages[] = {{60, 70, 300, 180}, {110, 300, 220, 140}, {790, 60, 180, 260}};
    for (const auto& c : cages) {
        cairo_new_path(cr);
        cairo_rectangle(cr, c.x, c.y, c.w, c.h);
        AddGlowStroke(cr, 12, Hex(0xb070ff), 0.9);
        AddGlow(cr, c.x + c.w * 0.62, c.y + c.h * 0.45, 26, Hex(0xd890ff), 0.8);
    }
}

BossPose Portrait(int expression) {
    BossPose pose = Idle(0, 4);
    pose.pelvis = {0, 8};
    pose.glow = 0.3;
    // The staff rests in her far hand so the near one can talk.
    pose.propBehind = true;
    pose.prop = 0.1;
    pose.backArm = {{8, 0}, -1};
    switch (expression) {
        case 0:  // amused: the sly smile of a cat that has found a mouse
            pose.mood = Mood::Smug;
            pose.headTilt = 0.08;
            pose.frontArm = {{-6, -11}, -1};
            break;
        case 1:  // gracious welcome: eyes closed, a palm offered
            pose.mood = Mood::Smile;
            pose.headTilt = -0.06;
            pose.frontArm = {{-15, -3}, -1};
            pose.frontOpen = true;
            break;
        default:  // her barrier broken
            pose.mood = Mood::Surprise;
            pose.lean = -0.08;
            pose.headTilt = -0.1;
            pose.frontArm = {{-7, -13}, -1};
            pose.frontOpen = true;
            pose.sweat = true;
            pose.glow = 0;
            break;
    }
    return pose;
}

BossPose Splash() {
    BossPose pose = Cast(1, 4);
    pose.mood = Mood::Smug;
    pose.glow = 1;
    pose.flow = 0.8;
    return pose;
}

}  // namespace

const BossCharacter& Pelra() {
    static const BossCharacter pelra{
        "pelra",
        "ペルラ",
        "灯籠の魔女",
        0,
        &kBuild,
        DrawPelra,
        {{"dat/img/stage1/k00.png", Idle},
         {"dat/img/stage1/k01.png", Fly},
         {"dat/img/stage1/k02.png", Cast}},
        Portrait,
        Splash,
        {Hex(0x1c1036), Hex(0xc86a5a), Hex(0xffc060), 0xfff4d0, 0xffc850, 0xc0602a},
        SplashScene,
        0.45,
    };
    return pelra;
}

}  // namespace forge
