// Dorne, the knight of the rain tower: steel-blue plate with round
// pauldrons, a navy tabard and cape, an open-faced helm with a white plume,
// and a longsword whose blade gathers light for her fans of bolts. She stands
// on the floor (soles on y = +37) and sinks into it and rises out of it
// between her stations.
#include <algorithm>
#include <cmath>

#include "images/boss_cast.h"
#include "paint/glow.h"

namespace forge {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFloor = 37;

struct Palette {
    Rgba ink = Hex(0x141a2a);
    CelColours skin = Cel(0xf4d6bf, 0xd6a88e, 0xfff0e2);
    CelColours hair = Cel(0x3a4a6e, 0x232e48, 0x5c70a0);
    CelColours steel = Cel(0x7d9cc8, 0x4c6894, 0xd4e4ff);
    CelColours steelDark = Cel(0x566f98, 0x34476a, 0x9cb4dc);
    CelColours tabard = Cel(0x22346a, 0x142046, 0x3c54a0);
    CelColours cape = Cel(0x2a3c78, 0x18244c, 0x4660a8);
    CelColours capeInner = Cel(0xa02c3c, 0x6a1826, 0xd04c5c);
    CelColours plume = Cel(0xf6f8ff, 0xc2c8e0, 0xffffff);
    CelColours gold = Cel(0xe6c060, 0xa88228, 0xfff2b0);
    CelColours blade = Cel(0xe4eeff, 0x9aaccc, 0xffffff);
    CelColours grip = Cel(0x4a3020, 0x2e1c12, 0x7a5238);
    CelColours leather = Cel(0x5a4030, 0x3a281c, 0x8a6448);
};
const Palette kP;

// Arms, legs, neck and head, shoulders and hips.
const BossBuild kBuild{10.5, 10, 15, 14.5, 20, 10.5, -3.2, 4.2, 3.2, 3.2};

// Skin, iris, eye ink, brow, mouth, blush; eye height and width, lids, lashes, chin, ear.
const FaceLook kFace{
    kP.skin, Hex(0x5a86c8), Hex(0x18203a), Hex(0x2a3654), Hex(0x8a3a3a), Hex(0xff9080, 0.2),
    2.1,     1.5,           0.35,          false,         0.4,           false};

// ------------------------------------------------------------------ parts

void Plume(cairo_t* cr, const BossPose& pose, const CelStyle& cel) {
    // Head-local: a white plume from the crest, sweeping back and down.
    const double lift = pose.flow;
    std::vector<Vec2> spine;
    for (int k = 0; k <= 5; ++k) {
        const double u = k / 5.0;
        const double wave = std::sin(pose.phase + u * 3) * (0.6 + lift) * u;
        spine.push_back(Vec2{-1 + u * (14 + lift * 4),
                             -13.5 - 3 * std::sin(u * kPi) + u * (10 - lift * 7) + wave});
    }
    RibbonPath(cr, spine, 2.6, 3.4);
    InkPath(cr, kP.plume, cel);
    for (int k = 1; k < 5; ++k) {
        const Vec2 p = spine[k];
        Stroke(cr, {p + Vec2{-0.5, -1.6}, p + Vec2{1.8, 1.4}}, 0.35, kP.plume.shade);
    }
}

void Helm(cairo_t* cr, const BossPose& pose, const PuppetStyle& style, const CelStyle& cel,
          const CelStyle& fine) {
    Plume(cr, pose, cel);
    // The bowl over the crown and the back of the head, open at the face,
    // with a neck guard flaring behind.
    InkLoop(cr,
            {{-10.2, -2.5},
             {-9.5, -8},
             {-4, -12.4},
             {3, -12.6},
             {9, -9},
             {11.2, -2},
             {12.6, 6.5},
             {8.6, 8.4},
             {6.4, 3.5},
             {3.8, 0.6},
             {1.5, -3.6},
             {-5, -4.6}},
            kP.steel, cel, 0.55);
    // The brow band with a gold rim, and the crest ridge.
    InkLoop(cr, {{-10.4, -4.8}, {-4, -6.4}, {2.5, -5.4}, {2.8, -3.2}, {-4, -3.6}, {-10.2, -2.4}},
            kP.gold, fine, 0.4);
    InkCapsule(cr, {-6.5, -11.5}, 1.2, {5, -12.4}, 1.4, kP.steelDark, fine);
    // A cheek guard hinged before the ear.
    InkLoop(cr, {{2.6, -2.8}, {6.4, -1.6}, {6.2, 5.8}, {2.6, 7.2}, {1.6, 2.5}}, kP.steelDark, fine,
            0.5);
    if (style.detailed) {
        for (const Vec2& rivet : {Vec2{4.2, -0.2}, Vec2{4.0, 4.6}, Vec2{8.6, 5.4}})
            InkEllipse(cr, rivet, 0.5, 0.5, 0, kP.gold, fine);
        Stroke(cr, {{-6, -10.6}, {0, -11.6}, {5.5, -10.4}}, 0.45, kP.steel.light);
    }
    // A dark fringe under the brow band.
    InkLoop(cr,
            {{-9.6, -2.6},
             {-7, -3.6},
             {-2, -3.4},
             {1.8, -2.8},
             {0.6, -0.8},
             {-2.4, -1.8},
             {-5, -0.6},
             {-7.4, -1.8},
             {-9.2, -0.2}},
            kP.hair, fine, 0.5);
}

void Cape(cairo_t* cr, const Body& b, const BossPose& pose, const CelStyle& cel) {
    const double flow = pose.flow, wave = std::sin(pose.phase);
    const Vec2 top = b.T(4, -kBuild.neck + 2);
    const Vec2 hem = Vec2{b.pelvis.x + 12 + flow * 14, kFloor - 4 - flow * 12 + wave * 1.5};
    InkLoop(cr,
            {b.T(-3, -kBuild.neck + 1), top + Vec2{5, 0}, hem + Vec2{4, -4}, hem + Vec2{3, 2},
             hem + Vec2{-4, 1}, hem + Vec2{-8, 3}, b.T(0, -2)},
            kP.capeInner, cel, 0.6);
    InkLoop(cr,
            {top + Vec2{-2, -1}, top + Vec2{5, 0.5}, hem + Vec2{1, -5}, hem + Vec2{-1, 0},
             hem + Vec2{-7, 1.5}, b.T(2, -1)},
            kP.cape, cel, 0.6);
}

void Torso(cairo_t* cr, const Body& b, const BossPose& pose, const PuppetStyle& style,
           const CelStyle& cel, const CelStyle& fine) {
    const double top = -kBuild.neck - pose.breath;
    // The tabard's skirt hangs between the legs to the knees.
    const double sway = std::sin(pose.phase) * pose.flow;
    InkLoop(cr,
            {b.T(-5.5, -4), b.T(5.5, -4), b.T(7.5 + sway + pose.flow * 3, 13), b.T(0.5, 14.5),
             b.T(-7.2 + sway * 0.5, 13)},
            kP.tabard, cel, 0.4);
    // Fauld plates over the hips.
    InkLoop(cr, {b.T(-7.6, -6.5), b.T(7.4, -6.5), b.T(8.4, 0.5), b.T(0, 2), b.T(-8.6, 0.5)},
            kP.steelDark, cel, 0.45);
    // The breastplate, its ridge and a gold edge at the neck.
    InkLoop(cr,
            {b.T(-6.5, top + 2), b.T(-1, top + 0.2), b.T(5.8, top + 1), b.T(7.2, top + 5),
             b.T(6.4, -5.5), b.T(0, -4.6), b.T(-6.8, -5.5), b.T(-8.4, top + 8)},
            kP.steel, cel, 0.7);
    Stroke(cr, {b.T(-3.8, top + 2.5), b.T(-4.4, top + 8), b.T(-3.2, -5)}, 0.5, kP.steel.shade);
    InkLoop(cr,
            {b.T(-5, top + 0.5), b.T(0, top - 1.2), b.T(5, top), b.T(4.6, top + 2),
             b.T(0, top + 1.4), b.T(-4.8, top + 2.4)},
            kP.gold, fine, 0.5);
    // A gold sword belt.
    InkPolygon(cr, {b.T(-7.4, -8), b.T(7.4, -8), b.T(7.4, -5.6), b.T(-7.4, -5.6)}, kP.leather,
               fine);
    InkEllipse(cr, b.T(-4, -6.8), 1.5, 1.5, 0, kP.gold, fine);
    if (style.detailed)
        for (double y : {top + 5.5, top + 9.5})
            InkEllipse(cr, b.T(-6, y), 0.45, 0.45, 0, kP.gold, fine);
}

void Pauldron(cairo_t* cr, Vec2 shoulder, Vec2 elbow, bool behind, const CelStyle& cel) {
    const Vec2 down = (elbow - shoulder).Unit();
    const CelColours steel = behind ? kP.steel.Behind(0.4) : kP.steel;
    InkLoop(cr,
            {shoulder + down.Left() * 5 - down * 2.5, shoulder - down * 4,
             shoulder - down.Left() * 5 - down * 2, shoulder - down.Left() * 5.5 + down * 3.5,
             shoulder + down * 4.5, shoulder + down.Left() * 5.2 + down * 3},
            steel, cel, 0.8);
    Stroke(cr,
           {shoulder - down.Left() * 4.6 + down * 1.8, shoulder + down * 2.8,
            shoulder + down.Left() * 4.4 + down * 1.6},
           0.45, steel.shade);
}

// The sword, its grip at HAND, its blade along ANGLE; GLOW lights the blade.
void Sword(cairo_t* cr, Vec2 hand, double angle, double glow, const CelStyle& cel,
           const CelStyle& fine) {
    const Vec2 d = Polar(angle, 1), n = d.Left();
    const Vec2 guard = hand + d * 3.2;
    const Vec2 tip = guard + d * 27;
    if (glow > 0)
        for (int k = 0; k <= 6; ++k) {
            const Vec2 p = Lerp(guard, tip, k / 6.0);
            FillRadialGlow(cr, p.x, p.y, 5 + 5 * glow, Hex(0xc8e0ff, 0.45 * glow),
                           Hex(0x80b0ff, 0));
        }
    InkPolygon(
        cr, {guard + n * 1.8, tip - d * 3 + n * 1.3, tip, tip - d * 3 - n * 1.3, guard - n * 1.8},
        glow > 0.5 ? Cel(0xf4f8ff, 0xb8ccf0, 0xffffff) : kP.blade, cel);
    Stroke(cr, {guard + d * 1.5, tip - d * 4}, 0.5, kP.blade.shade);
    InkCapsule(cr, hand - d * 4.2, 1.3, guard, 1.3, kP.grip, fine);
    InkEllipse(cr, hand - d * 5, 1.7, 1.7, 0, kP.gold, fine);
    InkCapsule(cr, guard - n * 5, 1.1, guard + n * 5, 1.1, kP.gold, fine);
}

void DrawDorne(cairo_t* cr, const BossPose& pose, const PuppetStyle& style) {
    const Body b = SolveBody(pose, kBuild);
    const CelStyle cel = BossCel(kP.ink, style);
    const CelStyle fine = BossFineCel(kP.ink, style);
    const LimbLook arm{kP.steelDark, kP.steel, 3.2, 3.0, 2.9, true, kP.steel, 3.4};
    const LegLook leg{{kP.steelDark, kP.steel, 4.0, 3.5, 3.2, false, kP.steel, 0},
                      kP.steelDark,
                      kP.leather,
                      0.65,
                      7.5,
                      false};
    // PROP is the blade's direction on screen (pi / 2 points it down).
    const double swordAngle = pose.prop;

    Cape(cr, b, pose, cel);
    if (pose.propBehind) Sword(cr, b.backHand, swordAngle, pose.glow, cel, fine);
    DrawArm(cr, b.backShoulder, b.backElbow, b.backHand, arm, kP.leather, pose.backOpen, true, cel);
    Pauldron(cr, b.backShoulder, b.backElbow, true, cel);
    DrawLeg(cr, b.backHip, b.backKnee, b.backAnkle, pose.backToe, leg, true, cel);
    DrawLeg(cr, b.frontHip, b.frontKnee, b.frontAnkle, pose.frontToe, leg, false, cel);
    Torso(cr, b, pose, style, cel, fine);
    DrawHead(cr, b, kFace, pose, style, [&] { Helm(cr, pose, style, cel, fine); });
    if (!pose.propBehind) Sword(cr, b.frontHand, swordAngle, pose.glow, cel, fine);
    DrawArm(cr, b.frontShoulder, b.frontElbow, b.frontHand, arm, kP.leather, pose.frontOpen, false,
            cel);
    Pauldron(cr, b.frontShoulder, b.frontElbow, false, cel);
}

double Loop(int step, int steps) { return 2 * kPi * step / steps; }

// On guard: both hands on the pommel, the blade planted before her.
BossPose Guard(int step, int steps) {
    const double breath = (1 - std::cos(Loop(step, steps))) / 2;
    BossPose pose;
    pose.pelvis = {0, 4.4 + 0.4 * breath};
    pose.breath = 0.6 * breath;
    pose.frontArm = {{-8.5, -1.5 + 0.4 * breath}, -1};
    pose.backArm = {{-6.5, -2 + 0.4 * breath}, -1};
    pose.frontLeg = {{-6.5, kFloor - 3.9}, 1};
    pose.backLeg = {{7, kFloor - 3.9}, 1};
    pose.prop = kPi / 2 + 0.1;
    pose.flow = 0.25 + 0.1 * breath;
    pose.phase = Loop(step, steps);
    pose.mood = Mood::Resolve;
    return pose;
}

// Calling down the fans: the sword raised forward, its blade burning.
BossPose Raise(int step, int steps) {
    const double a = Loop(step, steps);
    BossPose pose;
    pose.pelvis = {1, 5};
    pose.lean = 0.08;
    pose.frontArm = {{-15, -9}, -1};
    pose.backArm = {{10, 2}, 1};
    pose.backOpen = true;
    pose.frontLeg = {{-10, kFloor - 3.9}, 1};
    pose.backLeg = {{9, kFloor - 3.9}, 1};
    pose.frontToe = 0;
    pose.prop = -kPi / 2 - 0.6;  // pointing up and forward
    pose.glow = 0.7 + 0.3 * std::sin(a);
    pose.flow = 0.6;
    pose.phase = a;
    pose.mood = Mood::Shout;
    return pose;
}

// The ground she passes through: a dark hole with a ring of blue light and
// a few chips of stone thrown up. OPEN 0 .. 1 sizes it.
void Hole(cairo_t* cr, double open, double phase, const CelStyle& cel) {
    if (open <= 0) return;
    const double rx = 8 + 16 * open, ry = 2 + 2.8 * open;
    FillRadialGlow(cr, 0, kFloor, rx + 6, Hex(0x9cc8ff, 0.55 * open), Hex(0x6090ff, 0));
    EllipsePath(cr, {0, kFloor}, rx, ry);
    SetColour(cr, Hex(0x0c0e1a));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xa8d4ff, 0.9));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        const double a = phase + k * kPi / 2;
        const Vec2 chip{std::cos(a) * rx * 0.9,
                        kFloor - 3 - 5 * open * (0.5 + 0.5 * std::sin(a * 1.7 + k))};
        InkPolygon(cr,
                   {chip + Vec2{-1, -0.8}, chip + Vec2{1, -1}, chip + Vec2{0.8, 0.9},
                    chip + Vec2{-0.9, 0.7}},
                   Cel(0x6a6e80, 0x44485a, 0x9a9eb0), cel);
    }
}

