#include "images/app_icon.h"

#include <cstdio>

#include "images/heroine_puppet.h"
#include "paint/image_codec.h"

namespace forge {

namespace {

// The drawing is laid out on a 256-unit square and scaled to each size.
constexpr double kDesign = 256;
constexpr double kTileInset = 10, kTileRadius = 46;

void TilePath(cairo_t* cr) {
    cairo_new_path(cr);
    RoundedRectPath(cr, kTileInset, kTileInset, kDesign - 2 * kTileInset, kDesign - 2 * kTileInset,
                    kTileRadius);
}

void DrawSky(cairo_t* cr) {
    TilePath(cr);
    FillPathVertically(cr, kTileInset, kDesign - kTileInset, Hex(0x2c3f86), Hex(0xf08a5e));
    // The Tide Bell's glow high behind her.
    FillRadialGlow(cr, 168, 78, 78, Hex(0xfff1c4, 0.95), Hex(0xffd27a, 0));
}

HeroinePose IconPose() {
    HeroinePose pose;
    pose.face = Face::Determined;
    pose.lean = 0.05;
    pose.headTilt = -0.08;
    pose.scarfLift = 0.8;
    pose.scarfPhase = 1.3;
    pose.hairSway = 1.0;
    pose.backArm = {{7, 6}, -1};
    // The front hand raised to her shoulder, the chain running from it.
    pose.frontArm = {{-10, -4}, -1};
    pose.anchor = AnchorCarry::None;
    return pose;
}

}  // namespace

void PaintAppIcon(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double k = canvas.width() / kDesign;
    cairo_save(cr);
    cairo_scale(cr, k, k);
    DrawSky(cr);

    TilePath(cr);
    cairo_clip(cr);
    // Tavin from the chest up, facing right, her head in the upper left.
    const double body = 4.4;  // icon units per body unit
    const PuppetStyle style{body * k, k < 0.3 ? 1.2 : 2.0, k >= 0.5};
    cairo_save(cr);
    cairo_translate(cr, 104, 104 + 21 * body);
    cairo_scale(cr, -body, body);
    DrawHeroine(cr, IconPose(), style);
    cairo_restore(cr);

    // The anchor swung up from her hand on a short chain, at the lower right.
    const double metal = 3.6;
    const Vec2 at{192, 164}, hand{148, 179};
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, metal, metal);
    const double angle = -0.85;
    DrawChainAlong(cr, {(hand - at) * (1 / metal), Polar(angle, -kAnchorRingBehind)},
                   style.inkPixels / (metal * k));
    DrawAnchorHead(cr, {0, 0}, angle, style.inkPixels / (metal * k));
    cairo_restore(cr);
    cairo_reset_clip(cr);

    // A brass rim like the HUD's frames.
    TilePath(cr);
    SetColour(cr, Hex(0x2a1c10));
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xd9a441));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

ForgeResult ForgeAppIcons(const std::string& outDir, const std::string& name) {
    ForgeResult result;
    for (const int size : kAppIconSizes) {
        Canvas canvas(size, size, false);
        PaintAppIcon(canvas);
        char folder[32];
        std::snprintf(folder, sizeof folder, "%dx%d", size, size);
        const std::string path = outDir + "/hicolor/" + folder + "/apps/" + name + ".png";
        if (WriteFileAtomic(path, EncodePng(canvas))) {
            ++result.written;
        } else {
            ++result.failed;
        }
    }
    return result;
}

}  // namespace forge
