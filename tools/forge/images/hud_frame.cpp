// The screen frames: a panel down the right side and along the bottom, a thin
// border round the rest, and the play field left clear. The panels carry the
// niches the HUD pieces are drawn into: the time window, the clock, the
// portrait, the score strip; the boss frame shows a crest in place of the
// time window.
#include "images/hud_art.h"
#include "images/hud_theme.h"
#include "paint/lettering.h"

namespace forge {
namespace {

constexpr double kBorder = 5;        // the frame round the top and left of the field
constexpr double kFieldCorner = 18;  // the field's rounded corners

// The panel: the whole screen less the play field's window.
void PanelPath(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    RoundedRectPath(cr, kBorder, kBorder, kFieldRight - kBorder, kFieldBottom - kBorder,
                    kFieldCorner);
}

void PaintPanel(cairo_t* cr, const HudTheme& theme, double w, double h) {
    cairo_save(cr);
    cairo_new_path(cr);
    PanelPath(cr, w, h);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    FillVerticalGradient(cr, 0, 0, w, h, theme.panel.Lighter(0.08), theme.panel.Darker(0.3));
    // Faint diagonal grain on the panels.
    SetColour(cr, theme.panel.Lighter(0.12).WithAlpha(0.25));
    cairo_set_line_width(cr, 1);
    for (double d = -h; d < w; d += 9) {
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // The field's rim, and the screen's edge.
    TrimRim(cr, theme, kBorder - 1, kBorder - 1, kFieldRight - kBorder + 2,
            kFieldBottom - kBorder + 2, kFieldCorner + 1, 3);
    StrokeRoundedRect(cr, 0, 0, w, h, 0, 2, theme.ink);
}

// The time window: the label and three digits sit in it.
void TimeWindow(cairo_t* cr, const HudTheme& theme) {
    Recess(cr, theme, kTimeDigitsX - 10, kTimeLabelY - 8, 154, 94, 10);
    TrimRim(cr, theme, kTimeDigitsX - 12, kTimeLabelY - 10, 158, 98, 12, 2.5);
}

// The boss frame's crest where the time window would be.
void BossCrest(cairo_t* cr, const HudTheme& theme) {
    Recess(cr, theme, kTimeDigitsX - 10, kTimeLabelY - 8, 154, 94, 10);
    TrimRim(cr, theme, kTimeDigitsX - 12, kTimeLabelY - 10, 158, 98, 12, 2.5);
    LetterStyle style;
    style.top = theme.trimLight;
    style.middle = theme.trim;
    style.bottom = theme.trimShade;
    style.lean = 0.15;
    DrawLettering(cr, "BOSS", "BOSS", kTimeDigitsX - 4, kTimeLabelY + 6, 142, 62, style);
}

void PaintFrame(Canvas& canvas, const HudTheme& theme, bool boss) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    PaintPanel(cr, theme, w, h);

    if (boss)
        BossCrest(cr, theme);
    else
        TimeWindow(cr, theme);
    // Behind the clock or gauge, and the portrait's window below it.
    Recess(cr, theme, kClockX - 6, kClockY - 4, 182, 378, 18);
    Recess(cr, theme, kPortraitX + 22, kPortraitY + 30, 194, 206, 14);
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, kPortraitX + 24, kPortraitY + 32, 190, 202, 12);
    cairo_clip(cr);
    FillVerticalGradient(cr, kPortraitX + 24, kPortraitY + 32, 190, 202,
                         theme.liquidBottom.Darker(0.35), theme.panelDeep);
    cairo_restore(cr);
    TrimRim(cr, theme, kPortraitX + 20, kPortraitY + 28, 198, 210, 15, 2.5);
    // The score strip under the label and nine digits.
    Recess(cr, theme, kScoreLabelX - 10, kFieldBottom + 7, 236, 34, 8);

    // A label over the hit points, left of the score.
    TextStyle label;
    label.pixelSize = 17;
    label.fill = theme.trimLight;
    label.outline = theme.ink;
    label.outlineWidth = 2;
    DrawText(cr, label, "LIFE", kHpFrameX + 6, kFieldBottom + 12, Align::Left);

    // Rivets in the corners the pieces leave free.
    const double rivets[][2] = {{kFieldRight + 12, 12},
                                {w - 12, 12},
                                {w - 10, h - 10},
                                {12, h - 10},
                                {kScoreLabelX - 30, h - 10}};
    for (const auto& rivet : rivets) Rivet(cr, theme, rivet[0], rivet[1], 3.5);
}

}  // namespace

void PaintHudFrame(Canvas& canvas, const ImageAsset& asset) {
    const bool boss = asset.Stem() == "waku2";
    PaintFrame(canvas, boss ? BossTheme() : FieldTheme(), boss);
}

}  // namespace forge
