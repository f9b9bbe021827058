// The option and gallery backdrops: the night sky over the sea of clouds
// with the spire far off, and the recessed panels the game's rows, digits and
// ending picture are drawn into.
#include "images/hud_theme.h"
#include "images/scenery.h"
#include "images/screen_art.h"
#include "paint/glow.h"
#include "paint/lettering.h"

namespace forge {
namespace {

const Rgba kInk = Hex(0x1f1524);

// The calm sky every menu sits on, the spire standing at SPIREX.
void MenuSky(cairo_t* cr, double w, double h, double spireX, std::uint32_t seed) {
    PaintSky(cr, 0, 0, w, h,
             {{0, Hex(0x0e1434)}, {0.55, Hex(0x27336c)}, {0.8, Hex(0x4a4a88)}, {1, Hex(0x6a5a96)}});
    ScatterStars(cr, 0, 0, w, h * 0.7, 140, 0.7, seed);
    AddGlow(cr, spireX, h * 0.75, 360, Hex(0x8070c0), 0.35, 0.05);
    DrawSpire(cr, spireX, h * 0.86, h * 0.12, 130, Haze{Hex(0x303c78), 0.62}, 0.6);
    const CelColours far = Cel(0x4a4a86, 0x3a3a70, 0x7a72b0),
                     near = Cel(0x3c3c74, 0x2e2e60, 0x6a64a0);
    DrawCloudRows(cr,
                  {{h * 0.8, h + 10, 18, 60, 120, far, SceneryCel(Hex(0x22244a), 1.2)},
                   {h * 0.88, h + 10, 24, 90, 170, near, SceneryCel(Hex(0x1a1a3c), 1.5)}},
                  -20, w + 20, seed + 1);
}

// A dark glass panel with a brass rim that rows of the menu sit on.
void Panel(cairo_t* cr, double x, double y, double w, double h) {
    const HudTheme& theme = FieldTheme();
    FillRoundedRect(cr, x, y, w, h, 16, theme.panelDeep.WithAlpha(0.72));
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, x, y, w, h, 16);
    cairo_clip(cr);
    FillVerticalGradient(cr, x, y, w, h * 0.3, Rgba{1, 1, 1, 0.06}, Rgba{1, 1, 1, 0});
    cairo_restore(cr);
    TrimRim(cr, theme, x, y, w, h, 16, 2.5);
    for (double cx : {x + 12, x + w - 12})
        for (double cy : {y + 12, y + h - 12}) Rivet(cr, theme, cx, cy, 3);
}

// A socket a digit or picture is drawn into.
void Socket(cairo_t* cr, double x, double y, double w, double h) {
    Recess(cr, FieldTheme(), x, y, w, h, 8);
}

// The screen's name, with its English name in small capitals under it.
void Heading(cairo_t* cr, const char* text, const char* latin, double x, double y) {
    LetterStyle style;
    style.top = Hex(0xffffff);
    style.middle = Hex(0xffe6a0);
    style.bottom = Hex(0xf0a040);
    style.outline = 0.06;
    style.lean = 0.08;
    DrawLettering(cr, text, text, x, y, 360, 62, style);
    TextStyle small;
    small.pixelSize = 16;
    small.fill = FieldTheme().trimLight;
    small.outline = kInk;
    small.outlineWidth = 2;
    DrawText(cr, small, latin, x + 180, y + 60, Align::Centre);
}

void Hint(cairo_t* cr, const char* text, double x, double y) {
    TextStyle hint;
    hint.pixelSize = 19;
    hint.fill = Hex(0xe8e4f4);
    hint.outline = kInk;
    hint.outlineWidth = 2;
    DrawText(cr, hint, text, x, y, Align::Left);
}

// The option screen's two page tabs at the top right, the page shown lit,
// with the arrows that turn the page at their ends.
void PageTabs(cairo_t* cr, int shown) {
    const HudTheme& theme = FieldTheme();
    const char* const names[2] = {"パッド・音量", "キー・画面"};
    for (int page = 0; page < 2; ++page) {
        const double x = 580 + 190 * page, y = 18, w = 178, h = 38;
        const bool lit = page == shown;
        FillRoundedRect(
            cr, x, y, w, h, 10,
            lit ? theme.panel.Lighter(0.2).WithAlpha(0.95) : theme.panelDeep.WithAlpha(0.7));
        HudTheme rim = theme;
        if (!lit) {
            rim.trim = Hex(0x606078);
            rim.trimLight = Hex(0x9090a8);
            rim.trimShade = Hex(0x383848);
        }
        TrimRim(cr, rim, x, y, w, h, 10, lit ? 2.5 : 1.5);
        TextStyle text;
        text.pixelSize = 20;
        text.fill = lit ? Hex(0xfff0c8) : Hex(0x9894b0);
        text.outline = kInk;
        text.outlineWidth = 2;
        DrawText(cr, text, names[page], x + w / 2, y + 7, Align::Centre);
    }
    TextStyle arrow;
    arrow.pixelSize = 20;
    arrow.fill = theme.trimLight;
    arrow.outline = kInk;
    arrow.outlineWidth = 2;
    DrawText(cr, arrow, "◀", 566, 25, Align::Centre);
    DrawText(cr, arrow, "▶", 964, 25, Align::Centre);
}

}  // namespace

