// Colours and screen places shared by the HUD pictures, so the frame's niches
// line up with the pieces the game draws into them.
#pragma once

#include "paint/cel.h"

namespace forge {

// The two looks of the HUD: the field's navy and brass, the boss fight's
// wine and gold.
struct HudTheme {
    Rgba panel, panelDeep;  // panel face, recesses
    Rgba trim, trimShade, trimLight;
    Rgba liquidTop, liquidBottom;  // the gauge's contents
    Rgba spent;                    // an emptied share of the gauge
    Rgba ink;                      // outlines
};

const HudTheme& FieldTheme();
const HudTheme& BossTheme();

// Where the game puts the pieces (screen pixels).
constexpr double kFieldRight = 792;                  // the play field shows left of this...
constexpr double kFieldBottom = 656;                 // ...and above this
constexpr double kClockX = 820, kClockY = 120;       // clock and boss gauge corner
constexpr double kTubeLeft = 834, kTubeRight = 977;  // the gauge's bands span these...
constexpr double kTubeTop = 136, kTubeBottom = 456;  // ...320 px from the top
constexpr double kTimeDigitsX = 840;  // three digits 45 px apart from y 55, "TIME" above
constexpr double kTimeLabelY = 30;
constexpr double kPortraitX = 776, kPortraitY = 470;
constexpr double kScoreLabelX = 530;  // at y 670, the digits from x 600, y 667
constexpr double kHpFrameX = 25;      // at y 690, the points from x 771 down to 35 at y 702

// A brass (or gold) rim: a rounded box stroked WIDTH px wide with the trim's
// light on top and shade below, inked on both sides.
void TrimRim(cairo_t* cr, const HudTheme& theme, double x, double y, double w, double h,
             double radius, double width);

// A recess: a rounded box in the deep colour with a shadow along its top.
void Recess(cairo_t* cr, const HudTheme& theme, double x, double y, double w, double h,
            double radius);

// The cel style of the HUD's small emblems, in the theme's ink.
CelStyle HudCel(const HudTheme& theme);

// A small brass rivet.
void Rivet(cairo_t* cr, const HudTheme& theme, double x, double y, double r);

}  // namespace forge
