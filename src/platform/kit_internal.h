// What the kit's own files share with each other; nothing outside
// src/platform includes this.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <random>

#include "platform/kit.h"
#include "platform/kit_memory.h"
#include "platform/kit_window.h"

namespace kit {

constexpr int kScreenW = 1000;
constexpr int kScreenH = 750;

struct Core {
    bool up = false;
    KitMode mode = KitMode::Offscreen;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Drawing on the processor, every frame draws through a software renderer
    // straight onto this 1000 x 750 surface, whose pixels the kit also writes
    // itself (see OwnCopy); in a window, they are also the pixels of the
    // window renderer's `shownScreen`. A GPU's renderer draws into
    // `drawScreen` instead, a target texture; with the surface it is nullptr,
    // the renderer's own output.
    SDL_Surface* screenSurface = nullptr;
    SDL_Renderer* windowRenderer = nullptr;  // with the surface: the one that shows it
    SDL_Texture* shownScreen = nullptr;
    SDL_Texture* drawScreen = nullptr;
    bool rasterise = true;
    KitScaling scaling = KitScaling::Fit;
    bool fullscreen = false;  // offscreen: what a window would be
    bool attentionLost = false;
    SDL_Rect windowed{0, 0, 1000, 750};  // the window's last place when not fullscreen
    // The remembered place put back at the start, asked for again once the
    // window manager's frame is known (see SettleWindowPlace).
    bool placeToSettle = false;
    SDL_Point askedPlace{0, 0};
};
extern Core TheCore;

// The draw state set by KitSetBlendMode / KitSetDrawBright / KitSetDrawFilter.
struct DrawState {
    int blendMode = KitBlendNone;
    int blendParam = 255;
    int brightR = 255, brightG = 255, brightB = 255;
    int filter = KitFilterNearest;
};
extern DrawState TheDrawState;

// True when draw calls should touch pixels.
inline bool Rasterising() {
    return TheCore.renderer != nullptr && (TheCore.mode == KitMode::Window || TheCore.rasterise);
}

// The SDL blend mode and alpha a draw uses under the current draw state.
SDL_BlendMode BlendFor(bool trans);
Uint8 AlphaFor();
// Puts blend mode, alpha and brightness on a texture before a copy.
void ApplyTextureState(SDL_Texture* texture, bool trans);

// A new draw-log record carrying the current draw state, or nullptr when the
// log is off.
DrawRecord* RecordDraw(DrawOp op, int image, double x, double y);
void ClearDrawLog();

// Per-concern start and end, called by KitInit / KitShutdown.
void StartLog();
void StopLog();
void ResetImages();
void ResetDrawState();
void StartText();
void StopText();
void StartSound();
void StopSound();
void SoundFrame();  // once per present: looping tracks that need a restart
void StartInput();
void StopInput();
void InputEvent(const SDL_Event& event);
void CloseFiles();

// The kit's part of the save state: what decides the game's next frames. The
// sound part is the silent model's; with an audio device the mixer's sounds
// are left as they are.
struct SavedPlayback {
    uint64_t startFrame;
    bool loop;
    bool inTail;
};
constexpr int kSavedSounds = 128;  // handles past this keep playing as they are
constexpr int kSavedPlays = 8;     // playbacks of one sound at once
struct SavedSound {
    bool used;
    int volume;
    int loopStartMs;
    int playCount;
    SavedPlayback plays[kSavedPlays];
};
struct SavedKit {
    std::mt19937 random;
    uint64_t frameCount;
    DrawState draw;
    bool injected;
    uint8_t injectedKeys[256];
    int injectedPad, injectedPadCount;
    uint64_t soundFrames;
    SoundHandle currentMusic;
    int soundCount;
    SavedSound sounds[kSavedSounds];
};
void SaveRandom(SavedKit* saved);
void RestoreRandom(const SavedKit& saved);
// The count of frames presented (kit_core.cpp).
void CountFrame();
void ResetFrameCount();
void SaveFrameCount(SavedKit* saved);
void RestoreFrameCount(const SavedKit& saved);
void SaveInput(SavedKit* saved);
void RestoreInput(const SavedKit& saved);
void SaveSounds(SavedKit* saved);
void RestoreSounds(const SavedKit& saved);

// The texture behind an image handle, for the filter a draw asks for.
struct ImageView {
    SDL_Texture* texture;
    SDL_Rect rect;   // the frame inside the texture
    int texW, texH;  // the texture's full size
};
bool ViewImage(GraphicHandle image, int filter, ImageView* view);

// The width and height a PNG or JPEG file declares, read without decoding it;
// false for a missing file or any other content.
bool ReadImageSize(const char* path, int* w, int* h);

// Pre-turned frames (software renderer only): a turned draw is a plain scaled
// copy of the picture turned once by the nearest of kTurnSteps angles. False
// when the draw must take the exact rotated copy instead (another renderer,
// an opaque draw, a scale that is not positive, the frames' budget spent).
constexpr int kTurnSteps = 128;
int TurnStep(double angle);  // the nearest step, 0..kTurnSteps-1
bool DrawTurned(const ImageView& view, double cx, double cy, double scale, double angle, bool trans,
                bool mirror);
// Frees the frames turned from one texture, or every frame; called before
// the textures they were turned from go, so that a new texture at the same
// address never finds them.
void ForgetTurnedFramesOf(SDL_Texture* source);
void ForgetTurnedFrames();

// The renderer calls every draw goes through. Each is also kept for the
// replay while its log is on; off, that costs one test of a flag.
extern bool ReplayLogOn;
void LogClear();
void LogCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst);
void LogCopyF(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst);
void LogCopyEx(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst, double degrees,
               SDL_RendererFlip flip);
