// The four ending pictures, painted once at 1000 x 750 and scaled for the
// gallery's small copies:
//   SS  the summit at sunrise: the bell rings under the throne's arch and the
//       spire's heart rises free, its light over the sea of clouds;
//   S   the aurora terrace at night: the bell rings, Aster rises, and the
//       spire's top stays veiled in mist;
//   A   Aster's harbour at sunset: Tavin holds the bell up, home again;
//   B   dusk over a sinking Aster: Tavin, anchor in hand, means to climb again.
// The ending scenes write their text straight onto these pictures, so each
// keeps its foot (the text rows from y 570) dark and quiet.
#include <cmath>
#include <string>

#include "images/heroine_poses.h"
#include "images/scenery.h"
#include "images/screen_art.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kW = 1000, kH = 750;  // the painting's own size
constexpr double kGround = 548;        // where the foreground starts, above the text
const Rgba kInk = Hex(0x1f1524);

// Darkens the foot of the picture under the text rows.
void QuietFoot(cairo_t* cr, const Rgba& shade) {
    FillVerticalGradient(cr, 0, kGround - 30, kW, 90, shade.WithAlpha(0), shade.WithAlpha(0.55));
    FillVerticalGradient(cr, 0, kGround + 60, kW, kH - kGround - 60, shade.WithAlpha(0.55),
                         shade.WithAlpha(0.75));
}

// How a floor is laid: marble tiles running to the horizon, terrace slabs,
// pier planks or the stones of a parapet.
enum class Laid { Tiles, Slabs, Planks, Stones };

// A foreground floor from y TOP down, in shadow against the light behind,
// its joints a shade darker so it stays quiet under the text.
void Floor(cairo_t* cr, double top, const CelColours& colours, double lip, Laid laid) {
    PolygonPath(cr, {{-10, top + lip},
                     {kW * 0.3, top},
                     {kW * 0.7, top + lip * 0.3},
                     {kW + 10, top + lip},
                     {kW + 10, kH + 10},
                     {-10, kH + 10}});
    const Shape floor = Shape::Capture(cr);
    DrawCel(cr, floor, colours, SceneryCel(kInk, 2.5));
    cairo_save(cr);
    floor.Append(cr);
    cairo_clip(cr);
    SetColour(cr, colours.shade.WithAlpha(0.8));
    cairo_set_line_width(cr, 2);
    const double vanishX = kW * 0.55, vanishY = top - 260;
    switch (laid) {
        case Laid::Tiles:
        case Laid::Slabs:
            for (int i = -8; i <= 8; ++i) {
                cairo_move_to(cr, vanishX + i * 20, top);
                cairo_line_to(cr, vanishX + (i * 20) * (kH - vanishY) / (top - vanishY), kH);
            }
            for (double y = top + 14, step = 14; y < kH;
                 step *= laid == Laid::Tiles ? 1.35 : 1.6, y += step) {
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, kW, y);
            }
            break;
        case Laid::Planks:
            for (double y = top + 16, step = 16; y < kH; step *= 1.25, y += step) {
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, kW, y);
            }
            break;
        case Laid::Stones: {
            int row = 0;
            for (double y = top + 22, step = 24; y < kH; step *= 1.2, y += step, ++row) {
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, kW, y);
                for (double x = (row % 2) * 60; x < kW; x += 120) {
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x, y + step);
                }
            }
            break;
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

HeroinePose Base() {
    HeroinePose pose = StandPose(0, 1);
    pose.scarfLift = 0.8;
    pose.scarfPhase = 1.4;
    pose.hairSway = 1.0;
    pose.coatSway = 1.5;
    pose.coatFlare = 0.2;
    return pose;
}