void PaintOptionBackground(Canvas& canvas, const ImageAsset& asset) {
    (void)asset;
    cairo_t* cr = canvas.cr();
    MenuSky(cr, canvas.width(), canvas.height(), 890, 31);
    Heading(cr, "オプション", "O P T I O N S", 40, 4);
    PageTabs(cr, 0);

    // The pad's three buttons: label, then two digits from x 295 at y - 10
    // (the first a little above its label, so the panel starts higher).
    Panel(cr, 35, 86, 640, 228);
    for (double y : {110.0, 180.0, 250.0}) Socket(cr, 288, y - 14, 100, 58);
    Hint(cr, "パッドのボタンを押すと", 405, 150);
    Hint(cr, "割り当てが変わります", 405, 176);
    Hint(cr, "(キーボードの設定は次のページ)", 405, 212);

    // The two volumes: five levels from x 355, 80 px apart.
    Panel(cr, 35, 386, 760, 160);
    for (double y : {400.0, 480.0})
        for (int level = 0; level < 5; ++level) Socket(cr, 345 + 80 * level, y - 8, 60, 66);
    Hint(cr, "←→ で調節、決定で反映", 500, 355);

    // Save and back.
    Panel(cr, 35, 552, 300, 150);
    Hint(cr, "決定ボタンでパッドの設定を保存", 345, 575);
}

void PaintKeyboardOptionBackground(Canvas& canvas, const ImageAsset& asset) {
    (void)asset;
    cairo_t* cr = canvas.cr();
    MenuSky(cr, canvas.width(), canvas.height(), 890, 37);
    Heading(cr, "オプション", "K E Y B O A R D", 40, 4);
    PageTabs(cr, 1);
    Hint(cr, "行を選んでキーを押すと割り当てが変わります", 440, 62);

    // The four keys: label, then the key's name in a wide socket from x 300;
    // the right of the panel is left for what the game says about a key.
    Panel(cr, 35, 86, 930, 298);
    for (double y : {110.0, 180.0, 250.0, 320.0}) Socket(cr, 300, y - 4, 220, 58);

    // The scaling: its two names at x 345 and 575.
    Panel(cr, 35, 386, 930, 126);
    for (int choice = 0; choice < 2; ++choice) Socket(cr, 340 + 230 * choice, 390, 210, 70);
    Hint(cr, "フィット: 画面いっぱいに、なめらかに", 345, 470);
    Hint(cr, "整数倍: 1倍・2倍…でくっきりと", 345, 490);
    Hint(cr, "←→ で切り替え", 810, 418);

    // Defaults and back.
    Panel(cr, 35, 552, 300, 150);
    Hint(cr, "決定ボタンでキーを初期設定に戻す", 345, 600);
    Hint(cr, "(矢印キーは変わりません)", 345, 626);
}

void PaintGalleryBackground(Canvas& canvas, const ImageAsset& asset) {
    (void)asset;
    cairo_t* cr = canvas.cr();
    MenuSky(cr, canvas.width(), canvas.height(), 905, 41);
    Heading(cr, "おまけ", "E N D I N G S", 40, 40);
    Hint(cr, "たどり着いたエンディングを見返せます", 60, 160);

    // The four ending rows from y 230, 80 px apart, and the back row at 600.
    Panel(cr, 35, 212, 350, 336);
    // The frame the small ending picture (400 x 300 at 394, 217) hangs in.
    const HudTheme& theme = FieldTheme();
    FillRoundedRect(cr, 380, 203, 428, 328, 10, kInk);
    Socket(cr, 386, 209, 416, 316);
    TrimRim(cr, theme, 380, 203, 428, 328, 10, 5);
    for (double cx : {384.0, 804.0})
        for (double cy : {207.0, 527.0}) Rivet(cr, theme, cx, cy, 5);
    // An empty frame shows the spire's crest until a picture is chosen.
    DrawSpire(cr, 594, 500, 250, 70, Haze{Hex(0x0f1530), 0.7}, 0.3);
    Hint(cr, "決定で大きく表示", 520, 545);
}

}  // namespace forge
