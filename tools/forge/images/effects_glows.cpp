// Round glows: sparks, rings, puffs, flashes and motes. Each is laid out in
// fractions of its picture's size, so the table alone decides how large it is.
#include <algorithm>
#include <cmath>

#include "images/effects_art.h"
#include "images/effects_pictures.h"
#include "paint/frames.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Centre and half size of a square-ish picture.
struct Frame {
    double cx, cy, r;
};
Frame FrameOf(const Canvas& canvas) {
    return {canvas.width() / 2.0, canvas.height() / 2.0,
            std::min(canvas.width(), canvas.height()) / 2.0};
}

// A twinkle: a round core with four long rays and four short diagonal ones.
void Twinkle(cairo_t* cr, const Frame& f, const Rgba& tint, double glow, double longRay,
             double shortRay, double turn) {
    AddGlow(cr, f.cx, f.cy, f.r * glow, tint, 0.9, 0.25);
    AddStar(cr, f.cx, f.cy, 4, f.r * longRay, f.r * 0.09, turn, tint);
    AddStar(cr, f.cx, f.cy, 4, f.r * shortRay, f.r * 0.07, turn + kPi / 4, tint, 0.8);
}

// -- the enemy and boss burst spark: a gold star.
void PaintBurstSpark(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    AddGlow(cr, f.cx, f.cy, f.r * 0.62, Hex(0xffa020), 0.85, 0.2);
    AddStar(cr, f.cx, f.cy, 4, f.r * 0.98, f.r * 0.1, 0, Hex(0xffc040));
    AddStar(cr, f.cx, f.cy, 4, f.r * 0.6, f.r * 0.08, kPi / 4, Hex(0xff8020), 0.8);
}

// -- the burst ring: a thin bright circle.
void PaintBurstRing(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    AddGlow(canvas.cr(), f.cx, f.cy, f.r * 0.9, Hex(0x4080ff), 0.15, 0);
    AddRing(canvas.cr(), f.cx, f.cy, f.r * 0.74, f.r * 0.14, Hex(0x70c0ff));
}

// -- boss dust: a plume blowing along +x (the particle turns it upwards),
// lumpy, its head brightest.
void PaintDustPlume(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    Dice dice(11);
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;  // 0 tail, 1 head
        const double x = f.cx + f.r * (-0.55 + 1.05 * t) + dice.Range(-2, 2) * f.r / 32;
        const double y = f.cy + dice.Range(-0.16, 0.16) * f.r * (1 - t);
        AddGlow(cr, x, y, f.r * (0.22 + 0.2 * t), Hex(0xd8b890), 0.45 + 0.45 * t, 0);
    }
    AddGlow(cr, f.cx + f.r * 0.45, f.cy, f.r * 0.3, Hex(0xffe0b0), 0.5, 0.3);
}

// -- the heroine's death flash: a big warm burst with uneven rays.
void PaintDeathFlash(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    AddGlow(cr, f.cx, f.cy, f.r * 0.95, Hex(0xff5040), 1, 0.3);
    Dice dice(23);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6 + dice.Range(-0.12, 0.12);
        AddStar(cr, f.cx, f.cy, 1, f.r * dice.Range(0.6, 0.98), f.r * 0.06, a, Hex(0xff9060), 0.8);
    }
    AddRing(cr, f.cx, f.cy, f.r * 0.55, f.r * 0.12, Hex(0xff7050), 0.35);
}

// -- the hit flash: a sharp cross with a hot core.
void PaintHitFlash(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    AddGlow(cr, f.cx, f.cy, f.r * 0.5, Hex(0xff9030), 0.9, 0.3);
    AddStar(cr, f.cx, f.cy, 4, f.r * 0.97, f.r * 0.07, 0, Hex(0xffb050));
    AddStar(cr, f.cx, f.cy, 4, f.r * 0.55, f.r * 0.06, kPi / 4, Hex(0xff7030), 0.8);
}

