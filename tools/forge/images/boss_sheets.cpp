// The guardians' sprite strips and story portraits: the same puppet drawn at
// sprite scale per frame, and as a bust at the portraits' scale.
#include "images/boss_art.h"
#include "images/boss_cast.h"
#include "images/painters.h"
#include "paint/frames.h"

namespace forge {

namespace {

// The puppet's size in its strips, and the body-space line that stays where
// it is when it shrinks: the floor under a standing boss's soles.
constexpr double kStripScale = 0.9;
constexpr double kFloorLine = 37;

}  // namespace

bool DrawsBossStrip(const ImageAsset& asset) {
    const BossCharacter* who = nullptr;
    const BossStrip* strip = nullptr;
    return FindBossStrip(asset.path, &who, &strip);
}

bool DrawsGuardianPicture(const ImageAsset& asset) { return FindGuardian(asset) != nullptr; }

void PaintBossStrip(Canvas& canvas, const ImageAsset& asset) {
    const BossCharacter* who = nullptr;
    const BossStrip* strip = nullptr;
    if (!FindBossStrip(asset.path, &who, &strip)) return;
    // Strips are drawn on the 80 x 80 design grid (the large pictures scale
    // it), the puppet a little smaller than its body space about the floor
    // line, so hats and feet stay clear of the frame's edge.
    const PuppetStyle style{asset.frameW / 80.0 * kStripScale, 2.0, asset.frameW >= 160};
    const int frames = asset.Frames();
    ForEachFrame(canvas, asset, 80, 80, [&](cairo_t* cr, int frame) {
        cairo_translate(cr, 40, 40 + kFloorLine);
        cairo_scale(cr, kStripScale, kStripScale);
        cairo_translate(cr, 0, -kFloorLine);
        if (strip->paintFrame) {
            strip->paintFrame(cr, frame, frames, style);
        } else {
            // Frames play last to first: the first pose in time is the last frame.
            who->draw(cr, strip->pose(frames - 1 - frame, frames), style);
        }
    });
}

void PaintBossPortrait(Canvas& canvas, const ImageAsset& asset) {
    const BossCharacter* who = FindGuardian(asset);
    if (!who) return;
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    // The HUD busts' framing at the story's size: the same scale per picture
    // height and ink, the head a little above the middle, cut by the bottom.
    const PuppetStyle style{h / 52.0, 3.0, true};
    const BossPose pose = who->portrait(asset.index - 1);
    const Vec2 head = SolveBody(pose, *who->build).head;
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * who->portraitHeadY);
    cairo_scale(cr, style.scale, style.scale);
    cairo_translate(cr, -head.x, -head.y);
    who->draw(cr, pose, style);
    cairo_restore(cr);
    FadeOutToBottom(canvas, 0.88);
}

}  // namespace forge
