// The HUD portraits (the puppet's bust, large: normal, hurt, pleased with an
// item) and the name plate under them.
#include <cmath>

#include "images/heroine_parts.h"
#include "images/heroine_sheets.h"
#include "images/portrait_bust.h"

namespace forge {

namespace {

HeroinePose PortraitPose(int expression) {
    HeroinePose pose;
    pose.frontArm = {{-6, 6}, -1};
    pose.backArm = {{7, 6}, -1};
    pose.scarfLift = 0.35;
    pose.scarfPhase = 1.0;
    switch (expression) {
        case 1:  // hurt: flinching away, hair tossed
            pose.face = Face::Wince;
            pose.lean = -0.08;
            pose.headTilt = 0.12;
            pose.hairSway = -1.2;
            pose.frontArm = {{-7, -2}, -1};
            pose.frontFist = false;
            break;
        case 2:  // the item pose: a fist raised in delight
            pose.face = Face::Happy;
            pose.lean = 0.03;
            pose.headTilt = -0.06;
            pose.frontArm = {{-17, -16}, -1};
            pose.scarfLift = 0.6;
            pose.hairSway = 1.0;
            break;
        default: pose.face = Face::Calm; break;
    }
    return pose;
}

}  // namespace

void PaintHeroinePortrait(Canvas& canvas, const ImageAsset& asset) {
    cairo_t* cr = canvas.cr();
    const int expression = asset.index < 0 ? 0 : asset.index;
    const double w = canvas.width(), h = canvas.height();
    const PuppetStyle style = EnterBust(canvas, false);
    const HeroinePose pose = PortraitPose(expression);
    DrawHeroine(cr, pose, style);
    if (expression == 1) SweatDrop(cr, {-13.5, -24}, HeroineCel(style));
    cairo_restore(cr);

    if (expression == 2) {
        const Rgba gold = Palette().brass.light;
        Sparkle(cr, {w * 0.16, h * 0.2}, w * 0.06, gold);
        Sparkle(cr, {w * 0.09, h * 0.4}, w * 0.035, Hex(0xffffff));
        Sparkle(cr, {w * 0.86, h * 0.12}, w * 0.045, gold);
    }
    // Soften the cut at the bottom edge so the bust sits in its frame.
    FadeOutToBottom(canvas, 0.88);
}

void PaintHeroineNamePlate(Canvas& canvas, const ImageAsset& asset) {
    (void)asset;
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const HeroinePalette& p = Palette();

    // A navy plate with a brass rim and a red stripe like her scarf.
    cairo_new_path(cr);
    RoundedRectPath(cr, 1, 1, w - 2, h - 2, h * 0.3);
    FillPathVertically(cr, 0, h, {0.22, 0.31, 0.56, 0.95}, {0.09, 0.13, 0.28, 0.95});
    cairo_new_path(cr);
    cairo_rectangle(cr, 6, h - 7, w - 12, 2);
    SetColour(cr, p.stripe);
    cairo_fill(cr);
    StrokeRoundedRect(cr, 0, 0, w, h, h * 0.3, 2, p.brass.base);

    TextStyle name;
    name.pixelSize = h * 0.66;
    name.fill = Hex(0xfff4dc);
    name.outline = p.ink;
    name.outlineWidth = 2;
    TextStyle latin = name;
    latin.pixelSize = h * 0.36;
    latin.fill = p.brass.light;
    double nameW = 0, nameH = 0, latinW = 0, latinH = 0;
    MeasureText(cr, name, "タヴィン", &nameW, &nameH);
    MeasureText(cr, latin, "TAVIN", &latinW, &latinH);
    const double gap = h * 0.25;
    const double left = (w - nameW - gap - latinW) / 2;
    DrawText(cr, name, "タヴィン", left, (h - nameH) / 2 - 1, Align::Left);
    DrawText(cr, latin, "TAVIN", left + nameW + gap, (h - latinH) / 2 + h * 0.06, Align::Left);
}

}  // namespace forge
