// Images by handle: loading whole pictures and pictures cut into frames, the
// screen snapshot image, and the textures behind them.
#include <SDL_image.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/kit_internal.h"

using kit::TheCore;

namespace {

// One picture file. Loading reads only its size; the pixels are decoded on
// the first draw that needs them and handed to a texture at once, so a
// picture never drawn (every one, in a run that does not rasterise) costs no
// memory. Its textures are made on first use: the nearest one for sharp
// draws, the bilinear one only if a draw asks for filtering (the renderer
// reads a texture's scale mode when the batch is flushed, so one texture
// cannot serve both within a frame); the second decodes the file again.
struct Sheet {
    SDL_Surface* pixels = nullptr;  // decoded and not yet in a texture (other formats)
    SDL_Texture* textures[2] = {nullptr, nullptr};
    bool screen = false;     // a render target that receives snapshots
    bool failed = false;     // decoding or texture creation failed once; do not retry every draw
    bool pinned = false;     // kept once uploaded
    uint64_t lastDrawn = 0;  // the frame count of its last draw
    int w = 0, h = 0;
    std::string path;
};

struct Image {
    int sheet = -1;
    SDL_Rect rect{0, 0, 0, 0};
};

std::vector<Sheet> Sheets;
std::vector<Image> Images(1);            // handle 0 is "no image"
std::map<std::string, int> SheetByPath;  // loading the same file twice reads it once

const Image* ImageOf(GraphicHandle image) {
    if (image <= 0 || image >= static_cast<int>(Images.size())) return nullptr;
    const Image& i = Images[static_cast<size_t>(image)];
    return i.sheet >= 0 ? &i : nullptr;
}

GraphicHandle NewImage(int sheet, SDL_Rect rect) {
    Image i;
    i.sheet = sheet;
    i.rect = rect;
    Images.push_back(i);
    return static_cast<GraphicHandle>(Images.size() - 1);
}

// Red and blue trade places in every 32-bit word: the decoder's order R, G,
// B, A becomes the kit's ARGB words without a second surface.
void SwapRedAndBlue(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        Uint32* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                              static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 v = p[x];
            p[x] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
        }
    }
}

