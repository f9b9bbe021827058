// The heroine's sprite sheets, the chain link and the anchor head.
//
// Each sheet is drawn centred on the heroine's collision centre plus a fixed
// offset (for a heroine facing left: dx = -20 on the sheets that reach
// forward). So her centre sits at (frameW / 2 - dx, frameH / 2 - dy) inside
// each frame, which keeps her soles on the floor line at centre + 40.
#include <string>

#include "images/heroine_poses.h"
#include "images/heroine_sheets.h"
#include "images/painters.h"

namespace forge {

namespace {

using PoseFn = HeroinePose (*)(int step, int steps);

struct SheetPlan {
    const char* stem;
    Vec2 drawOffset;  // where the game draws the sheet's centre from hers, facing left
    PoseFn pose;
};

template <int Kind>
HeroinePose GroundThrow(int step, int steps) {
    return GroundThrowPose(Kind, step, steps);
}
template <int Kind>
HeroinePose AirThrow(int step, int steps) {
    return AirThrowPose(Kind, step, steps);
}

// Sheets the game loads but never draws take the offsets of their drawn
// siblings (the sweep and spin are only 80 px tall, so they sit level).
const SheetPlan kPlans[] = {
    {"m00", {0, 0}, StandPose},
    {"m01", {0, 0}, WalkPose},
    {"m03", {0, 0}, AirPose},
    {"m05-0", {-20, 0}, GroundSweepPose},
    {"m05-1", {-20, -10}, GroundRisingPose},
    {"m05-2", {-20, -10}, GroundSlashPose},
    {"m06-0", {0, 0}, AirSpinPose},
    {"m06-1", {0, 5}, AirChopPose},
    {"m06-2", {0, 5}, AirSlashPose},
    {"m07-0", {-20, -20}, GroundThrow<3>},
    {"m07-1", {-20, -22}, GroundThrow<4>},
    {"m07-2", {-20, -22}, GroundThrow<5>},
    {"m08-0", {-20, -12}, AirThrow<3>},
    {"m08-1", {-20, -12}, AirThrow<4>},
    {"m08-2", {-20, -12}, AirThrow<5>},
    {"m08-3", {-20, -12}, AirThrow<6>},
    {"m10", {0, 5}, HangPose},
    {"m11", {0, 5}, HurtPose},
    {"m12-0", {0, 15}, HangingKickPose},
    {"m12-1", {0, 15}, HangingLowSlashPose},
    {"m12-2", {0, 15}, HangingSlashPose},
};

const SheetPlan* FindPlan(const std::string& stem) {
    for (const SheetPlan& plan : kPlans)
        if (stem == plan.stem) return &plan;
    return nullptr;
}

// Where her collision centre sits inside one frame of the sheet.
Vec2 CentreInFrame(const ImageAsset& asset, const SheetPlan& plan) {
    return {asset.frameW / 2.0 - plan.drawOffset.x, asset.frameH / 2.0 - plan.drawOffset.y};
}

}  // namespace

bool DrawsHeroineSheet(const ImageAsset& asset) { return FindPlan(asset.Stem()) != nullptr; }

void PaintHeroineSheet(Canvas& canvas, const ImageAsset& asset) {
    const SheetPlan* plan = FindPlan(asset.Stem());
    if (!plan) return;
    cairo_t* cr = canvas.cr();
    const Vec2 centre = CentreInFrame(asset, *plan);
    const int frames = asset.Frames();
    for (int frame = 0; frame < frames; ++frame) {
        const int column = frame % asset.across, row = frame / asset.across;
        cairo_save(cr);
        cairo_rectangle(cr, column * asset.frameW, row * asset.frameH, asset.frameW, asset.frameH);
        cairo_clip(cr);
        cairo_translate(cr, column * asset.frameW + centre.x, row * asset.frameH + centre.y);
        // Frames play last to first: the first pose in time is the last frame.
        DrawHeroine(cr, plan->pose(frames - 1 - frame, frames), PuppetStyle{});
        cairo_restore(cr);
    }
}

void PaintChainLink(Canvas& canvas, const ImageAsset& asset) {
    DrawChainLink(canvas.cr(), {asset.frameW / 2.0, asset.frameH / 2.0}, 0, 1.0);
}

void PaintAnchorHead(Canvas& canvas, const ImageAsset& asset) {
    DrawAnchorHead(canvas.cr(), {asset.frameW / 2.0, asset.frameH / 2.0}, 0, 1.0);
}

}  // namespace forge
