// Bolts, beams and flares: the lightning strike's bolt, base, column, foot
// and flash, the streak and beam glows that the game stretches along lines,
// the cross flares, the warning frame and the blinking marker.
#include <cmath>
#include <vector>

#include "images/effects_pictures.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kBoltTint = Hex(0x9080ff);

// A zigzag from (X0, Y0) to (X1, Y1) in SEGMENTS steps, each bend pushed
// sideways by up to SWAY.
void ZigzagPath(cairo_t* cr, Dice& dice, double x0, double y0, double x1, double y1, int segments,
                double sway) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double length = std::hypot(dx, dy);
    const double nx = -dy / length, ny = dx / length;
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i < segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        const double push = dice.Range(-sway, sway);
        cairo_line_to(cr, x0 + dx * t + nx * push, y0 + dy * t + ny * push);
    }
    cairo_line_to(cr, x1, y1);
}

// -- the bolt: a jagged stroke from top to bottom with two forks, its ends
// faded so the stretched picture has no hard cut.
void PaintBolt(Canvas& canvas, const ImageAsset&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    Dice dice(71);
    cairo_push_group(cr);
    ZigzagPath(cr, dice, w / 2, 0, w / 2, h, 18, w * 0.2);
    AddGlowStroke(cr, w * 0.5, kBoltTint);
    for (double forkY : {h * 0.3, h * 0.62}) {
        const double side = forkY < h / 2 ? 1 : -1;
        cairo_new_path(cr);
        ZigzagPath(cr, dice, w / 2, forkY, w / 2 + side * w * 0.28, forkY + h * 0.12, 5, w * 0.05);
        AddGlowStroke(cr, w * 0.28, kBoltTint, 0.7);
    }
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.06, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.94, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

// -- the bolt's base where it strikes: a splash of rays thrown upwards over
// a flat glow on the ground.
void PaintBoltBase(Canvas& canvas, const ImageAsset&) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0, r = canvas.width() / 2.0;
    AddStreak(cr, cx, cy, r * 0.95, r * 0.28, 0, kBoltTint, 0.8, 0.2);
    AddGlow(cr, cx, cy, r * 0.5, Hex(0xb0a0ff), 0.9, 0.35);
    Dice dice(83);
    for (int i = 0; i < 7; ++i) {
        const double a = -kPi / 2 + (i - 3) * 0.36 + dice.Range(-0.08, 0.08);
        AddStar(cr, cx, cy, 1, r * dice.Range(0.6, 0.95), r * 0.05, a, Hex(0xc0b0ff), 0.8);
    }
}

// -- the column: a vertical shaft of light, even along its length but for
// its faded ends, stretched by the game 2000 px down from the top of the
// world; it narrows about its centre.
void PaintBoltColumn(Canvas& canvas, const ImageAsset&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    cairo_save(cr);
    cairo_translate(cr, w, 0);
    cairo_rotate(cr, kPi / 2);  // the band's length now runs down the picture
    AddBand(cr, 0, 0, h, w, Hex(0x7060ff), 0.9, 0.04);
    AddBand(cr, 0, w * 0.3, h, w * 0.4, Hex(0xd0c8ff), 0.6, 0.04);
    cairo_restore(cr);
}

// -- the foot: a ring of light spreading flat along the ground.
void PaintBoltFoot(Canvas& canvas, const ImageAsset&) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    const double squash = static_cast<double>(canvas.height()) / canvas.width() * 0.7;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, squash);
    AddRing(cr, 0, 0, cx * 0.72, cx * 0.2, kBoltTint, 0.9);
    AddGlow(cr, 0, 0, cx * 0.6, Hex(0x6050e0), 0.35, 0);
    cairo_restore(cr);
}

// -- the flash: a broad violet-white light over the whole picture, fading
// to nothing at its edges (it is drawn twice the screen's size).
void PaintBoltFlash(Canvas& canvas, const ImageAsset&) {
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    AddStreak(canvas.cr(), cx, cy, cx, cy, 0, Hex(0xc8c0ff), 2.5, 0.5);
}

// -- the streak: a thin line of light along x, soft at its ends.
void PaintStreak(Canvas& canvas, const ImageAsset&) {
    AddBand(canvas.cr(), 0, 0, canvas.width(), canvas.height(), Hex(0x80d0ff), 1, 0.3);
}

