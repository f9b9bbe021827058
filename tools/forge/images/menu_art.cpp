// The menus' words and their light: each entry is a navy plate with a brass
// rim (the HUD's colours) carrying its word in outlined gothic lettering; the
// cursor bars are bands of light the game adds under the plates; the option
// digits are set like the HUD's.
#include <cctype>
#include <string>

#include "images/hud_theme.h"
#include "images/screen_art.h"
#include "paint/glow.h"
#include "paint/lettering.h"

namespace forge {
namespace {

enum class Plate { Entry, Label, Ending, Secret };

struct MenuWord {
    const char* path;
    const char* text;
    Plate plate;
    const char* badge;  // the ending's rank, on the ending titles
};

const MenuWord kWords[] = {
    {"dat/img/title/t03.png", "はじめる", Plate::Entry, ""},
    {"dat/img/title/t04.png", "オプション", Plate::Entry, ""},
    {"dat/img/title/t05.png", "おまけ", Plate::Entry, ""},
    {"dat/img/title/t06.png", "おわる", Plate::Entry, ""},
    {"dat/img/option/ot00.png", "攻撃ボタン", Plate::Label, ""},
    {"dat/img/option/ot01.png", "アンカーボタン", Plate::Label, ""},
    {"dat/img/option/ot02.png", "ジャンプボタン", Plate::Label, ""},
    {"dat/img/option/ot03.png", "BGM", Plate::Label, ""},
    {"dat/img/option/ot04.png", "SE", Plate::Label, ""},
    {"dat/img/option/ot05.png", "セーブ", Plate::Label, ""},
    {"dat/img/option/ot06.png", "タイトルへ戻る", Plate::Label, ""},
    {"dat/img/option/ot07.png", "スタートボタン", Plate::Label, ""},
    {"dat/img/option/ot08.png", "ジャンプキー", Plate::Label, ""},
    {"dat/img/option/ot09.png", "攻撃キー", Plate::Label, ""},
    {"dat/img/option/ot10.png", "アンカーキー", Plate::Label, ""},
    {"dat/img/option/ot11.png", "ポーズキー", Plate::Label, ""},
    {"dat/img/option/ot12.png", "画面の拡大", Plate::Label, ""},
    {"dat/img/option/ot13.png", "初期設定に戻す", Plate::Label, ""},
    {"dat/img/special/edtext/title_ss.png", "解き放たれた心臓", Plate::Ending, "SS"},
    {"dat/img/special/edtext/title_s.png", "霞の向こうの頂", Plate::Ending, "S"},
    {"dat/img/special/edtext/title_a.png", "鐘の帰る町", Plate::Ending, "A"},
    {"dat/img/special/edtext/title_b.png", "もう一度、空へ", Plate::Ending, "B"},
    {"dat/img/special/edtext/secret.dat", "？？？？？", Plate::Secret, ""},
};

// A plate inset from the picture's edge so its rim's ink stays inside.
void PlateBody(cairo_t* cr, const HudTheme& theme, double x, double y, double w, double h,
               bool dim) {
    const double r = h * 0.3;
    cairo_new_path(cr);
    RoundedRectPath(cr, x, y, w, h, r);
    FillPathVertically(cr, y, y + h,
                       dim ? Hex(0x2a2a3a, 0.85) : theme.panel.Lighter(0.12).WithAlpha(0.92),
                       dim ? Hex(0x14141e, 0.85) : theme.panelDeep.WithAlpha(0.92));
    HudTheme rim = theme;
    if (dim) {
        rim.trim = Hex(0x707080);
        rim.trimLight = Hex(0xb0b0c0);
        rim.trimShade = Hex(0x404050);
    }
    TrimRim(cr, rim, x, y, w, h, r, 2);
}

// A small brass diamond, the plates' ornament.
void Diamond(cairo_t* cr, const HudTheme& theme, double cx, double cy, double r) {
    PolygonPath(cr, {{cx, cy - r}, {cx + r * 0.7, cy}, {cx, cy + r}, {cx - r * 0.7, cy}});
    DrawCel(cr, Shape::Capture(cr), CelColours{theme.trim, theme.trimShade, theme.trimLight},
            HudCel(theme));
}

LetterStyle Cream() {
    LetterStyle style;
    style.top = Hex(0xffffff);
    style.middle = Hex(0xfff0c8);
    style.bottom = Hex(0xe8c070);
    style.outline = 0.07;
    style.gloss = 0.18;
    return style;
}

// A chosen setting (the volume level, the scaling): hot gold.
LetterStyle ChosenGold() {
    LetterStyle style = Cream();
    style.top = Hex(0xfffbe8);
    style.middle = Hex(0xffd040);
    style.bottom = Hex(0xe06010);
    style.gloss = 0.3;
    return style;
}

void PaintWord(cairo_t* cr, const MenuWord& word, double w, double h) {
    const HudTheme& theme = FieldTheme();
    const double inset = 3;
    const bool dim = word.plate == Plate::Secret;
    PlateBody(cr, theme, inset, inset, w - 2 * inset, h - 2 * inset, dim);
    LetterStyle style = Cream();
    double left = inset + h * 0.3, right = w - inset - h * 0.3;
    switch (word.plate) {
        case Plate::Entry:
            Diamond(cr, theme, inset + h * 0.38, h / 2, h * 0.16);
            Diamond(cr, theme, w - inset - h * 0.38, h / 2, h * 0.16);
            left += h * 0.3;
            right -= h * 0.3;
            break;
        case Plate::Label:
            Diamond(cr, theme, inset + h * 0.36, h / 2, h * 0.15);
            left += h * 0.25;
            break;
        case Plate::Ending: {
            // The rank on a red seal at the left.
            const double seal = h - 2 * inset - 8;
            FillRoundedRect(cr, inset + 5, inset + 4, seal * 1.25, seal, seal * 0.25,
                            Hex(0x1f1524));
            FillRoundedRect(cr, inset + 7, inset + 6, seal * 1.25 - 4, seal - 4, seal * 0.22,
                            Hex(0xd83a30));
            LetterStyle rank;
            rank.top = Hex(0xfffbe8);
            rank.middle = Hex(0xffe080);
            rank.bottom = Hex(0xd09020);
            rank.lean = 0.12;
            DrawLettering(cr, word.badge, "SS", inset + 8, inset + 6, seal * 1.25 - 6, seal - 4,
                          rank);
            left = inset + 12 + seal * 1.25;
            break;
        }
        case Plate::Secret:
            style.top = Hex(0xd8d8e8);
            style.middle = Hex(0xa8a8c0);
            style.bottom = Hex(0x707090);
            style.gloss = 0.1;
            break;
    }
    // One size for every word of a kind: the longest word of the kind sets it.
    const char* sample = word.plate == Plate::Entry    ? "オプション"
                         : word.plate == Plate::Label  ? "アンカーボタン"
                         : word.plate == Plate::Ending ? "解き放たれた心臓"
                                                       : word.text;
    DrawLettering(cr, word.text, sample, left, inset + 3, right - left, h - 2 * inset - 6, style);
}

const MenuWord* FindWord(const ImageAsset& asset) {
    for (const MenuWord& word : kWords)
        if (asset.path == word.path) return &word;
    return nullptr;
}

}  // namespace

bool DrawsMenuEntry(const ImageAsset& asset) { return FindWord(asset) != nullptr; }

void PaintMenuEntry(Canvas& canvas, const ImageAsset& asset) {
    if (const MenuWord* word = FindWord(asset))
        PaintWord(canvas.cr(), *word, canvas.width(), canvas.height());
}

void PaintCursorBar(Canvas& canvas, const ImageAsset& asset) {
    (void)asset;
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    // A warm band across the screen, brightest round the middle of the menus,
    // with a thin hot line along each edge of the row.
    // Coloured, not white, so it reads as a warm light over pale clouds too.
    AddBand(cr, 0, 0, w, h, Hex(0xff8a10), 0.6, 0.1, false);
    AddBand(cr, 0, h * 0.04, w, h * 0.14, Hex(0xffc040), 0.7, 0.12, false);
    AddBand(cr, 0, h * 0.82, w, h * 0.14, Hex(0xffc040), 0.7, 0.12, false);
}

void PaintOptionDigit(Canvas& canvas, const ImageAsset& asset) {
    const std::string stem = asset.Stem();
    const bool large = asset.path.find("/large/") != std::string::npos;
    // The chosen level is set larger.
    const LetterStyle style = large ? ChosenGold() : Cream();
    DrawLettering(canvas.cr(), stem, "0", 0, 0, canvas.width(), canvas.height(), style);
}

void PaintScalingChoice(Canvas& canvas, const ImageAsset& asset) {
    // sc00 fit, sc01 whole numbers; sc02 and sc03 the same when chosen.
    const std::string stem = asset.Stem();
    const bool integer = stem == "sc01" || stem == "sc03";
    const bool chosen = stem == "sc02" || stem == "sc03";
    LetterStyle style = chosen ? ChosenGold() : Cream();
    if (!chosen) {
        // Dimmed, so the chosen one stands out beside it.
        style.top = Hex(0xc8c4d8);
        style.middle = Hex(0xa8a4c0);
        style.bottom = Hex(0x807ca0);
    }
    const double w = canvas.width(), h = canvas.height();
    const double inset = chosen ? 2 : 8;
    DrawLettering(canvas.cr(), integer ? "整数倍" : "フィット", "フィット", inset, inset,
                  w - 2 * inset, h - 2 * inset, style);
}

}  // namespace forge