// The file's pixels as ARGB8888 words, or nullptr with a log line.
SDL_Surface* Decode(const char* path) {
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    SDL_Surface* loaded = rw != nullptr ? IMG_Load_RW(rw, 1) : nullptr;
    SDL_Surface* argb = nullptr;
    if (loaded != nullptr && loaded->format->format == SDL_PIXELFORMAT_ARGB8888) {
        argb = loaded;
    } else if (loaded != nullptr && loaded->format->format == SDL_PIXELFORMAT_ABGR8888) {
        SwapRedAndBlue(loaded);
        argb = loaded;
    } else if (loaded != nullptr) {
        argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    if (argb == nullptr) KitLog("image load error: %s\n", path);
    return argb;
}

// The sheet for a file, reading its size on first request; -1 with a log
// line when it cannot be read. A PNG or JPEG is only measured; any other
// picture the decoder knows is decoded now, having no size to read.
int LoadSheet(const char* path) {
    if (path == nullptr) {
        KitLog("image load error: (no path)\n");
        return -1;
    }
    auto found = SheetByPath.find(path);
    if (found != SheetByPath.end()) return found->second;
    Sheet s;
    if (!kit::ReadImageSize(path, &s.w, &s.h)) {
        s.pixels = Decode(path);
        if (s.pixels == nullptr) return -1;
        s.w = s.pixels->w;
        s.h = s.pixels->h;
    }
    s.path = path;
    Sheets.push_back(s);
    int index = static_cast<int>(Sheets.size() - 1);
    SheetByPath[path] = index;
    return index;
}

// A static ARGB8888 texture holding the sheet's pixels, which are freed; a
// file whose pixels do not match the size it declared counts as damaged.
SDL_Texture* Upload(Sheet& s) {
    SDL_Surface* pixels = s.pixels != nullptr ? s.pixels : Decode(s.path.c_str());
    s.pixels = nullptr;
    if (pixels == nullptr) return nullptr;
    SDL_Texture* t = nullptr;
    if (pixels->w != s.w || pixels->h != s.h) {
        KitLog("image load error: %s (%d x %d, declared %d x %d)\n", s.path.c_str(), pixels->w,
               pixels->h, s.w, s.h);
    } else {
        // Streaming on the screen surface, so that the kit can copy it itself.
        const int access = TheCore.screenSurface != nullptr ? SDL_TEXTUREACCESS_STREAMING
                                                            : SDL_TEXTUREACCESS_STATIC;
        t = SDL_CreateTexture(TheCore.renderer, SDL_PIXELFORMAT_ARGB8888, access, s.w, s.h);
        if (t == nullptr || SDL_UpdateTexture(t, nullptr, pixels->pixels, pixels->pitch) != 0) {
            KitLog("image texture error: %s: %s\n", s.path.c_str(), SDL_GetError());
            if (t != nullptr) SDL_DestroyTexture(t);
            t = nullptr;
        }
        if (t != nullptr) kit::KeepPixelsOf(t);
    }
    SDL_FreeSurface(pixels);
    return t;
}

SDL_Texture* TextureOf(Sheet& s, int filter) {
    if (s.screen) return s.textures[0];
    int which = filter == KitFilterBilinear ? 1 : 0;
    if (s.textures[which] == nullptr && !s.failed) {
        SDL_Texture* t = Upload(s);
        if (t == nullptr) {
            s.failed = true;
            return nullptr;
        }
        SDL_SetTextureScaleMode(t, which == 1 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        s.textures[which] = t;
    }
    return s.textures[which];
}

}  // namespace

namespace kit {

void ResetImages() {
    ForgetTurnedFrames();
    for (Sheet& s : Sheets) {
        for (SDL_Texture* t : s.textures) {
            if (t != nullptr) SDL_DestroyTexture(t);
        }
        if (s.pixels != nullptr) SDL_FreeSurface(s.pixels);
    }
    Sheets.clear();
    Images.assign(1, Image{});
    SheetByPath.clear();
}

bool ViewImage(GraphicHandle image, int filter, ImageView* view) {
    const Image* i = ImageOf(image);
    if (i == nullptr || TheCore.renderer == nullptr) return false;
    Sheet& s = Sheets[static_cast<size_t>(i->sheet)];
    s.lastDrawn = KitFrameCount();
    SDL_Texture* t = TextureOf(s, filter);
    if (t == nullptr) return false;
    view->texture = t;
    view->rect = i->rect;
    view->texW = s.w;
    view->texH = s.h;
    return true;
}

}  // namespace kit

GraphicHandle KitLoadImage(const char* path) {
    int sheet = LoadSheet(path);
    if (sheet < 0) return kBadImage;
    const Sheet& s = Sheets[static_cast<size_t>(sheet)];
    return NewImage(sheet, SDL_Rect{0, 0, s.w, s.h});
}

int KitLoadDivImage(const char* path, int total, int across, int down, int w, int h,
                    GraphicHandle* out) {
    if (out == nullptr || total <= 0) {
        KitLog("image divide error: %s (%d frames)\n", path != nullptr ? path : "(no path)", total);
        return -1;
    }
    for (int i = 0; i < total; ++i) out[i] = kBadImage;
    int sheet = LoadSheet(path);
    if (sheet < 0) return -1;
    const Sheet& s = Sheets[static_cast<size_t>(sheet)];
    if (across <= 0 || down <= 0 || w <= 0 || h <= 0 || total > across * down || across * w > s.w ||
        down * h > s.h) {
        KitLog("image divide error: %s (%d frames, %d x %d of %d x %d, picture %d x %d)\n", path,
               total, across, down, w, h, s.w, s.h);
        return -1;
    }
    for (int i = 0; i < total; ++i) {
        out[i] = NewImage(sheet, SDL_Rect{(i % across) * w, (i / across) * h, w, h});
    }
    return 0;
}

int KitGetImageSize(GraphicHandle image, int* w, int* h) {
    const Image* i = ImageOf(image);
    if (i == nullptr) return -1;
    if (w != nullptr) *w = i->rect.w;
    if (h != nullptr) *h = i->rect.h;
    return 0;
}

GraphicHandle KitMakeScreenImage() {
    Sheet s;
    s.screen = true;
    s.w = kit::kScreenW;
    s.h = kit::kScreenH;
    Sheets.push_back(s);
    return NewImage(static_cast<int>(Sheets.size() - 1), SDL_Rect{0, 0, s.w, s.h});
}

void KitCopyScreenTo(GraphicHandle screenImage) {
    const Image* i = ImageOf(screenImage);
    if (i == nullptr || !kit::Rasterising()) return;
    Sheet& s = Sheets[static_cast<size_t>(i->sheet)];
    if (!s.screen) return;
    SDL_Renderer* r = TheCore.renderer;
    if (s.textures[0] == nullptr && !s.failed) {
        s.textures[0] =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, s.w, s.h);
        if (s.textures[0] == nullptr) {
            KitLog("screen image error: %s\n", SDL_GetError());
            s.failed = true;
            return;
        }
        SDL_SetTextureScaleMode(s.textures[0], SDL_ScaleModeNearest);
    }
    if (s.textures[0] == nullptr) return;
    if (TheCore.screenSurface != nullptr) {
        kit::CopyScreenSurfaceInto(s.textures[0]);
        return;
    }
    SDL_SetRenderTarget(r, s.textures[0]);
    SDL_SetTextureBlendMode(TheCore.drawScreen, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(TheCore.drawScreen, 255, 255, 255);
    SDL_SetTextureAlphaMod(TheCore.drawScreen, 255);
    SDL_RenderCopy(r, TheCore.drawScreen, nullptr, nullptr);
    SDL_SetRenderTarget(r, TheCore.drawScreen);
}

void KitPinLoadedImages() {
    for (Sheet& s : Sheets) s.pinned = true;
}

void KitReleaseIdleImages(int frames) {
    const uint64_t now = KitFrameCount();
    for (Sheet& s : Sheets) {
        if (s.pinned || s.screen || s.lastDrawn + static_cast<uint64_t>(frames) >= now) continue;
        for (SDL_Texture*& t : s.textures) {
            if (t == nullptr) continue;
            kit::ForgetTurnedFramesOf(t);
            SDL_DestroyTexture(t);
            t = nullptr;
        }
    }
}

std::string KitImagePath(GraphicHandle image) {
    const Image* i = ImageOf(image);
    if (i == nullptr) return "";
    return Sheets[static_cast<size_t>(i->sheet)].path;
}
