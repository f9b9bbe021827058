// The Vermina spire, the floating town of Aster and the Tide Bell.
#include <cmath>
#include <utility>
#include <vector>

#include "images/scenery.h"
#include "paint/glow.h"

namespace forge {
namespace {

constexpr double kPi = 3.14159265358979323846;

// One stratum per stage, from the foot up: twilight cliffs, the old castle,
// the mine, the clockwork works, the sky harbour, the storm walls, the aurora
// terrace and the throne.
const CelColours kStrata[8] = {
    Cel(0x6c5a8e, 0x463a66, 0x9a86bc), Cel(0x6a7890, 0x465266, 0x97a6bd),
    Cel(0x9a7650, 0x6a4c30, 0xc9a070), Cel(0xb07c40, 0x7a5226, 0xe0b070),
    Cel(0x6a9ca6, 0x44707c, 0x9cccd2), Cel(0x525a78, 0x343a54, 0x7a84a4),
    Cel(0x3f7c86, 0x28545e, 0x6cb4b8), Cel(0xf2e6c8, 0xc8b07a, 0xffffff),
};
// The dark ink of all the scenery here; it is hazed before use everywhere except on the Tide Bell.
const Rgba kInk = Hex(0x1f1524);

// A stratum's body between two widths, its sides a little rough on the
// cliffs at the foot.
Shape StratumBody(cairo_t* cr, double x, double bottom, double top, double wb, double wt,
                  bool rough) {
    // Points run round the outline: bottom left, bottom right, up the right side, top right, top
    // left, then down the left side.
    std::vector<Vec2> points = {{x - wb / 2, bottom}, {x + wb / 2, bottom}};
    if (rough) {
        // (wb + wt) / 4 is the mean half-width. The bulge stands 6 % of WB beyond it on the right
        // at mid height, and 4 % beyond it on the left, 10 % of the height lower, so the two sides
        // differ.
        points.push_back({x + (wb + wt) / 4 + wb * 0.06, (bottom + top) / 2});
    }
    points.push_back({x + wt / 2, top});
    points.push_back({x - wt / 2, top});
    if (rough)
        points.push_back(
            {x - (wb + wt) / 4 - wb * 0.04, (bottom + top) / 2 + (bottom - top) * 0.1});
    PolygonPath(cr, points);
    return Shape::Capture(cr);
}

void Windows(cairo_t* cr, double x, double y, double w, double h, int count, const Rgba& colour,
             bool arched) {
    for (int i = 0; i < count; ++i) {
        // Windows are centred on X and spaced 2.2 widths apart: count 3 puts them at −2.2 W, 0 and
        // +2.2 W.
        const double wx = x + (i - (count - 1) / 2.0) * w * 2.2;
        cairo_new_path(cr);
        if (arched) {
            // Straight sides rise to W/2 below Y, then a half circle of radius W/2 goes from π to
            // 2π. In y-down space that passes over the top, so the arch peaks at Y.
            cairo_move_to(cr, wx - w / 2, y + h);
            cairo_line_to(cr, wx - w / 2, y + w / 2);
            cairo_arc(cr, wx, y + w / 2, w / 2, kPi, 2 * kPi);
            cairo_line_to(cr, wx + w / 2, y + h);
            cairo_close_path(cr);
        } else {
            cairo_rectangle(cr, wx - w / 2, y, w, h);
        }
        FillWith(cr, colour);
    }
}

// The details that tell the strata apart, on the stratum K whose body spans
// BOTTOM..TOP with mean width W.
void StratumDetail(cairo_t* cr, int k, double x, double bottom, double top, double w,
                   const Haze& haze, double inkWidth, double glow) {
    // Y grows downwards, so BOTTOM − TOP is the stratum's height.
    const double h = bottom - top;
    const Rgba dark = haze.Over(kStrata[k].shade.Darker(0.45));
    const Rgba lamp = haze.Over(Hex(0xffd27a));
    switch (k) {
        case 0:  // lanterns glowing on the cliffs
            for (int i = 0; i < 3; ++i) {
                // Lanterns sit at −0.28, 0 and +0.28 of W across, alternating between 35 % and 53
                // % down.
                const double lx = x + (i - 1) * w * 0.28, ly = top + h * (0.35 + 0.18 * (i % 2));
                EllipsePath(cr, {lx, ly}, w * 0.035, w * 0.05);
                FillWith(cr, lamp);
                // Glows and streaks scale by 1 − haze amount, so a stratum half lost in the air
                // (0.5) lights its lanterns at 0.275.
                AddGlow(cr, lx, ly, w * 0.16, Hex(0xffa040), 0.55 * (1 - haze.amount));
            }
            break;
        case 1:  // arched windows under battlements
            Windows(cr, x, top + h * 0.35, w * 0.09, h * 0.32, 3, dark, true);
            break;
        case 2: {  // timber scaffolding across the quarry face
            // Three beams are stroked as one path; save and restore keep the brown and the line
            // width from reaching later fills.
            cairo_save(cr);
            SetColour(cr, haze.Over(Hex(0x5a3a20)));
            cairo_set_line_width(cr, inkWidth * 1.2);
            cairo_move_to(cr, x - w * 0.42, bottom - h * 0.2);
            cairo_line_to(cr, x + w * 0.1, top + h * 0.25);
            cairo_move_to(cr, x - w * 0.1, bottom - h * 0.15);
            cairo_line_to(cr, x + w * 0.42, top + h * 0.3);
            cairo_move_to(cr, x - w * 0.45, top + h * 0.55);
            cairo_line_to(cr, x + w * 0.45, top + h * 0.55);
            cairo_stroke(cr);
            cairo_restore(cr);
            break;
        }
        case 3: {  // a great gear on the works' face
            // The radius is capped by both width and height, so the gear fits the stratum either
            // way.
            const double r = std::min(w * 0.22, h * 0.34);
            const Vec2 c{x + w * 0.12, top + h * 0.52};
            cairo_new_path(cr);
            // Twenty arcs of π/10 alternate between R and 0.78 R. Each cairo_arc joins the
            // previous end with a straight line, and those joins form the teeth's flanks.
            for (int tooth = 0; tooth < 20; ++tooth) {
                const double a = tooth * kPi / 10;
                const double rr = tooth % 2 == 0 ? r : r * 0.78;
                cairo_arc(cr, c.x, c.y, rr, a, a + kPi / 10);
            }
            cairo_close_path(cr);
            DrawCel(cr, Shape::Capture(cr), haze.Over(Cel(0xe8b64a, 0xa67820, 0xfff3ad)),
                    SceneryCel(haze.Over(kInk), inkWidth * 0.7));
            EllipsePath(cr, c, r * 0.3, r * 0.3);
            FillWith(cr, dark);
            Windows(cr, x - w * 0.25, top + h * 0.4, w * 0.07, h * 0.3, 1, dark, false);
            break;
        }
        case 4: {  // a harbour crane reaching out to the right
            const CelStyle cel = SceneryCel(haze.Over(kInk), inkWidth * 0.7);
            // The jib runs from 0.35 W right of centre out to 1.05 W, past the body's side, since
            // W is the mean width.
            PolygonPath(cr, {{x + w * 0.35, top + h * 0.3},
                             {x + w * 1.05, top + h * 0.1},
                             {x + w * 1.05, top + h * 0.2},
                             {x + w * 0.35, top + h * 0.48}});
            DrawCel(cr, Shape::Capture(cr), haze.Over(Cel(0xe0e6ea, 0xa0aab4, 0xffffff)), cel);
            cairo_save(cr);
            SetColour(cr, haze.Over(kInk));
            cairo_set_line_width(cr, inkWidth * 0.6);
            // The cable hangs from the jib at 1.0 W down to 75 % of the stratum's height.
            cairo_move_to(cr, x + w * 1.0, top + h * 0.2);
            cairo_line_to(cr, x + w * 1.0, top + h * 0.75);
            cairo_stroke(cr);
            cairo_restore(cr);
            Windows(cr, x - w * 0.12, top + h * 0.45, w * 0.07, h * 0.25, 3, dark, false);
            break;
        }
        case 5:  // slit windows lit by the storm
            Windows(cr, x, top + h * 0.3, w * 0.05, h * 0.45, 4, haze.Over(Hex(0x9fd8ff)), false);
            break;
        case 6:  // the aurora's band of light
            AddStreak(cr, x, top + h * 0.5, w * 0.8, h * 0.2, 0, Hex(0x70ffd0),
                      0.6 * (1 - haze.amount));
            Windows(cr, x, top + h * 0.35, w * 0.08, h * 0.3, 2, haze.Over(Hex(0xbff8ff)), true);
            break;
        default:  // the throne's crown of light
            // Only the crown's light follows GLOW rather than the haze; DrawSpire passes 0..6 here
            // for the strata and 7 for the crown.
            AddGlow(cr, x, top + h * 0.2, w * 2.2, Hex(0xffe6a0), glow * 0.9, 0.1);
            AddStar(cr, x, top + h * 0.2, 4, w * 2.4, w * 0.14, -kPi / 2, Hex(0xfff0c0),
                    glow * 0.8);
            break;
    }
}

}  // namespace

void DrawSpire(cairo_t* cr, double x, double baseY, double topY, double baseWidth, const Haze& haze,
               double glow) {
    const double height = baseY - topY;
    // The crown spans 2 % to 13 % of the height below TOPY; the strata fill the rest down to
    // BASEY.
    const double crownTop = topY + height * 0.02;
    const double crownBottom = topY + height * 0.13;
    // A base 200 px wide gives 3.6 px lines; narrow spires keep at least 1 px.
    const double inkWidth = std::max(1.0, baseWidth * 0.018);
    const CelStyle cel = SceneryCel(haze.Over(kInk), inkWidth);
    auto widthAt = [&](double y) {
        // The taper is linear: full BASEWIDTH at the foot and 38 % of it under the crown, so 200
        // px narrows to 76 px.
        const double t = (baseY - y) / (baseY - crownBottom);  // 0 at the foot, 1 under the crown
        return baseWidth * (1 - 0.62 * t);
    };

    // A glow behind the crown first, so the spire stands against it.
    AddGlow(cr, x, crownTop + height * 0.04, baseWidth * 2.6, Hex(0xfff0c0), glow * 0.5, 0.05);

    // Strata 0 to 6 up to the crown, the lowest the tallest.
    const double share[7] = {0.19, 0.16, 0.15, 0.14, 0.13, 0.12, 0.11};
    // The shares add up to 1, so the seventh stratum's top lands on CROWNBOTTOM. With base 1000
    // and top 0 there are 870 px of strata, the lowest 165.3 px tall.
    double bottom = baseY;
    for (int k = 0; k < 7; ++k) {
        const double top = bottom - (baseY - crownBottom) * share[k];
        const double wb = widthAt(bottom), wt = widthAt(top);
        // Only the lowest stratum, the cliffs, gets rough sides.
        const Shape body = StratumBody(cr, x, bottom, top, wb, wt, k == 0);
        DrawCel(cr, body, haze.Over(kStrata[k]), cel);
        // The cornice at its top, wider than the body.
        const double lip = (bottom - top) * (k == 1 ? 0.16 : 0.1);
        if (k == 1) {
            // Battlements.
            std::vector<Vec2> points = {{x - wt * 0.62, top + lip}, {x - wt * 0.62, top - lip}};
            for (int m = 0; m < 5; ++m) {
                const double mx = x - wt * 0.62 + wt * 1.24 * (m + 0.5) / 5;
                points.push_back({mx - wt * 0.06, top - lip});
                points.push_back({mx - wt * 0.06, top});
                points.push_back({mx + wt * 0.06, top});
                points.push_back({mx + wt * 0.06, top - lip});
            }
            points.push_back({x + wt * 0.62, top - lip});
            points.push_back({x + wt * 0.62, top + lip});
            PolygonPath(cr, points);
        } else {
            // A plain cornice, wider at its foot (±0.62 WT) than at its top (±0.58 WT).
            PolygonPath(cr, {{x - wt * 0.62, top + lip},
                             {x - wt * 0.58, top - lip * 0.5},
                             {x + wt * 0.58, top - lip * 0.5},
                             {x + wt * 0.62, top + lip}});
        }
        DrawCel(cr, Shape::Capture(cr), haze.Over(kStrata[k].Behind(-0.2)), cel);
        // Details start below the cornice (TOP + LIP) and take the stratum's mean width.
        StratumDetail(cr, k, x, bottom, top + lip, (wb + wt) / 2, haze, inkWidth, glow);
        // The next stratum sits on this one's top.
        bottom = top;
    }

    // The throne: a white and gold crown of three spires.
    const double cw = widthAt(crownBottom);
    // Three points: the middle one reaches CROWNTOP and the outer two rise to 5 % of the height
    // below it. The dips between them sit at ±0.3 CW, 7.5 % down.
    PolygonPath(cr, {{x - cw * 0.55, crownBottom},
                     {x - cw * 0.6, crownTop + height * 0.05},
                     {x - cw * 0.3, crownTop + height * 0.075},
                     {x, crownTop},
                     {x + cw * 0.3, crownTop + height * 0.075},
                     {x + cw * 0.6, crownTop + height * 0.05},
                     {x + cw * 0.55, crownBottom}});
    DrawCel(cr, Shape::Capture(cr), haze.Over(kStrata[7]), cel);
    // A blue gem 4 % of the height above the crown's foot.
    EllipsePath(cr, {x, crownBottom - height * 0.04}, cw * 0.12, cw * 0.15);
    FillWith(cr, haze.Over(Hex(0x7ad8ff)));
    // Stratum 7 gets the crown's glow and star, measured between the crown's foot and its tip.
    StratumDetail(cr, 7, x, crownBottom, crownTop, cw, haze, inkWidth, glow);
}

void DrawAster(cairo_t* cr, double x, double y, double width, const Haze& haze, bool ringing) {
    const double w = width;
    // Two line weights scale with the island. At 300 px wide the rock and grass get 1.8 px lines
    // and the small pieces 1.2 px.
    const CelStyle cel = SceneryCel(haze.Over(kInk), std::max(1.0, w * 0.006));
    const CelStyle fine = SceneryCel(haze.Over(kInk), std::max(0.8, w * 0.004));
    // A fixed seed, so the rock gets the same jitter on each call.
    Dice dice(7);

    // The rock underneath, a rough cone with hanging roots and a crystal.
    std::vector<Vec2> rock = {{x - w * 0.5, y}, {x + w * 0.5, y}};
    const int steps = 9;
    // The right side runs from the top corner down. At step t = i / 9 the side comes in to 0.5 −
    // t/2 of W and drops sin(πt/2)·W/2 scaled by 0.35 + 0.65t, so t = 0.5 drops about 0.24 W. Each
    // point is jittered by up to 2 % of W across.
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double side = 0.5 - t * 0.5;
        const double drop = std::sin(kPi * t * 0.5) * w * 0.5;
        rock.push_back({x + w * side + dice.Range(-0.02, 0.02) * w, y + drop * (0.35 + 0.65 * t)});
    }
    // The tip of the cone, 0.55 W below the top edge.
    rock.push_back({x, y + w * 0.55});
    // Back up the left side, scaled by 0.3 + 0.7t, so the two sides do not mirror each other.
    for (int i = steps - 1; i >= 1; --i) {
        const double t = static_cast<double>(i) / steps;
        const double drop = std::sin(kPi * t * 0.5) * w * 0.5;
        rock.push_back(
            {x - w * (0.5 - t * 0.5) + dice.Range(-0.02, 0.02) * w, y + drop * (0.3 + 0.7 * t)});
    }
    PolygonPath(cr, rock);
    // Strata lines in the rock.
    DrawCelWithin(cr, Shape::Capture(cr), haze.Over(Cel(0x8a6e5c, 0x5a4438, 0xb89a80)), cel, [&] {
        cairo_set_line_width(cr, cel.inkWidth * 0.7);
        SetColour(cr, haze.Over(Hex(0x5a4438)));
        for (int i = 1; i <= 3; ++i) {
            const double ly = y + w * 0.08 * i;
            cairo_move_to(cr, x - w * 0.5, ly);
            cairo_curve_to(cr, x - w * 0.2, ly + w * 0.03, x + w * 0.2, ly - w * 0.02, x + w * 0.5,
                           ly + w * 0.01);
        }
        cairo_stroke(cr);
    });
    // The lift crystal under the town, glowing when the bell rings.
    PolygonPath(cr, {{x - w * 0.04, y + w * 0.5}, {x + w * 0.04, y + w * 0.5}, {x, y + w * 0.66}});
    DrawCel(cr, Shape::Capture(cr), haze.Over(Cel(0x8fe8ff, 0x3a9ac8, 0xffffff)), fine);
    if (ringing) AddGlow(cr, x, y + w * 0.56, w * 0.18, Hex(0x60d0ff), 0.8);

