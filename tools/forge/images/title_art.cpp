// The title painting: dawn over the sea of clouds, the spire far off with its
// crown alight, Aster adrift, and Tavin on a cliff of the lowest stratum
// looking up at the climb ahead. The title lettering sits top left; the
// menu's plates go over the shadowed clouds at the lower right.
#include <cmath>
#include <vector>

#include "images/heroine_poses.h"
#include "images/scenery.h"
#include "images/screen_art.h"
#include "paint/glow.h"
#include "paint/lettering.h"

namespace forge {
namespace {

const Rgba kInk = Hex(0x1f1524);

// The lowest stratum's twilight rock under her feet, with a ruined lantern.
void Cliff(cairo_t* cr, double h) {
    const CelStyle cel = SceneryCel(kInk, 2.5);
    PolygonPath(cr, {{-20, h + 20},
                     {-20, 585},
                     {40, 572},
                     {120, 600},
                     {200, 596},
                     {290, 606},
                     {360, 618},
                     {420, 650},
                     {455, 700},
                     {470, h + 20}});
    // Cracks in the rock.
    DrawCelWithin(cr, Shape::Capture(cr), Cel(0x5a4a7a, 0x35294e, 0x8e78b0), cel, [&] {
        for (const auto& crack : {std::vector<Vec2>{{90, 640}, {130, 680}, {120, 740}},
                                  std::vector<Vec2>{{300, 640}, {330, 690}, {380, 720}},
                                  std::vector<Vec2>{{200, 620}, {215, 660}}})
            Stroke(cr, crack, 2, Hex(0x35294e));
    });

    // The ruined lantern post at the cliff's edge.
    PolygonPath(cr, {{372, 622}, {384, 622}, {382, 520}, {374, 520}});
    DrawCel(cr, Shape::Capture(cr), Cel(0x4a3a5a, 0x2a2038, 0x6a5a80), cel);
    PolygonPath(cr, {{362, 520}, {394, 520}, {390, 506}, {366, 506}});
    DrawCel(cr, Shape::Capture(cr), Cel(0x4a3a5a, 0x2a2038, 0x6a5a80), cel);
    PolygonPath(cr, {{366, 506}, {390, 506}, {386, 478}, {370, 478}});
    DrawCel(cr, Shape::Capture(cr), Cel(0xffd27a, 0xe09030, 0xfff4c0), cel);
    PolygonPath(cr, {{362, 478}, {394, 478}, {378, 464}});
    DrawCel(cr, Shape::Capture(cr), Cel(0x4a3a5a, 0x2a2038, 0x6a5a80), cel);
    AddGlow(cr, 378, 492, 60, Hex(0xffa040), 0.7);
}

HeroinePose LookingUpPose() {
    HeroinePose pose = StandPose(0, 1);
    pose.headTilt = -0.14;
    pose.lean = -0.03;
    pose.scarfLift = 0.95;
    pose.scarfPhase = 1.2;
    pose.scarfAngle = 0.15;
    pose.hairSway = 1.6;
    pose.coatSway = 2.5;
    pose.coatFlare = 0.35;
    // The anchor hangs behind her legs; the front hand is a fist at her
    // chest, ready.
    pose.frontArm = {{-8.5, -8.0}, -1};
    HangAnchorBehind(&pose);
    pose.frontLeg = {{-8.5, 36}, 1};
    pose.backLeg = {{7.5, 36}, 1};
    return pose;
}

void Lettering(cairo_t* cr) {
    // A soft dark wash behind the words so they read against the sky.
    cairo_save(cr);
    cairo_translate(cr, 290, 135);
    cairo_scale(cr, 1, 0.42);
    FillRadialGlow(cr, 0, 0, 330, Hex(0x0c1030, 0.55), Hex(0x0c1030, 0));
    cairo_restore(cr);

    LetterStyle title;
    title.top = Hex(0xffffff);
    title.middle = Hex(0xffe6a0);
    title.bottom = Hex(0xf0a040);
    title.outline = 0.045;
    title.stretch = 1.12;
    title.lean = 0.08;
    title.gloss = 0.25;
    DrawLettering(cr, "ヴェルミナ２", "ヴェルミナ２", 30, 48, 520, 130, title);

    // The subtitle on a ribbon under it.
    cairo_new_path(cr);
    cairo_move_to(cr, 110, 192);
    cairo_line_to(cr, 470, 192);
    cairo_line_to(cr, 455, 210);
    cairo_line_to(cr, 470, 228);
    cairo_line_to(cr, 110, 228);
    cairo_line_to(cr, 125, 210);
    cairo_close_path(cr);
    DrawCel(cr, Shape::Capture(cr), Cel(0xd83a30, 0x9c1d21, 0xff8c68), SceneryCel(kInk, 2));
    TextStyle sub;
    sub.pixelSize = 24;
    sub.fill = Hex(0xfff4dc);
    sub.outline = kInk;
    sub.outlineWidth = 2;
    DrawText(cr, sub, "潮鳴りの鐘と錨の娘", 290, 194, Align::Centre);
}

}  // namespace

void PaintTitleBackground(Canvas& canvas, const ImageAsset& asset) {
    (void)asset;
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();

    PaintSky(cr, 0, 0, w, h,
             {{0, Hex(0x141c48)},
              {0.22, Hex(0x2e3c82)},
              {0.42, Hex(0x7a6aae)},
              {0.52, Hex(0xe49a98)},
              {0.6, Hex(0xffd2a0)},
              {1, Hex(0xffe6c0)}});
    ScatterStars(cr, 0, 0, w, 300, 90, 0.8, 11);
    // Dawn breaking behind the spire.
    AddGlow(cr, 690, 400, 420, Hex(0xffb070), 0.55, 0.05);

    // Lone clouds drifting high, lit pink from below.
    const CelStyle thin = SceneryCel(Hex(0x6a5a8a), 1.2);
    DrawCloud(cr, 150, 330, 200, 30, Cel(0xd0a0c0, 0xa880b0, 0xffd8d0), thin, 3);
    DrawCloud(cr, 900, 250, 160, 24, Cel(0xb090c0, 0x8a72aa, 0xf8c8c8), thin, 4);
    DrawCloud(cr, 560, 120, 120, 16, Cel(0x7a6aa8, 0x5e5290, 0xd8a8c0), thin, 6);

    const Haze far{Hex(0xf0b8a8), 0.45};
    DrawSpire(cr, 700, 420, 28, 118, far, 1.0);
    DrawAster(cr, 470, 300, 120, Haze{Hex(0xe8a8b0), 0.4}, false);
    DrawBirds(cr, 560, 250, 90, Hex(0x3a2a50, 0.7), 5);

    // The sea of clouds, in the shadow of dawn, lit along its tops.
    DrawCloudRows(
        cr,
        {{392, 760, 16, 40, 90, Cel(0xd8a8c0, 0xb48cb0, 0xffe0d0), SceneryCel(Hex(0x8a6a9a), 1.2)},
         {430, 760, 22, 60, 120, Cel(0xb89ac4, 0x8a76a8, 0xffd6c0), SceneryCel(Hex(0x5a4a78), 1.5)},
         {500, 760, 30, 80, 160, Cel(0x746aa2, 0x564e86, 0xe8b4b0), SceneryCel(Hex(0x3a3060), 1.8)},
         {610, 760, 36, 110, 200, Cel(0x58548a, 0x423e6e, 0xd09aa8), SceneryCel(Hex(0x2a2450), 2)}},
        -20, w + 20, 21);

    Cliff(cr, h);
    DrawHeroineInScene(cr, LookingUpPose(), {215, 612}, 5.4, true);
    // Mist curling in front of the cliff's foot.
    DrawCloudRow(
        cr,
        {705, 760, 26, 90, 170, Cel(0x4e4a7e, 0x3a3664, 0xc08ea0), SceneryCel(Hex(0x2a2450), 2)},
        -20, w + 20, 91);

    Lettering(cr);
}

}  // namespace forge
