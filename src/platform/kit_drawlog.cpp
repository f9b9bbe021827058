// The draw log: every draw call of the frame with its arguments and the draw
// state, for tests and the sim.
#include <vector>

#include "platform/kit_internal.h"

namespace {
bool LogOn = false;
std::vector<DrawRecord> Records;
}  // namespace

namespace kit {

DrawRecord* RecordDraw(DrawOp op, int image, double x, double y) {
    if (!LogOn) return nullptr;
    Records.emplace_back();
    DrawRecord& r = Records.back();
    r.op = op;
    r.image = image;
    r.x = x;
    r.y = y;
    r.blendMode = TheDrawState.blendMode;
    r.blendParam = TheDrawState.blendParam;
    r.brightR = TheDrawState.brightR;
    r.brightG = TheDrawState.brightG;
    r.brightB = TheDrawState.brightB;
    r.filter = TheDrawState.filter;
    return &r;
}

void ClearDrawLog() { Records.clear(); }

}  // namespace kit

void KitEnableDrawLog(bool on) {
    LogOn = on;
    if (!on) Records.clear();
}

const std::vector<DrawRecord>& KitDrawLog() { return Records; }

bool KitDrawsSeen() { return LogOn || kit::Rasterising(); }