// Passing through the floor: DEPTH pixels of her below it, clipped at the
// floor line, her hole open around her.
void Submerged(cairo_t* cr, const BossPose& pose, double depth, double open,
               const PuppetStyle& style) {
    const CelStyle cel = BossCel(kP.ink, style);
    // The back half of the hole lies behind her.
    cairo_save(cr);
    cairo_rectangle(cr, -60, -60, 120, 60 + kFloor);
    cairo_clip(cr);
    Hole(cr, open, pose.phase, cel);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rectangle(cr, -60, -60, 120, 60 + kFloor);
    cairo_clip(cr);
    cairo_translate(cr, 0, depth);
    DrawDorne(cr, pose, style);
    cairo_restore(cr);
    // The hole's near lip closes over her.
    cairo_save(cr);
    cairo_rectangle(cr, -60, kFloor, 120, 20);
    cairo_clip(cr);
    EllipsePath(cr, {0, kFloor}, 8 + 16 * open, 2 + 2.8 * open);
    SetColour(cr, Hex(0x0c0e1a));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Strip steps run in play order; how far she is under the floor at STEP of
// STEPS while she rises (RISING) or sinks.
double Depth(int step, int steps, bool rising) {
    double u = static_cast<double>(step) / (steps - 1);
    if (rising) u = 1 - u;
    return 78 * u * u * (3 - 2 * u);
}

BossPose Emerging(int step, int steps, bool rising) {
    BossPose pose = Guard(0, 4);
    const double u = static_cast<double>(step) / (steps - 1);
    pose.prop = -kPi / 2 - 0.15;  // the sword held up, point first through the floor
    pose.frontArm = {{-9, -13}, -1};
    pose.backArm = {{8, -3}, 1};
    pose.backOpen = true;
    pose.glow = rising ? 0.6 * (1 - u) : 0.6 * u;
    pose.flow = 0.7;
    pose.phase = u * 4;
    pose.mood = Mood::Resolve;
    return pose;
}

// The strip plays last frame first, like the puppet strips.
void RisingFrame(cairo_t* cr, int frame, int steps, const PuppetStyle& style) {
    const int s = steps - 1 - frame;
    const double open = std::min(1.0, 0.35 + std::sin(kPi * (s + 1) / (steps + 1)));
    Submerged(cr, Emerging(s, steps, true), Depth(s, steps, true), open, style);
}

void SinkingFrame(cairo_t* cr, int frame, int steps, const PuppetStyle& style) {
    const int s = steps - 1 - frame;
    const double open = std::min(1.0, 0.35 + std::sin(kPi * (s + 1) / (steps + 1)));
    Submerged(cr, Emerging(s, steps, false), Depth(s, steps, false), open, style);
}

// The pre-boss scene: rain slanting across the tower and a fan of light
// bolts spread from her raised blade.
void SplashScene(cairo_t* cr, double w, double h) {
    Dice dice(11);
    for (int k = 0; k < 140; ++k) {
        const double x = dice.Range(-100, w), y = dice.Range(-50, h), len = dice.Range(30, 80);
        Stroke(cr, {{x, y}, {x + len * 0.3, y + len}}, dice.Range(1, 2.2),
               Hex(0xc8dcff, dice.Range(0.15, 0.4)));
    }
    for (int k = 0; k < 5; ++k) {
        const double a = -2.6 + k * 0.3;
        AddStreak(cr, 420 + std::cos(a) * 170, 130 + std::sin(a) * 170, 60, 9, a, Hex(0x9cc8ff),
                  0.8);
    }
}

BossPose Portrait(int expression) {
    BossPose pose = Guard(0, 4);
    switch (expression) {
        case 0:  // on duty: level and stern
            pose.mood = Mood::Cold;
            break;
        case 1:  // the queen's will: eyes lowered, a hand on her heart
            pose.mood = Mood::Solemn;
            pose.headTilt = 0.12;
            pose.frontArm = {{-3, -12}, -1};
            pose.frontOpen = true;
            pose.propBehind = true;
            pose.backArm = {{-2, 2}, -1};
            break;
        case 2:  // beaten: her helm knocked askew, teeth gritted
            pose.mood = Mood::Hurt;
            pose.lean = -0.1;
            pose.headTilt = 0.15;
            pose.sweat = true;
            pose.frontArm = {{-9, 4}, -1};
            pose.prop = kPi / 2 + 0.5;
            break;
        default:  // the challenge: sword raised
            pose = Raise(1, 4);
            pose.mood = Mood::Anger;
            pose.glow = 0.6;
            break;
    }
    return pose;
}

BossPose Splash() {
    BossPose pose = Raise(1, 4);
    pose.mood = Mood::Resolve;
    pose.glow = 1;
    pose.flow = 0.9;
    return pose;
}

}  // namespace

const BossCharacter& Dorne() {
    static const BossCharacter dorne{
        "dorne",
        "ドーネ",
        "雨の塔の騎士",
        1,
        &kBuild,
        DrawDorne,
        {{"dat/img/stage2/y00.png", Guard},
         {"dat/img/stage2/y02.png", Raise},
         {"dat/img/stage2/y03.png", nullptr, RisingFrame},
         {"dat/img/stage2/y04.png", nullptr, SinkingFrame}},
        Portrait,
        Splash,
        {Hex(0x0c1426), Hex(0x3c5a86), Hex(0x9cc8ff), 0xf4f8ff, 0xa8c8f0, 0x3c5a9a},
        SplashScene,
        0.38,
    };
    return dorne;
}

}  // namespace forge
