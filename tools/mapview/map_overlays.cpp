/*
 * Draws the overlays of a map picture with cairo, on top of the already rendered map. DrawOverlays
 * paints the key band at the top, then moves down by KeyBandHeight, clips to the view and draws
 * each shown layer in a fixed order. Later layers cover earlier ones, so the no-hook hatching lies
 * lowest and the start and boss marks lie on top. OverlayBounds runs before the view exists and
 * widens the map's world rectangle so the goal circle, a nearby kill line and the route all fit.
 * World positions go through the view's X, Y and Length, while positions in the key are canvas
 * pixels.
 */
#include "map_overlays.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "paint/canvas.h"
#include "stage/block_map.h"

using forge::Align;
using forge::Hex;
using forge::Rgba;
using forge::SetColour;
using forge::TextStyle;

// The name at index i sets shown[i], which Shown reads as Overlay value i, so these names must
// keep the order of the Overlay enumerators.
const char* const kOverlayNames[] = {"enemies", "start",  "goal",  "switch",
                                     "kill",    "camera", "reach", "grid"};

namespace {

// One screen's size in world units, used for the camera rectangles and for the offset from a
// camera position to the screen's centre.
constexpr double kScreenW = 1000, kScreenH = 750;
constexpr double kPi = 3.14159265358979;
// The heroine dies this far below the kill line.
constexpr double kKillDrop = 200;
// A jump in the path longer than this is a restart, not a move.
constexpr double kPathBreak = 200;

const Rgba kStartColour = Hex(0x3cf07a);
const Rgba kGoalColour = Hex(0xffd23c);
const Rgba kSwitchColour = Hex(0x3ce0ff);
const Rgba kKillColour = Hex(0xff4040);
const Rgba kCameraColour = Hex(0x9cc8ff);
const Rgba kNoHookColour = Hex(0xff4a3a, 0.45);
const Rgba kBossColour = Hex(0xff5ad2);
const Rgba kHookColour = Hex(0xfff06a);
const Rgba kHitColour = Hex(0xff2a2a);

bool Shown(const MapOverlays& o, Overlay which) { return o.shown[static_cast<int>(which)]; }

// The outline grows with the text but is never thinner than 1.5 px; size 13 gives about 2.17.
TextStyle Label(double size, const Rgba& fill) {
    TextStyle s;
    s.pixelSize = size;
    s.fill = fill;
    s.outline = Hex(0x000000, 0.85);
    s.outlineWidth = std::max(1.5, size / 6);
    return s;
}

// Early in a route: blue; then cyan, green, yellow; late: red.
Rgba TimeColour(double t) {
    // t is clamped to [0, 1] and spread over the four gaps between five stops. For example, t =
    // 0.6 gives scaled 2.4, so stop 2 is mixed with stop 3 at 0.4. Capping i at 3 keeps t = 1 on
    // the last gap with fraction 1, instead of reading past the table.
    static const Rgba stops[] = {Hex(0x3a6cff), Hex(0x00d8ff), Hex(0x3cff5a), Hex(0xffe030),
                                 Hex(0xff3a30)};
    const double scaled = std::clamp(t, 0.0, 1.0) * 4;
    const int i = std::min(3, static_cast<int>(scaled));
    return stops[i].Mix(stops[i + 1], scaled - i);
}

void Dashes(cairo_t* cr, double on, double off) {
    const double pattern[] = {on, off};
    cairo_set_dash(cr, pattern, 2, 0);
}

void StrokeWith(cairo_t* cr, const Rgba& colour, double width) {
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A stroke with a dark edge under it, readable over any background.
void StrokeOutlined(cairo_t* cr, const Rgba& colour, double width) {
    // The save and restore keep the caller's dash for the coloured stroke, while the dark edge
    // under it is always solid and 2 px wider. The path survives both strokes, because
    // cairo_stroke_preserve keeps it and the path is not part of cairo's saved state.
    cairo_save(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    SetColour(cr, Hex(0x000000, 0.6));
    cairo_set_line_width(cr, width + 2);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    StrokeWith(cr, colour, width);
}

// Hatched, so that the map still shows through.
void DrawNoHookCells(cairo_t* cr, const WorldView& v, const MapOverlays& o) {
    // The flags are read as rows of facts.columns cells: index i is column i % columns, row i /
    // columns.
    const int columns = o.facts.columns;
    cairo_save(cr);
    cairo_new_path(cr);
    for (size_t i = 0; i < o.noHookInReach.size(); ++i) {
        if (!o.noHookInReach[i]) continue;
        const double x = static_cast<double>(i % columns) * kCellSize;
        const double y = static_cast<double>(i / columns) * kCellSize;
        cairo_rectangle(cr, v.X(x), v.Y(y), v.Length(kCellSize), v.Length(kCellSize));
    }
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double d = -v.height; d < v.width; d += 7) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + v.height, v.height);
    }
    StrokeWith(cr, kNoHookColour, 1.5);
    cairo_restore(cr);
}