void Summit(cairo_t* cr) {
    PaintSky(cr, 0, 0, kW, kH,
             {{0, Hex(0x5a86d8)},
              {0.3, Hex(0x9ec4f0)},
              {0.55, Hex(0xffe6b0)},
              {0.7, Hex(0xffc890)},
              {1, Hex(0xe89a7a)}});
    // The heart of the spire, set free: a crystal heart rising on its light.
    const Vec2 heart{630, 96};
    AddGlow(cr, heart.x, heart.y, 420, Hex(0xfff0c0), 0.8, 0.05);
    AddStar(cr, heart.x, heart.y, 8, 520, 10, 0.2, Hex(0xfff4d0), 0.55);
    cairo_save(cr);
    cairo_translate(cr, heart.x, heart.y);
    cairo_scale(cr, 1.35, 1.35);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 44);
    cairo_curve_to(cr, -60, 0, -52, -46, -22, -44);
    cairo_curve_to(cr, -8, -43, 0, -30, 0, -24);
    cairo_curve_to(cr, 0, -30, 8, -43, 22, -44);
    cairo_curve_to(cr, 52, -46, 60, 0, 0, 44);
    cairo_close_path(cr);
    cairo_restore(cr);
    DrawCel(cr, Shape::Capture(cr), Cel(0xff8ab0, 0xd04a7a, 0xffe0ec), SceneryCel(kInk, 2.5));
    AddGlow(cr, heart.x - 20, heart.y - 24, 40, Hex(0xffffff), 0.8, 0.3);

    // Far below, the sea of clouds in the morning, and Aster risen high.
    DrawAster(cr, 880, 300, 150, Haze{Hex(0xffe6c0), 0.35}, true);
    DrawCloudRows(
        cr,
        {{380, kH, 20, 50, 110, Cel(0xfff0e0, 0xf0c8b8, 0xffffff), SceneryCel(Hex(0xc89a90), 1.2)},
         {430, kH, 28, 80, 150, Cel(0xffe4d0, 0xe8b4a8, 0xffffff), SceneryCel(Hex(0xa87a80), 1.5)}},
        0, kW, 71);

    // The throne's arch with the bell ringing in it.
    const CelStyle cel = SceneryCel(kInk, 3);
    const CelColours marble = Cel(0xf4ead4, 0xc8b48a, 0xffffff);
    for (double x : {520.0, 740.0}) {
        PolygonPath(cr,
                    {{x - 16, kGround + 4}, {x + 16, kGround + 4}, {x + 12, 250}, {x - 12, 250}});
        DrawCel(cr, Shape::Capture(cr), marble, cel);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 630, 262, 128, 3.14159265358979, 0);
    cairo_arc_negative(cr, 630, 262, 100, 0, 3.14159265358979);
    cairo_close_path(cr);
    DrawCel(cr, Shape::Capture(cr), Cel(0xf0c860, 0xb88a30, 0xfff4c0), cel);
    DrawTideBell(cr, {630, 166}, 170, 1.0);
    for (int ring = 1; ring <= 3; ++ring)
        AddRing(cr, 630, 280, 110 + 70 * ring, 10, Hex(0x9fe8ff), 0.5 / ring);

    Floor(cr, kGround, Cel(0x8a6a7a, 0x5a4458, 0xc8a8a0), 8, Laid::Tiles);
    HeroinePose pose = Base();
    pose.face = Face::Happy;
    pose.headTilt = -0.12;
    pose.frontArm = {{-17, -24}, -1};
    pose.frontFist = false;
    pose.backArm = {{7, 5}, -1};
    pose.scarfLift = 1.0;
    DrawHeroineInScene(cr, pose, {290, kGround + 6}, 4.2, true);
    QuietFoot(cr, Hex(0x2a1830));
}

