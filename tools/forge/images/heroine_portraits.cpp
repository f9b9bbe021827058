// The HUD portraits (the puppet's bust, large: normal, hurt, pleased with an
// item) and the name plate under them.
#include <cmath>

#include "images/heroine_parts.h"
#include "images/heroine_sheets.h"

namespace forge {

namespace {

// A four-pointed sparkle.
void Sparkle(cairo_t* cr, Vec2 at, double size, const Rgba& colour) {
  cairo_new_path(cr);
  cairo_move_to(cr, at.x, at.y - size);
  cairo_curve_to(cr, at.x + size * 0.12, at.y - size * 0.12, at.x + size * 0.12, at.y - size * 0.12,
                 at.x + size, at.y);
  cairo_curve_to(cr, at.x + size * 0.12, at.y + size * 0.12, at.x + size * 0.12, at.y + size * 0.12,
                 at.x, at.y + size);
  cairo_curve_to(cr, at.x - size * 0.12, at.y + size * 0.12, at.x - size * 0.12, at.y + size * 0.12,
                 at.x - size, at.y);
  cairo_curve_to(cr, at.x - size * 0.12, at.y - size * 0.12, at.x - size * 0.12, at.y - size * 0.12,
                 at.x, at.y - size);
  cairo_close_path(cr);
  SetColour(cr, colour);
  cairo_fill(cr);
}

// A drop of sweat by her temple, in body units.
void SweatDrop(cairo_t* cr, Vec2 at, const CelStyle& cel) {
  cairo_new_path(cr);
  cairo_move_to(cr, at.x, at.y - 2.6);
  cairo_curve_to(cr, at.x + 1.6, at.y - 0.2, at.x + 1.6, at.y + 1.6, at.x, at.y + 1.6);
  cairo_curve_to(cr, at.x - 1.6, at.y + 1.6, at.x - 1.6, at.y - 0.2, at.x, at.y - 2.6);
  cairo_close_path(cr);
  DrawCel(cr, Shape::Capture(cr), Cel(0xbfe6ff, 0x7fb4e0, 0xffffff), cel);
}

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
    default:
      pose.face = Face::Calm;
      break;
  }
  return pose;
}

}  // namespace

void PaintHeroinePortrait(Canvas& canvas, const ImageAsset& asset) {
  cairo_t* cr = canvas.cr();
  const int expression = asset.index < 0 ? 0 : asset.index;
  const double w = canvas.width(), h = canvas.height();
  const PuppetStyle style{h / 52.0, 3.0, true};

  // Her head a little above the middle, the bust cut by the bottom edge.
  cairo_save(cr);
  cairo_translate(cr, w * 0.52, h * 0.37 + 20 * style.scale);
  cairo_scale(cr, style.scale, style.scale);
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
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(fill, 0, 0.22, 0.31, 0.56, 0.95);
  cairo_pattern_add_color_stop_rgba(fill, 1, 0.09, 0.13, 0.28, 0.95);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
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
