// The three digit sets and their labels: cream score digits, fiery chain
// popup digits that lean forward, and icy time digits. Every digit of a set
// is set at one size, so a number reads on one baseline.
#include <cctype>
#include <string>

#include "images/hud_art.h"
#include "paint/lettering.h"

namespace forge {
namespace {

struct DigitSet {
    const char* folder;  // ".../inter_face/<folder>/"
    const char* word;    // what its label picture says
    LetterStyle style;
};

LetterStyle Style(std::uint32_t top, std::uint32_t middle, std::uint32_t bottom, double lean,
                  double stretch) {
    LetterStyle style;
    style.top = Hex(top);
    style.middle = Hex(middle);
    style.bottom = Hex(bottom);
    style.lean = lean;
    style.stretch = stretch;
    return style;
}

const DigitSet kSets[] = {
    {"/c_score/", "SCORE", Style(0xfffbe8, 0xffe080, 0xd09020, 0, 1)},
    {"/chain_num/", "CHAIN", Style(0xfff4a0, 0xffa020, 0xe03010, 0.18, 1.1)},
    {"/limit_num/", "TIME", Style(0xf0ffff, 0x90e8ff, 0x2a80d0, 0, 1.05)},
};

const DigitSet* FindSet(const ImageAsset& asset) {
    for (const DigitSet& set : kSets)
        if (asset.path.find(set.folder) != std::string::npos) return &set;
    return nullptr;
}

}  // namespace

bool DrawsHudLettering(const ImageAsset& asset) { return FindSet(asset) != nullptr; }

void PaintHudLettering(Canvas& canvas, const ImageAsset& asset) {
    const DigitSet* set = FindSet(asset);
    if (!set) return;
    const std::string stem = asset.Stem();
    const bool digit = stem.size() == 1 && std::isdigit(static_cast<unsigned char>(stem[0]));
    const std::string text = digit ? stem : set->word;
    DrawLettering(canvas.cr(), text, digit ? "0" : text, 0, 0, canvas.width(), canvas.height(),
                  set->style);
}

}  // namespace forge
