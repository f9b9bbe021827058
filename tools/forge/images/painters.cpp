#include "images/painters.h"

#include <cstring>

namespace forge {

const std::vector<PainterBinding>& PainterBindings() {
  // One line per generator, e.g.
  //   {Group::Heroine, "dat/img/char/m", PaintHeroineSheet},
  //   {Group::Stage, "dat/img/stage4/rail", PaintRail},
  static const std::vector<PainterBinding> bindings = {};
  return bindings;
}

PaintFn FindPainter(const ImageAsset& asset) {
  PaintFn best = PaintPlaceholder;
  std::size_t bestLength = 0;
  bool found = false;
  for (const PainterBinding& binding : PainterBindings()) {
    if (binding.group != asset.group) continue;
    const std::size_t length = std::strlen(binding.pathPrefix);
    if (asset.path.compare(0, length, binding.pathPrefix) != 0) continue;
    if (!found || length > bestLength) {
      best = binding.paint;
      bestLength = length;
      found = true;
    }
  }
  return best;
}

}  // namespace forge