void DrawGrid(cairo_t* cr, const WorldView& v, const MapOverlays& o) {
    const double w = o.facts.columns * kCellSize, h = o.facts.rows * kCellSize;
    cairo_new_path(cr);
    // Draws lines every ten cells, including the outer edge when the count is a multiple of ten;
    // the full map border is stroked after them.
    for (int c = 0; c <= o.facts.columns; c += 10) {
        cairo_move_to(cr, v.X(c * kCellSize), v.Y(0));
        cairo_line_to(cr, v.X(c * kCellSize), v.Y(h));
    }
    for (int r = 0; r <= o.facts.rows; r += 10) {
        cairo_move_to(cr, v.X(0), v.Y(r * kCellSize));
        cairo_line_to(cr, v.X(w), v.Y(r * kCellSize));
    }
    StrokeWith(cr, Hex(0xffffff, 0.35), 1);
    cairo_new_path(cr);
    cairo_rectangle(cr, v.X(0), v.Y(0), v.Length(w), v.Length(h));
    StrokeWith(cr, Hex(0xffffff, 0.7), 1.5);

    const TextStyle style = Label(11, Hex(0xffffff));
    char text[16];
    // Column numbers run along the top and bottom edges. Row numbers start at 10, because 0 would
    // land on the column label in the corner.
    for (int c = 0; c < o.facts.columns; c += 10) {
        std::snprintf(text, sizeof text, "%d", c);
        forge::DrawText(cr, style, text, v.X(c * kCellSize) + 2, v.Y(0) + 1, Align::Left);
        forge::DrawText(cr, style, text, v.X(c * kCellSize) + 2, v.Y(h) - 14, Align::Left);
    }
    for (int r = 10; r < o.facts.rows; r += 10) {
        std::snprintf(text, sizeof text, "%d", r);
        forge::DrawText(cr, style, text, v.X(0) + 2, v.Y(r * kCellSize) + 1, Align::Left);
        forge::DrawText(cr, style, text, v.X(w) - 2, v.Y(r * kCellSize) + 1, Align::Right);
    }
}

// Sets 0, 1, 2 and 4 have their own colours, matching the key; any other set is white.
Rgba EnemyColour(int imageSet) {
    switch (imageSet) {
        case 0: return Hex(0xff8ad8);
        case 1: return Hex(0xffb05a);
        case 2: return Hex(0x8affd0);
        case 4: return Hex(0xb58aff);
        default: return Hex(0xffffff);
    }
}

void DrawEnemies(cairo_t* cr, const WorldView& v, const MapOverlays& o) {
    const TextStyle base = Label(10, Hex(0xffffff));
    char text[32];
    for (const EnemyPlacement& p : o.facts.placements) {
        // A placement narrower or shorter than 8 world units is drawn at 8, so it stays visible;
        // the box is centred on the placement.
        const double w = std::max(8.0, p.width), h = std::max(8.0, p.height);
        const Rgba colour = EnemyColour(p.imageSet);
        cairo_new_path(cr);
        cairo_rectangle(cr, v.X(p.x - w / 2), v.Y(p.y - h / 2), v.Length(w), v.Length(h));
        SetColour(cr, colour.WithAlpha(0.35));
        cairo_fill_preserve(cr);
        StrokeOutlined(cr, colour, 1.5);
        std::snprintf(text, sizeof text, "k%d s%d", p.kind, p.imageSet);
        TextStyle style = base;
        style.fill = colour;
        forge::DrawText(cr, style, text, v.X(p.x), v.Y(p.y - h / 2) - 13, Align::Centre);
    }
}

