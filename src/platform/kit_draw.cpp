// The draw state (blend, brightness, filter) and the image and box draws.
#include <cmath>
#include <utility>

#include "platform/kit_internal.h"

namespace kit {
DrawState TheDrawState;
}

using kit::TheCore;
using kit::TheDrawState;

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Whether a picture turned any way about (cx, cy) stays out of the draw
// screen: `reach` is half its diagonal, and the margin covers the rotated
// copy's rounding of its box outward.
bool OffScreen(double cx, double cy, double reach) {
    const double r = reach + 4.0;
    return cx + r < 0.0 || cy + r < 0.0 || cx - r > kit::kScreenW || cy - r > kit::kScreenH;
}

void RecordState(DrawOp op) { kit::RecordDraw(op, 0, 0.0, 0.0); }

// The texture to draw with, its state applied; false when nothing should be
// drawn.
bool Prepare(GraphicHandle image, int filter, bool trans, kit::ImageView* view) {
    if (!kit::Rasterising() || !kit::ViewImage(image, filter, view)) return false;
    kit::ApplyTextureState(view->texture, trans);
    return true;
}

// A textured quad through the geometry path, which takes brightness and
// alpha from the vertex colours only.
void DrawQuad(const kit::ImageView& view, const double xy[8]) {
    SDL_Color colour{static_cast<Uint8>(TheDrawState.brightR),
                     static_cast<Uint8>(TheDrawState.brightG),
                     static_cast<Uint8>(TheDrawState.brightB), kit::AlphaFor()};
    const float u0 = static_cast<float>(view.rect.x) / static_cast<float>(view.texW);
    const float v0 = static_cast<float>(view.rect.y) / static_cast<float>(view.texH);
    const float u1 = static_cast<float>(view.rect.x + view.rect.w) / static_cast<float>(view.texW);
    const float v1 = static_cast<float>(view.rect.y + view.rect.h) / static_cast<float>(view.texH);
    const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position =
            SDL_FPoint{static_cast<float>(xy[2 * i]), static_cast<float>(xy[2 * i + 1])};
        vertices[i].color = colour;
        vertices[i].tex_coord = SDL_FPoint{uv[2 * i], uv[2 * i + 1]};
    }
    kit::Quad(view.texture, vertices);
}

}  // namespace

namespace kit {

SDL_BlendMode BlendFor(bool trans) {
    switch (TheDrawState.blendMode) {
        case KitBlendAlpha: return SDL_BLENDMODE_BLEND;
        case KitBlendAdd: return SDL_BLENDMODE_ADD;
        default: return trans ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    }
}

Uint8 AlphaFor() {
    return static_cast<Uint8>(TheDrawState.blendMode == KitBlendNone ? 255
                                                                     : TheDrawState.blendParam);
}

void ApplyTextureState(SDL_Texture* texture, bool trans) {
    SDL_SetTextureBlendMode(texture, BlendFor(trans));
    SDL_SetTextureAlphaMod(texture, AlphaFor());
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(TheDrawState.brightR),
                           static_cast<Uint8>(TheDrawState.brightG),
                           static_cast<Uint8>(TheDrawState.brightB));
}

void ResetDrawState() { TheDrawState = DrawState{}; }

}  // namespace kit

void KitSetBlendMode(int mode, int param) {
    if (mode != KitBlendNone && mode != KitBlendAlpha && mode != KitBlendAdd) {
        KitLog("unknown blend mode %d, drawing without blending\n", mode);
        mode = KitBlendNone;
    }
    TheDrawState.blendMode = mode;
    TheDrawState.blendParam = Clamp255(param);
    RecordState(DrawOp::SetBlend);
}

void KitSetDrawBright(int r, int g, int b) {
    TheDrawState.brightR = Clamp255(r);
    TheDrawState.brightG = Clamp255(g);
    TheDrawState.brightB = Clamp255(b);
    RecordState(DrawOp::SetBright);
}

void KitSetDrawFilter(int mode) {
    TheDrawState.filter = mode == KitFilterBilinear ? KitFilterBilinear : KitFilterNearest;
    RecordState(DrawOp::SetFilter);
}

void KitDrawImage(int x, int y, GraphicHandle image, bool trans) {
    if (DrawRecord* r = kit::RecordDraw(DrawOp::Image, image, x, y)) r->trans = trans;
    kit::ImageView v;
    // Unscaled at whole pixels, both filters give the same picture.
    if (!Prepare(image, KitFilterNearest, trans, &v)) return;
    SDL_Rect dst{x, y, v.rect.w, v.rect.h};
    kit::Copy(v.texture, &v.rect, &dst);
}