void AuroraTerrace(cairo_t* cr) {
    PaintSky(cr, 0, 0, kW, kH,
             {{0, Hex(0x060a22)}, {0.45, Hex(0x14204a)}, {0.7, Hex(0x24306a)}, {1, Hex(0x1a1a3a)}});
    ScatterStars(cr, 0, 0, kW, 420, 220, 1.0, 81);
    // Curtains of the aurora, Glim's cyan and magenta: tall streaks of light
    // hanging from a rippling line.
    for (int band = 0; band < 3; ++band) {
        const Rgba tint = band == 1 ? Hex(0xff60d0) : Hex(0x50ffb8);
        const double base = 210 + band * 40;
        for (double x = -20; x < kW + 20; x += 9) {
            const double ripple =
                40 * std::sin(x / 130.0 + band * 1.7) + 18 * std::sin(x / 47.0 + band);
            const double height =
                70 + 40 * std::sin(x / 90.0 + band * 2.3) * std::sin(x / 90.0 + band * 2.3);
            AddStreak(cr, x, base + ripple - height * 0.6, 9, height, 0, tint, 0.4 - band * 0.08,
                      0);
        }
    }
    // The spire's top lost in mist, its secret kept.
    DrawSpire(cr, 760, 560, 40, 150, Haze{Hex(0x2a3870), 0.55}, 0.0);
    const CelStyle mistCel = SceneryCel(Hex(0x4a5a90), 1.5);
    DrawCloud(cr, 760, 190, 380, 70, Cel(0x8a9ac8, 0x6a78a8, 0xc8d4f0), mistCel, 5);
    DrawCloud(cr, 800, 120, 300, 60, Cel(0x9aaad4, 0x7888b8, 0xd4e0f8), mistCel, 6);
    // Aster rising on the bell's note.
    DrawAster(cr, 150, 330, 170, Haze{Hex(0x24306a), 0.35}, true);
    DrawCloudRows(
        cr,
        {{450, kH, 20, 60, 120, Cel(0x3a4a80, 0x2a3866, 0x6a7ab8), SceneryCel(Hex(0x141c40), 1.2)}},
        0, kW, 82);

    // The terrace, the bell in its frame, Tavin beside it looking up.
    Floor(cr, kGround, Cel(0x3a5a6a, 0x22384a, 0x6a9aa8), 6, Laid::Slabs);
    const CelStyle cel = SceneryCel(kInk, 3);
    const CelColours wood = Cel(0x4a6a7a, 0x2a4454, 0x7aa0b0);
    for (double x : {470.0, 610.0}) {
        PolygonPath(cr, {{x - 9, kGround + 6}, {x + 9, kGround + 6}, {x + 7, 330}, {x - 7, 330}});
        DrawCel(cr, Shape::Capture(cr), wood, cel);
    }
    PolygonPath(cr, {{450, 322}, {630, 322}, {630, 340}, {450, 340}});
    DrawCel(cr, Shape::Capture(cr), wood, cel);
    DrawTideBell(cr, {540, 332}, 120, 0.9);
    for (int ring = 1; ring <= 3; ++ring)
        AddRing(cr, 540, 400, 60 + 50 * ring, 8, Hex(0x8ff0ff), 0.45 / ring);

    HeroinePose pose = Base();
    pose.face = Face::Calm;
    pose.headTilt = -0.18;
    pose.backArm = {{6, -1}, 1};
    pose.frontArm = {{-6, 6}, -1};
    DrawHeroineInScene(cr, pose, {360, kGround + 8}, 4.0, true);
    QuietFoot(cr, Hex(0x06081a));
}

