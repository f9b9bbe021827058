// The bosses' puppet: one skeleton, limb and face kit that every guardian of
// the spire is built on, so that each one's sprite strips, pre-boss picture
// and story portraits are the same drawing in different poses.
//
// Pose coordinates are "body space" as for the heroine: pixels at sprite
// scale, origin at the boss's centre (where the game draws the strip's frame
// centre), y down, facing LEFT, the way every boss picture is drawn. A boss
// standing on a floor has its soles on y = +37.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "images/heroine_puppet.h"
#include "paint/cel.h"

namespace forge {

// What a face shows. The story portraits pick one per expression file; the
// sprites use the fighting ones.
enum class Mood {
    Calm,      // at ease, mouth closed
    Smile,     // eyes closed in an arc, a gentle smile
    Grin,      // eyes open, a wide open smile
    Laugh,     // eyes shut tight, mouth wide open
    Smug,      // half-lidded eyes, a one-sided smirk
    Wink,      // near eye shut, a grin
    Surprise,  // eyes wide with small pupils, brows high, a round mouth
    Dismay,    // surprise with the brows knit and a wobbly mouth
    Anger,     // brows down hard, eyes narrowed, teeth bared
    Shout,     // brows down, mouth wide open
    Hurt,      // one eye squeezed shut, teeth clenched
    Resolve,   // brows set, eyes level, mouth firm
    Solemn,    // eyes lowered, brows tilted up at the middle
    Cold,      // lids low and straight, mouth a flat line
};

struct BossPose {
    Vec2 pelvis{0, 6};
    double lean = 0;      // torso tilt, positive = top towards the front
    double headTilt = 0;  // positive = chin down
    double breath = 0;    // extra torso length
    Limb frontArm{{-5, 4}, -1};
    Limb backArm{{6, 4}, -1};
    Limb frontLeg{{-5, 34}, 1};
    Limb backLeg{{6, 34}, 1};
    double frontToe = 0, backToe = 0;          // foot tilt, positive = toes down
    bool frontOpen = false, backOpen = false;  // open hands instead of fists
    Mood mood = Mood::Calm;
    double flow = 0.3;        // cloth and hair: 0 hanging still .. 1 streaming back
    double phase = 0;         // flutter phase, radians
    double glow = 0;          // the boss's magic or fire, 0 out .. 1 blazing
    double wing = 0;          // wing beat, -1 down .. 1 up (winged bosses)
    double spin = 0;          // wheels and gears, radians
    double prop = 0;          // the held weapon's turn, radians (each boss says which way)
    double extra = 0;         // one more value a boss's drawing may read
    bool sweat = false;       // a drop at the temple
    bool tear = false;        // a tear at the near eye
    bool propBehind = false;  // the weapon held in the back hand, behind the body
};

// Proportions of one boss's skeleton.
struct BossBuild {
    double upperArm = 10, forearm = 9.5;
    double thigh = 14, shin = 13.5;
    double neck = 19.5;    // pelvis to the base of the neck
    double headUp = 10.5;  // base of the neck to the head's centre
    double shoulderFront = -2.6, shoulderBack = 3.6, shoulderDrop = 3.2;
    double hipSpread = 2.7;
};

// The solved skeleton: every joint in body space.
struct Body {
    Vec2 pelvis;
    double lean = 0;
    Vec2 neck, head;
    double headAngle = 0;  // the head's turn for drawing (clockwise on screen)
    Vec2 frontShoulder, frontElbow, frontHand;
    Vec2 backShoulder, backElbow, backHand;
    Vec2 frontHip, frontKnee, frontAnkle;
    Vec2 backHip, backKnee, backAnkle;

