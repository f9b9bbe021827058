// Lettering and veils: the result letters ("WINNER!", "LOSE..."), the start
// banner's two words, the unused word and result backdrops, and the curtain.
#include <cmath>
#include <cstdint>
#include <string>

#include "images/effects_pictures.h"
#include "paint/glow.h"
#include "paint/lettering.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;

// ------------------------------------------------------------------ result letters

// Gold for the win, cold steel for the loss.
LetterStyle LetterLook(bool win) {
    LetterStyle style;
    if (win) {
        style.top = Hex(0xfff8c0), style.middle = Hex(0xffc830), style.bottom = Hex(0xe06a10);
    } else {
        style.top = Hex(0xe8f0ff), style.middle = Hex(0x8ea4d8), style.bottom = Hex(0x3a4880);
    }
    style.stretch = 1.3;  // tall letters fill the tall picture
    return style;
}

struct LetterFile {
    const char* path;
    const char* letter;
    bool win;
};

const LetterFile kLetters[] = {
    {"dat/img/eff/winner/win_w.png", "W", true},     {"dat/img/eff/winner/win_i.png", "I", true},
    {"dat/img/eff/winner/win_n.png", "N", true},     {"dat/img/eff/winner/win_e.png", "E", true},
    {"dat/img/eff/winner/win_r.png", "R", true},     {"dat/img/eff/winner/win_!.png", "!", true},
    {"dat/img/eff/lose/lose_l.png", "L", false},     {"dat/img/eff/lose/lose_o.png", "O", false},
    {"dat/img/eff/lose/lose_s.png", "S", false},     {"dat/img/eff/lose/lose_e.png", "E", false},
    {"dat/img/eff/lose/lose_dotto.png", ".", false},
};

void PaintResultLetter(Canvas& canvas, const ImageAsset& asset) {
    for (const LetterFile& file : kLetters)
        if (asset.path == file.path)
            return DrawLettering(canvas.cr(), file.letter, "W", 0, 0, canvas.width(),
                                 canvas.height(), LetterLook(file.win));
}

// ------------------------------------------------------------------ glowing words

// WORD leaning forward, lit for additive blending: a coloured halo round the
// glyphs and a white-gold face. Its left edge at X, vertically centred in
// the picture; returns the word's width.
double GlowWord(cairo_t* cr, const std::string& word, double x, double height, double pixelSize,
                const Rgba& halo) {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.outlineWidth = pixelSize * 0.08;
    double width = 0, textHeight = 0;
    MeasureText(cr, style, word, &width, &textHeight);
    cairo_save(cr);
    // Lean: a shear about the word's middle line.
    const double middle = height / 2;
    cairo_matrix_t lean;
    cairo_matrix_init(&lean, 1, 0, -0.22, 1, 0.22 * middle, 0);
    cairo_transform(cr, &lean);
    TextPath(cr, style, word, x, middle - textHeight / 2, Align::Left);
    cairo_path_t* path = cairo_copy_path(cr);
    AddGlowStroke(cr, style.outlineWidth * 3.2, halo);
    cairo_append_path(cr, path);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_pattern_t* face =
        cairo_pattern_create_linear(0, middle - textHeight / 2, 0, middle + textHeight / 2);
    cairo_pattern_add_color_stop_rgba(face, 0.25, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(face, 0.8, 1, 0.86, 0.5, 1);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    cairo_path_destroy(path);
    cairo_restore(cr);
    return width;
}

// Speed lines trailing to the right of X over the picture's middle: the
// banner sweeps in from the right.
void SpeedLines(cairo_t* cr, double x, double w, double h, const Rgba& tint) {
    Dice dice(97);
    for (int i = 0; i < 7; ++i) {
        const double y = h * dice.Range(0.22, 0.78);
        const double start = x + dice.Range(0, w * 0.1);
        const double length = (w - start) * dice.Range(0.4, 0.95);
        AddBand(cr, start, y - h * 0.03, length, h * 0.06, tint, dice.Range(0.35, 0.7), 0.4);
    }
}

// -- the start banner, word 1: the sweep that carries "START" in.
void PaintBannerSweep(Canvas& canvas, const ImageAsset&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    AddBand(cr, 0, h * 0.3, w, h * 0.4, Hex(0xff8030), 0.45, 0.12);
    const double width = GlowWord(cr, "ANCHOR LINE", w * 0.06, h, h * 0.55, Hex(0xff7020));
    SpeedLines(cr, w * 0.06 + width, w, h, Hex(0xffa040));
}

// A glowing WORD centred across the picture, SIZE of its height tall.
void CentredGlowWord(Canvas& canvas, const std::string& word, double size, const Rgba& halo) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    TextStyle probe;
    probe.pixelSize = h * size;
    probe.outlineWidth = probe.pixelSize * 0.08;
    double width = 0, height = 0;
    MeasureText(cr, probe, word, &width, &height);
    GlowWord(cr, word, (w - width) / 2, h, probe.pixelSize, halo);
}

