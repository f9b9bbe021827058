// The stage group's painter: a picture's name (and, for backgrounds, terrain
// and rails, its folder's theme) picks its drawing.
#include <cstdlib>
#include <string>

#include "images/stage_parts.h"

namespace forge {
namespace {

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The number after PREFIX in STEM ("rail07" -> 7).
int NumberAfter(const std::string& stem, const char* prefix) {
  return std::atoi(stem.c_str() + std::string(prefix).size());
}

}  // namespace

void PaintStagePicture(Canvas& canvas, const ImageAsset& asset) {
  const std::string folder = FolderOf(asset);
  const std::string stem = asset.Stem();
  const StageTheme& theme = ThemeOf(folder);

  if (stem == folder) {
    // The background is named after its folder; stage1.dat is stage 0's
    // after the switch, its lanterns lit.
    const bool lit = asset.path.compare(asset.path.size() - 4, 4, ".dat") == 0;
    if (folder == "stage1") return PaintCliffsBackground(canvas, lit);
    if (folder == "stage2") return PaintCastleBackground(canvas);
    if (folder == "stage3") return PaintMineBackground(canvas);
    if (folder == "stage4") return PaintWorksBackground(canvas);
    if (folder == "stage5") return PaintHarbourBackground(canvas);
    return PaintStormBackground(canvas);
  }
  if (stem == "b1" || stem == "b2" || stem == "b3")
    return PaintTerrain(canvas, theme.terrain, NumberAfter(stem, "b"));
  if (folder == "stage1" && stem.size() == 2 && stem[0] == 'h') return PaintHookRing(canvas, asset);
  if (stem == "hr0") return PaintChainTenHook(canvas, asset);
  if (stem == "g0") return PaintSpringHook(canvas, asset);
  if (stem == "up") return PaintLaunchPost(canvas, asset);
  if (stem == "bl") return PaintBalloon(canvas, asset);
  if (folder == "stage4" && stem == "b4") return PaintRollingHook(canvas, asset);
  if (folder == "stage1" && stem.size() == 2 && stem[0] == 'y') return PaintDecoration(canvas, asset);
  if (folder == "stage5" && stem == "b4") return PaintSpikeBlock(canvas, asset);
  if (stem == "b05") return PaintFallingSpike(canvas, asset);
  if (stem == "s1" || stem == "s2") return PaintCart(canvas, asset);
  if (stem == "w1") return PaintTrestleStrip(canvas, asset);
  if (stem == "w2") return PaintTrestle(canvas, asset);
  if (StartsWith(stem, "rail")) return PaintRail(canvas, theme.rails, NumberAfter(stem, "rail"));
  PaintPlaceholder(canvas, asset);
}

}  // namespace forge
