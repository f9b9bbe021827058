// Start-up, window messages, clearing and presenting the draw screen, frame
// pacing, screenshots and the message box.
#include <SDL_image.h>
#include <dirent.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/kit_internal.h"

using kit::TheCore;

namespace {

int ClearR = 0, ClearG = 0, ClearB = 0;

// Pacing: present number PacedFrames since PaceStart is due at
// PaceStart + PacedFrames / 60 s, on the system's monotonic clock (the one
// the display server and clock_nanosleep use; SDL's counter runs on the raw
// clock, which slowly parts from it).
int64_t PaceStart = 0;
int64_t PacedFrames = 0;
int64_t LastPresentStart = 0;
double LastFrameMs = 0.0;

constexpr int64_t kNsPerSecond = 1000000000;

int64_t NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * kNsPerSecond + t.tv_nsec;
}

int64_t NextDue() { return PaceStart + PacedFrames * kNsPerSecond / 60; }

// Mesa's GL rasterisers that run on the processor. Behind SDL's GL renderer
// they hold every draw of a frame until the present and then spread it over
// several threads: presents that vary in length and more than a core busy,
// where SDL's own software renderer draws as the calls come and presents
// with one copy. `gl` receives the GL's own name.
bool RasterisesOnTheProcessor(SDL_Renderer* r, const char** gl) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const unsigned char*(SDLCALL*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (name == nullptr) return false;
    const char* text = reinterpret_cast<const char*>(name);
    *gl = text;
    return std::strstr(text, "llvmpipe") != nullptr || std::strstr(text, "softpipe") != nullptr ||
           std::strstr(text, "swrast") != nullptr ||
           std::strstr(text, "Software Rasterizer") != nullptr;
}

// A GPU shows as a DRM device or as NVIDIA's own. Without one, SDL's GL
// renderer could only be a processor rasteriser, which is then not even
// loaded (it costs start-up time and memory).
bool HasGpuDevice() {
    if (access("/dev/nvidia0", F_OK) == 0) return true;
    DIR* dri = opendir("/dev/dri");
    if (dri == nullptr) return false;
    bool found = false;
    while (const dirent* entry = readdir(dri)) {
        found = found || std::strncmp(entry->d_name, "card", 4) == 0 ||
                std::strncmp(entry->d_name, "renderD", 7) == 0;
    }
    closedir(dri);
    return found;
}

// A GPU's renderer with vsync where there is one; on a machine without, SDL's
// software renderer. A renderer named in SDL_RENDER_DRIVER is kept as it is.
SDL_Renderer* MakeWindowRenderer(SDL_Window* window) {
    // The software renderer presents faster without the framebuffer
    // emulation; the GPU's renderers do not use it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool byHand = chosen != nullptr && *chosen != '\0';
    SDL_Renderer* r = nullptr;
    if (byHand || HasGpuDevice()) {
        const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        r = SDL_CreateRenderer(window, -1, accelerated | SDL_RENDERER_PRESENTVSYNC);
        if (r == nullptr) r = SDL_CreateRenderer(window, -1, accelerated);
    }
    const char* gl = nullptr;
    bool setAside = false;
    if (r != nullptr && !byHand && RasterisesOnTheProcessor(r, &gl)) {
        SDL_DestroyRenderer(r);
        r = nullptr;
        setAside = true;
    }
    if (r == nullptr) {
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    SDL_RendererInfo info;
    if (r != nullptr && SDL_GetRendererInfo(r, &info) == 0) {
        if (gl == nullptr) {
            KitLog("renderer: %s\n", info.name);
        } else if (setAside) {
            KitLog("renderer: %s (opengl on %s draws on the processor)\n", info.name, gl);
        } else {
            KitLog("renderer: %s on %s\n", info.name, gl);
        }
    }
    return r;
}

bool IsSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(r, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

bool MakeDrawScreen() {
    if (TheCore.screenSurface != nullptr) {
        SDL_SetRenderTarget(TheCore.renderer, nullptr);
        SDL_SetRenderDrawColor(TheCore.renderer, 0, 0, 0, 255);
        SDL_RenderClear(TheCore.renderer);
        return true;
    }
    // No alpha channel: the draw screen is always opaque, and so are the
    // snapshots taken of it.
    TheCore.drawScreen = SDL_CreateTexture(TheCore.renderer, SDL_PIXELFORMAT_RGB888,
                                           SDL_TEXTUREACCESS_TARGET, kit::kScreenW, kit::kScreenH);
    if (TheCore.drawScreen == nullptr) return false;
    SDL_SetTextureBlendMode(TheCore.drawScreen, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(TheCore.renderer, TheCore.drawScreen);
    SDL_SetRenderDrawColor(TheCore.renderer, 0, 0, 0, 255);
    SDL_RenderClear(TheCore.renderer);
    return true;
}

int InitWindow(const char* title) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        // A machine without a joypad stack still gets a window.
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            KitLog("video start-up failed: %s\n", SDL_GetError());
            return -1;
        }
    }
    TheCore.window = SDL_CreateWindow(title != nullptr ? title : "", SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, kit::kScreenW, kit::kScreenH,
                                      SDL_WINDOW_RESIZABLE);
    if (TheCore.window == nullptr) {
        KitLog("window creation failed: %s\n", SDL_GetError());
        return -1;
    }
    SDL_GetWindowPosition(TheCore.window, &TheCore.windowed.x, &TheCore.windowed.y);
    SDL_Renderer* r = MakeWindowRenderer(TheCore.window);
    if (r == nullptr) {
        KitLog("renderer creation failed: %s\n", SDL_GetError());
        return -1;
    }
    // On the processor, the frame is drawn onto the kit's own surface and the
    // window's renderer only shows it; a GPU's renderer draws the frame itself.
    if (!IsSoftware(r)) {
        TheCore.renderer = r;
    } else if (!kit::StartScreenSurface(r)) {
        KitLog("draw screen creation failed: %s\n", SDL_GetError());
        if (TheCore.windowRenderer == nullptr) SDL_DestroyRenderer(r);
        return -1;
    }
    return 0;
}