// -- the start banner, word 2.
void PaintBannerStart(Canvas& canvas, const ImageAsset&) {
    CentredGlowWord(canvas, "START", 0.8, Hex(0x30a0ff));
}

// -- the unused word.
void PaintClearWord(Canvas& canvas, const ImageAsset&) {
    CentredGlowWord(canvas, "CLEAR!", 0.7, Hex(0x40e080));
}

// ------------------------------------------------------------------ veils

// A soft band of RGB across the picture's middle, densest (ALPHA) on the
// middle line, where the result letters stand.
void LetterBand(cairo_t* cr, double w, double h, std::uint32_t rgb, double alpha) {
    const double cy = h / 2;
    FillVerticalGradient(cr, 0, cy - h * 0.1, w, h * 0.1, Hex(rgb, 0), Hex(rgb, alpha));
    FillVerticalGradient(cr, 0, cy, w, h * 0.1, Hex(rgb, alpha), Hex(rgb, 0));
}

// -- the winner's backdrop: gold rays from the screen's centre behind a
// translucent band where the letters stand.
void PaintWinnerBackdrop(Canvas& canvas, const ImageAsset&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height(), cx = w / 2, cy = h / 2;
    cairo_pattern_t* rays = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::hypot(cx, cy));
    cairo_pattern_add_color_stop_rgba(rays, 0, 1, 0.85, 0.4, 0.35);
    cairo_pattern_add_color_stop_rgba(rays, 1, 1, 0.7, 0.2, 0);
    cairo_set_source(cr, rays);
    for (int k = 0; k < 16; ++k) {
        const double a = k * kPi / 8;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * w, cy + std::sin(a) * w);
        cairo_line_to(cr, cx + std::cos(a + kPi / 16) * w, cy + std::sin(a + kPi / 16) * w);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_pattern_destroy(rays);
    LetterBand(cr, w, h, 0x603000, 0.55);
}

// -- the losing backdrop: a cold vignette and a dark band.
void PaintLoseBackdrop(Canvas& canvas, const ImageAsset&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height(), cx = w / 2, cy = h / 2;
    cairo_pattern_t* vignette =
        cairo_pattern_create_radial(cx, cy, h * 0.3, cx, cy, std::hypot(cx, cy));
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0.05, 0.07, 0.18, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0.05, 0.07, 0.18, 0.7);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
    LetterBand(cr, w, h, 0x0a1030, 0.6);
}

// -- the curtain: a deep indigo veil, drawn at 150/255 over the stage clear
// and plain behind story text. A faint sea of clouds rolls along its foot.
void PaintCurtain(Canvas& canvas, const ImageAsset&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    FillVerticalGradient(cr, 0, 0, w, h, Hex(0x161b38), Hex(0x0b0d1e));
    FillRadialGlow(cr, w / 2, h * 0.42, w * 0.6, Hex(0x2a3060, 0.5), Hex(0x2a3060, 0));
    Dice dice(131);
    for (int row = 0; row < 2; ++row) {
        const double base = h * (0.86 + row * 0.06);
        cairo_move_to(cr, 0, h);
        cairo_line_to(cr, 0, base);
        for (double x = 0; x < w;) {
            const double step = dice.Range(90, 170);
            const double rise = dice.Range(18, 40);
            cairo_curve_to(cr, x + step * 0.1, base - rise, x + step * 0.9, base - rise, x + step,
                           base);
            x += step;
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        SetColour(cr, row == 0 ? Hex(0x1e2448) : Hex(0x141833));
        cairo_fill(cr);
    }
}

}  // namespace

const std::vector<EffectPainter>& LetterPictures() {
    static const std::vector<EffectPainter> pictures = [] {
        std::vector<EffectPainter> list = {
            {"dat/img/eff/anchorl.dat", PaintBannerSweep},
            {"dat/img/eff/start.dat", PaintBannerStart},
            {"dat/img/eff/moji3.dat", PaintClearWord},
            {"dat/img/back/winner.dat", PaintWinnerBackdrop},
            {"dat/img/back/lose.dat", PaintLoseBackdrop},
            {"dat/img/eff/maku.dat", PaintCurtain},
        };
        for (const LetterFile& file : kLetters) list.push_back({file.path, PaintResultLetter});
        return list;
    }();
    return pictures;
}

}  // namespace forge