    // Grass along the top edge.
    SmoothClosedPath(cr,
                     {{x - w * 0.52, y + w * 0.01},
                      {x - w * 0.3, y - w * 0.015},
                      {x, y - w * 0.02},
                      {x + w * 0.3, y - w * 0.015},
                      {x + w * 0.52, y + w * 0.01},
                      {x + w * 0.45, y + w * 0.035},
                      {x, y + w * 0.03},
                      {x - w * 0.45, y + w * 0.035}},
                     0.6);
    // The grass band runs from 2 % of W above the top edge to 3.5 % below it. It is drawn after
    // the rock, so it covers the rock's upper rim.
    DrawCel(cr, Shape::Capture(cr), haze.Over(Cel(0x6cb050, 0x3f7a34, 0xa8dc78)), cel);

    // Trees behind the houses.
    for (double tx : {-0.42, -0.3, 0.28, 0.43}) {
        // Trees are drawn before the tower and houses, which then paint over them.
        EllipsePath(cr, {x + w * tx, y - w * 0.05}, w * 0.045, w * 0.05);
        DrawCel(cr, Shape::Capture(cr), haze.Over(Cel(0x4f9a48, 0x2f6a30, 0x8acb6a)), fine);
    }

    // The bell tower in the middle.
    const double tw = w * 0.07, th = w * 0.24;
    // The tower is 7 % of W wide and 24 % tall, with its foot just above the top edge; a blue
    // pointed roof 1.5 times its width follows.
    PolygonPath(cr, {{x - tw / 2, y - w * 0.01},
                     {x + tw / 2, y - w * 0.01},
                     {x + tw / 2, y - th},
                     {x - tw / 2, y - th}});
    DrawCel(cr, Shape::Capture(cr), haze.Over(Cel(0xf0e2c4, 0xc4ae88, 0xffffff)), fine);
    PolygonPath(cr, {{x - tw * 0.75, y - th}, {x + tw * 0.75, y - th}, {x, y - th - w * 0.07}});
    DrawCel(cr, Shape::Capture(cr), haze.Over(Cel(0x3a6ab0, 0x24467c, 0x6a9ad8)), fine);
    // The belfry opening, with the bell in it when it is home.
    const double oy = y - th + w * 0.015;
    cairo_new_path(cr);
    cairo_move_to(cr, x - tw * 0.3, oy + w * 0.06);
    cairo_line_to(cr, x - tw * 0.3, oy + tw * 0.3);
    cairo_arc(cr, x, oy + tw * 0.3, tw * 0.3, kPi, 2 * kPi);
    cairo_line_to(cr, x + tw * 0.3, oy + w * 0.06);
    cairo_close_path(cr);
    FillWith(cr, haze.Over(Hex(0x2a2038)));
    if (ringing) {
        // The bell is drawn dark: with glow 0, DrawTideBell skips its glows. Three rings at 0.06,
        // 0.12 and 0.18 W weaken as 0.7, 0.35 and about 0.23.
        DrawTideBell(cr, {x, oy + w * 0.004}, w * 0.05, 0);
        for (int ring = 1; ring <= 3; ++ring)
            AddRing(cr, x, oy + w * 0.03, w * 0.06 * ring, w * 0.012, Hex(0x8fe8ff), 0.7 / ring);
    }

