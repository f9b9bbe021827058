// The six stage folders' materials. Every stage is cooler than the heroine
// (auburn, red scarf, brass): slate, blue-grey and teal, with warm colour
// kept to small accents.
#include <vector>

#include "images/stage_parts.h"

namespace forge {
namespace {

CellLook RockLook(std::uint32_t face, std::uint32_t gap, double toneSpread, double gapWidth,
                  double bevel) {
    return {Hex(face), toneSpread, Hex(gap),         BlockInk(), gapWidth,
            1.4,       bevel,      Vec2{-0.6, -0.8}, 0.3,        0.28};
}

std::vector<StageTheme> MakeThemes() {
    std::vector<StageTheme> themes;
    // Twilight cliffs: violet slate in rough chunks under teal moss.
    themes.push_back(
        {"stage1",
         {RockPattern::Stones, 2, 3, 0.95, RockLook(0x66618a, 0x2a2340, 0.14, 0.5, 4.5), 0.14,
          Hex(0x9ad8e0, 0.0), GroundTop::Grass, Tone(Hex(0x3f8a78)), Tone(Hex(0x67c49a)),
          LedgeKind::Slab, Tone(Hex(0x8a84ac)), 11},
         {Tone(Hex(0x6a7084)), Tone(Hex(0xa89060)), Hex(0xd8e8ff)}});
    // The castle in the rain: wet blue-grey brick, pale cap stones, old beams.
    themes.push_back({"stage2",
                      {RockPattern::Bricks, 2, 4, 0, RockLook(0x5c6880, 0x252a38, 0.10, 1.0, 3.0),
                       0.08, Hex(0xffffff, 0.0), GroundTop::CapStones, Tone(Hex(0x7e8aa0)),
                       Tone(Hex(0x4c5464)), LedgeKind::Planks, Tone(Hex(0x6f6862)), 23},
                      {Tone(Hex(0x5c6474)), Tone(Hex(0x8a92a4)), Hex(0xd0e0ff)}});
    // The mine: grey-brown rock with teal ore, timber edges and scaffolds.
    themes.push_back({"stage3",
                      {RockPattern::Stones, 2, 3, 0.8, RockLook(0x6a6158, 0x28221e, 0.10, 1.2, 3.4),
                       0.12, Hex(0x62d6c8), GroundTop::Boards, Tone(Hex(0x7a6650)),
                       Tone(Hex(0x58626c)), LedgeKind::Planks, Tone(Hex(0x86705a)), 37},
                      {Tone(Hex(0x5e666e)), Tone(Hex(0x8a7458)), Hex(0xc8f0ff)}});
    // The clockwork works: riveted blue steel plates, brass-trimmed walks.
    themes.push_back({"stage4",
                      {RockPattern::Bricks, 1, 2, 0, RockLook(0x4e6270, 0x1c2430, 0.08, 0.8, 3.0),
                       0.06, Hex(0xc8a058), GroundTop::Boards, Tone(Hex(0xa88848)),
                       Tone(Hex(0x6a7c88)), LedgeKind::Girder, Tone(Hex(0x6c8494)), 41},
                      {Tone(Hex(0x66788a)), Tone(Hex(0xb89048)), Hex(0xfff0c0)}});
    // The sky harbour: pale painted hull panels, deck planks, teal girders.
    themes.push_back({"stage5",
                      {RockPattern::Bricks, 1, 2, 0, RockLook(0x8499b4, 0x2a3448, 0.07, 0.8, 3.0),
                       0.05, Hex(0xe4ecf4), GroundTop::Boards, Tone(Hex(0x7c7a78)),
                       Tone(Hex(0x5a6a80)), LedgeKind::Girder, Tone(Hex(0x3f8c98)), 53},
                      {Tone(Hex(0x3f8c98)), Tone(Hex(0xd0dae6)), Hex(0xf0ffff)}});
    // The storm walls: great dark slate blocks, pale cap stones, iron.
    themes.push_back({"stage6",
                      {RockPattern::Bricks, 1, 2, 0, RockLook(0x444e64, 0x171b26, 0.10, 1.0, 3.2),
                       0.09, Hex(0xffffff, 0.0), GroundTop::CapStones, Tone(Hex(0x5e6a82)),
                       Tone(Hex(0x7e8ca6)), LedgeKind::Slab, Tone(Hex(0x6a7490)), 67},
                      {Tone(Hex(0x4e586c)), Tone(Hex(0x8a96aa)), Hex(0xa8ecff)}});
    return themes;
}

}  // namespace

const StageTheme& ThemeOf(const std::string& folder) {
    static const std::vector<StageTheme> themes = MakeThemes();
    for (const StageTheme& theme : themes)
        if (theme.folder == folder) return theme;
    return themes.front();
}

std::string FolderOf(const ImageAsset& asset) {
    const std::size_t end = asset.path.find_last_of('/');
    const std::size_t start = asset.path.find_last_of('/', end - 1) + 1;
    return asset.path.substr(start, end - start);
}

}  // namespace forge