void LogQuad(SDL_Texture* texture, const SDL_Vertex quad[4]);
void LogRect(const SDL_Rect* rect, bool fill);
// Off and empty: its textures go with the renderer.
void ForgetReplay();
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// The screen surface (kit_screen.cpp). Started with the window's software
// renderer to show it, or without one offscreen; false when it cannot be made.
bool StartScreenSurface(SDL_Renderer* window);
void StopScreenSurface();
// Makes the shown texture hold the frame drawn so far.
void ShowScreenSurface();
// The frame drawn so far into a texture of the screen's size and format.
void CopyScreenSurfaceInto(SDL_Texture* texture);
// A streaming ARGB texture of the draw renderer whose pixels the kit copies
// itself from: it carries their address as its user data.
void KeepPixelsOf(SDL_Texture* texture);
// The current render target replaced by a streaming copy whose pixels are
// kept (the target is destroyed); the target itself when there is no screen
// surface or the copy fails.
SDL_Texture* KeptCopyOfTarget(SDL_Texture* target);
// A copy made by the kit instead of SDL; false when SDL must make it.
bool OwnCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst);

inline int Clear() {
    if (ReplayLogOn) LogClear();
    return SDL_RenderClear(TheCore.renderer);
}
inline void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst) {
    if (ReplayLogOn) LogCopy(texture, src, dst);
    if (TheCore.screenSurface != nullptr && dst != nullptr) {
        const SDL_FRect f{static_cast<float>(dst->x), static_cast<float>(dst->y),
                          static_cast<float>(dst->w), static_cast<float>(dst->h)};
        if (OwnCopy(texture, src, &f)) return;
    }
    SDL_RenderCopy(TheCore.renderer, texture, src, dst);
}
inline void CopyF(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst) {
    if (ReplayLogOn) LogCopyF(texture, src, dst);
    if (TheCore.screenSurface != nullptr && dst != nullptr && OwnCopy(texture, src, dst)) return;
    SDL_RenderCopyF(TheCore.renderer, texture, src, dst);
}
inline void CopyEx(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst, double degrees,
                   SDL_RendererFlip flip) {
    if (ReplayLogOn) LogCopyEx(texture, src, dst, degrees, flip);
    SDL_RenderCopyExF(TheCore.renderer, texture, src, dst, degrees, nullptr, flip);
}
inline void Quad(SDL_Texture* texture, const SDL_Vertex quad[4]) {
    if (ReplayLogOn) LogQuad(texture, quad);
    SDL_RenderGeometry(TheCore.renderer, texture, quad, 4, kQuadIndices, 6);
}
inline void Rect(const SDL_Rect* rect, bool fill) {
    if (ReplayLogOn) LogRect(rect, fill);
    if (fill) {
        SDL_RenderFillRect(TheCore.renderer, rect);
    } else {
        SDL_RenderDrawRect(TheCore.renderer, rect);
    }
}

}  // namespace kit
