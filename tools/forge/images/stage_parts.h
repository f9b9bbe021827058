// Inside the stage pictures: each folder's theme and the painters of the
// picture families, which the stage group's painter picks by name.
#pragma once

#include <string>

#include "images/stage_art.h"
#include "paint/cel.h"
#include "paint/tiling.h"

namespace forge {

constexpr double kCell = 80;  // one map cell, the size of a block picture

// The blocks' ink and light: the sprites' own.
inline Rgba BlockInk() { return Hex(0x1f1524); }
inline CelStyle BlockCel(double ink = 1.5) { return {BlockInk(), ink, Vec2{-0.6, -0.8}, 2.6, 1.2}; }
inline CelColours Tone(const Rgba& base, double shade = 0.3, double light = 0.35) {
    return {base, base.Darker(shade), base.Lighter(light)};
}

// How a folder's solid rock, the top of its ground and its thin ledges look.
enum class RockPattern { Stones, Bricks };
enum class GroundTop { Grass, CapStones, Boards };
enum class LedgeKind { Slab, Planks, Girder };

struct TerrainTheme {
    RockPattern pattern;
    int columns, rows;  // stones: seed grid; bricks: bricks per course, courses
    double jitter;      // stones: how far seeds stray from the grid
    CellLook rock;
    double grit;  // strength of the rock's fine texture
    Rgba fleck;   // small crystals or rivets on the rock (alpha 0: none)
    GroundTop top;
    CelColours topColours;  // the ground's top band
    CelColours accent;      // grass blades, bolts, brackets
    LedgeKind ledge;
    CelColours ledgeColours;
    std::uint32_t seed;
};

// The rails of a folder: the beam the rolling hooks run under, its hangers.
struct RailTheme {
    CelColours beam;
    CelColours bracket;
    Rgba glint;  // the running strip along the beam's underside
};

struct StageTheme {
    std::string folder;  // "stage1" .. "stage6"
    TerrainTheme terrain;
    RailTheme rails;
};

// The theme of FOLDER ("stage1" .. "stage6"); stage1's for any other.
const StageTheme& ThemeOf(const std::string& folder);

// The folder of ASSET's path ("dat/img/stage4/rail01.png" -> "stage4").
std::string FolderOf(const ImageAsset& asset);

// ------------------------------------------------------------------ families

// b1 (ground with its top at y 10), b2 (solid rock), b3 (thin ledge on top).
void PaintTerrain(Canvas& canvas, const TerrainTheme& theme, int which);

// Hooks and hook-like blocks: h1-h5, hr0, g0, up, bl, the rolling hook.
void PaintHookRing(Canvas& canvas, const ImageAsset& asset);
void PaintChainTenHook(Canvas& canvas, const ImageAsset& asset);
void PaintSpringHook(Canvas& canvas, const ImageAsset& asset);
void PaintLaunchPost(Canvas& canvas, const ImageAsset& asset);
void PaintBalloon(Canvas& canvas, const ImageAsset& asset);
void PaintRollingHook(Canvas& canvas, const ImageAsset& asset);

// Props: decorations y1-y4, the spiked block, the falling spike, carts and
// the mine's front-layer track.
void PaintDecoration(Canvas& canvas, const ImageAsset& asset);
void PaintSpikeBlock(Canvas& canvas, const ImageAsset& asset);
void PaintFallingSpike(Canvas& canvas, const ImageAsset& asset);
void PaintCart(Canvas& canvas, const ImageAsset& asset);
void PaintTrestleStrip(Canvas& canvas, const ImageAsset& asset);
void PaintTrestle(Canvas& canvas, const ImageAsset& asset);

// rail01 .. rail11 in the folder's colours.
void PaintRail(Canvas& canvas, const RailTheme& theme, int index);

// The backgrounds, one per folder (stage1.dat: LIT, the lanterns burning).
void PaintCliffsBackground(Canvas& canvas, bool lit);
void PaintCastleBackground(Canvas& canvas);
void PaintMineBackground(Canvas& canvas);
void PaintWorksBackground(Canvas& canvas);
void PaintHarbourBackground(Canvas& canvas);
void PaintStormBackground(Canvas& canvas);

}  // namespace forge
