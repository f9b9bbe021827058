// Pre-turned frames for the software renderer. Its rotated copy scales the
// picture, turns it with smoothing and then blends it, every draw, which is
// most of a busy frame. Here a picture is turned once for each of a fixed set
// of angles, at its own size, and every later draw is a plain scaled copy of
// that frame. The angle is rounded to the nearest step, so a draw differs from
// the exact rotated copy by at most half a step of turn and by the smoothing
// of turning before scaling instead of after; kit tests hold it to a bound.
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "platform/kit_internal.h"

using kit::TheCore;

namespace {

constexpr double kTwoPi = 2.0 * 3.14159265358979323846;
// Beyond this the exact rotated copy is drawn instead: a game full of
// randomly turned pictures does not grow without end.
constexpr long kBudgetBytes = 16L << 20;

struct TurnKey {
    SDL_Texture* source;
    int x, y, w, h;
    int step;
    bool mirror;
    bool operator<(const TurnKey& o) const {
        return std::tie(source, x, y, w, h, step, mirror) <
               std::tie(o.source, o.x, o.y, o.w, o.h, o.step, o.mirror);
    }
};

struct TurnedFrame {
    SDL_Texture* texture;  // nullptr when making it failed: draw directly
    int w, h;
};

std::map<TurnKey, TurnedFrame> Frames;
long FrameBytes = 0;
bool BudgetLogged = false;
SDL_Renderer* CheckedRenderer = nullptr;
bool SoftwareRenderer = false;

bool IsSoftware() {
    if (CheckedRenderer != TheCore.renderer) {
        CheckedRenderer = TheCore.renderer;
        SDL_RendererInfo info;
        SoftwareRenderer = SDL_GetRendererInfo(TheCore.renderer, &info) == 0 &&
                           std::strcmp(info.name, "software") == 0;
    }
    return SoftwareRenderer;
}

// The picture turned by the step's angle with the renderer's own rotated copy
// into a transparent frame that just holds it.
TurnedFrame MakeFrame(const kit::ImageView& view, int step, bool mirror) {
    const double radians = step * kTwoPi / kit::kTurnSteps;
    const double c = std::fabs(std::cos(radians));
    const double s = std::fabs(std::sin(radians));
    const int w = static_cast<int>(std::ceil(view.rect.w * c + view.rect.h * s)) + 2;
    const int h = static_cast<int>(std::ceil(view.rect.w * s + view.rect.h * c)) + 2;
    if (FrameBytes + 4L * w * h > kBudgetBytes) {
        if (!BudgetLogged) KitLog("pre-turned frames full: further turns are drawn directly\n");
        BudgetLogged = true;
        return TurnedFrame{nullptr, 0, 0};
    }
    SDL_Renderer* r = TheCore.renderer;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (t == nullptr) {
        KitLog("pre-turned frame error: %s\n", SDL_GetError());
        return TurnedFrame{nullptr, 0, 0};
    }
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(view.texture, &mode);
    SDL_SetTextureScaleMode(t, mode);
    SDL_SetRenderTarget(r, t);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetTextureBlendMode(view.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(view.texture, 255);
    SDL_SetTextureColorMod(view.texture, 255, 255, 255);
    const SDL_FRect dst{(w - view.rect.w) / 2.0f, (h - view.rect.h) / 2.0f,
                        static_cast<float>(view.rect.w), static_cast<float>(view.rect.h)};
    SDL_RenderCopyExF(r, view.texture, &view.rect, &dst, step * 360.0 / kit::kTurnSteps, nullptr,
                      mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    t = kit::KeptCopyOfTarget(t);
    SDL_SetRenderTarget(r, TheCore.drawScreen);
    FrameBytes += 4L * w * h;
    return TurnedFrame{t, w, h};
}

}  // namespace

namespace kit {

int TurnStep(double angle) {
    const long step = std::lround(angle * kTurnSteps / kTwoPi) % kTurnSteps;
    return static_cast<int>(step < 0 ? step + kTurnSteps : step);
}

bool DrawTurned(const ImageView& view, double cx, double cy, double scale, double angle, bool trans,
                bool mirror) {
    // Opaque, a frame would carry its transparent corners onto the screen.
    if (!IsSoftware() || !(scale > 0.0) || !std::isfinite(angle) ||
        BlendFor(trans) == SDL_BLENDMODE_NONE) {
        return false;
    }
    const int step = TurnStep(angle);
    if (step == 0 && !mirror) {
        const double w = view.rect.w * scale;
        const double h = view.rect.h * scale;
        const SDL_FRect dst{static_cast<float>(cx - w / 2), static_cast<float>(cy - h / 2),
                            static_cast<float>(w), static_cast<float>(h)};
        kit::CopyF(view.texture, &view.rect, &dst);
        return true;
    }
    const TurnKey key{view.texture, view.rect.x, view.rect.y, view.rect.w,
                      view.rect.h,  step,        mirror};
    auto found = Frames.find(key);
    if (found == Frames.end()) found = Frames.emplace(key, MakeFrame(view, step, mirror)).first;
    const TurnedFrame& f = found->second;
    if (f.texture == nullptr) return false;
    const double w = f.w * scale;
    const double h = f.h * scale;
    const SDL_FRect dst{static_cast<float>(cx - w / 2), static_cast<float>(cy - h / 2),
                        static_cast<float>(w), static_cast<float>(h)};
    ApplyTextureState(f.texture, trans);
    CopyF(f.texture, nullptr, &dst);
    return true;
}

void ForgetTurnedFramesOf(SDL_Texture* source) {
    for (auto i = Frames.begin(); i != Frames.end();) {
        if (i->first.source != source) {
            ++i;
            continue;
        }
        if (i->second.texture != nullptr) {
            SDL_DestroyTexture(i->second.texture);
            FrameBytes -= 4L * i->second.w * i->second.h;
        }
        i = Frames.erase(i);
    }
}

void ForgetTurnedFrames() {
    for (auto& entry : Frames) {
        if (entry.second.texture != nullptr) SDL_DestroyTexture(entry.second.texture);
    }
    Frames.clear();
    FrameBytes = 0;
    BudgetLogged = false;
    CheckedRenderer = nullptr;
}

}  // namespace kit
