// The effects group's painter: each file's own drawing, found by its path in
// the families' lists; a file none of them lists keeps its placeholder.
#include "images/effects_art.h"
#include "images/effects_pictures.h"

namespace forge {

void PaintEffectPicture(Canvas& canvas, const ImageAsset& asset) {
  for (const auto* list : {&GlowPictures(), &BoltPictures(), &LetterPictures()})
    for (const EffectPainter& picture : *list)
      if (asset.path == picture.path) return picture.paint(canvas, asset);
  PaintPlaceholder(canvas, asset);
}

}  // namespace forge