void KitDrawImageF(double x, double y, GraphicHandle image, bool trans) {
    if (DrawRecord* r = kit::RecordDraw(DrawOp::ImageF, image, x, y)) r->trans = trans;
    kit::ImageView v;
    if (!Prepare(image, TheDrawState.filter, trans, &v)) return;
    SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(v.rect.w),
                  static_cast<float>(v.rect.h)};
    kit::CopyF(v.texture, &v.rect, &dst);
}

void KitDrawRotaImage(double cx, double cy, double scale, double angle, GraphicHandle image,
                      bool trans, bool mirror) {
    if (DrawRecord* r = kit::RecordDraw(DrawOp::Rota, image, cx, cy)) {
        r->x2 = scale;
        r->y2 = angle;
        r->trans = trans;
        r->mirror = mirror;
    }
    kit::ImageView v;
    if (!Prepare(image, TheDrawState.filter, trans, &v)) return;
    double w = v.rect.w * scale;
    double h = v.rect.h * scale;
    // The software renderer turns the whole picture before it clips, so a
    // copy that cannot touch the draw screen is skipped here.
    if (OffScreen(cx, cy, std::sqrt(w * w + h * h) / 2)) return;
    SDL_FRect dst{static_cast<float>(cx - w / 2), static_cast<float>(cy - h / 2),
                  static_cast<float>(w), static_cast<float>(h)};
    // Unturned and unmirrored, the plain copy draws the same pixels without
    // the software renderer's rotated copy of the picture.
    if (angle == 0.0 && !mirror && scale > 0.0) {
        kit::CopyF(v.texture, &v.rect, &dst);
        return;
    }
    if (kit::DrawTurned(v, cx, cy, scale, angle, trans, mirror)) return;
    kit::CopyEx(v.texture, &v.rect, &dst, angle * kDegreesPerRadian,
                mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void KitDrawModiImage(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, GraphicHandle image, bool trans) {
    const double xy[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    if (DrawRecord* r = kit::RecordDraw(DrawOp::Modi, image, x1, y1)) {
        for (int i = 0; i < 8; ++i) r->corners[i] = xy[i];
        r->trans = trans;
    }
    kit::ImageView v;
    if (!Prepare(image, TheDrawState.filter, trans, &v)) return;
    DrawQuad(v, xy);
}

void KitDrawExtendImage(double x1, double y1, double x2, double y2, GraphicHandle image,
                        bool trans) {
    if (DrawRecord* r = kit::RecordDraw(DrawOp::Extend, image, x1, y1)) {
        r->x2 = x2;
        r->y2 = y2;
        r->trans = trans;
    }
    kit::ImageView v;
    if (!Prepare(image, TheDrawState.filter, trans, &v)) return;
    // A quad, so reversed corners mirror the picture as they should.
    const double xy[8] = {x1, y1, x2, y1, x2, y2, x1, y2};
    DrawQuad(v, xy);
}

void KitDrawRectImage(int x, int y, int srcX, int srcY, int w, int h, GraphicHandle image,
                      bool trans) {
    if (DrawRecord* r = kit::RecordDraw(DrawOp::Rect, image, x, y)) {
        r->corners[0] = srcX;
        r->corners[1] = srcY;
        r->corners[2] = w;
        r->corners[3] = h;
        r->trans = trans;
    }
    kit::ImageView v;
    if (!Prepare(image, KitFilterNearest, trans, &v)) return;
    // Keep the part inside the frame; what is cut off the top or left moves
    // the destination with it.
    SDL_Rect part{v.rect.x + srcX, v.rect.y + srcY, w, h};
    SDL_Rect src;
    if (!SDL_IntersectRect(&part, &v.rect, &src)) return;
    SDL_Rect dst{x + (src.x - part.x), y + (src.y - part.y), src.w, src.h};
    kit::Copy(v.texture, &src, &dst);
}

void KitDrawBox(int x1, int y1, int x2, int y2, unsigned colour, bool fill) {
    if (DrawRecord* r = kit::RecordDraw(DrawOp::Box, 0, x1, y1)) {
        r->x2 = x2;
        r->y2 = y2;
        r->colour = colour;
        r->fill = fill;
    }
    if (!kit::Rasterising()) return;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    SDL_Renderer* r = TheCore.renderer;
    SDL_SetRenderDrawBlendMode(r, kit::BlendFor(false));
    SDL_SetRenderDrawColor(
        r, static_cast<Uint8>(((colour >> 16) & 0xFF) * TheDrawState.brightR / 255),
        static_cast<Uint8>(((colour >> 8) & 0xFF) * TheDrawState.brightG / 255),
        static_cast<Uint8>((colour & 0xFF) * TheDrawState.brightB / 255), kit::AlphaFor());
    SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
    kit::Rect(&rect, fill);
}