// -- the boss charge mote. It is drawn with alpha blending, not added, so
// its colour stays bright to the edge while only its alpha fades.
void PaintChargeMote(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* pattern = cairo_pattern_create_radial(f.cx, f.cy, 0, f.cx, f.cy, f.r);
    cairo_pattern_add_color_stop_rgba(pattern, 0.0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(pattern, 0.25, 0.95, 0.8, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(pattern, 0.55, 0.72, 0.45, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(pattern, 0.94, 0.62, 0.35, 1, 0);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
}

// -- the full-screen flash: white, a touch cooler and softer towards the
// corners.
void PaintWhiteOut(Canvas& canvas, const ImageAsset&) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::hypot(cx, cy));
    cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(pattern, 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 0.86, 0.92, 1, 0.8);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
}

// -- the light frames: a gold twinkle whose rays breathe and turn.
void PaintLightFrames(Canvas& canvas, const ImageAsset& asset) {
    ForEachFrame(canvas, asset, 64, 64, [](cairo_t* cr, int frame) {
        const double longRay[] = {0.95, 0.78, 0.62, 0.78};
        const double shortRay[] = {0.38, 0.52, 0.66, 0.52};
        const Frame f{32, 32, 32};
        Twinkle(cr, f, Hex(0xffd860), 0.55, longRay[frame % 4], shortRay[frame % 4],
                (frame % 4) * kPi / 16);
    });
}

// -- the loaded-but-unused single light: a soft round lamp.
void PaintSoftLight(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    AddGlow(canvas.cr(), f.cx, f.cy, f.r * 0.96, Hex(0xffe090), 0.9, 0.3);
    AddRing(canvas.cr(), f.cx, f.cy, f.r * 0.55, f.r * 0.1, Hex(0xffc060), 0.3, false);
}

// -- smoke: a soft lumpy puff.
void PaintSmokePuff(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    Dice dice(37);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + dice.Range(-0.4, 0.4);
        const double d = f.r * dice.Range(0.12, 0.26);
        AddGlow(cr, f.cx + d * std::cos(a), f.cy + d * std::sin(a), f.r * dice.Range(0.55, 0.7),
                Hex(0xc4b8ff), 0.45, 0);
    }
    AddGlow(cr, f.cx, f.cy, f.r * 0.45, Hex(0xe8e0ff), 0.35, 0.2);
}

// -- ring 2: a small glowing bubble.
void PaintBubbleRing(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    AddRing(cr, f.cx, f.cy, f.r * 0.6, f.r * 0.3, Hex(0x60d0ff));
    AddGlow(cr, f.cx, f.cy, f.r * 0.5, Hex(0x80e0ff), 0.4, 0.4);
    AddGlow(cr, f.cx - f.r * 0.25, f.cy - f.r * 0.25, f.r * 0.2, Hex(0xffffff), 0.6, 0.5);
}

// -- the muzzle burst: a flare blowing out along +x (mirrored by facing).
void PaintMuzzleBurst(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    const double root = f.cx - f.r * 0.55;
    AddGlow(cr, root + f.r * 0.2, f.cy, f.r * 0.5, Hex(0xff9030), 0.8, 0.3);
    AddStreak(cr, f.cx + f.r * 0.05, f.cy, f.r * 0.9, f.r * 0.22, 0, Hex(0xffc050), 0.9, 0.3);
    for (int i = -2; i <= 2; ++i)
        AddStar(cr, root, f.cy, 1, f.r * (1.45 - 0.18 * std::abs(i)), f.r * 0.06, i * 0.22,
                Hex(0xffb040), 0.8);
}

// -- the wave: a wide soft shock ring.
void PaintWaveRing(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    AddRing(canvas.cr(), f.cx, f.cy, f.r * 0.76, f.r * 0.18, Hex(0x6088ff), 0.85, false);
    AddRing(canvas.cr(), f.cx, f.cy, f.r * 0.8, f.r * 0.05, Hex(0xb0c8ff), 0.8);
}

// -- the rising orb: a faint bubble with a rim and a glint.
void PaintRisingOrb(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    AddGlow(cr, f.cx, f.cy, f.r * 0.95, Hex(0x70ffd0), 0.7, 0);
    AddRing(cr, f.cx, f.cy, f.r * 0.72, f.r * 0.16, Hex(0x90ffe0), 0.8);
    AddGlow(cr, f.cx - f.r * 0.3, f.cy - f.r * 0.32, f.r * 0.22, Hex(0xffffff), 0.7, 0.5);
}

