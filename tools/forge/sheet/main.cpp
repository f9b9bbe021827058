// vermina2-forge-sheet DAT_DIR OUT_DIR: one contact sheet per picture group,
// showing every picture as written under DAT_DIR on a checkerboard with its
// name and size, so a reviewer sees the whole art set at a glance; one per
// guardian of the spire, gathering its strips, portraits and pre-boss
// picture from three groups so they can be checked against each other; and
// one per stage folder.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "images/boss_cast.h"
#include "images/painters.h"
#include "paint/image_codec.h"

namespace {

using namespace forge;

constexpr int kSheetWidth = 1600;
constexpr int kMargin = 16;
constexpr int kGap = 12;
constexpr int kMaxThumbW = 560;
constexpr int kMaxThumbH = 225;
constexpr int kLabelH = 40;
constexpr int kMinCellW = 210;
constexpr int kTitleH = 56;

struct Tile {
    const ImageAsset* asset;
    cairo_surface_t* picture;  // nullptr when missing or unreadable
    double scale;
    int x, y, w, h;  // the picture's box on the sheet
};

// Each group's sheet has its own accent colour.
Rgba GroupColour(Group group) {
    switch (group) {
        case Group::Boot: return Hex(0xb0b8c8);
        case Group::Heroine: return Hex(0xf08a3c);
        case Group::Hud: return Hex(0x3cc8f0);
        case Group::Enemies: return Hex(0xd04a8c);
        case Group::Effects: return Hex(0xf0e050);
        case Group::Title: return Hex(0x8a7cf0);
        case Group::Options: return Hex(0x50c878);
        case Group::Checkpoint: return Hex(0xf05050);
        case Group::Story: return Hex(0xf0a0c8);
        case Group::Gallery: return Hex(0xd8b060);
        case Group::Stage: return Hex(0x4c8cd8);
        case Group::Boss: return Hex(0xb060f0);
        case Group::Count: break;
    }
    return Hex(0x808080);
}

// Thumbnails shrink large pictures and blow tiny ones up, by whole steps
// where they grow so pixels stay sharp.
double ThumbScale(int w, int h) {
    double scale =
        std::min({1.0, static_cast<double>(kMaxThumbW) / w, static_cast<double>(kMaxThumbH) / h});
    if (scale >= 1.0) {
        const int grow =
            std::max(1, std::min(4, static_cast<int>(48.0 / std::max(1, std::min(w, h)))));
        scale = std::min<double>(grow, std::min(static_cast<double>(kMaxThumbW) / w,
                                                static_cast<double>(kMaxThumbH) / h));
        scale = std::max(1.0, std::floor(scale));
    }
    return scale;
}

// The pictures WANTED picks, under TITLE in COLOUR, written to OUT_DIR/NAME.png.
struct SheetPlan {
    std::string name, title;
    Rgba colour;
    std::function<bool(const ImageAsset&)> wanted;
};

bool WriteSheet(const SheetPlan& plan, const std::string& datDir, const std::string& outDir,
                int* missing) {
    std::vector<Tile> tiles;
    for (const ImageAsset& asset : ImageAssets()) {
        if (!plan.wanted(asset)) continue;
        Tile tile{&asset, LoadPicture(OutputPath(datDir, asset.path)), 1, 0, 0, 0, 0};
        if (!tile.picture) ++*missing;
        tile.scale = ThumbScale(asset.Width(), asset.Height());
        tile.w = std::max(1, static_cast<int>(std::lround(asset.Width() * tile.scale)));
        tile.h = std::max(1, static_cast<int>(std::lround(asset.Height() * tile.scale)));
        tiles.push_back(tile);
    }
    if (tiles.empty()) return true;

    // Flow layout: left to right, wrapping rows, each row as tall as its tallest.
    int x = kMargin, y = kMargin + kTitleH, rowH = 0;
    for (Tile& tile : tiles) {
        const int width = std::max(tile.w, kMinCellW);  // room for the label
        if (x + width > kSheetWidth - kMargin && x > kMargin) {
            x = kMargin;
            y += rowH + kLabelH + kGap;
            rowH = 0;
        }
        tile.x = x;
        tile.y = y;
        x += width + kGap;
        rowH = std::max(rowH, tile.h);
    }
    const int height = y + rowH + kLabelH + kMargin;

    Canvas canvas(kSheetWidth, height, true);
    cairo_t* cr = canvas.cr();
    SetColour(cr, Hex(0x202228));
    cairo_paint(cr);
    const Rgba colour = plan.colour;
    TextStyle title;
    title.pixelSize = 32;
    title.fill = colour;
    DrawText(cr, title, plan.title + " — " + std::to_string(tiles.size()) + " pictures", kMargin,
             kMargin, Align::Left);

    TextStyle label;
    label.pixelSize = 13;
    label.bold = false;
    label.outlineWidth = 0;
    label.fill = Hex(0xe0e0e0);
    TextStyle detail = label;
    detail.fill = colour.Lighter(0.3);
    for (const Tile& tile : tiles) {
        Checkerboard(cr, tile.x, tile.y, tile.w, tile.h, 8, Hex(0x9a9a9a), Hex(0x6a6a6a));
        if (tile.picture) {
            cairo_save(cr);
            cairo_translate(cr, tile.x, tile.y);
            cairo_scale(cr, tile.scale, tile.scale);
            cairo_set_source_surface(cr, tile.picture, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr),
                                     tile.scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            SetColour(cr, Hex(0xff3030));
            cairo_set_line_width(cr, 3);
            cairo_move_to(cr, tile.x, tile.y);
            cairo_line_to(cr, tile.x + tile.w, tile.y + tile.h);
            cairo_move_to(cr, tile.x + tile.w, tile.y);
            cairo_line_to(cr, tile.x, tile.y + tile.h);
            cairo_stroke(cr);
        }
        const ImageAsset& asset = *tile.asset;
        const std::string name = asset.path.substr(std::string("dat/img/").size());
        std::string size = std::to_string(asset.Width()) + "×" + std::to_string(asset.Height());
        if (asset.Frames() > 1)
            size += "  " + std::to_string(asset.Frames()) + " × " + std::to_string(asset.frameW) +
                    "×" + std::to_string(asset.frameH);
        size += std::string("  ") + LookName(asset.look);
        if (!tile.picture) size += "  MISSING";
        DrawText(cr, label, name, tile.x, tile.y + tile.h + 3, Align::Left);
        DrawText(cr, detail, size, tile.x, tile.y + tile.h + 20, Align::Left);
        if (tile.picture) cairo_surface_destroy(tile.picture);
    }

    const std::string path = (std::filesystem::path(outDir) / (plan.name + ".png")).string();
    return WriteFileAtomic(path, EncodePng(canvas));
}

std::vector<SheetPlan> SheetPlans() {
    std::vector<SheetPlan> plans;
    for (int g = 0; g < static_cast<int>(Group::Count); ++g) {
        const Group group = static_cast<Group>(g);
        plans.push_back({GroupName(group), GroupName(group), GroupColour(group),
                         [group](const ImageAsset& asset) { return asset.group == group; }});
    }
    for (const BossCharacter* who : BossCast())
        plans.push_back({std::string("boss_") + who->name,
                         std::string("boss ") + who->name + " " + who->japanese,
                         who->splashLook.accent,
                         [who](const ImageAsset& asset) { return DrawsPicture(*who, asset); }});
    // One per stage folder (the folder after the stage's number): its
    // background, blocks and rails side by side; stage1's also holds the hooks
    // and props every stage loads.
    for (int folder : {1, 2, 3, 4, 5, 6, 8}) {
        const std::string dir = "dat/img/stage" + std::to_string(folder) + "/";
        plans.push_back({"stage_" + std::to_string(folder - 1),
                         "stage " + std::to_string(folder - 1) + " (" + dir + ")",
                         GroupColour(Group::Stage), [dir](const ImageAsset& asset) {
                             return asset.group == Group::Stage && asset.path.rfind(dir, 0) == 0;
                         }});
    }
    return plans;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DAT_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    const Stopwatch clock;
    int sheets = 0, missing = 0;
    bool ok = true;
    for (const SheetPlan& plan : SheetPlans()) {
        ok = WriteSheet(plan, argv[1], argv[2], &missing) && ok;
        ++sheets;
    }
    std::printf("forge-sheet: %d contact sheets written to %s in %.2f s (%d pictures missing)\n",
                sheets, argv[2], clock.Seconds(), missing);
    return ok ? 0 : 1;
}