void DrawStart(cairo_t* cr, const WorldView& v, const MapOverlays& o) {
    // The heroine's body box where she starts.
    const double x = o.facts.startX, y = o.facts.startY;
    cairo_new_path(cr);
    // A box 40 by 70 world units, centred on the start point.
    cairo_rectangle(cr, v.X(x - 20), v.Y(y - 35), v.Length(40), v.Length(70));
    SetColour(cr, kStartColour.WithAlpha(0.5));
    cairo_fill_preserve(cr);
    StrokeOutlined(cr, kStartColour, 2);
    forge::DrawText(cr, Label(13, kStartColour), o.facts.boss ? "FIGHT START" : "START", v.X(x),
                    v.Y(y - 35) - 17, Align::Centre);
    // The boss is a diamond 48 world units from its centre to each corner, labelled above its top
    // point.
    if (o.facts.hasBoss) {
        const double bx = v.X(o.facts.bossX), by = v.Y(o.facts.bossY), r = v.Length(48);
        cairo_new_path(cr);
        cairo_move_to(cr, bx, by - r);
        cairo_line_to(cr, bx + r, by);
        cairo_line_to(cr, bx, by + r);
        cairo_line_to(cr, bx - r, by);
        cairo_close_path(cr);
        SetColour(cr, kBossColour.WithAlpha(0.4));
        cairo_fill_preserve(cr);
        StrokeOutlined(cr, kBossColour, 2);
        forge::DrawText(cr, Label(13, kBossColour), "BOSS", bx, by - r - 17, Align::Centre);
    }
}

void DrawGoal(cairo_t* cr, const WorldView& v, const MapOverlays& o) {
    // Without a tested goal there is no goal point to draw.
    if (!o.facts.goalTested) return;
    const double x = v.X(o.facts.goalX), y = v.Y(o.facts.goalY);
    cairo_new_path(cr);
    // The dashes are set between a save and a restore, so later strokes are solid; the cross marks
    // the centre.
    cairo_arc(cr, x, y, v.Length(GoalRadius()), 0, 2 * kPi);
    SetColour(cr, kGoalColour.WithAlpha(0.12));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    Dashes(cr, 8, 5);
    StrokeOutlined(cr, kGoalColour, 2.5);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 8, y);
    cairo_line_to(cr, x + 8, y);
    cairo_move_to(cr, x, y - 8);
    cairo_line_to(cr, x, y + 8);
    StrokeOutlined(cr, kGoalColour, 2);
    forge::DrawText(cr, Label(16, kGoalColour), "GOAL", x, y + 10, Align::Centre);
}

void DrawSwitch(cairo_t* cr, const WorldView& v, const MapOverlays& o) {
    if (!o.facts.hasSwitch) return;
    const LevelFacts& f = o.facts;
    cairo_new_path(cr);
    // The switch cell is drawn from its top-left corner. switchBox holds left, top, right and
    // bottom, so its width and height are differences of those.
    cairo_rectangle(cr, v.X(f.switchX), v.Y(f.switchY), v.Length(kCellSize), v.Length(kCellSize));
    StrokeOutlined(cr, kSwitchColour, 2);
    cairo_new_path(cr);
    cairo_rectangle(cr, v.X(f.switchBox[0]), v.Y(f.switchBox[1]),
                    v.Length(f.switchBox[2] - f.switchBox[0]),
                    v.Length(f.switchBox[3] - f.switchBox[1]));
    SetColour(cr, kSwitchColour.WithAlpha(0.45));
    cairo_fill(cr);
    forge::DrawText(cr, Label(12, kSwitchColour), "SWITCH", v.X(f.switchX + kCellSize / 2),
                    v.Y(f.switchY) - 16, Align::Centre);
}

void DrawKillLine(cairo_t* cr, const WorldView& v, const MapOverlays& o) {
    // The line is drawn kKillDrop below killLine, where the heroine dies; if that row falls
    // outside the picture, nothing is drawn.
    const double y = v.Y(o.facts.killLine + kKillDrop);
    if (y < 0 || y > v.height) return;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, v.width, y);
    cairo_save(cr);
    Dashes(cr, 10, 6);
    StrokeOutlined(cr, kKillColour, 2);
    cairo_restore(cr);
    char text[64];
    std::snprintf(text, sizeof text, "kill line: death below y = %d", o.facts.killLine + 200);
    forge::DrawText(cr, Label(12, kKillColour), text, 6, y + 3, Align::Left);
}