// -- the unused slash: a crescent of light opening to the right.
void PaintSlashArc(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    struct Pass {
        double width, strength;
        std::uint32_t tint;
    };
    const Pass passes[] = {{0.24, 0.18, 0x4070ff}, {0.13, 0.35, 0x60a0ff}, {0.05, 1.0, 0xe0f0ff}};
    for (const Pass& pass : passes) {
        cairo_new_path(cr);
        cairo_arc(cr, f.cx - f.r * 0.35, f.cy, f.r * 0.95, -1.1, 1.1);
        SetColour(cr, Light(Hex(pass.tint), pass.strength));
        cairo_set_line_width(cr, f.r * pass.width);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// -- the unused damage flash of the heroine: a red six-ray burst.
void PaintHurtFlash(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    AddGlow(canvas.cr(), f.cx, f.cy, f.r * 0.6, Hex(0xff3050), 0.9, 0.25);
    AddStar(canvas.cr(), f.cx, f.cy, 6, f.r * 0.95, f.r * 0.08, -kPi / 2, Hex(0xff6080));
}

// -- the unused optic flare: a hot point, a halo and ghosts along a line.
void PaintOpticFlare(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    AddGlow(cr, f.cx, f.cy, f.r * 0.35, Hex(0xfff0c0), 1, 0.4);
    AddRing(cr, f.cx, f.cy, f.r * 0.6, f.r * 0.06, Hex(0x80b0ff), 0.45, false);
    AddStreak(cr, f.cx, f.cy, f.r * 0.98, f.r * 0.04, 0, Hex(0xa0c0ff), 0.9);
    const double ghosts[][3] = {
        {-0.55, 0.12, 0x60ff90}, {0.4, 0.08, 0xff80c0}, {0.75, 0.16, 0x80a0ff}};
    for (const auto& g : ghosts)
        AddGlow(cr, f.cx + g[0] * f.r * 0.8, f.cy + g[0] * f.r * 0.8, f.r * g[1],
                Hex(static_cast<std::uint32_t>(g[2])), 0.5, 0);
}

// -- the unused spark copy: the same twinkle in gold.
void PaintGoldTwinkle(Canvas& canvas, const ImageAsset&) {
    Twinkle(canvas.cr(), FrameOf(canvas), Hex(0xffc040), 0.7, 0.98, 0.5, 0);
}

// -- the unused mine sparks of stage 2: a dusty burst and a ring of chips.
void PaintMineDust(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    Dice dice(53);
    for (int i = 0; i < 14; ++i) {
        const double a = i * kPi / 7 + dice.Range(-0.3, 0.3);
        const double d = f.r * dice.Range(0.1, 0.38);
        AddGlow(cr, f.cx + d * std::cos(a), f.cy + d * std::sin(a), f.r * dice.Range(0.32, 0.5),
                Hex(0xc8a060), 0.4, 0);
    }
}

void PaintMineSparks(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    Dice dice(59);
    for (int i = 0; i < 10; ++i) {
        const double a = i * kPi / 5 + dice.Range(-0.2, 0.2);
        const double d = f.r * dice.Range(0.45, 0.68);
        AddStreak(cr, f.cx + d * std::cos(a), f.cy + d * std::sin(a), f.r * 0.26, f.r * 0.06, a,
                  Hex(0xffa040), 1, 0.5);
    }
    AddGlow(cr, f.cx, f.cy, f.r * 0.35, Hex(0xff8030), 0.6, 0.3);
}

}  // namespace

// The close-attack spark: a splash-white twinkle with an aqua tint.
void PaintAttackSpark(Canvas& canvas, const ImageAsset&) {
    Twinkle(canvas.cr(), FrameOf(canvas), Hex(0x60d0ff), 0.7, 0.98, 0.5, 0);
}

// The healing item: a mint glow crossed by a plus of light.
void PaintPowerUpItem(Canvas& canvas, const ImageAsset&) {
    const Frame f = FrameOf(canvas);
    cairo_t* cr = canvas.cr();
    AddGlow(cr, f.cx, f.cy, f.r * 0.95, Hex(0x40ff90), 0.75, 0.3);
    AddStar(cr, f.cx, f.cy, 4, f.r * 0.95, f.r * 0.14, -kPi / 2, Hex(0x90ffb0));
}

const std::vector<EffectPainter>& GlowPictures() {
    static const std::vector<EffectPainter> pictures = {
        {"dat/img/eff/baku_eff.dat", PaintBurstSpark},
        {"dat/img/eff/ring_eff1.dat", PaintBurstRing},
        {"dat/img/eff/b_death_eff.dat", PaintDustPlume},
        {"dat/img/eff/ch_death.dat", PaintDeathFlash},
        {"dat/img/eff/dam_eff.dat", PaintHitFlash},
        {"dat/img/eff/tame1.dat", PaintChargeMote},
        {"dat/img/eff/white_out.dat", PaintWhiteOut},
        {"dat/img/eff/light2.png", PaintLightFrames},
        {"dat/img/eff/light.png", PaintSoftLight},
        {"dat/img/eff/tama.png", PaintSmokePuff},
        {"dat/img/eff/tama2.png", PaintBubbleRing},
        {"dat/img/eff/tame_eff2.png", PaintMuzzleBurst},
        {"dat/img/eff/wa2.png", PaintWaveRing},
        {"dat/img/eff/orb.png", PaintRisingOrb},
        {"dat/img/eff/slash_eff2.dat", PaintSlashArc},
        {"dat/img/eff/ch_dam_eff.dat", PaintHurtFlash},
        {"dat/img/eff/optic_eff2.dat", PaintOpticFlare},
        {"dat/img/eff/hikari_eff.dat", PaintGoldTwinkle},
        {"dat/img/stage3/sb01.png", PaintMineDust},
        {"dat/img/stage3/sb02.png", PaintMineSparks},
    };
    return pictures;
}

}  // namespace forge