    // Houses on either side of the tower.
    const Rgba roofs[] = {Hex(0xd8583a), Hex(0x3a8a9a), Hex(0xe09a3a), Hex(0xc04a5a),
                          Hex(0x5a7ac0)};
    // There are six houses but five roof colours, so the sixth (i = 5) reuses the first through i
    // % 5. The nearest spots, at ±0.12 W and beyond, clear the tower's half-width of 0.035 W.
    const double spots[] = {-0.36, -0.24, -0.13, 0.12, 0.22, 0.34};
    for (int i = 0; i < 6; ++i) {
        const double hx = x + w * spots[i];
        // Widths alternate between 0.07 and 0.09 W. Heights cycle through (i + 1) % 3, giving
        // 0.07, 0.09, 0.05, 0.07 … W.
        const double hw = w * (0.07 + 0.02 * (i % 2)), hh = w * (0.05 + 0.02 * ((i + 1) % 3));
        PolygonPath(
            cr, {{hx - hw / 2, y}, {hx + hw / 2, y}, {hx + hw / 2, y - hh}, {hx - hw / 2, y - hh}});
        DrawCel(cr, Shape::Capture(cr), haze.Over(Cel(0xf4e8d0, 0xcab89a, 0xffffff)), fine);
        const Rgba roof = roofs[i % 5];
        PolygonPath(cr,
                    {{hx - hw * 0.62, y - hh}, {hx + hw * 0.62, y - hh}, {hx, y - hh - hw * 0.55}});
        DrawCel(cr, Shape::Capture(cr),
                haze.Over(CelColours{roof, roof.Darker(0.3), roof.Lighter(0.35)}), fine);
        cairo_new_path(cr);
        cairo_rectangle(cr, hx - hw * 0.14, y - hh * 0.6, hw * 0.28, hh * 0.3);
        // The windows are lit only while the bell rings.
        FillWith(cr, haze.Over(ringing ? Hex(0xffd890) : Hex(0x5a4a5a)));
    }
}