void DrawCamera(cairo_t* cr, const WorldView& v, const MapOverlays& o) {
    const std::vector<CameraPoint>& path = o.cameraPath;
    if (path.empty()) return;
    cairo_new_path(cr);
    // Camera points are the screen's top-left corners, so half a screen is added to trace the
    // screen's centre.
    for (const CameraPoint& p : path) {
        cairo_line_to(cr, v.X(p.x + kScreenW / 2), v.Y(p.y + kScreenH / 2));
    }
    cairo_save(cr);
    Dashes(cr, 4, 4);
    StrokeOutlined(cr, kCameraColour, 1.5);
    cairo_restore(cr);
    // The first and the last screen of the intro.
    for (const CameraPoint* p : {&path.front(), &path.back()}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, v.X(p->x), v.Y(p->y), v.Length(kScreenW), v.Length(kScreenH));
        cairo_save(cr);
        Dashes(cr, 6, 6);
        StrokeOutlined(cr, kCameraColour.WithAlpha(0.8), 1.2);
        cairo_restore(cr);
    }
    forge::DrawText(cr, Label(11, kCameraColour), "camera: intro begins", v.X(path.front().x) + 4,
                    v.Y(path.front().y) + 3, Align::Left);
    char text[48];
    std::snprintf(text, sizeof text, "camera after %zu frames", path.size());
    forge::DrawText(cr, Label(11, kCameraColour), text, v.X(path.back().x) + 4,
                    v.Y(path.back().y) + 3, Align::Left);
}

// The frame of her first step: the time of a path runs from there (the
// field's intro holds her at the start).
int FirstStep(const std::vector<RoutePoint>& path) {
    // Returns the frame of the first point at least 1 unit away from the first point. A path that
    // never moves gives its last frame, and an empty path gives 0. With the heroine still until
    // frame 120 and moving at 121, the result is 121.
    for (const RoutePoint& p : path) {
        if (std::hypot(p.x - path.front().x, p.y - path.front().y) >= 1) return p.frame;
    }
    return path.empty() ? 0 : path.back().frame;
}

void DrawRoute(cairo_t* cr, const WorldView& v, const RouteOutcome& route) {
    const std::vector<RoutePoint>& path = route.path;
    // A single point makes no segment.
    if (path.size() < 2) return;
    const double first = FirstStep(path);
    // span is at least 1, so a path whose last frame is its first step does not divide by zero.
    const double span = std::max(1.0, path.back().frame - first);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The dark edge under the whole path first, then the coloured segments.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 1; i < path.size(); ++i) {
            const RoutePoint& a = path[i - 1];
            const RoutePoint& b = path[i];
            // Jumps longer than kPathBreak, as after a restart, are skipped in both passes so that
            // no line crosses the map.
            if (std::hypot(b.x - a.x, b.y - a.y) > kPathBreak) continue;
            cairo_new_path(cr);
            cairo_move_to(cr, v.X(a.x), v.Y(a.y));
            cairo_line_to(cr, v.X(b.x), v.Y(b.y));
            if (pass == 0) {
                StrokeWith(cr, Hex(0x000000, 0.7), 5);
            } else {
                // The colour comes from the segment end's share of the time since the first step.
                // Points before the first step give a fraction of 0 or less, which TimeColour
                // clamps to blue.
                StrokeWith(cr, TimeColour((b.frame - first) / span), 3);
            }
        }
    }
    // A tick every ten seconds of play.
    const TextStyle tickStyle = Label(10, Hex(0xffffff));
    char text[32];
    for (const RoutePoint& p : path) {
        const int since = p.frame - static_cast<int>(first);
        // 600 frames are ten seconds at the 60 frames a second the label divides by, so frame
        // first + 1200 gets the label "20s". Points before the first step, and the first step
        // itself, get no tick.
        if (since <= 0 || since % 600 != 0) continue;
        const int seconds = since / 60;
        cairo_new_path(cr);
        cairo_arc(cr, v.X(p.x), v.Y(p.y), 3.5, 0, 2 * kPi);
        SetColour(cr, Hex(0xffffff));
        cairo_fill(cr);
        std::snprintf(text, sizeof text, "%ds", seconds);
        forge::DrawText(cr, tickStyle, text, v.X(p.x) + 5, v.Y(p.y) - 6, Align::Left);
    }
    // Hooks, numbered, with the chain to where she was; hits and deaths.
    int hookNumber = 0;
    const TextStyle hookStyle = Label(10, kHookColour);
    for (const RouteEvent& e : route.events) {
        const double x = v.X(e.x), y = v.Y(e.y);
        cairo_new_path(cr);
        if (e.mark == RouteMark::Hook) {
            // lower_bound needs the path in frame order, which holds because PlayRoute appends
            // points as frames pass. It finds the first point at or after the hook's frame; a hook
            // after the last point is left unjoined.
            const auto at =
                std::lower_bound(path.begin(), path.end(), e.frame,
                                 [](const RoutePoint& p, int frame) { return p.frame < frame; });
            if (at != path.end()) {
                cairo_move_to(cr, v.X(at->x), v.Y(at->y));
                cairo_line_to(cr, x, y);
                StrokeOutlined(cr, Hex(0xffffff, 0.8), 1);
            }
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 5, 0, 2 * kPi);
            SetColour(cr, kHookColour);
            cairo_fill_preserve(cr);
            StrokeWith(cr, Hex(0x000000), 1.5);
            // Hooks are numbered in the order of the events, starting from 1.
            std::snprintf(text, sizeof text, "%d", ++hookNumber);
            forge::DrawText(cr, hookStyle, text, x + 6, y - 14, Align::Left);
        } else {
            // Hits and deaths share one mark, a circle with a cross, labelled "hit" or "death".
            const Rgba colour = e.mark == RouteMark::Hit ? kHitColour : Hex(0x000000);
            cairo_arc(cr, x, y, 7, 0, 2 * kPi);
            cairo_move_to(cr, x - 5, y - 5);
            cairo_line_to(cr, x + 5, y + 5);
            cairo_move_to(cr, x + 5, y - 5);
            cairo_line_to(cr, x - 5, y + 5);
            StrokeOutlined(cr, e.mark == RouteMark::Hit ? colour : kHitColour, 2.5);
            forge::DrawText(cr, Label(11, kHitColour), e.mark == RouteMark::Hit ? "hit" : "death",
                            x + 9, y - 7, Align::Left);
        }
    }
}

