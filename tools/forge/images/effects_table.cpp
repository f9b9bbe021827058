// The effects group's painter: each file's own drawing, found by its path in
// the families' lists.
#include "images/effects_art.h"
#include "images/effects_pictures.h"

namespace forge {
namespace {

const EffectPainter* FindEffect(const ImageAsset& asset) {
    for (const auto* list : {&GlowPictures(), &BoltPictures(), &LetterPictures()})
        for (const EffectPainter& picture : *list)
            if (asset.path == picture.path) return &picture;
    return nullptr;
}

}  // namespace

bool DrawsEffectPicture(const ImageAsset& asset) { return FindEffect(asset) != nullptr; }

void PaintEffectPicture(Canvas& canvas, const ImageAsset& asset) {
    if (const EffectPainter* picture = FindEffect(asset)) picture->paint(canvas, asset);
}

}  // namespace forge
