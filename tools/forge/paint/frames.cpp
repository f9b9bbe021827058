/*
 * Draws each frame of a sprite sheet through one callback, with the context moved to the frame's
 * cell, clipped to it and scaled to the caller's design grid.
 */
#include "paint/frames.h"

namespace forge {

void ForEachFrame(Canvas& canvas, const ImageAsset& asset, double gridW, double gridH,
                  const std::function<void(cairo_t* cr, int frame)>& draw) {
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < asset.Frames(); ++frame) {
        cairo_save(cr);
        // Frames fill a row before moving down: with across 4, frame 5 sits in column 1 of row 1.
        cairo_translate(cr, (frame % asset.across) * asset.frameW,
                        (frame / asset.across) * asset.frameH);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, asset.frameW, asset.frameH);
        cairo_clip(cr);
        cairo_scale(cr, asset.frameW / gridW, asset.frameH / gridH);
        draw(cr, frame);
        cairo_restore(cr);
    }
}

}  // namespace forge