// A swatch and its words in the key.
void KeyEntry(cairo_t* cr, double x, double y, const Rgba& colour, const char* words) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y + 3, 12, 10);
    SetColour(cr, colour);
    cairo_fill(cr);
    forge::DrawText(cr, Label(11, Hex(0xffffff)), words, x + 16, y, Align::Left);
}

void DrawKey(cairo_t* cr, const WorldView& v, const MapOverlays& o) {
    const LevelFacts& f = o.facts;
    char title[160];
    std::snprintf(title, sizeof title, "stage %d %s  ·  %d × %d cells (%d × %d px)  ·  scale 1/%d",
                  f.stage, f.boss ? "boss arena" : "field", f.columns, f.rows,
                  f.columns * static_cast<int>(kCellSize), f.rows * static_cast<int>(kCellSize),
                  v.divisor);
    // The panel leaves a 6 px margin inside the key band on every side.
    const double width = kKeyWidth - 12, height = KeyBandHeight(o) - 12;
    forge::FillRoundedRect(cr, 6, 6, width, height, 6, Hex(0x101018));
    forge::DrawText(cr, Label(13, Hex(0xffffff)), title, 14, 10, Align::Left);
    double y = 30;
    // The route block pushes the legend 58 px down; KeyBandHeight gives 130 instead of 74 when
    // there is a route.
    if (o.route != nullptr) {
        forge::DrawText(cr, Label(11, Hex(0xffffff)), "route " + o.routeName + ":", 14, y,
                        Align::Left);
        forge::DrawText(cr, Label(11, o.route->reached ? Hex(0xb8ffb8) : Hex(0xff9090)), o.summary,
                        14, y + 14, Align::Left);
        // The time scale of the path.
        const double barX = 14, barY = y + 33, barW = 300;
        // One hundred slices, each half a pixel wider than its share so that no gap shows.
        // Dividing by 99 makes the last slice the full late colour.
        for (int i = 0; i < 100; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, barX + barW * i / 100, barY, barW / 100 + 0.5, 8);
            SetColour(cr, TimeColour(i / 99.0));
            cairo_fill(cr);
        }
        const std::vector<RoutePoint>& path = o.route->path;
        // The bar's end label is the time from the first step to the last point, at 60 frames a
        // second.
        const double seconds = path.empty() ? 0 : (path.back().frame - FirstStep(path)) / 60.0;
        char end[32];
        std::snprintf(end, sizeof end, "%.1f s", seconds);
        forge::DrawText(cr, Label(10, Hex(0xffffff)), "0 s", barX, barY + 9, Align::Left);
        forge::DrawText(cr, Label(10, Hex(0xffffff)), end, barX + barW, barY + 9, Align::Right);
        KeyEntry(cr, barX + barW + 14, barY - 4, kHookColour, "hook");
        KeyEntry(cr, barX + barW + 64, barY - 4, kHitColour, "hit");
        y += 58;
    }
    KeyEntry(cr, 14, y, kStartColour, "start");
    KeyEntry(cr, 66, y, kGoalColour, "goal");
    KeyEntry(cr, 114, y, kSwitchColour, "switch");
    KeyEntry(cr, 172, y, kKillColour, "kill line");
    KeyEntry(cr, 240, y, kCameraColour, "camera intro");
    KeyEntry(cr, 338, y, kNoHookColour.WithAlpha(0.8), "no hook in reach");
    y += 18;
    KeyEntry(cr, 14, y, EnemyColour(0), "enemy k<kind> s<picture set>: set 0");
    KeyEntry(cr, 230, y, EnemyColour(1), "1");
    KeyEntry(cr, 262, y, EnemyColour(2), "2");
    KeyEntry(cr, 294, y, EnemyColour(4), "4");
    KeyEntry(cr, 326, y, kBossColour, "boss");
}

}  // namespace

