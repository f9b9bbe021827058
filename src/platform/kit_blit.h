// The kit's own copy of a picture onto the draw screen, for the software
// renderer: the same pixels SDL's software renderer leaves for the same copy,
// at a fraction of its per-pixel cost.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace kit {

// 32-bit pixels, `pitch` pixels from one row to the next: ARGB pictures or
// the draw screen's XRGB words.
struct PixelView {
    uint32_t* pixels;
    int w, h;
    int pitch;
};

enum class BlitBlend { None, Alpha, Add };

// A copy's blend, its colour and alpha modulation, and whether a scaled copy
// is smoothed (bilinear) rather than sharp (nearest).
struct BlitState {
    BlitBlend blend;
    uint8_t r, g, b, a;
    bool smooth;
};

// Copies `part` of the picture onto the screen at `dst` (a float rectangle,
// placed and sized as the software renderer does: its corner and size cut
// to whole pixels), clipped to the screen. `part` must lie inside the
// picture. False when the rectangle is beyond what the renderer could take
// (not finite or far out) or a smoothed part is a single row or column;
// then nothing is drawn and SDL should make the copy.
bool CopyPicture(const PixelView& screen, const PixelView& picture, const SDL_Rect& part,
                 const SDL_FRect& dst, const BlitState& state);

// CopyPicture remembers where the pictures it smoothed are clear, by the
// address of their pixels; a new picture, which may take an old one's
// address, must be announced by forgetting them all.
void ForgetShownColumns();

}  // namespace kit
