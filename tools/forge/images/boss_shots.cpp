// What the bosses fire, drawn as light for additive blending (the cage ball
// is laid on with alpha instead, which the same light survives: its colour
// holds while its alpha falls). Shots are drawn rotated about their centre,
// so every frame fades to nothing well inside its edge. The cage picture is
// the one sprite here: the witch's barrier, four frames turning.
#include <cmath>

#include "images/stage_parts.h"
#include "paint/cel.h"
#include "paint/frames.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The lantern witch's cage ball: a violet orb round a golden flame. It is
// laid on with alpha at 0.4 scale, so its middle is solid and its light
// reaches well out.
void CageBall(cairo_t* cr) {
    AddGlow(cr, 40, 40, 37, Hex(0x9a60ff), 1.0, 0.1);
    FillRadialGlow(cr, 40, 40, 24, Hex(0xb890ff, 0.95), Hex(0x8050e0, 0.85));
    AddRing(cr, 40, 40, 22, 5, Hex(0xe0c8ff), 1.0);
    AddStar(cr, 40, 40, 4, 34, 2.6, kPi / 4, Hex(0xf0e0ff), 0.9);
    FillRadialGlow(cr, 40, 40, 13, Hex(0xfff8e0, 1.0), Hex(0xffc050, 0.9));
}

// A bolt of light pointing up (the game turns it to its course): a hot head
// and a tapering tail. FRAME flickers its length and tint.
void Bolt(cairo_t* cr, double w, double h, int frame) {
    const double flicker = 0.85 + 0.15 * std::cos(frame * 2 * kPi / 10);
    const Rgba tint = Hex(0x70c8ff).Mix(Hex(0xb090ff), 0.5 + 0.5 * std::sin(frame * 2 * kPi / 10));
    for (int k = 0; k < 3; ++k)
        AddStreak(cr, w / 2, h * 0.52, w * 0.44, h * 0.46 * flicker, 0, tint, 1.0, 0.1);
    AddStreak(cr, w / 2, h * 0.3, w * 0.36, h * 0.26, 0, tint, 1.0, 0.45);
    AddGlow(cr, w / 2, h * 0.2, w * 0.44, Hex(0xffffff), 1.0, 0.5);
}

// A puff of smoke with a dim ember in it.
void SmokePuff(cairo_t* cr, double size) {
    Dice dice(11);
    for (int k = 0; k < 6; ++k) {
        const double a = dice.Range(0, 2 * kPi), d = dice.Range(0, size * 0.18);
        AddGlow(cr, size / 2 + d * std::cos(a), size / 2 + d * std::sin(a),
                size * dice.Range(0.22, 0.32), Hex(0xa0a8b8), 0.8, 0);
    }
    AddGlow(cr, size / 2, size / 2, size * 0.16, Hex(0xffb070), 0.9, 0.2);
}

// The sentinel's orb: a teal-white light with a four-point glint.
void FeatherOrb(cairo_t* cr, double size) {
    const double c = size / 2;
    AddGlow(cr, c, c, size * 0.46, Hex(0x40e0d0), 0.85, 0.12);
    AddStar(cr, c, c, 4, size * 0.44, size * 0.05, 0, Hex(0xc0fff8), 0.75);
    AddRing(cr, c, c, size * 0.24, size * 0.05, Hex(0x80f0e8), 0.7);
    AddGlow(cr, c, c, size * 0.18, Hex(0xffffff), 1.0, 0.4);
}