// The same value sizes the canvas in main, sets the translate in DrawOverlays and sizes the key
// panel, so all three agree.
int KeyBandHeight(const MapOverlays& o) { return o.route != nullptr ? 130 : 74; }

void OverlayBounds(const MapOverlays& o, double* left, double* top, double* right, double* bottom) {
    const LevelFacts& f = o.facts;
    *left = 0;
    *top = 0;
    *right = f.columns * kCellSize;
    *bottom = f.rows * kCellSize;
    // The bounds start from the map's rectangle and only grow. They take in the goal circle when
    // it is shown and tested, the kill line when it is shown and within eight cells below the map,
    // and each route point with 60 units around it. Afterwards half a cell is added on the left,
    // right and bottom, but not the top. Left and top can turn negative when the goal or the route
    // lies off the map.
    const auto include = [&](double x1, double y1, double x2, double y2) {
        *left = std::min(*left, x1);
        *top = std::min(*top, y1);
        *right = std::max(*right, x2);
        *bottom = std::max(*bottom, y2);
    };
    if (f.goalTested && Shown(o, Overlay::Goal)) {
        const double r = GoalRadius();
        include(f.goalX - r, f.goalY - r, f.goalX + r, f.goalY + r);
    }
    // A kill line far below the map (a shaft that never ends) is left out.
    const double death = f.killLine + kKillDrop;
    if (Shown(o, Overlay::Kill) && death <= *bottom + 8 * kCellSize) {
        // Only the bottom matters here: left and top are 0, which the map already covers, and the
        // extra 24 units leave room below the line.
        include(0, 0, 0, death + 24);
    }
    if (o.route != nullptr) {
        for (const RoutePoint& p : o.route->path) include(p.x - 60, p.y - 60, p.x + 60, p.y + 60);
    }
    *left -= kCellSize / 2;
    *right += kCellSize / 2;
    *bottom += kCellSize / 2;
}

void DrawOverlays(cairo_t* cr, const WorldView& view, const MapOverlays& o) {
    DrawKey(cr, view, o);
    cairo_save(cr);
    // Everything after the key is drawn shifted below the band and clipped to the map's area, so
    // no overlay spills into the key.
    cairo_translate(cr, 0, KeyBandHeight(o));
    cairo_rectangle(cr, 0, 0, view.width, view.height);
    cairo_clip(cr);
    if (Shown(o, Overlay::Reach)) DrawNoHookCells(cr, view, o);
    if (Shown(o, Overlay::Grid)) DrawGrid(cr, view, o);
    if (Shown(o, Overlay::Kill)) DrawKillLine(cr, view, o);
    if (Shown(o, Overlay::Camera)) DrawCamera(cr, view, o);
    if (Shown(o, Overlay::Goal)) DrawGoal(cr, view, o);
    if (Shown(o, Overlay::Switch)) DrawSwitch(cr, view, o);
    if (Shown(o, Overlay::Enemies)) DrawEnemies(cr, view, o);
    // The route is drawn whenever one was played; no overlay name turns it off.
    if (o.route != nullptr) DrawRoute(cr, view, *o.route);
    if (Shown(o, Overlay::Start)) DrawStart(cr, view, o);
    cairo_restore(cr);
}