    // A point of the torso's own frame (x forward-negative as the body faces
    // left, y down from the pelvis) turned with the lean.
    Vec2 T(double x, double y) const { return pelvis + Vec2{x, y}.Rotated(-lean); }
};

Body SolveBody(const BossPose& pose, const BossBuild& build);

// The cel style at STYLE's scale: 2 device pixels of the boss's ink, light
// from the upper front, as on the heroine.
CelStyle BossCel(const Rgba& ink, const PuppetStyle& style);
// A thinner ink for small parts (buttons, gems, rivets).
CelStyle BossFineCel(const Rgba& ink, const PuppetStyle& style);

// Outlines and fills the current path as one cel shape, and clears it.
void InkPath(cairo_t* cr, const CelColours& colours, const CelStyle& cel);
// A flat colour with its own shade and highlight.
CelColours Tint(const Rgba& base, double shade = 0.3, double light = 0.35);
CelColours Tint(std::uint32_t base, double shade = 0.3, double light = 0.35);

// ------------------------------------------------------------------ limbs

// How one limb is dressed: the upper and lower segment's colours and radii
// (at the root, the joint and the far end), an optional cuff at the far end.
struct LimbLook {
    CelColours upper, lower;
    double rootRadius = 3.3, jointRadius = 2.9, endRadius = 2.6;
    bool cuff = false;
    CelColours cuffColours;
    double cuffRadius = 3;
};

// An arm from SHOULDER through ELBOW to HAND with its hand (a fist or an
// open palm in HAND's colours). BEHIND darkens it as the far limb.
void DrawArm(cairo_t* cr, Vec2 shoulder, Vec2 elbow, Vec2 hand, const LimbLook& look,
             const CelColours& skin, bool open, bool behind, const CelStyle& cel);

// A leg from HIP through KNEE to ANKLE, ending in a boot with its sole; the
// boot reaches up the shin by BOOTTOP (0 at the ankle .. 1 at the knee).
struct LegLook {
    LimbLook limb;
    CelColours boot, sole;
    double bootTop = 0.6;
    double footLength = 7;
    bool pointed = false;  // a pointed slipper instead of a boot toe
};
void DrawLeg(cairo_t* cr, Vec2 hip, Vec2 knee, Vec2 ankle, double toe, const LegLook& look,
             bool behind, const CelStyle& cel);

// A long skirt, robe or coat tail hanging from the waist: its dark inside
// shows at the hem, which flares to the front, trails back with the pose's
// FLOW and waves with its PHASE, and may carry a trim line.
struct SkirtLook {
    CelColours outer, inner;
    double waistY = -7;      // the waist band's height in the torso's frame
    double waistHalf = 6.5;  // half its width
    double hemY = 35;        // the hem's height, body space, hanging still
    double front = 10;       // how far the hem reaches forward of the pelvis
    double back = 11;        // ... and back, hanging still
    double scallop = 2.2;    // depth of the hem's waves
    int folds = 5;
    Rgba trim{0, 0, 0, 0};  // alpha 0 for none
    double trimWidth = 1.3;
};
void DrawSkirt(cairo_t* cr, const Body& body, const BossPose& pose, const SkirtLook& look,
               const CelStyle& cel);

// ------------------------------------------------------------------ faces

// What makes one boss's face its own.
struct FaceLook {
    CelColours skin;
    Rgba iris;
    Rgba eyeInk;  // the dark of the eye and the lashes
    Rgba brow;
    Rgba mouth;
    Rgba blush;              // alpha 0 for none
    double eyeHeight = 2.3;  // the near eye's half height in head units
    double eyeWidth = 1.45;
    double lids = 0;      // 0 round eyes .. 1 narrow, heavy-lidded ones
    bool lashes = false;  // a flick of lashes at the outer corner
    double chin = 0;      // a longer jaw, 0 .. 1
    bool ear = true;      // false when the hair covers it
};

// The face in head-local units (origin at the head's centre, upright, facing
// left three-quarters): skin with the ear, then eyes, mouth and blush for
// MOOD. Hair and hats go on top, drawn by the boss, then DrawBrows puts the
// brows over the fringe and any sweat on the brow.
void DrawFace(cairo_t* cr, const FaceLook& look, const BossPose& pose, const PuppetStyle& style);
void DrawBrows(cairo_t* cr, const FaceLook& look, const BossPose& pose, const PuppetStyle& style);

// Moves the context into the head's frame (call inside save/restore).
void EnterHead(cairo_t* cr, const Body& body);

// The whole head in its own frame: the face, then the boss's hair and
// headwear that the brows show over (UNDER), the brows, and last what covers
// them too (OVER, a hat's brim).
void DrawHead(
    cairo_t* cr, const Body& body, const FaceLook& look, const BossPose& pose,
    const PuppetStyle& style, const std::function<void()>& under,
    const std::function<void()>& over = [] {});

// A drop of sweat or a tear, head-local.
void DrawDrop(cairo_t* cr, Vec2 at, double size, const CelStyle& cel);

// ------------------------------------------------------------------ small parts

// A closed smooth loop through POINTS, inked as one cel shape.
void InkLoop(cairo_t* cr, const std::vector<Vec2>& points, const CelColours& colours,
             const CelStyle& cel, double tension = 0.8);
void InkPolygon(cairo_t* cr, const std::vector<Vec2>& points, const CelColours& colours,
                const CelStyle& cel);
void InkEllipse(cairo_t* cr, Vec2 centre, double rx, double ry, double angle,
                const CelColours& colours, const CelStyle& cel);
void InkCapsule(cairo_t* cr, Vec2 a, double ra, Vec2 b, double rb, const CelColours& colours,
                const CelStyle& cel);

}  // namespace forge
