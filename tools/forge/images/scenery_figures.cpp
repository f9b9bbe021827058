// The cast placed in a painted scene.
#include "images/scenery.h"

namespace forge {

void HangAnchorBehind(HeroinePose* pose) {
    pose->backArm = {{8.5, 8.0}, -1};
    pose->anchor = AnchorCarry::Held;
    pose->anchorAt = {8.8, 9.5};
    pose->anchorAngle = 1.62;
    pose->anchorBehind = true;
}

void DrawHeroineInScene(cairo_t* cr, const HeroinePose& pose, Vec2 feet, double scale,
                        bool faceRight) {
    // Her soles rest 40 body units below her centre.
    cairo_save(cr);
    cairo_translate(cr, feet.x, feet.y - 40 * scale);
    cairo_scale(cr, faceRight ? -scale : scale, scale);
    DrawHeroine(cr, pose, PuppetStyle{scale, 3.0, true});
    cairo_restore(cr);
}

}  // namespace forge
