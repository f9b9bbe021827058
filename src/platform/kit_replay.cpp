// The replay log: the frame as the renderer received it. When on, every call
// the kit makes to the renderer from one clear of the draw screen to the next
// is kept with the texture or draw state it carried, and KitReplay issues the
// same calls again straight through SDL, with no game code between them: the
// floor a frame's drawing can reach.
#include <vector>

#include "platform/kit_internal.h"
#include "platform/kit_replay.h"

using kit::TheCore;

namespace {

// Clear also stands for the start of a recorded frame; Fill and Outline share one record shape and
// differ only in the renderer call.
enum class ReplayOp { Clear, Copy, CopyF, CopyEx, Quad, Fill, Outline };

// Which fields a record fills depends on its op: dst for Copy, Fill and Outline, dstF for CopyF
// and CopyEx, quad for Quad; the rest stay value-initialised by emplace_back.
struct ReplayDraw {
    ReplayOp op;
    SDL_Texture* texture;
    SDL_BlendMode blend;
    SDL_Color colour;  // the texture's colour and alpha mods, or the draw colour
    bool hasSrc;
    SDL_Rect src;
    SDL_Rect dst;
    SDL_FRect dstF;
    double degrees;
    SDL_RendererFlip flip;
    SDL_Vertex quad[4];
};

// The recorded frame: LogClear empties it and puts its clear record first, so it holds the calls
// from the latest recorded clear on.
std::vector<ReplayDraw> Draws;

// The texture's blend, colour and alpha mods are read at the moment of the call, because a later
// draw may change them on the same texture before the replay runs.
ReplayDraw& TextureDraw(ReplayOp op, SDL_Texture* texture, const SDL_Rect* src) {
    Draws.emplace_back();
    ReplayDraw& d = Draws.back();
    d.op = op;
    d.texture = texture;
    SDL_GetTextureBlendMode(texture, &d.blend);
    SDL_GetTextureColorMod(texture, &d.colour.r, &d.colour.g, &d.colour.b);
    SDL_GetTextureAlphaMod(texture, &d.colour.a);
    d.hasSrc = src != nullptr;
    if (src != nullptr) d.src = *src;
    return d;
}

// For Clear the rect is nullptr, so dst stays zeroed; only the draw colour matters there.
void ShapeDraw(ReplayOp op, const SDL_Rect* rect) {
    Draws.emplace_back();
    ReplayDraw& d = Draws.back();
    d.op = op;
    SDL_GetRenderDrawBlendMode(TheCore.renderer, &d.blend);
    SDL_GetRenderDrawColor(TheCore.renderer, &d.colour.r, &d.colour.g, &d.colour.b, &d.colour.a);
    if (rect != nullptr) d.dst = *rect;
}

// Puts a record's mods back on its texture; a texture used several times in a frame gets each
// draw's own state in turn.
void ApplyTextureDraw(const ReplayDraw& d) {
    SDL_SetTextureBlendMode(d.texture, d.blend);
    SDL_SetTextureAlphaMod(d.texture, d.colour.a);
    SDL_SetTextureColorMod(d.texture, d.colour.r, d.colour.g, d.colour.b);
}

}  // namespace

namespace kit {

bool ReplayLogOn = false;

// Recording restarts here, so the log never holds more than one frame.
void LogClear() {
    Draws.clear();
    ShapeDraw(ReplayOp::Clear, nullptr);
}

void LogCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst) {
    TextureDraw(ReplayOp::Copy, texture, src).dst = *dst;
}

void LogCopyF(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst) {
    TextureDraw(ReplayOp::CopyF, texture, src).dstF = *dst;
}

void LogCopyEx(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst, double degrees,
               SDL_RendererFlip flip) {
    ReplayDraw& d = TextureDraw(ReplayOp::CopyEx, texture, src);
    d.dstF = *dst;
    d.degrees = degrees;
    d.flip = flip;
}

// The vertices are copied because the caller's array need not outlive the call.
void LogQuad(SDL_Texture* texture, const SDL_Vertex quad[4]) {
    ReplayDraw& d = TextureDraw(ReplayOp::Quad, texture, nullptr);
    for (int i = 0; i < 4; ++i) d.quad[i] = quad[i];
}

void LogRect(const SDL_Rect* rect, bool fill) {
    ShapeDraw(fill ? ReplayOp::Fill : ReplayOp::Outline, rect);
}

// Recorded texture pointers die with the renderer, so the records are dropped with them.
void ForgetReplay() {
    ReplayLogOn = false;
    Draws.clear();
}

}  // namespace kit

// Turning recording off keeps the last frame, which KitReplay can still draw.
void KitRecordReplay(bool on) { kit::ReplayLogOn = on; }

// Counts every recorded call, the clear included.
int KitReplayLength() { return static_cast<int>(Draws.size()); }

// The replayed copies go straight to SDL, never through OwnCopy, so on the processor path SDL's
// renderer does every copy.
void KitReplay() {
    if (!kit::Rasterising()) return;
    SDL_Renderer* r = TheCore.renderer;
    for (const ReplayDraw& d : Draws) {
        const SDL_Rect* src = d.hasSrc ? &d.src : nullptr;
        switch (d.op) {
            case ReplayOp::Clear:
                // The target is set again so the frame lands on the draw screen whatever target
                // was left current before the replay.
                SDL_SetRenderTarget(r, TheCore.drawScreen);
                SDL_SetRenderDrawColor(r, d.colour.r, d.colour.g, d.colour.b, d.colour.a);
                SDL_RenderClear(r);
                break;
            case ReplayOp::Copy:
                ApplyTextureDraw(d);
                SDL_RenderCopy(r, d.texture, src, &d.dst);
                break;
            case ReplayOp::CopyF:
                ApplyTextureDraw(d);
                SDL_RenderCopyF(r, d.texture, src, &d.dstF);
                break;
            case ReplayOp::CopyEx:
                ApplyTextureDraw(d);
                SDL_RenderCopyExF(r, d.texture, src, &d.dstF, d.degrees, nullptr, d.flip);
                break;
            case ReplayOp::Quad:
                ApplyTextureDraw(d);
                SDL_RenderGeometry(r, d.texture, d.quad, 4, kit::kQuadIndices, 6);
                break;
            case ReplayOp::Fill:
            case ReplayOp::Outline:
                SDL_SetRenderDrawBlendMode(r, d.blend);
                SDL_SetRenderDrawColor(r, d.colour.r, d.colour.g, d.colour.b, d.colour.a);
                if (d.op == ReplayOp::Fill) {
                    SDL_RenderFillRect(r, &d.dst);
                } else {
                    SDL_RenderDrawRect(r, &d.dst);
                }
                break;
        }
    }
    // Forces SDL's queued calls to run before returning, so the drawing is finished when KitReplay
    // returns.
    SDL_RenderFlush(r);
}