// -- beams laid along lines: gold for cross 1, the pale blue glow for the
// rest. Their ends fade only a little, so the source end stays lit.
void PaintGoldBeam(Canvas& canvas, const ImageAsset&) {
    AddBand(canvas.cr(), 0, 0, canvas.width(), canvas.height(), Hex(0xffc050), 1, 0.06);
}

void PaintBlueBeam(Canvas& canvas, const ImageAsset&) {
    AddBand(canvas.cr(), 0, 0, canvas.width(), canvas.height(), Hex(0x80c8ff), 1, 0.06);
}

// -- the cross flares: a four-point star with a hot core.
void Flare(Canvas& canvas, const Rgba& tint) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    AddGlow(cr, c, c, c * 0.55, tint, 0.9, 0.3);
    AddStar(cr, c, c, 4, c * 0.98, c * 0.08, 0, tint);
    AddStar(cr, c, c, 4, c * 0.45, c * 0.06, kPi / 4, tint, 0.7);
}
void PaintGoldFlare(Canvas& canvas, const ImageAsset&) { Flare(canvas, Hex(0xffc050)); }
void PaintBlueFlare(Canvas& canvas, const ImageAsset&) { Flare(canvas, Hex(0x9070ff)); }

// -- the warning frame: a glowing red border with bright corner brackets and
// a faint hatch, stretched by the game over the area about to be struck.
void PaintWarningFrame(Canvas& canvas, const ImageAsset&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const double inset = w * 0.1;
    const Rgba red = Hex(0xff3020);
    // Hatch: thin diagonal lines inside the border.
    cairo_save(cr);
    cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    SetColour(cr, Light(red, 0.25));
    cairo_set_line_width(cr, w * 0.04);
    for (double d = -h; d < w; d += w * 0.16) {
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
    AddGlowStroke(cr, w * 0.14, red, 0.8);
    // Brackets.
    const double arm = w * 0.22;
    cairo_new_path(cr);
    for (int corner = 0; corner < 4; ++corner) {
        const double x = corner % 2 ? w - inset : inset, y = corner / 2 ? h - inset : inset;
        const double sx = corner % 2 ? -1 : 1, sy = corner / 2 ? -1 : 1;
        cairo_move_to(cr, x + sx * arm, y);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x, y + sy * arm);
    }
    AddGlowStroke(cr, w * 0.12, Hex(0xff8040));
}

// -- the marker: a red reticle, two rings and four inward ticks.
void PaintMarker(Canvas& canvas, const ImageAsset&) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    const Rgba red = Hex(0xff3838);
    AddRing(cr, c, c, c * 0.66, c * 0.1, red, 1, false);
    AddRing(cr, c, c, c * 0.3, c * 0.06, red, 0.8, false);
    cairo_new_path(cr);
    for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 2;
        cairo_move_to(cr, c + std::cos(a) * c * 0.84, c + std::sin(a) * c * 0.84);
        cairo_line_to(cr, c + std::cos(a) * c * 0.42, c + std::sin(a) * c * 0.42);
    }
    AddGlowStroke(cr, c * 0.14, red);
    AddGlow(cr, c, c, c * 0.14, Hex(0xff6040), 1, 0.4);
}

}  // namespace

const std::vector<EffectPainter>& BoltPictures() {
    static const std::vector<EffectPainter> pictures = {
        {"dat/img/eff/zephil_lazer.dat", PaintBolt},
        {"dat/img/eff/lightning_moto.dat", PaintBoltBase},
        {"dat/img/eff/lightning_h.dat", PaintBoltColumn},
        {"dat/img/eff/zephil_lazer_moto2.dat", PaintBoltFoot},
        {"dat/img/eff/zephil_baku.dat", PaintBoltFlash},
        {"dat/img/eff/lazer_eff1.dat", PaintStreak},
        {"dat/img/stage8/mb01.png", PaintGoldBeam},
        {"dat/img/stage8/mb02.png", PaintBlueBeam},
        {"dat/img/stage8/mb03.png", PaintGoldFlare},
        {"dat/img/stage8/mb04.png", PaintBlueFlare},
        {"dat/img/eff/area.png", PaintWarningFrame},
        {"dat/img/eff/target.dat", PaintMarker},
    };
    return pictures;
}

}  // namespace forge