int InitOffscreen() {
    if (SDL_Init(0) != 0) return -1;
    if (!kit::StartScreenSurface(nullptr)) {
        KitLog("offscreen renderer creation failed: %s\n", SDL_GetError());
        return -1;
    }
    return 0;
}

void ShowInWindow() {
    SDL_Renderer* r = TheCore.renderer;
    SDL_Texture* screen = TheCore.drawScreen;
    if (TheCore.screenSurface != nullptr) {
        kit::ShowScreenSurface();
        r = TheCore.windowRenderer;
        screen = TheCore.shownScreen;
    }
    // The window first: with a target set, SDL reports the target's size as
    // the output, and the picture would never leave 1000 x 750 at the corner.
    SDL_SetRenderTarget(r, nullptr);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(r, &outW, &outH);
    const KitRect box = KitScaledRect(outW, outH, TheCore.scaling);
    const SDL_Rect dst{box.x, box.y, box.w, box.h};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    // Only this copy ever scales the draw screen, so its mode may follow the
    // window size: whole scales stay sharp, fractions are smoothed.
    const bool whole = box.w % kit::kScreenW == 0 && box.h % kit::kScreenH == 0;
    SDL_SetTextureScaleMode(screen, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(screen, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(screen, 255, 255, 255);
    SDL_SetTextureAlphaMod(screen, 255);
    SDL_RenderCopy(r, screen, nullptr, &dst);
}

void WaitForDue() {
    const int64_t now = NowNs();
    if (PacedFrames == 0 || now > NextDue() + 4 * kNsPerSecond / 60) {
        // First frame, or far behind (a stall, a dragged window): start over
        // rather than rush to catch up.
        PaceStart = now;
        PacedFrames = 0;
        return;
    }
    // One sleep to the due time: no spinning, and no early wake-up to make
    // up for a coarse timer.
    const int64_t due = NextDue();
    const timespec until{static_cast<time_t>(due / kNsPerSecond),
                         static_cast<long>(due % kNsPerSecond)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

// Fullscreen covers the window's own place, so it is noted while windowed.
void NoteWindowedPlace() {
    if (TheCore.window == nullptr || KitIsFullscreen()) return;
    SDL_Rect& r = TheCore.windowed;
    SDL_GetWindowPosition(TheCore.window, &r.x, &r.y);
    SDL_GetWindowSize(TheCore.window, &r.w, &r.h);
}

// Some display shows at least a corner of the rectangle that one can grab.
bool OnSomeDisplay(const SDL_Rect& place) {
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect bounds, seen;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 &&
            SDL_IntersectRect(&place, &bounds, &seen) == SDL_TRUE && seen.w >= 64 && seen.h >= 64) {
            return true;
        }
    }
    return false;
}

// A window manager that frames the window only after it was placed puts the
// frame where the window was asked to be, and the window lands lower by its
// title bar (each restart a little lower). Once the frame's size is known,
// the place is asked for again, which SDL then measures to the window itself.
void SettleWindowPlace() {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (KitIsFullscreen() ||
        SDL_GetWindowBordersSize(TheCore.window, &top, &left, &bottom, &right) != 0 ||
        top + left + bottom + right == 0) {
        return;
    }
    TheCore.placeToSettle = false;
    const SDL_Point& asked = TheCore.askedPlace;
    int x = 0, y = 0;
    SDL_GetWindowPosition(TheCore.window, &x, &y);
    if (x != asked.x || y != asked.y) SDL_SetWindowPosition(TheCore.window, asked.x, asked.y);
}

}  // namespace

KitWindowPlace KitGetWindowPlace() {
    NoteWindowedPlace();
    const SDL_Rect& r = TheCore.windowed;
    return KitWindowPlace{r.x, r.y, r.w, r.h, KitIsFullscreen()};
}

void KitSetWindowPlace(const KitWindowPlace& place) {
    const SDL_Rect r{place.x, place.y, place.w, place.h};
    if (r.w < 320 || r.h < 240) {
        KitLog("window: %d x %d is too small; keeping %d x %d\n", r.w, r.h, TheCore.windowed.w,
               TheCore.windowed.h);
    } else if (TheCore.window == nullptr) {
        TheCore.windowed = r;
    } else if (!OnSomeDisplay(r)) {
        KitLog("window: no display shows %d,%d %d x %d; keeping it centred\n", r.x, r.y, r.w, r.h);
        SDL_SetWindowSize(TheCore.window, r.w, r.h);
        SDL_SetWindowPosition(TheCore.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_SetWindowSize(TheCore.window, r.w, r.h);
        SDL_SetWindowPosition(TheCore.window, r.x, r.y);
        TheCore.windowed = r;
        TheCore.placeToSettle = true;
        TheCore.askedPlace = SDL_Point{r.x, r.y};
    }
    KitSetFullscreen(place.fullscreen);
}

KitRect KitScaledRect(int outW, int outH, KitScaling scaling) {
    if (outW <= 0 || outH <= 0) return KitRect{0, 0, 0, 0};
    const double fit = std::fmin(static_cast<double>(outW) / kit::kScreenW,
                                 static_cast<double>(outH) / kit::kScreenH);
    const double scale = scaling == KitScaling::Integer && fit >= 1.0 ? std::floor(fit) : fit;
    // Rounded, so that the picture's edge meets the window's in Fit mode.
    const int w = static_cast<int>(std::lround(kit::kScreenW * scale));
    const int h = static_cast<int>(std::lround(kit::kScreenH * scale));
    return KitRect{(outW - w) / 2, (outH - h) / 2, w, h};
}

void KitSetScaling(KitScaling scaling) { TheCore.scaling = scaling; }

KitScaling KitGetScaling() { return TheCore.scaling; }

void KitSetFullscreen(bool on) {
    TheCore.fullscreen = on;
    if (TheCore.window == nullptr) return;
    SDL_SetWindowFullscreen(TheCore.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool KitIsFullscreen() {
    if (TheCore.window == nullptr) return TheCore.fullscreen;
    return (SDL_GetWindowFlags(TheCore.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

int KitInit(KitMode mode, const char* title) {
    if (TheCore.up) KitShutdown();
    kit::StartLog();
    TheCore = kit::Core{};
    TheCore.mode = mode;
    kit::ResetFrameCount();
    PaceStart = 0;
    PacedFrames = 0;
    LastPresentStart = 0;
    LastFrameMs = 0.0;
    ClearR = ClearG = ClearB = 0;
    int ok = mode == KitMode::Window ? InitWindow(title) : InitOffscreen();
    if (ok == 0 && !MakeDrawScreen()) {
        KitLog("draw screen creation failed: %s\n", SDL_GetError());
        ok = -1;
    }
    if (ok != 0) {
        TheCore.up = true;
        KitShutdown();
        return -1;
    }
    int imageFlags = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(imageFlags) & imageFlags) != imageFlags) {
        KitLog("image decoders incomplete: %s\n", IMG_GetError());
    }
    TheCore.up = true;
    kit::ResetImages();
    kit::ResetDrawState();
    kit::StartText();
    kit::StartSound();
    kit::StartInput();
    KitSeedRandom(mode == KitMode::Window ? static_cast<uint32_t>(SDL_GetPerformanceCounter())
                                          : 1u);
    return 0;
}

void KitShutdown() {
    if (!TheCore.up) return;
    kit::CloseFiles();
    kit::StopInput();
    kit::StopSound();
    kit::StopText();
    kit::ResetImages();
    kit::ClearDrawLog();
    kit::ForgetReplay();
    if (TheCore.drawScreen != nullptr) SDL_DestroyTexture(TheCore.drawScreen);
    kit::StopScreenSurface();
    if (TheCore.window != nullptr) SDL_DestroyWindow(TheCore.window);
    TheCore = kit::Core{};
    IMG_Quit();
    SDL_Quit();
    kit::StopLog();
}

int KitProcessMessages() {
    // Offscreen, events come only from a test that started SDL's event queue
    // itself; the sim never does, so its runs stay the same.
    if (!TheCore.up || (TheCore.mode != KitMode::Window && SDL_WasInit(SDL_INIT_EVENTS) == 0)) {
        return 0;
    }
    int closing = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: closing = 1; break;
            case SDL_KEYDOWN:
                if (event.key.repeat == 0 && (event.key.keysym.scancode == SDL_SCANCODE_F11 ||
                                              (event.key.keysym.scancode == SDL_SCANCODE_RETURN &&
                                               (event.key.keysym.mod & KMOD_ALT) != 0))) {
                    KitSetFullscreen(!KitIsFullscreen());
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) TheCore.attentionLost = true;
                if (event.window.event == SDL_WINDOWEVENT_MOVED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    NoteWindowedPlace();
                }
                break;
            default: kit::InputEvent(event); break;
        }
    }
    if (TheCore.placeToSettle) SettleWindowPlace();
    return closing;
}

bool KitTakeAttentionLost() {
    const bool lost = TheCore.attentionLost;
    TheCore.attentionLost = false;
    return lost;
}

void KitSetBackgroundColour(int r, int g, int b) {
    ClearR = SDL_clamp(r, 0, 255);
    ClearG = SDL_clamp(g, 0, 255);
    ClearB = SDL_clamp(b, 0, 255);
}

int KitClearScreen() {
    kit::ClearDrawLog();
    if (!TheCore.up) return -1;
    if (!kit::Rasterising()) return 0;
    SDL_Renderer* r = TheCore.renderer;
    SDL_SetRenderTarget(r, TheCore.drawScreen);
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(ClearR), static_cast<Uint8>(ClearG),
                           static_cast<Uint8>(ClearB), 255);
    return kit::Clear() == 0 ? 0 : -1;
}

void KitPresent() {
    if (!TheCore.up) return;
    const int64_t start = NowNs();
    LastFrameMs = LastPresentStart != 0 ? static_cast<double>(start - LastPresentStart) / 1e6 : 0.0;
    LastPresentStart = start;
    if (TheCore.mode == KitMode::Window) {
        ShowInWindow();
        WaitForDue();
        SDL_RenderPresent(TheCore.windowRenderer != nullptr ? TheCore.windowRenderer
                                                            : TheCore.renderer);
        SDL_SetRenderTarget(TheCore.renderer, TheCore.drawScreen);
        // The next frame is due one period after this one was due, not after
        // it was shown: no drift over minutes.
        ++PacedFrames;
    }
    kit::CountFrame();
    kit::SoundFrame();
}

double KitLastFrameMilliseconds() { return LastFrameMs; }

void KitSetRasterise(bool on) { TheCore.rasterise = on; }

bool KitRasterising() { return kit::Rasterising(); }

int KitReadScreenPixels(int x, int y, int w, int h, uint8_t* rgb) {
    if (!TheCore.up || rgb == nullptr || w <= 0 || h <= 0 || x < 0 || y < 0 ||
        x + w > kit::kScreenW || y + h > kit::kScreenH) {
        return -1;
    }
    SDL_SetRenderTarget(TheCore.renderer, TheCore.drawScreen);
    const SDL_Rect area{x, y, w, h};
    return SDL_RenderReadPixels(TheCore.renderer, &area, SDL_PIXELFORMAT_RGB24, rgb, w * 3) == 0
               ? 0
               : -1;
}

int KitSaveScreenPng(const char* path) {
    if (!TheCore.up || path == nullptr) return -1;
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, kit::kScreenW, kit::kScreenH, 24, SDL_PIXELFORMAT_RGB24);
    if (shot == nullptr) return -1;
    int result = KitReadScreenPixels(0, 0, kit::kScreenW, kit::kScreenH,
                                     static_cast<uint8_t*>(shot->pixels));
    if (result == 0) result = IMG_SavePNG(shot, path);
    if (result != 0) KitLog("screenshot error: %s: %s\n", path, SDL_GetError());
    SDL_FreeSurface(shot);
    return result == 0 ? 0 : -1;
}

void KitMessageBox(const char* caption, const char* text) {
    if (caption == nullptr) caption = "";
    if (text == nullptr) text = "";
    if (TheCore.mode == KitMode::Window && TheCore.window != nullptr) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, TheCore.window) ==
            0) {
            return;
        }
    }
    KitLog("%s: %s\n", caption, text);
}
