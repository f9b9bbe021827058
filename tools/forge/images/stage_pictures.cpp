// The stage group's painter: a picture's name (and, for backgrounds, terrain
// and rails, its folder's theme) picks its drawing.
#include <cstdlib>
#include <string>

#include "images/stage_parts.h"

namespace forge {
namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The number after PREFIX in STEM ("rail07" -> 7).
int NumberAfter(const std::string& stem, const char* prefix) {
    return std::atoi(stem.c_str() + std::string(prefix).size());
}

// The background is named after its folder; stage1.dat is stage 0's after
// the switch, its lanterns lit.
void PaintBackground(Canvas& canvas, const ImageAsset& asset) {
    const std::string folder = FolderOf(asset);
    const bool lit = asset.path.compare(asset.path.size() - 4, 4, ".dat") == 0;
    if (folder == "stage1") return PaintCliffsBackground(canvas, lit);
    if (folder == "stage2") return PaintCastleBackground(canvas);
    if (folder == "stage3") return PaintMineBackground(canvas);
    if (folder == "stage4") return PaintWorksBackground(canvas);
    if (folder == "stage5") return PaintHarbourBackground(canvas);
    PaintStormBackground(canvas);
}

// Terrain and rails take their folder's theme and the number in their name.
void PaintThemedTerrain(Canvas& canvas, const ImageAsset& asset) {
    PaintTerrain(canvas, ThemeOf(FolderOf(asset)).terrain, NumberAfter(asset.Stem(), "b"));
}

void PaintThemedRail(Canvas& canvas, const ImageAsset& asset) {
    PaintRail(canvas, ThemeOf(FolderOf(asset)).rails, NumberAfter(asset.Stem(), "rail"));
}

// The drawing of a stage picture, or null for a name no drawing answers to.
PaintFn StageDrawing(const ImageAsset& asset) {
    const std::string folder = FolderOf(asset);
    const std::string stem = asset.Stem();
    if (stem == folder) return PaintBackground;
    if (stem == "b1" || stem == "b2" || stem == "b3") return PaintThemedTerrain;
    if (folder == "stage1" && stem.size() == 2 && stem[0] == 'h') return PaintHookRing;
    if (stem == "hr0") return PaintChainTenHook;
    if (stem == "g0") return PaintSpringHook;
    if (stem == "up") return PaintLaunchPost;
    if (stem == "bl") return PaintBalloon;
    if (folder == "stage4" && stem == "b4") return PaintRollingHook;
    if (folder == "stage1" && stem.size() == 2 && stem[0] == 'y') return PaintDecoration;
    if (folder == "stage5" && stem == "b4") return PaintSpikeBlock;
    if (stem == "b05") return PaintFallingSpike;
    if (stem == "s1" || stem == "s2") return PaintCart;
    if (stem == "w1") return PaintTrestleStrip;
    if (stem == "w2") return PaintTrestle;
    if (StartsWith(stem, "rail")) return PaintThemedRail;
    return nullptr;
}

}  // namespace

bool DrawsStagePicture(const ImageAsset& asset) { return StageDrawing(asset) != nullptr; }

void PaintStagePicture(Canvas& canvas, const ImageAsset& asset) {
    if (const PaintFn paint = StageDrawing(asset)) paint(canvas, asset);
}

}  // namespace forge
