// Placeholder pictures: each shows which file it stands for, so a screenshot
// tells at once what art is still missing and which sheet frame is on screen.
#include <algorithm>
#include <cmath>
#include <string>

#include "images/painters.h"

namespace forge {

namespace {

// Draws TEXT centred in the box, as large as fits up to MAXSIZE; nothing when
// the box is too small to read it.
void CentredLabel(cairo_t* cr, const std::string& text, double cx, double top, double maxWidth,
                  double maxHeight, double maxSize, const Rgba& fill) {
  TextStyle style;
  style.pixelSize = maxSize;
  style.fill = fill;
  style.outlineWidth = std::max(1.0, std::min(3.0, maxSize / 10));
  const double size = FitTextSize(cr, style, text, maxWidth, maxHeight);
  if (size <= 0) return;
  style.pixelSize = size;
  double width = 0, height = 0;
  MeasureText(cr, style, text, &width, &height);
  DrawText(cr, style, text, cx, top + (maxHeight - height) / 2, Align::Centre);
}

// The folder of a file whose short name another file shares (every stage
// has a "b1"), so the two tell apart on screen; digits stay bare.
std::string FolderIfAmbiguous(const ImageAsset& asset) {
  const std::string stem = asset.Stem();
  if (stem.find_first_not_of("0123456789") == std::string::npos) return "";
  int sharing = 0;
  for (const ImageAsset& other : ImageAssets()) sharing += other.Stem() == stem;
  if (sharing < 2) return "";
  const std::size_t end = asset.path.find_last_of('/');
  const std::size_t start = asset.path.find_last_of('/', end - 1) + 1;
  return asset.path.substr(start, end - start);
}

// A faint 100 px grid on backdrops, so scrolling and tiling show in play.
void BackdropGrid(cairo_t* cr, int width, int height, const Rgba& colour) {
  cairo_save(cr);
  SetColour(cr, colour);
  cairo_set_line_width(cr, 1);
  cairo_new_path(cr);
  for (int x = 100; x < width; x += 100) {
    cairo_move_to(cr, x + 0.5, 0);
    cairo_line_to(cr, x + 0.5, height);
  }
  for (int y = 100; y < height; y += 100) {
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, width, y + 0.5);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PaintBackdrop(Canvas& canvas, const ImageAsset& asset) {
  cairo_t* cr = canvas.cr();
  const Rgba colour = GroupColour(asset.group);
  const int w = canvas.width(), h = canvas.height();
  FillVerticalGradient(cr, 0, 0, w, h, colour.Darker(0.55), colour.Darker(0.85));
  BackdropGrid(cr, w, h, colour.Darker(0.3).WithAlpha(0.6));
  const double border = std::max(2.0, std::min(w, h) / 100.0);
  StrokeRoundedRect(cr, 0, 0, w, h, border * 4, border, colour);

  // Name, size and use in the middle third.
  const double lineH = h / 6.0;
  const std::string fileName = asset.path.substr(asset.path.find_last_of('/') + 1);
  CentredLabel(cr, fileName, w / 2.0, h / 2.0 - lineH * 1.2, w * 0.8, lineH, 96, colour.Lighter(0.6));
  const std::string size = std::to_string(w) + " × " + std::to_string(h);
  CentredLabel(cr, size, w / 2.0, h / 2.0, w * 0.8, lineH * 0.45, 36, colour.Lighter(0.3));
  CentredLabel(cr, asset.note, w / 2.0, h / 2.0 + lineH * 0.5, w * 0.9, lineH * 0.4, 28,
               colour.Lighter(0.3));
}

void PaintOverlay(Canvas& canvas, const ImageAsset& asset) {
  cairo_t* cr = canvas.cr();
  const Rgba colour = GroupColour(asset.group);
  const int w = canvas.width(), h = canvas.height();
  // Only a border and a name chip: the middle is where play shows through.
  StrokeRoundedRect(cr, 0, 0, w, h, 24, 6, colour.WithAlpha(0.8));
  const std::string label = asset.path.substr(asset.path.find_last_of('/') + 1) + "  (" + asset.note + ")";
  TextStyle style;
  style.pixelSize = 18;
  style.fill = colour.Lighter(0.5);
  double tw = 0, th = 0;
  MeasureText(cr, style, label, &tw, &th);
  FillRoundedRect(cr, 10, 10, tw + 16, th + 8, 8, colour.Darker(0.6).WithAlpha(0.7));
  DrawText(cr, style, label, 18, 14, Align::Left);
}

}  // namespace

Rgba GroupColour(Group group) {
  switch (group) {
    case Group::Boot: return Hex(0xb0b8c8);
    case Group::Heroine: return Hex(0xf08a3c);
    case Group::Hud: return Hex(0x3cc8f0);
    case Group::Enemies: return Hex(0xd04a8c);
    case Group::Effects: return Hex(0xf0e050);
    case Group::Title: return Hex(0x8a7cf0);
    case Group::Options: return Hex(0x50c878);
    case Group::Checkpoint: return Hex(0xf05050);
    case Group::Story: return Hex(0xf0a0c8);
    case Group::Gallery: return Hex(0xd8b060);
    case Group::Stage: return Hex(0x4c8cd8);
    case Group::Boss: return Hex(0xb060f0);
    case Group::Count: break;
  }
  return Hex(0x808080);
}

void PaintPlaceholderFrame(Canvas& canvas, const ImageAsset& asset, int frame) {
  cairo_t* cr = canvas.cr();
  const Rgba colour = GroupColour(asset.group);
  const double w = asset.frameW, h = asset.frameH;
  const double x = (frame % asset.across) * w, y = (frame / asset.across) * h;

  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);

