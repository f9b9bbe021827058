// The forge's drawing toolkit: a picture being drawn (a Cairo image surface)
// and the few shapes and text helpers every picture generator needs. Art
// generators grow this file; keep each helper small and deterministic.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "forge_files.h"

namespace forge {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Straight blend towards OTHER by T (0: this colour, 1: other).
    Rgba Mix(const Rgba& other, double t) const;
    Rgba Lighter(double t) const { return Mix({1, 1, 1, a}, t); }
    Rgba Darker(double t) const { return Mix({0, 0, 0, a}, t); }
};

// 0xRRGGBB to a colour.
Rgba Hex(std::uint32_t rgb, double alpha = 1.0);

// A picture being drawn. Opaque canvases have no alpha channel and start
// black; the others start fully transparent.
class Canvas {
public:
    Canvas(int width, int height, bool opaque);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool opaque() const { return opaque_; }

private:
    int width_, height_;
    bool opaque_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// ------------------------------------------------------------------ shapes

void SetColour(cairo_t* cr, const Rgba& colour);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void FillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius,
                     const Rgba& colour);
void StrokeRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius,
                       double lineWidth, const Rgba& colour);
void FillVerticalGradient(cairo_t* cr, double x, double y, double w, double h, const Rgba& top,
                          const Rgba& bottom);
// Fills (and clears) the current path with TOP at y = FROM down to BOTTOM at
// y = TO.
void FillPathVertically(cairo_t* cr, double from, double to, const Rgba& top, const Rgba& bottom);
// A soft round glow: CENTRE at the middle fading to EDGE at RADIUS.
void FillRadialGlow(cairo_t* cr, double cx, double cy, double radius, const Rgba& centre,
                    const Rgba& edge);
// Fades what is drawn out to nothing between the shares FROM and TO of the
// canvas height, so a bust cut by the bottom edge sits softly in its frame.
void FadeOutToBottom(Canvas& canvas, double from, double to = 1);
void Checkerboard(cairo_t* cr, double x, double y, double w, double h, double cell, const Rgba& a,
                  const Rgba& b);

// ------------------------------------------------------------------ text

enum class Align { Left, Centre, Right };

struct TextStyle {
    std::string family = "IPAPGothic";  // the Japanese gothic the game's text uses
    double pixelSize = 16;
    bool bold = true;
    Rgba fill{1, 1, 1, 1};
    Rgba outline{0, 0, 0, 1};
    double outlineWidth = 2;  // 0 draws no outline
};

// The text's ink-independent (logical) width and height in pixels.
void MeasureText(cairo_t* cr, const TextStyle& style, const std::string& text, double* width,
                 double* height);

// Draws TEXT with its outline; X is the left edge, centre or right edge by
// ALIGN, Y the top of the line.
void DrawText(cairo_t* cr, const TextStyle& style, const std::string& text, double x, double y,
              Align align);

// Replaces the current path with TEXT's glyph outlines, placed as DrawText
// places them, for pictures that fill and stroke lettering their own way.
void TextPath(cairo_t* cr, const TextStyle& style, const std::string& text, double x, double y,
              Align align);

// The largest pixel size, at most STYLE's, at which TEXT fits MAXWIDTH x
// MAXHEIGHT; 0 when even MINSIZE does not fit.
double FitTextSize(cairo_t* cr, const TextStyle& style, const std::string& text, double maxWidth,
                   double maxHeight, double minSize = 6);

}  // namespace forge