void Harbour(cairo_t* cr) {
    PaintSky(cr, 0, 0, kW, kH,
             {{0, Hex(0x4a3a8a)},
              {0.3, Hex(0xc86a8a)},
              {0.5, Hex(0xff9a6a)},
              {0.62, Hex(0xffd090)},
              {1, Hex(0xffb070)}});
    AddGlow(cr, 520, 430, 300, Hex(0xffe0a0), 0.8, 0.1);
    // The spire hazy beyond the clouds.
    DrawSpire(cr, 860, 440, 150, 60, Haze{Hex(0xffb890), 0.65}, 0.3);
    const CelStyle thin = SceneryCel(Hex(0x8a4a6a), 1.2);
    DrawCloud(cr, 200, 150, 260, 34, Cel(0xf0a0a8, 0xc07890, 0xffe0c8), thin, 91);
    DrawCloud(cr, 700, 90, 200, 26, Cel(0xe88aa0, 0xb06a88, 0xffd0c0), thin, 92);
    DrawCloudRows(
        cr,
        {{420, kH, 22, 60, 120, Cel(0xffc8a8, 0xe0a090, 0xfff0d8), SceneryCel(Hex(0xa06070), 1.2)},
         {470, kH, 30, 90, 160, Cel(0xf0b0a0, 0xc88a88, 0xffe8d0), SceneryCel(Hex(0x804a60), 1.5)}},
        0, kW, 93);

    // Aster's harbour: a timber pier in the evening shade, a lamp post lit.
    Floor(cr, kGround, Cel(0x6a4a4a, 0x442e34, 0x9a7060), 10, Laid::Planks);
    const CelStyle cel = SceneryCel(kInk, 3);
    for (double x : {120.0, 880.0}) {
        PolygonPath(cr, {{x - 8, kGround + 8}, {x + 8, kGround + 8}, {x + 6, 380}, {x - 6, 380}});
        DrawCel(cr, Shape::Capture(cr), Cel(0x5a4048, 0x382830, 0x8a6a68), cel);
        EllipsePath(cr, {x, 368}, 14, 16);
        DrawCel(cr, Shape::Capture(cr), Cel(0xffd27a, 0xe09030, 0xfff4c0), cel);
        AddGlow(cr, x, 368, 70, Hex(0xffa040), 0.7);
    }
    // Tavin holding the bell up high, home, her other fist thrown forward.
    HeroinePose pose = Base();
    pose.face = Face::Happy;
    pose.headTilt = -0.1;
    pose.shoulderLift = 2.0;
    pose.frontArm = {{-13, -10}, -1};
    pose.backArm = {{13, -37}, -1};
    const Vec2 feet{500, kGround + 8};
    const double scale = 4.2;
    DrawHeroineInScene(cr, pose, feet, scale, true);
    // The bell hangs from her raised hand (mirrored: body x +13 is to the left).
    DrawTideBell(cr, {feet.x - 13 * scale, feet.y - (40 + 39) * scale}, 90, 0.8);
    QuietFoot(cr, Hex(0x2a1424));
}

void Dusk(cairo_t* cr) {
    PaintSky(cr, 0, 0, kW, kH,
             {{0, Hex(0x1c1a3a)},
              {0.4, Hex(0x3a3a6a)},
              {0.58, Hex(0x6a5a8a)},
              {0.66, Hex(0xd89a80)},
              {1, Hex(0x4a3a5a)}});
    ScatterStars(cr, 0, 0, kW, 300, 60, 0.6, 101);
    // One bright star over the spire: the climb is still there.
    AddStar(cr, 780, 90, 4, 40, 2.5, 0, Hex(0xfff0c0), 0.9);
    AddGlow(cr, 780, 90, 16, Hex(0xffffff), 0.9, 0.3);
    DrawSpire(cr, 780, 470, 130, 70, Haze{Hex(0x5a4a7a), 0.6}, 0.15);
    // Aster sinking low, down among the clouds.
    DrawAster(cr, 380, 440, 240, Haze{Hex(0x6a5a8a), 0.35}, false);
    DrawCloudRows(
        cr,
        {{470, kH, 22, 60, 120, Cel(0x8a7aa8, 0x6a5a8a, 0xd8a8b0), SceneryCel(Hex(0x3a2a50), 1.2)},
         {500, kH, 28, 90, 160, Cel(0x7a6a98, 0x5a4a7a, 0xc89aa8), SceneryCel(Hex(0x2a1e40), 1.5)}},
        0, kW, 103);

    // A stone parapet on the town's edge; Tavin with her anchor, resolved.
    Floor(cr, kGround, Cel(0x4a4058, 0x2e2838, 0x746a88), 6, Laid::Stones);
    HeroinePose pose = Base();
    pose.face = Face::Determined;
    pose.headTilt = -0.06;
    pose.frontArm = {{-8, -7}, -1};
    HangAnchorBehind(&pose);
    pose.scarfLift = 1.0;
    pose.hairSway = 1.8;
    DrawHeroineInScene(cr, pose, {640, kGround + 8}, 4.2, true);
    QuietFoot(cr, Hex(0x100c1c));
}

}  // namespace

void PaintEndingPicture(Canvas& canvas, const ImageAsset& asset) {
    cairo_t* cr = canvas.cr();
    const std::string stem = asset.Stem();
    cairo_save(cr);
    cairo_scale(cr, canvas.width() / kW, canvas.height() / kH);
    if (stem == "ed_ss")
        Summit(cr);
    else if (stem == "ed_s")
        AuroraTerrace(cr);
    else if (stem == "ed_a")
        Harbour(cr);
    else
        Dusk(cr);
    cairo_restore(cr);
}

}  // namespace forge
