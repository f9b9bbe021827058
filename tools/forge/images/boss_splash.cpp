// The pre-boss pictures: the guardian large and lit from behind in a
// dramatic pose, rays in its colours, and its name set across a dark band in
// the outlined display lettering of the HUD and the banners.
#include <cctype>
#include <cmath>
#include <string>

#include "images/boss_art.h"
#include "images/boss_cast.h"
#include "images/painters.h"
#include "paint/glow.h"
#include "paint/lettering.h"

namespace forge {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Where the guardian stands: its centre and its scale (body units to pixels).
constexpr double kBossX = 650, kBossY = 372, kBossScale = 8.2;

void Backdrop(cairo_t* cr, double w, double h, const SplashLook& look) {
    FillVerticalGradient(cr, 0, 0, w, h, look.skyTop, look.skyBottom);
    // Rays fanning out from behind the guardian's head.
    const Vec2 centre{kBossX, kBossY - 150};
    Dice dice(static_cast<std::uint32_t>(look.accent.r * 997 + look.accent.b * 131));
    for (int k = 0; k < 28; ++k) {
        const double a = k * 2 * kPi / 28 + dice.Range(-0.04, 0.04);
        const double spread = dice.Range(0.025, 0.06);
        cairo_new_path(cr);
        cairo_move_to(cr, centre.x, centre.y);
        cairo_line_to(cr, centre.x + std::cos(a - spread) * 1400,
                      centre.y + std::sin(a - spread) * 1400);
        cairo_line_to(cr, centre.x + std::cos(a + spread) * 1400,
                      centre.y + std::sin(a + spread) * 1400);
        cairo_close_path(cr);
        cairo_pattern_t* fade =
            cairo_pattern_create_radial(centre.x, centre.y, 40, centre.x, centre.y, 760);
        cairo_pattern_add_color_stop_rgba(fade, 0, look.accent.r, look.accent.g, look.accent.b,
                                          0.38);
        cairo_pattern_add_color_stop_rgba(fade, 1, look.accent.r, look.accent.g, look.accent.b, 0);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
    FillRadialGlow(cr, centre.x, centre.y + 80, 420, look.accent.WithAlpha(0.45),
                   look.accent.WithAlpha(0));
    // Motes of light drifting up.
    for (int k = 0; k < 60; ++k) {
        const double x = dice.Range(0, w), y = dice.Range(0, h), r = dice.Range(1.5, 5);
        FillRadialGlow(cr, x, y, r * 2.5, Hex(0xffffff, dice.Range(0.2, 0.6)),
                       look.accent.WithAlpha(0));
    }
}

// A slanted band across the bottom with the epithet, the name and its
// reading in capitals.
void NameBand(cairo_t* cr, double w, double h, const BossCharacter& who) {
    const SplashLook& look = who.splashLook;
    const double top = h - 230, slant = 60;
    PolygonPath(cr,
                {{-10, top + slant}, {w + 10, top - slant * 0.4}, {w + 10, h + 10}, {-10, h + 10}});
    cairo_pattern_t* band = cairo_pattern_create_linear(0, top, 0, h);
    cairo_pattern_add_color_stop_rgba(band, 0, 0.05, 0.03, 0.08, 0.88);
    cairo_pattern_add_color_stop_rgba(band, 1, 0.02, 0.01, 0.03, 0.96);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    for (double offset : {0.0, 9.0}) {
        Stroke(cr, {{-10, top + slant + offset}, {w + 10, top - slant * 0.4 + offset}},
               offset == 0 ? 4 : 1.5, look.accent.WithAlpha(offset == 0 ? 0.95 : 0.6));
    }

    TextStyle epithet;
    epithet.pixelSize = 34;
    epithet.fill = look.accent.Lighter(0.55);
    epithet.outline = Hex(0x12081a);
    epithet.outlineWidth = 4;
    DrawText(cr, epithet, who.epithet, 64, h - 168, Align::Left);

    LetterStyle letters;
    letters.top = Hex(look.letterTop);
    letters.middle = Hex(look.letterMiddle);
    letters.bottom = Hex(look.letterBottom);
    letters.outline = 0.06;
    letters.lean = 0.12;
    DrawLettering(cr, who.japanese, who.japanese, 40, h - 130, 520, 112, letters);

    std::string reading = who.name;
    for (char& c : reading) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    TextStyle latin;
    latin.pixelSize = 26;
    latin.fill = Hex(0xf0e8ff);
    latin.outline = Hex(0x12081a);
    latin.outlineWidth = 3;
    std::string spaced;
    for (char c : reading) (spaced += c) += ' ';
    spaced.pop_back();
    // The two extra stages after the sixth: Glim's, then the queen's.
    const std::string stage = who.stage < 6    ? "STAGE " + std::to_string(who.stage + 1)
                              : who.stage == 6 ? "EXTRA STAGE"
                                               : "FINAL STAGE";
    // Up at the band's rising edge on the right, clear of the name.
    DrawText(cr, latin, stage + "  GUARDIAN  —  " + spaced, w - 48, h - 196, Align::Right);
}

}  // namespace

void PaintBossSplash(Canvas& canvas, const ImageAsset& asset) {
    const BossCharacter* who = FindGuardian(asset);
    if (!who) return;
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    Backdrop(cr, w, h, who->splashLook);
    who->splashScene(cr, w, h);

    const PuppetStyle style{kBossScale, 4.0, true};
    cairo_save(cr);
    cairo_translate(cr, kBossX, kBossY);
    cairo_scale(cr, kBossScale, kBossScale);
    who->draw(cr, who->splash(), style);
    cairo_restore(cr);

    NameBand(cr, w, h, *who);
    // A dark vignette pulls the eye to the middle.
    cairo_pattern_t* vignette =
        cairo_pattern_create_radial(w / 2, h / 2, h * 0.45, w / 2, h / 2, w * 0.75);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
}

}  // namespace forge
