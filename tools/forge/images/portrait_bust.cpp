/*
 * Sets up the story portraits' bust framing and draws the small mood marks placed round a face.
 * EnterBust leaves the context saved and transformed, so the caller draws the puppet in body units
 * and then restores. The marks draw in whatever transform is current and take their sizes in those
 * units.
 */
#include "images/portrait_bust.h"

#include <cmath>

namespace forge {

PuppetStyle EnterBust(Canvas& canvas, bool faceRight) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    // The scale is a 52nd of the height: on a 500 px canvas one body unit is about 9.6 px. The
    // body's centre then sits 20 units below 37 % of the height, at about 377 px, which puts the
    // head at 185 px.
    const PuppetStyle style{h / 52.0, 3.0, true};
    cairo_save(cr);
    // The head (about 20 units above the body's centre) at 37 % of the height,
    // the face a little off centre towards where it looks.
    cairo_translate(cr, faceRight ? w * 0.48 : w * 0.52, h * 0.37 + 20 * style.scale);
    // The puppet faces left, so a negative x scale turns it right; the translation already leans
    // the other way, 48 % of the width against 52 %.
    cairo_scale(cr, faceRight ? -style.scale : style.scale, style.scale);
    return style;
}

void Sparkle(cairo_t* cr, Vec2 at, double size, const Rgba& colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, at.x, at.y - size);
    // Each arm is one curve from tip to tip with both controls pulled in to 12 % of SIZE from the
    // centre, which pinches the sides into four thin points.
    cairo_curve_to(cr, at.x + size * 0.12, at.y - size * 0.12, at.x + size * 0.12,
                   at.y - size * 0.12, at.x + size, at.y);
    cairo_curve_to(cr, at.x + size * 0.12, at.y + size * 0.12, at.x + size * 0.12,
                   at.y + size * 0.12, at.x, at.y + size);
    cairo_curve_to(cr, at.x - size * 0.12, at.y + size * 0.12, at.x - size * 0.12,
                   at.y + size * 0.12, at.x - size, at.y);
    cairo_curve_to(cr, at.x - size * 0.12, at.y - size * 0.12, at.x - size * 0.12,
                   at.y - size * 0.12, at.x, at.y - size);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

void SweatDrop(cairo_t* cr, Vec2 at, const CelStyle& cel) {
    cairo_new_path(cr);
    // Fixed sizes: the tip sits 2.6 units above AT and the round bottom 1.6 below it, 4.2 units in
    // all.
    cairo_move_to(cr, at.x, at.y - 2.6);
    cairo_curve_to(cr, at.x + 1.6, at.y - 0.2, at.x + 1.6, at.y + 1.6, at.x, at.y + 1.6);
    cairo_curve_to(cr, at.x - 1.6, at.y + 1.6, at.x - 1.6, at.y - 0.2, at.x, at.y - 2.6);
    cairo_close_path(cr);
    DrawCel(cr, Shape::Capture(cr), Cel(0xbfe6ff, 0x7fb4e0, 0xffffff), cel);
}

void AngerMark(cairo_t* cr, Vec2 at, double size, const CelStyle& cel) {
    // Four curled corners round an empty middle.
    const double s = size / 2, gap = size * 0.12;
    for (int corner = 0; corner < 4; ++corner) {
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        // A quarter turn per corner about AT, so one corner's outline, traced in the rotated
        // frame, makes all four.
        cairo_rotate(cr, corner * 1.5707963267948966);
        cairo_new_path(cr);
        cairo_move_to(cr, gap, -s);
        cairo_curve_to(cr, gap * 1.5, -gap * 1.5, gap * 1.5, -gap * 1.5, s, -gap);
        cairo_line_to(cr, s * 0.95, -gap - s * 0.35);
        cairo_curve_to(cr, gap * 2.6, -gap * 2.6, gap * 2.6, -gap * 2.6, gap + s * 0.35, -s * 0.95);
        cairo_close_path(cr);
        cairo_restore(cr);
        DrawCel(cr, Shape::Capture(cr), Cel(0xe83a3a, 0xa01e24, 0xff9a8a), cel);
    }
}

void ShockLines(cairo_t* cr, Vec2 at, double radius, double from, double to, double width,
                const Rgba& colour) {
    cairo_save(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        // The strokes sit at FROM, halfway and TO; the middle one reaches 1.45 times RADIUS, the
        // outer two 1.32.
        const double a = from + (to - from) * i / 2;
        const Vec2 inner = at + Polar(a, radius),
                   outer = at + Polar(a, radius * (i == 1 ? 1.45 : 1.32));
        cairo_new_path(cr);
        cairo_move_to(cr, inner.x, inner.y);
        cairo_line_to(cr, outer.x, outer.y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace forge
