// The draw screen the kit holds when it draws on the processor. SDL's
// software renderer draws onto this surface, the kit copies the pictures that
// make a busy frame itself straight into it (the renderer's general blender
// costs some fifty instructions a pixel), and a window shows it through a
// texture of the window's renderer that shares its pixels.
#include <cstring>

#include "platform/kit_blit.h"
#include "platform/kit_internal.h"

using kit::TheCore;

namespace {

bool BlendOf(SDL_BlendMode mode, kit::BlitBlend* blend) {
    switch (mode) {
        case SDL_BLENDMODE_NONE: *blend = kit::BlitBlend::None; return true;
        case SDL_BLENDMODE_BLEND: *blend = kit::BlitBlend::Alpha; return true;
        case SDL_BLENDMODE_ADD: *blend = kit::BlitBlend::Add; return true;
        default: return false;
    }
}

// Some rows of the shown texture, at `pixels`, made equal to the surface's.
void CopyRowsTo(void* pixels, int pitch) {
    const SDL_Surface* s = TheCore.screenSurface;
    if (pixels == s->pixels) return;
    for (int y = 0; y < s->h; ++y) {
        std::memcpy(static_cast<Uint8*>(pixels) + static_cast<ptrdiff_t>(y) * pitch,
                    static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    }
}

}  // namespace

namespace kit {

bool StartScreenSurface(SDL_Renderer* window) {
    SDL_Surface* s = nullptr;
    if (window != nullptr) {
        // The software renderer keeps a texture's pixels in one place for its
        // life and hands that place out on a lock: the surface is made over
        // it, and showing a frame copies nothing (ShowScreenSurface checks).
        SDL_Texture* shown = SDL_CreateTexture(window, SDL_PIXELFORMAT_RGB888,
                                               SDL_TEXTUREACCESS_STREAMING, kScreenW, kScreenH);
        void* pixels = nullptr;
        int pitch = 0;
        if (shown == nullptr || SDL_LockTexture(shown, nullptr, &pixels, &pitch) != 0) {
            if (shown != nullptr) SDL_DestroyTexture(shown);
            return false;
        }
        s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, kScreenW, kScreenH, 32, pitch,
                                               SDL_PIXELFORMAT_RGB888);
        SDL_UnlockTexture(shown);
        TheCore.windowRenderer = window;
        TheCore.shownScreen = shown;
    } else {
        s = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGB888);
    }
    if (s == nullptr) return false;
    TheCore.screenSurface = s;
    TheCore.renderer = SDL_CreateSoftwareRenderer(s);
    return TheCore.renderer != nullptr;
}

void StopScreenSurface() {
    if (TheCore.renderer != nullptr) SDL_DestroyRenderer(TheCore.renderer);
    TheCore.renderer = nullptr;
    if (TheCore.screenSurface != nullptr) SDL_FreeSurface(TheCore.screenSurface);
    TheCore.screenSurface = nullptr;
    if (TheCore.windowRenderer != nullptr) SDL_DestroyRenderer(TheCore.windowRenderer);
    TheCore.windowRenderer = nullptr;
    TheCore.shownScreen = nullptr;  // went with its renderer
}

void ShowScreenSurface() {
    SDL_RenderFlush(TheCore.renderer);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(TheCore.shownScreen, nullptr, &pixels, &pitch) == 0) {
        CopyRowsTo(pixels, pitch);
        SDL_UnlockTexture(TheCore.shownScreen);
    }
}

void CopyScreenSurfaceInto(SDL_Texture* texture) {
    SDL_RenderFlush(TheCore.renderer);
    const SDL_Surface* s = TheCore.screenSurface;
    SDL_UpdateTexture(texture, nullptr, s->pixels, s->pitch);
}

void KeepPixelsOf(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (TheCore.screenSurface == nullptr ||
        SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING) {
        return;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    SDL_UnlockTexture(texture);
    if (pitch != w * 4) return;
    ForgetShownColumns();
    SDL_SetTextureUserData(texture, pixels);
}

SDL_Texture* KeptCopyOfTarget(SDL_Texture* target) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    SDL_Renderer* r = TheCore.renderer;
    if (TheCore.screenSurface == nullptr || SDL_GetRenderTarget(r) != target ||
        SDL_QueryTexture(target, &format, &access, &w, &h) != 0) {
        return target;
    }
    SDL_Texture* copy = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    if (copy == nullptr || SDL_LockTexture(copy, nullptr, &pixels, &pitch) != 0) {
        if (copy != nullptr) SDL_DestroyTexture(copy);
        return target;
    }
    const int read = SDL_RenderReadPixels(r, nullptr, format, pixels, pitch);
    SDL_UnlockTexture(copy);
    if (read != 0) {
        SDL_DestroyTexture(copy);
        return target;
    }
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(target, &mode);
    SDL_SetTextureScaleMode(copy, mode);
    SDL_DestroyTexture(target);
    KeepPixelsOf(copy);
    return copy;
}

bool OwnCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst) {
    auto* pixels = static_cast<uint32_t*>(SDL_GetTextureUserData(texture));
    SDL_Renderer* r = TheCore.renderer;
    if (pixels == nullptr || SDL_GetRenderTarget(r) != nullptr || SDL_RenderIsClipEnabled(r)) {
        return false;
    }
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    BlitState state{};
    int w = 0, h = 0;
    if (SDL_GetTextureScaleMode(texture, &scale) != 0 || scale == SDL_ScaleModeBest ||
        SDL_GetTextureBlendMode(texture, &mode) != 0 || !BlendOf(mode, &state.blend) ||
        SDL_GetTextureColorMod(texture, &state.r, &state.g, &state.b) != 0 ||
        SDL_GetTextureAlphaMod(texture, &state.a) != 0 ||
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) {
        return false;
    }
    state.smooth = scale == SDL_ScaleModeLinear;
    const SDL_Rect whole{0, 0, w, h};
    SDL_Rect part = whole;
    if (src != nullptr && !SDL_IntersectRect(src, &whole, &part)) return true;
    // What SDL still holds of earlier draws lands first.
    SDL_RenderFlush(r);
    SDL_Surface* s = TheCore.screenSurface;
    const PixelView screen{static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
    const PixelView picture{pixels, w, h, w};
    return CopyPicture(screen, picture, part, *dst, state);
}

}  // namespace kit
