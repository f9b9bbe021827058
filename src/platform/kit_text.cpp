// Fonts and text: faces found through fontconfig, strings rendered with
// SDL_ttf and kept in a small cache so that menus and story text are not
// rendered again every frame.
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstring>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/kit_internal.h"

using kit::TheCore;

namespace {

// Size used when KitCreateFont gets a size of zero or less, and the size of the default font in
// slot 0.
constexpr int kDefaultSize = 16;
// The cache holds at most this many rendered strings; adding one more destroys the texture of the
// least recently used entry at the back of the list.
constexpr size_t kCacheSize = 128;

// A slot whose fill is null is unusable: SlotOf rejects it and KitCreateFont never reuses it.
struct Font {
    TTF_Font* fill = nullptr;
    TTF_Font* outline = nullptr;  // the same face grown by a pixel, for the edge
    int size = 0;
    // Flag bits read by HasEdge and Smooth; the default font uses -1.
    int type = 0;
};

// Slot 0 is the default font (handle -1); created fonts are handles 1 up.
std::vector<Font> Fonts(1);
// OpenFont refuses to open anything while this is false, so fonts exist only between StartText and
// StopText.
bool TtfUp = false;
std::string FontPath;  // found once per run

struct Rendered {
    std::string key;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int offset = 0;  // the edge reaches this far left of and above the text
};
std::list<Rendered> Cache;  // most recently used first
// List iterators stay valid across splice and push_front, so an index entry changes only when its
// node is added or evicted.
std::unordered_map<std::string, std::list<Rendered>::iterator> CacheIndex;

// Worked cases: type 1 gives an edge and smoothing, type 2 smoothing without an edge, type 4
// neither, and -1 smoothing without an edge.
bool HasEdge(int type) { return type > 0 && (type & 1) != 0; }
bool Smooth(int type) { return type < 0 || (type & 3) != 0; }

// FcFontMatch returns the nearest installed face even when the named family is absent, so with
// mustBeIpa a match whose family lacks "IPA" is rejected. Any failure returns an empty path, and
// both patterns are destroyed on every path.
std::string MatchFont(const char* pattern, bool mustBeIpa) {
    std::string path;
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (want == nullptr) return path;
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, want, &result);
    if (match != nullptr) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        bool familyOk =
            !mustBeIpa || (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                           std::strstr(reinterpret_cast<const char*>(family), "IPA") != nullptr);
        if (familyOk && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            path = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(want);
    return path;
}

// Every face the game asks for is a Japanese proportional gothic.
const std::string& FindFontFile() {
    // Only a found path is kept; after a failed search every later call searches again.
    if (!FontPath.empty()) return FontPath;
    if (FcInit()) {
        FontPath = MatchFont("IPAPGothic", true);
        if (FontPath.empty()) {
            FontPath = MatchFont("sans-serif:lang=ja", false);
            if (!FontPath.empty()) KitLog("IPAPGothic not found, using %s\n", FontPath.c_str());
        }
        // The file is all we need; fontconfig's tables would otherwise stay
        // allocated for the whole run.
        FcFini();
    }
    if (FontPath.empty()) KitLog("font error: no Japanese gothic font found\n");
    return FontPath;
}

// If the outline face fails to open, the font still works: outline stays null and RenderText draws
// no edge.
bool OpenFont(Font* f, int size, int type) {
    const std::string& path = FindFontFile();
    if (path.empty() || !TtfUp) return false;
    f->size = size;
    f->type = type;
    f->fill = TTF_OpenFont(path.c_str(), size);
    if (f->fill == nullptr) {
        KitLog("font error: %s: %s\n", path.c_str(), TTF_GetError());
        return false;
    }
    if (HasEdge(type)) {
        f->outline = TTF_OpenFont(path.c_str(), size);
        if (f->outline != nullptr) TTF_SetFontOutline(f->outline, 1);
    }
    return true;
}

// Resetting to an empty Font leaves fill null, which marks the slot unusable.
void CloseFont(Font* f) {
    if (f->fill != nullptr) TTF_CloseFont(f->fill);
    if (f->outline != nullptr) TTF_CloseFont(f->outline);
    *f = Font{};
}

// The slot of a handle, opening the default font on first use; -1 when the
// handle names no usable font.
int SlotOf(FontHandle font) {
    // Handle -1 opens the default font lazily at the default size with type -1. Handle 0 and any
    // out-of-range handle give -1.
    if (font == -1) {
        if (Fonts[0].fill == nullptr && !OpenFont(&Fonts[0], kDefaultSize, -1)) return -1;
        return 0;
    }
    if (font <= 0 || font >= static_cast<int>(Fonts.size()) ||
        Fonts[static_cast<size_t>(font)].fill == nullptr) {
        return -1;
    }
    return font;
}

SDL_Surface* RenderLines(TTF_Font* font, const char* text, SDL_Color colour, bool smooth) {
    // With a wrap length of 0, the wrapped renderers break lines only at the newlines, so
    // single-line text takes the plain call.
    bool lines = std::strchr(text, '\n') != nullptr;
    if (smooth) {
        return lines ? TTF_RenderUTF8_Blended_Wrapped(font, text, colour, 0)
                     : TTF_RenderUTF8_Blended(font, text, colour);
    }
    return lines ? TTF_RenderUTF8_Solid_Wrapped(font, text, colour, 0)
                 : TTF_RenderUTF8_Solid(font, text, colour);
}

// The text in its colour, with the dark edge behind it for edged fonts.
SDL_Surface* RenderText(const Font& f, const char* text, unsigned colour, int* offset) {
    // Colour is 0xRRGGBB: KitGetColour(255, 128, 0) gives 0xFF8000, so red is 255, green 128 and
    // blue 0.
    SDL_Color c{static_cast<Uint8>((colour >> 16) & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
                static_cast<Uint8>(colour & 0xFF), 255};
    // Edged fonts always blend, so the text stays smooth against its smoothed edge.
    bool smooth = Smooth(f.type) || HasEdge(f.type);
    SDL_Surface* body = RenderLines(f.fill, text, c, smooth);
    *offset = 0;
    if (body == nullptr || f.outline == nullptr) return body;
    // The outline face draws one pixel wider on each side. The text is blitted at (1, 1) onto a
    // copy of the edge so that it sits centred. An offset of 1 makes KitDrawString shift the
    // surface up and left by that pixel.
    SDL_Surface* edge = RenderLines(f.outline, text, SDL_Color{0, 0, 0, 255}, true);
    // If the edge cannot be made, the plain body is returned with offset 0.
    if (edge == nullptr) return body;
    SDL_Surface* both = SDL_ConvertSurfaceFormat(edge, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(edge);
    if (both == nullptr) return body;
    // Blending lets the body's alpha lay it over the black edge instead of replacing the edge
    // pixels.
    SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
    SDL_Rect at{1, 1, body->w, body->h};
    SDL_BlitSurface(body, nullptr, both, &at);
    SDL_FreeSurface(body);
    *offset = 1;
    return both;
}

const Rendered* CachedText(int slot, const char* text, unsigned colour) {
    // The key is slot, colour and text, so the same string in another colour or font is a separate
    // entry: for example "2/16744448/Hi".
    std::string key = std::to_string(slot);
    key += '/';
    key += std::to_string(colour);
    key += '/';
    key += text;
    auto found = CacheIndex.find(key);
    if (found != CacheIndex.end()) {
        // On a hit the entry moves to the front, which marks it most recently used.
        Cache.splice(Cache.begin(), Cache, found->second);
        return &Cache.front();
    }
    int offset = 0;
    SDL_Surface* surface = RenderText(Fonts[static_cast<size_t>(slot)], text, colour, &offset);
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(TheCore.renderer, surface);
    Rendered r;
    r.key = key;
    r.texture = texture;
    r.w = surface->w;
    r.h = surface->h;
    r.offset = offset;
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;
    if (Cache.size() >= kCacheSize) {
        CacheIndex.erase(Cache.back().key);
        SDL_DestroyTexture(Cache.back().texture);
        Cache.pop_back();
    }
    Cache.push_front(r);
    CacheIndex[key] = Cache.begin();
    return &Cache.front();
}

void ClearCache() {
    for (Rendered& r : Cache) SDL_DestroyTexture(r.texture);
    Cache.clear();
    CacheIndex.clear();
}

}  // namespace

namespace kit {

void StartText() {
    // Stopping first means a second start releases the fonts and cache of the first.
    StopText();
    TtfUp = TTF_Init() == 0;
    if (!TtfUp) KitLog("text start-up failed: %s\n", TTF_GetError());
}

void StopText() {
    ClearCache();
    for (Font& f : Fonts) CloseFont(&f);
    // Only the empty default slot remains, so every handle returned before now names no font.
    Fonts.assign(1, Font{});
    if (TtfUp) TTF_Quit();
    TtfUp = false;
}

}  // namespace kit

FontHandle KitCreateFont(const char* face, int size, int thickness, int type) {
    // The face is only logged: every font comes from the one file, and fonts are shared by size
    // and type alone.
    if (size <= 0) size = kDefaultSize;
    // The same size and type twice share one font.
    for (size_t i = 1; i < Fonts.size(); ++i) {
        if (Fonts[i].fill != nullptr && Fonts[i].size == size && Fonts[i].type == type) {
            return static_cast<FontHandle>(i);
        }
    }
    Font f;
    if (!OpenFont(&f, size, type)) {
        KitLog("font create error: %s %d\n", face != nullptr ? face : "(no face)", size);
        return -1;
    }
    Fonts.push_back(f);
    return static_cast<FontHandle>(Fonts.size() - 1);
}

unsigned KitGetColour(int r, int g, int b) {
    // Each part is clamped to 0..255: KitGetColour(300, -5, 128) gives 0xFF0080.
    auto c = [](int v) { return static_cast<unsigned>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

void KitDrawString(int x, int y, const char* utf8, unsigned colour, FontHandle font) {
    // The draw is recorded even when nothing is rasterised, before the checks for empty text.
    if (DrawRecord* r = kit::RecordDraw(DrawOp::String, font, x, y)) {
        r->text = utf8 != nullptr ? utf8 : "";
        r->colour = colour;
    }
    if (!kit::Rasterising() || utf8 == nullptr || utf8[0] == '\0') return;
    int slot = SlotOf(font);
    if (slot < 0) return;
    const Rendered* r = CachedText(slot, utf8, colour);
    if (r == nullptr) return;
    kit::ApplyTextureState(r->texture, true);
    SDL_Rect dst{x - r->offset, y - r->offset, r->w, r->h};
    kit::Copy(r->texture, nullptr, &dst);
}

// Each line between newlines is measured on its own, and the widest one wins. For "ab\n\nabcd" the
// result is the width of "abcd". Empty lines and failed measurements count as zero.
int KitGetStringWidth(const char* utf8, FontHandle font) {
    if (utf8 == nullptr || utf8[0] == '\0') return 0;
    int slot = SlotOf(font);
    if (slot < 0) return 0;
    TTF_Font* f = Fonts[static_cast<size_t>(slot)].fill;
    int widest = 0;
    const char* p = utf8;
    std::string line;
    while (true) {
        const char* end = std::strchr(p, '\n');
        line.assign(p, end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p));
        int w = 0;
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, nullptr) == 0 && w > widest)
            widest = w;
        if (end == nullptr) break;
        p = end + 1;
    }
    return widest;
}