// A blast: a ball of fire breaking up, different in each of four frames.
void Blast(cairo_t* cr, double size, int frame) {
    Dice dice(70 + frame);
    const double c = size / 2;
    AddGlow(cr, c, c, size * 0.46, Hex(0xff4020), 1.0, 0.05);
    for (int k = 0; k < 9; ++k) {
        const double a = dice.Range(0, 2 * kPi), d = dice.Range(size * 0.06, size * 0.22);
        AddGlow(cr, c + d * std::cos(a), c + d * std::sin(a), size * dice.Range(0.12, 0.22),
                Hex(0xff9030), 1.0, 0.15);
    }
    AddStar(cr, c, c, 6 + frame, size * 0.42, size * 0.035, dice.Range(0, kPi), Hex(0xffc070), 0.6);
    AddGlow(cr, c, c, size * (0.18 - 0.02 * frame), Hex(0xfff0c0), 1.0, 0.4);
}

// The barrier cage: bars of violet light round an open middle, the bars
// sliding round with the frames.
void Cage(cairo_t* cr, int frame) {
    const CelStyle cel{Hex(0x1f1524), 1.4, Vec2{-0.6, -0.8}, 1.5, 1.0};
    AddRing(cr, 40, 40, 30, 4, Hex(0xb080ff), 0.6, false);
    for (int k = 0; k < 6; ++k) {
        const double a = (k + frame / 4.0) * kPi / 3;
        const double x = 40 + 28 * std::cos(a);
        const double depth = 0.5 + 0.5 * std::sin(a);  // front bars are brighter
        RoundedRectPath(cr, x - 2.5, 10, 5, 60, 2.5);
        const Rgba bar = Hex(0x8060d0).Mix(Hex(0xe0d0ff), depth);
        DrawCel(cr, Shape::Capture(cr), Tone(bar, 0.3, 0.35), cel);
    }
    for (double y : {10.0, 66.0}) {
        EllipsePath(cr, {40, y + 2}, 31, 5);
        cairo_new_sub_path(cr);
        EllipsePath(cr, {40, y + 2}, 25, 2.5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        const Shape hoop = Shape::Capture(cr);
        DrawCel(cr, hoop, Tone(Hex(0xe8c060), 0.3, 0.45), cel);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
}

void PaintCageBall(Canvas& canvas, const ImageAsset& asset) { CageBall(canvas.cr()); }
void PaintSmokePuff(Canvas& canvas, const ImageAsset& asset) {
    SmokePuff(canvas.cr(), asset.frameW);
}
void PaintFeatherOrb(Canvas& canvas, const ImageAsset& asset) {
    FeatherOrb(canvas.cr(), asset.frameW);
}

void PaintBolts(Canvas& canvas, const ImageAsset& asset) {
    ForEachFrame(canvas, asset, asset.frameW, asset.frameH,
                 [&](cairo_t* cr, int frame) { Bolt(cr, asset.frameW, asset.frameH, frame); });
}

void PaintBlasts(Canvas& canvas, const ImageAsset& asset) {
    ForEachFrame(canvas, asset, asset.frameW, asset.frameH,
                 [&](cairo_t* cr, int frame) { Blast(cr, asset.frameW, frame); });
}

void PaintCages(Canvas& canvas, const ImageAsset& asset) {
    ForEachFrame(canvas, asset, 80, 80, [&](cairo_t* cr, int frame) { Cage(cr, 3 - frame); });
}

struct ShotDrawing {
    const char* stem;
    PaintFn paint;
};

const ShotDrawing kShots[] = {
    {"kb00", PaintCageBall}, {"sb00", PaintSmokePuff},     {"tb01", PaintFeatherOrb},
    {"yb01", PaintBolts},    {"lunnet_shot", PaintBlasts}, {"cb02", PaintCages},
};

const ShotDrawing* FindShot(const ImageAsset& asset) {
    for (const ShotDrawing& shot : kShots)
        if (asset.Stem() == shot.stem) return &shot;
    return nullptr;
}

}  // namespace

bool DrawsBossShot(const ImageAsset& asset) { return FindShot(asset) != nullptr; }

void PaintBossShot(Canvas& canvas, const ImageAsset& asset) {
    if (const ShotDrawing* shot = FindShot(asset)) shot->paint(canvas, asset);
}

}  // namespace forge
