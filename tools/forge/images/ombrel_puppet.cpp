// Ombrel's shapes, layered back to front: cloak, mantle, hood, the face in
// its opening, hair, eye and mouth, the clasp, and the raised hand.
#include "images/ombrel_puppet.h"

#include <vector>

#include "images/heroine_parts.h"
#include "paint/glow.h"

namespace forge {
namespace {

const CelColours kCloak = Cel(0x7c8090, 0x4e5264, 0xaab0c0);
const CelColours kMantle = Cel(0x6a6e80, 0x42465a, 0x979cae);
const CelColours kLining = Cel(0x2a2836, 0x1a1824, 0x3c3a4a);
const CelColours kSkin = Cel(0xdcd2da, 0xa898aa, 0xf4ecf4);
const CelColours kHair = Cel(0xc8ccd8, 0x8a8ea4, 0xf4f6ff);
const CelColours kSilver = Cel(0xc8ccd8, 0x7a7e90, 0xffffff);
const CelColours kStone = Cel(0x4ab0e8, 0x1a6aa8, 0xc8f0ff);
const CelColours kGlove = Cel(0x4a4a5a, 0x2e2e3a, 0x6e6e80);
const Rgba kEyeDark = Hex(0x1c1626), kIris = Hex(0xb89ae8), kTrim = Hex(0x3a3e52);
const double kStitch[2] = {0.6, 0.55};  // dash and gap of the silver stitching

// The long cloak from the shoulders to a ragged hem.
void Cloak(cairo_t* cr, const CelStyle& cel) {
    std::vector<Vec2> points = {{-8, -10}, {-14, -3}, {-18, 10}, {-21, 28}};
    const double hem[] = {-21, -15, -9, -3, 3, 9, 15, 21};
    for (int i = 0; i < 8; ++i) points.push_back({hem[i], i % 2 == 0 ? 40.0 : 37.5});
    for (const Vec2& p : std::vector<Vec2>{{21, 28}, {18, 8}, {13, -4}, {8, -9}})
        points.push_back(p);
    SmoothClosedPath(cr, points, 0.35);
    // Folds and the opening down the front.
    DrawCelWithin(cr, Shape::Capture(cr), kCloak, cel, [&] {
        Stroke(cr, {{-4, 3}, {-5, 22}, {-6, 40}}, cel.inkWidth * 0.9, cel.ink);
        for (const auto& fold : {std::vector<Vec2>{{-12, 8}, {-14, 24}, {-15, 38}},
                                 std::vector<Vec2>{{7, 8}, {9, 24}, {10, 38}},
                                 std::vector<Vec2>{{13, 6}, {16, 22}, {17, 36}}})
            Stroke(cr, fold, cel.inkWidth * 0.5, kCloak.shade);
    });
}

void Mantle(cairo_t* cr, const CelStyle& cel) {
    SmoothClosedPath(
        cr,
        {{-11, -11}, {-16, -3}, {-15, 5}, {-6, 7}, {0, 5}, {7, 7}, {15, 4}, {15, -4}, {11, -11}},
        0.6);
    // A silver-stitched hem.
    DrawCelWithin(cr, Shape::Capture(cr), kMantle, cel, [&] {
        const std::vector<Vec2> hem = {{-17, 3.2}, {-6, 5.2}, {0, 3.2}, {7, 5.2}, {16, 2.2}};
        Stroke(cr, hem, 1.6, kTrim);
        cairo_set_dash(cr, kStitch, 2, 0);
        Stroke(cr, hem, 0.5, kSilver.base);
    });
}

// The hood, turned about the neck; its opening, the face and what is in it.
void Head(cairo_t* cr, const OmbrelPose& pose, const CelStyle& cel, const CelStyle& fine) {
    const bool revealed = pose.mood == OmbrelMood::Revealed;
    cairo_save(cr);
    cairo_translate(cr, 0, -9.5);
    cairo_rotate(cr, -pose.headTilt);
    cairo_translate(cr, 0, 9.5);
    // Slipped back a little when revealed, showing more hair and brow.
    const double back = revealed ? 2.2 : 0;

    // The hood, its tip drooping down the back.
    SmoothClosedPath(cr,
                     {{-11.5 + back, -20},
                      {-10 + back, -30},
                      {-3 + back * 0.6, -36},
                      {6, -35.5},
                      {12, -31},
                      {17, -24},
                      {13.5, -17},
                      {12, -8},
                      {4, -6},
                      {-6, -8},
                      {-10.5, -12}},
                     0.75);
    DrawCelWithin(cr, Shape::Capture(cr), kCloak, cel, [&] {
        Stroke(cr, {{4, -33}, {9, -26}, {10, -14}}, cel.inkWidth * 0.5, kCloak.shade);
        Stroke(cr, {{9, -33}, {14, -25}}, cel.inkWidth * 0.5, kCloak.shade);
    });
    // The opening, edged with a dark band stitched in silver, and its lining
    // in deep shadow.
    SmoothClosedPath(cr,
                     {{-10.5 + back, -23},
                      {-6 + back, -31 + back * 0.3},
                      {1, -30.5},
                      {3.5, -24},
                      {2.5, -14},
                      {-3, -9.5},
                      {-8.5, -11.5},
                      {-10.5, -17}},
                     0.8);
    const Shape opening = Shape::Capture(cr);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    opening.Append(cr);
    SetColour(cr, kTrim);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    opening.Append(cr);
    SetColour(cr, kSilver.shade);
    cairo_set_line_width(cr, 1.3);
    cairo_set_dash(cr, kStitch, 2, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
    DrawCel(cr, opening, kLining, fine);

    cairo_save(cr);
    opening.Append(cr);
    cairo_clip(cr);
    // The face: a narrow jaw, pale, turned to the left.
    SmoothClosedPath(cr,
                     {{-10.2, -20},
                      {-8.6, -27},
                      {-2, -28.5},
                      {2.4, -23},
                      {1.4, -15.5},
                      {-3, -11.2},
                      {-7.4, -12.4},
                      {-9.8, -15.8}},
                     0.8);
    const Shape face = Shape::Capture(cr);
    DrawCel(cr, face, kSkin, fine);
    // The hood's shadow, a hard edge across the brow and down the far cheek;
    // the eye looks out of it until the hood slips back.
    const double lift = revealed ? 3.2 : 0;
    cairo_new_path(cr);
    cairo_move_to(cr, -12, -33);
    cairo_line_to(cr, 5, -33);
    cairo_line_to(cr, 5, -12);
    cairo_curve_to(cr, 1.5, -15, 1, -19 - lift, -2, -20.5 - lift);
    cairo_curve_to(cr, -5, -22 - lift, -8, -22.5 - lift, -12, -22 - lift);
    cairo_close_path(cr);
    SetColour(cr, kLining.base.WithAlpha(0.72));
    cairo_fill(cr);
    // The nose, one tick on the profile.
    Stroke(cr, {{-9.7, -18.8}, {-9.1, -17.6}}, 0.35, kSkin.shade.Darker(0.2));

    // The eye: almond, pale violet, a little glow of its own.
    const Vec2 eye{-3.2, -21.2};
    switch (pose.mood) {
        case OmbrelMood::Watchful:
            // Half shut: the upper lid lies flat across the iris.
            EllipsePath(cr, eye, 1.7, 1.25);
            FillWith(cr, kEyeDark);
            EllipsePath(cr, eye + Vec2{0, 0.35}, 1.1, 0.8);
            FillWith(cr, kIris);
            EllipsePath(cr, eye + Vec2{0, 0.4}, 0.45, 0.55);
            FillWith(cr, kEyeDark);
            Stroke(cr, {eye + Vec2{-2.1, -0.35}, eye + Vec2{2.0, -0.6}}, 0.55, kEyeDark);
            break;
        case OmbrelMood::Amused:
            // Narrowed from below into a curve, the look of a private joke.
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, eye.x - 2.0, eye.y + 0.7);
            cairo_curve_to(cr, eye.x - 1.0, eye.y - 1.5, eye.x + 1.0, eye.y - 1.5, eye.x + 2.0,
                           eye.y + 0.7);
            cairo_curve_to(cr, eye.x + 1.0, eye.y - 0.2, eye.x - 1.0, eye.y - 0.2, eye.x - 2.0,
                           eye.y + 0.7);
            cairo_close_path(cr);
            cairo_clip_preserve(cr);
            FillWith(cr, kEyeDark);
            EllipsePath(cr, eye + Vec2{0, -0.1}, 1.0, 1.0);
            FillWith(cr, kIris);
            cairo_restore(cr);
            Stroke(cr, {eye + Vec2{-2.1, 0.7}, eye + Vec2{0, -1.05}, eye + Vec2{2.1, 0.7}}, 0.5,
                   kEyeDark);
            break;
        case OmbrelMood::Revealed:
            EllipsePath(cr, eye, 1.8, 2.1);
            FillWith(cr, kEyeDark);
            EllipsePath(cr, eye + Vec2{0, 0.1}, 1.3, 1.6);
            FillWith(cr, kIris.Lighter(0.3));
            EllipsePath(cr, eye + Vec2{0, 0.2}, 0.5, 0.9);
            FillWith(cr, kEyeDark);
            break;
    }
    EllipsePath(cr, eye + Vec2{-0.6, -0.5}, 0.35, 0.35);
    FillWith(cr, Hex(0xffffff));
    // The brow over it.
    const double browDip = pose.mood == OmbrelMood::Revealed ? -0.6 : 0.3;
    Stroke(cr, {eye + Vec2{2.0, -2.6}, eye + Vec2{-1.8, -2.6 + browDip}}, 0.5,
           kHair.shade.Darker(0.4));

    // The mouth.
    const Vec2 m{-6.6, -14.6};
    switch (pose.mood) {
        case OmbrelMood::Watchful:
            Stroke(cr, {m + Vec2{-0.9, 0}, m + Vec2{0.9, 0.1}}, 0.42, Hex(0x6a4a5a));
            break;
        case OmbrelMood::Amused:
            Stroke(cr, {m + Vec2{-1.0, 0.1}, m + Vec2{0.4, 0.2}, m + Vec2{1.1, -0.5}}, 0.42,
                   Hex(0x6a4a5a));
            break;
        case OmbrelMood::Revealed:
            EllipsePath(cr, m + Vec2{0, 0.2}, 0.75, 0.5);
            FillWith(cr, Hex(0x5a3a4a));
            break;
    }

    // A silver lock falling over the other eye.
    SmoothClosedPath(cr,
                     {{-9.5 + back * 0.5, -31},
                      {-5.5 + back * 0.5, -30},
                      {-5.2, -24},
                      {-6.6, -19},
                      {-8.4, -16.8},
                      {-8.6, -21},
                      {-10.4, -25}},
                     0.7);
    DrawCel(cr, Shape::Capture(cr), kHair, fine);
    if (revealed) {
        // More hair shows under the slipped hood.
        SmoothClosedPath(
            cr, {{-6, -31.5}, {2, -31.8}, {3.5, -27}, {0, -28.6}, {-3, -27.5}, {-5.6, -28.2}}, 0.7);
        DrawCel(cr, Shape::Capture(cr), kHair, fine);
    }
    cairo_restore(cr);  // the opening's clip

    // The one eye gleams out of the shadow, brighter once revealed.
    AddGlow(cr, eye.x, eye.y, revealed ? 5.5 : 3.2, Hex(0xb89aff), revealed ? 0.8 : 0.35, 0.12);
    cairo_restore(cr);  // the head's turn
}

void Clasp(cairo_t* cr, const CelStyle& fine) {
    EllipsePath(cr, {-3, -7}, 2.3, 2.3);
    DrawCel(cr, Shape::Capture(cr), kSilver, fine);
    EllipsePath(cr, {-3, -7}, 1.2, 1.2);
    DrawCel(cr, Shape::Capture(cr), kStone, fine);
}

// A gloved hand raised from the cloak's opening, palm up, a mote of light
// over it.
void RaisedHand(cairo_t* cr, const CelStyle& cel) {
    CapsulePath(cr, {-5, 8}, 3.0, {-12, 0}, 2.6);
    DrawCel(cr, Shape::Capture(cr), kCloak, cel);
    // An open hand, palm up, fingers curled a little towards the light.
    std::vector<const Shape*> parts;
    std::vector<Shape> shapes;
    EllipsePath(cr, {-14.5, -1.8}, 3.0, 2.0, -0.2);
    shapes.push_back(Shape::Capture(cr));
    for (int k = 0; k < 4; ++k) {
        const Vec2 root{-16.6 + k * 1.3, -3.0 - k * 0.1};
        CapsulePath(cr, root, 0.75, root + Vec2{-0.9 + k * 0.2, -2.6 + k * 0.3}, 0.65);
        shapes.push_back(Shape::Capture(cr));
    }
    CapsulePath(cr, {-12.4, -2.2}, 0.8, {-11.2, -4.6}, 0.7);
    shapes.push_back(Shape::Capture(cr));
    std::vector<const CelColours*> colours;
    for (const Shape& shape : shapes) {
        parts.push_back(&shape);
        colours.push_back(&kGlove);
    }
    DrawCelGroup(cr, parts, colours, cel);
    AddGlow(cr, -15, -9, 5, Hex(0x8fe0ff), 0.9, 0.2);
    AddGlow(cr, -18.5, -15, 2.0, Hex(0xb89aff), 0.6, 0.2);
    AddGlow(cr, -9, -15, 1.8, Hex(0x8fe0ff), 0.5, 0.2);
}

}  // namespace

void DrawOmbrel(cairo_t* cr, const OmbrelPose& pose, const PuppetStyle& style) {
    const CelStyle cel = HeroineCel(style);
    const CelStyle fine = FineCel(style);
    Cloak(cr, cel);
    Mantle(cr, cel);
    Head(cr, pose, cel, fine);
    Clasp(cr, fine);
    if (pose.mood == OmbrelMood::Revealed) RaisedHand(cr, cel);
}

}  // namespace forge