void DrawTideBell(cairo_t* cr, Vec2 top, double height, double glow) {
    // The bell is 0.9 as wide as it is tall. Its ink is taken as is, since the function has no
    // haze.
    const double h = height, w = height * 0.9;
    const CelStyle cel = SceneryCel(kInk, std::max(0.8, h * 0.025));
    const CelColours bronze = Cel(0xd09a48, 0x8a5a24, 0xffe0a0);
    // With GLOW 0 the bell has no light at all, because both glows are skipped.
    if (glow > 0) AddGlow(cr, top.x, top.y + h * 0.55, h * 1.3, Hex(0x6ad8ff), glow * 0.7, 0.1);

    // The crown loop it hangs by: a thick bronze ring.
    for (const auto& [colour, widthShare] :
         {std::pair{kInk, 0.075}, std::pair{bronze.base, 0.035}}) {
        // The ring is stroked twice, wide ink then narrower bronze on top, which leaves an ink rim
        // on both sides of the bronze.
        cairo_new_path(cr);
        cairo_arc(cr, top.x, top.y + h * 0.09, h * 0.06, 0, 2 * kPi);
        SetColour(cr, colour);
        cairo_set_line_width(cr, h * widthShare);
        cairo_stroke(cr);
    }
    // The clapper under the lip.
    EllipsePath(cr, {top.x + w * 0.05, top.y + h * 1.0}, h * 0.07, h * 0.07);
    // The clapper is centred a full HEIGHT below TOP and a little to the right. It is drawn before
    // the body, so the body hides all but the part below the lip.
    DrawCel(cr, Shape::Capture(cr), bronze.Behind(0.4), cel);
    // The body: shoulder, waist and flared lip.
    cairo_new_path(cr);
    // The body starts 0.15 H below TOP. Its shoulder spans ±0.2 W, its waist ±0.36 W at half its
    // height and its lip ±0.5 W at 0.8, with the rim between the lip's corners bowing down.
    const double x = top.x, y = top.y + h * 0.15;
    cairo_move_to(cr, x - w * 0.2, y);
    cairo_curve_to(cr, x - w * 0.36, y + h * 0.02, x - w * 0.34, y + h * 0.3, x - w * 0.36,
                   y + h * 0.5);
    cairo_curve_to(cr, x - w * 0.38, y + h * 0.68, x - w * 0.5, y + h * 0.76, x - w * 0.5,
                   y + h * 0.8);
    cairo_curve_to(cr, x - w * 0.3, y + h * 0.86, x + w * 0.3, y + h * 0.86, x + w * 0.5,
                   y + h * 0.8);
    cairo_curve_to(cr, x + w * 0.5, y + h * 0.76, x + w * 0.38, y + h * 0.68, x + w * 0.36,
                   y + h * 0.5);
    cairo_curve_to(cr, x + w * 0.34, y + h * 0.3, x + w * 0.36, y + h * 0.02, x + w * 0.2, y);
    cairo_close_path(cr);
    // A band of waves round its waist, the tide it is named for.
    DrawCelWithin(cr, Shape::Capture(cr), bronze, cel, [&] {
        // Six waves, each W/6 wide, cross the bell's full width at 0.52 H. Each rises to a crest
        // 0.06 H up by W/8, then dips slightly back to the line.
        const double by = y + h * 0.52;
        cairo_move_to(cr, x - w * 0.5, by);
        for (int i = 0; i < 6; ++i) {
            const double x0 = x - w * 0.5 + w * i / 6.0;
            cairo_curve_to(cr, x0 + w / 24, by - h * 0.06, x0 + w / 12, by - h * 0.06, x0 + w / 8,
                           by);
            cairo_curve_to(cr, x0 + w / 7, by + h * 0.02, x0 + w / 6.5, by + h * 0.02, x0 + w / 6,
                           by);
        }
        SetColour(cr, Hex(0x2a8a9a));
        cairo_set_line_width(cr, h * 0.035);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // A band 0.03 H thick at 0.7 H below the shoulder line, running twice the bell's width.
        cairo_rectangle(cr, x - w, y + h * 0.7, 2 * w, h * 0.03);
        FillWith(cr, bronze.shade);
    });
    // A soft highlight on the upper left of the body, on the side the scenery's light comes from.
    if (glow > 0) AddGlow(cr, x - w * 0.15, y + h * 0.3, h * 0.3, Hex(0xfff4d0), glow * 0.5, 0.2);
}

}  // namespace forge