  const double line = std::min(w, h) >= 24 ? 2 : 1;
  const double radius = std::min(w, h) / 8;
  if (asset.look == Look::Glow) {
    // Bright middle, dark rim: reads right under additive blending.
    FillRadialGlow(cr, x + w / 2, y + h / 2, std::min(w, h) / 2, colour.Lighter(0.7).WithAlpha(0.85),
                   colour.WithAlpha(0));
    StrokeRoundedRect(cr, x, y, w, h, radius, line, colour.WithAlpha(0.7));
  } else {
    FillRoundedRect(cr, x, y, w, h, radius, colour.WithAlpha(0.35));
    StrokeRoundedRect(cr, x, y, w, h, radius, line, colour);
  }

  const double pad = line + 2;
  std::string second = FolderIfAmbiguous(asset);
  if (asset.Frames() > 1) second += (second.empty() ? "#" : " #") + std::to_string(frame);
  const bool framed = !second.empty();
  const double nameH = framed ? (h - 2 * pad) * 0.55 : h - 2 * pad;
  // Text grows with the cell, so large pictures stay legible when scaled down.
  const double nameSize = std::clamp(std::min(w, h) * 0.3, 8.0, 96.0);
  CentredLabel(cr, asset.Stem(), x + w / 2, y + pad, w - 2 * pad, nameH, nameSize, Hex(0xffffff));
  if (framed)
    CentredLabel(cr, second, x + w / 2, y + pad + nameH, w - 2 * pad, h - 2 * pad - nameH,
                 nameSize * 0.6, colour.Lighter(0.6));
  cairo_restore(cr);
}

void PaintPlaceholder(Canvas& canvas, const ImageAsset& asset) {
  switch (asset.look) {
    case Look::Opaque:
      PaintBackdrop(canvas, asset);
      return;
    case Look::Overlay:
      PaintOverlay(canvas, asset);
      return;
    case Look::Sprite:
    case Look::Glow:
      for (int frame = 0; frame < asset.Frames(); ++frame) PaintPlaceholderFrame(canvas, asset, frame);
      return;
  }
}

}  // namespace forge
