// Tavin, the heroine, as one puppet: a pose (where her hands and feet are,
// how her body leans, what her scarf, coat and face do, what she holds) is
// drawn by the same shapes in every sprite sheet and in the HUD portraits.
//
// Pose coordinates are "body space": pixels at sprite scale, origin at her
// collision centre, y down, facing LEFT (the game mirrors her to face right).
// Her soles rest on y = +40 when she stands (the floor line under her feet
// circles); her head is about y = -21.
#pragma once

#include <cairo.h>

#include <vector>

#include "paint/cel.h"

namespace forge {

// Surprise and Angry only appear in the story portraits.
enum class Face { Calm, Determined, Shout, Hurt, Happy, Wince, Surprise, Angry };

// A two-joint limb: the end (hand or ankle centre) and the side the middle
// joint bulges to (+1: towards the front for a limb pointing down).
struct Limb {
    Vec2 end;
    double bend = 1;
};

// Where the anchor is while it is not flying on its own.
enum class AnchorCarry { None, OnBack, Held };

// A chain slash: a crescent trail around CENTRE from FROM (its faded tail) to
// TO (its bright head), angles in radians on screen.
struct SlashArc {
    bool shown = false;
    Vec2 centre;
    double radius = 0;
    double from = 0, to = 0;
    double width = 10;    // thickness at the head
    double alpha = 0.9;   // overall opacity (fades on later frames)
    bool behind = false;  // drawn behind the body
};

struct HeroinePose {
    Vec2 pelvis{0, 10};
    double lean = 0;          // torso tilt, positive = top towards the front
    double headTilt = 0;      // positive = chin down
    double torsoStretch = 0;  // extra torso length (breathing)
    double shoulderLift = 0;  // shoulders raised (arms overhead)
    Limb frontArm{{-4, 6}, -1};
    Limb backArm{{6, 6}, -1};
    Limb frontLeg{{-5, 36}, 1};
    Limb backLeg{{6, 36}, 1};
    double frontToe = 0, backToe = 0;  // foot tilt, positive = toes pointing down
    bool frontFist = true, backFist = true;
    bool backFistOverHead = false;  // a grip above her head shows over the hair
    double coatFlare = 0;           // 0 hanging still .. 1 blown open
    double coatSway = 0;            // hem shift backwards in px
    double scarfLift = 0.3;         // 0 hanging down the back .. 1 streaming straight back
    double scarfPhase = 0;          // flutter phase, radians
    double scarfAngle = 0;          // extra turn of the tails (positive = upwards)
    double hairSway = 0;            // px the hair tips trail backwards
    Face face = Face::Calm;

    AnchorCarry anchor = AnchorCarry::OnBack;
    Vec2 anchorAt;           // ring of the held anchor
    double anchorAngle = 0;  // direction from ring to crown
    bool anchorBehind = false;
    std::vector<Vec2> chain;  // a held chain, as a polyline (links every 16 px from its end)
    bool chainBehind = false;
    SlashArc slash;
};

// Pixel sizes of the puppet's ink and light at the scale it is drawn.
struct PuppetStyle {
    double scale = 1;       // device pixels per body unit
    double inkPixels = 2;   // outline width in device pixels
    bool detailed = false;  // portrait details: irises, brows, hair strands
};

// Draws the heroine in POSE. The context maps body space to the picture.
void DrawHeroine(cairo_t* cr, const HeroinePose& pose, const PuppetStyle& style);

// How far the anchor's ring (where the chain is fixed) lies behind its head
// point, the centre of the anchor head picture.
constexpr double kAnchorRingBehind = 9;

// The anchor head centred on its head point AT, crown pointing along ANGLE,
// at sprite scale; the same drawing the anchor head picture holds.
void DrawAnchorHead(cairo_t* cr, Vec2 at, double angle, double inkWidth);
// One chain link centred at AT along ANGLE: a face-on ring with the halves of
// the edge-on links to either side, so links 16 px apart read as one chain.
void DrawChainLink(cairo_t* cr, Vec2 at, double angle, double inkWidth);
// Links along a held chain POINTS, spaced 16 px back from its last point.
void DrawChainAlong(cairo_t* cr, const std::vector<Vec2>& points, double inkWidth);
// The crescent trail of a chain slash.
void DrawSlash(cairo_t* cr, const SlashArc& slash);

}  // namespace forge
