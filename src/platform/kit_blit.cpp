// The kit's copy of a picture onto the draw screen. SDL's software renderer
// spends most of a busy frame in its general per-pixel loop; this one does the
// same arithmetic four pixels at a time. Every rounding below is the
// renderer's own, so that the frames stay exactly as they were:
// - the rectangle's corner and size are cut toward zero to whole pixels;
// - a sharp scaled copy takes, for each screen pixel, the picture's pixel
//   under its centre, stepped in 16.16 fixed point;
// - a smooth scaled copy steps the same way from half a step in, less half a
//   pixel, and mixes the four pixels around with weights of 7 bits, the two
//   rows first and the columns after, rounding down only at the end (an
//   edge pixel is held where the step falls outside);
// - a plain alpha blend (no colour or alpha modulation) of an unscaled copy,
//   of a smooth one, or of one that reaches past the screen's edge, goes
//   through the renderer's fast blender: each channel s * a / 256 + d * (255 - a) / 256,
//   the picture's own pixel where it is opaque, the screen's where clear, and
//   the alpha lands in the screen's unused byte;
// - every other copy modulates colour and alpha (x * m / 255), premultiplies
//   by alpha for blends and adds (x * a / 255), then replaces, blends
//   (s + (255 - a) * d / 255) or adds with a clamp at 255, and leaves the
//   unused byte zero.
// Nothing reads the screen's unused byte, so where a blended picture is clear
// the kit leaves the screen's pixel as it is (the renderer zeroes that byte).
#include "platform/kit_blit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kit {
namespace {

constexpr uint32_t kRgb = 0x00FFFFFFu;

// Where each row of a part of a picture is not clear: its first and last
// column of non-zero alpha, kUnknown until the row is first needed.
struct ShownKey {
    const uint32_t* pixels;
    int x, y, w, h;
    bool operator<(const ShownKey& o) const {
        return std::tie(pixels, x, y, w, h) < std::tie(o.pixels, o.x, o.y, o.w, o.h);
    }
};
struct Shown {
    std::vector<int> first, last;
};
constexpr int kUnknown = -2;

// Reused by every copy: the picture's columns under the screen's (with their
// weights when smooth), one row of them gathered, a smooth copy's two
// picture rows mixed (four 16-bit channels a column), and where the parts
// smooth copies were made of are not clear (kept until ForgetShownColumns).
struct Scratch {
    std::vector<int> columns;
    std::vector<int> weights;
    std::vector<uint32_t> gathered;
    std::vector<uint64_t> mixedRows;
    std::map<ShownKey, Shown> shown;
};
Scratch BlitScratch;

// x / 255 for x up to 255 * 255, without a division.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

inline uint32_t Channel(uint32_t p, int shift) { return (p >> shift) & 0xFFu; }

template <BlitBlend kBlend>
uint32_t Modulated(uint32_t s, uint32_t d, const BlitState& st) {
    const uint32_t a = Div255(Channel(s, 24) * st.a);
    const uint32_t mods[3] = {st.b, st.g, st.r};
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        const int shift = 8 * c;
        uint32_t v = Div255(Channel(s, shift) * mods[c]);
        if (kBlend != BlitBlend::None) v = Div255(v * a);
        if (kBlend == BlitBlend::Alpha) v += Div255((255 - a) * Channel(d, shift));
        if (kBlend == BlitBlend::Add) v = std::min(255u, v + Channel(d, shift));
        out |= v << shift;
    }
    return out;
}

uint32_t PlainOver(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sm = shift == 24 ? 255 : a;
        out |= ((Channel(s, shift) * sm >> 8) + (Channel(d, shift) * (255 - a) >> 8)) << shift;
    }
    return out;
}

#ifdef __SSE2__
inline __m128i Div255x8(__m128i x) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

inline __m128i AlphaEverywhere(__m128i twoPixels) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(twoPixels, 0xFF), 0xFF);
}

// Two pixels widened to 16-bit channels (B, G, R, A, B, G, R, A).
template <BlitBlend kBlend>
inline __m128i ModulatedPair(__m128i s, __m128i d, __m128i mods) {
    s = Div255x8(_mm_mullo_epi16(s, mods));
    if (kBlend == BlitBlend::None) return s;
    const __m128i a = AlphaEverywhere(s);
    s = Div255x8(_mm_mullo_epi16(s, a));
    if (kBlend == BlitBlend::Add) return _mm_add_epi16(s, d);  // the pack clamps at 255
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(s, Div255x8(_mm_mullo_epi16(rest, d)));
}

inline __m128i PlainOverPair(__m128i s, __m128i d) {
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i a = AlphaEverywhere(s);
    const __m128i sm = _mm_or_si128(a, alphaLane);
    const __m128i dm = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, sm), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, dm), 8));
}
#endif

// Whether four pixels are all clear.
inline bool ClearFour(const uint32_t* p) {
#ifdef __SSE2__
    const __m128i alpha = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                                        _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF;
#else
    return (p[0] | p[1] | p[2] | p[3]) >> 24 == 0;
#endif
}

template <BlitBlend kBlend>
void ModulatedRow(uint32_t* d, const uint32_t* s, int n, const BlitState& st) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i mods = _mm_set_epi16(st.a, st.r, st.g, st.b, st.a, st.r, st.g, st.b);
    const __m128i rgb = _mm_set1_epi32(static_cast<int>(kRgb));
    for (; i + 4 <= n; i += 4) {
        // Clear pixels blended leave the screen as it is.
        if (kBlend != BlitBlend::None && ClearFour(s + i)) continue;
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i lo = ModulatedPair<kBlend>(_mm_unpacklo_epi8(sp, zero),
                                                 _mm_unpacklo_epi8(dp, zero), mods);
        const __m128i hi = ModulatedPair<kBlend>(_mm_unpackhi_epi8(sp, zero),
                                                 _mm_unpackhi_epi8(dp, zero), mods);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                         _mm_and_si128(_mm_packus_epi16(lo, hi), rgb));
    }
#endif
    for (; i < n; ++i) d[i] = Modulated<kBlend>(s[i], d[i], st);
}

void PlainOverRow(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i lo = PlainOverPair(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
        const __m128i hi = PlainOverPair(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
        const __m128i mixed = _mm_packus_epi16(lo, hi);
        const __m128i sa = _mm_and_si128(sp, alpha);
        const __m128i clear = _mm_cmpeq_epi32(sa, _mm_setzero_si128());
        const __m128i opaque = _mm_cmpeq_epi32(sa, alpha);
        const __m128i keep = _mm_or_si128(clear, opaque);
        const __m128i out =
            _mm_or_si128(_mm_andnot_si128(keep, mixed),
                         _mm_or_si128(_mm_and_si128(clear, dp), _mm_and_si128(opaque, sp)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
#endif
    for (; i < n; ++i) d[i] = PlainOver(s[i], d[i]);
}

// SDL's smooth stretch along one axis: for screen pixel i of n, the first of
// the two picture pixels mixed and the second's weight out of 128.
void SmoothStep(int pictureN, int n, int i, int* index, int* weight) {
    const int64_t step = (static_cast<int64_t>(pictureN) << 16) / n;
    const int64_t start = ((step * 0x8000 + 0x8000) >> 16) - 0x8000;
    const int64_t at = start + i * step;
    if (at < 0) {
        *index = 0;
        *weight = 0;
    } else if ((at >> 16) > pictureN - 2) {
        *index = pictureN - 2;
        *weight = 128;
    } else {
        *index = static_cast<int>(at >> 16);
        *weight = static_cast<int>((at >> 9) & 127);
    }
}

// The weights of a smooth copy's two columns as one word: the left's in the
// low half, the right's in the high.
inline int ColumnWeights(int right) { return right << 16 | (128 - right); }

// One screen row of a smooth copy from picture rows `top` and the one below,
// mixed with weight `down` for the lower: the two rows are mixed once for
// every picture column the screen row reaches, then each screen pixel mixes
// two neighbouring columns.
void SmoothRow(uint32_t* out, const uint32_t* top, const uint32_t* below, const int* columns,
               const int* weights, int n, int down) {
#ifdef __SSE2__
    const int first = columns[0];
    const int count = columns[n - 1] + 2 - first;
    std::vector<uint64_t>& mixedRows = BlitScratch.mixedRows;
    mixedRows.resize(static_cast<size_t>(count));
    const __m128i zero = _mm_setzero_si128();
    const __m128i upW = _mm_set1_epi16(static_cast<short>(128 - down));
    const __m128i downW = _mm_set1_epi16(static_cast<short>(down));
    auto mix = [&](__m128i a, __m128i b) {
        return _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), upW),
                             _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), downW));
    };
    int c = 0;
    for (; c + 2 <= count; c += 2) {
        const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + first + c));
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(below + first + c));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&mixedRows[static_cast<size_t>(c)]), mix(a, b));
    }
    if (c < count) {
        const __m128i a = _mm_cvtsi32_si128(static_cast<int>(top[first + c]));
        const __m128i b = _mm_cvtsi32_si128(static_cast<int>(below[first + c]));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&mixedRows[static_cast<size_t>(c)]), mix(a, b));
    }
    auto pixelAt = [&](int k) {
        const __m128i rows = _mm_loadu_si128(
            reinterpret_cast<const __m128i*>(&mixedRows[static_cast<size_t>(columns[k] - first)]));
        const __m128i pairs = _mm_unpacklo_epi16(rows, _mm_srli_si128(rows, 8));
        return _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_set1_epi32(weights[k])), 14);
    };
    int k = 0;
    for (; k + 2 <= n; k += 2) {
        const __m128i packed = _mm_packs_epi32(pixelAt(k), pixelAt(k + 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(packed, packed));
    }
    if (k < n) {
        const __m128i packed = _mm_packs_epi32(pixelAt(k), pixelAt(k));
        out[k] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
    }
#else
    for (int k = 0; k < n; ++k) {
        const int c = columns[k];
        const uint32_t w = static_cast<uint32_t>(weights[k]) >> 16;
        const uint32_t d = static_cast<uint32_t>(down);
        uint32_t px = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint32_t left = Channel(top[c], shift) * (128 - d) + Channel(below[c], shift) * d;
            const uint32_t right =
                Channel(top[c + 1], shift) * (128 - d) + Channel(below[c + 1], shift) * d;
            px |= ((left * (128 - w) + right * w) >> 14) << shift;
        }
        out[k] = px;
    }
#endif
}

// The first and last of `w` pixels whose alpha is not zero (the first past
// the last for a clear row).
void FindShown(const uint32_t* p, int w, int* first, int* last) {
    int a = 0;
    while (a + 4 <= w && ClearFour(p + a)) a += 4;
    while (a < w && (p[a] >> 24) == 0) ++a;
    int b = w;
    while (b - 4 >= a && ClearFour(p + b - 4)) b -= 4;
    while (b > a && (p[b - 1] >> 24) == 0) --b;
    *first = a;
    *last = b - 1;
}

using RowFunction = void (*)(uint32_t*, const uint32_t*, int, const BlitState&);

// An opaque copy without colour modulation is the picture's colours as they
// are (alpha modulation means nothing without a blend).
void OpaqueRow(uint32_t* d, const uint32_t* s, int n, const BlitState&) {
    for (int i = 0; i < n; ++i) d[i] = s[i] & kRgb;
}

void PlainOverRowWithState(uint32_t* d, const uint32_t* s, int n, const BlitState&) {
    PlainOverRow(d, s, n);
}

RowFunction RowFor(const BlitState& st, bool plainOver) {
    if (plainOver) return PlainOverRowWithState;
    switch (st.blend) {
        case BlitBlend::Alpha: return ModulatedRow<BlitBlend::Alpha>;
        case BlitBlend::Add: return ModulatedRow<BlitBlend::Add>;
        default:
            if (st.r == 255 && st.g == 255 && st.b == 255) return OpaqueRow;
            return ModulatedRow<BlitBlend::None>;
    }
}

// SDL's test of a float rectangle against the screen, in floats as it does.
bool MeetsScreen(const SDL_FRect& r, int w, int h) {
    if (r.w <= 0.0f || r.h <= 0.0f) return false;
    const float x0 = std::max(r.x, 0.0f);
    const float x1 = std::min(r.x + r.w, static_cast<float>(w));
    const float y0 = std::max(r.y, 0.0f);
    const float y1 = std::min(r.y + r.h, static_cast<float>(h));
    return x1 > x0 && y1 > y0;
}

// Far enough out that the whole-pixel rectangle and the 16.16 steps stay
// within int.
constexpr float kReach = 1 << 24;
constexpr int kLongestPart = 1 << 14;

}  // namespace

bool CopyPicture(const PixelView& screen, const PixelView& picture, const SDL_Rect& part,
                 const SDL_FRect& dst, const BlitState& state) {
    if (!(std::fabs(dst.x) < kReach && std::fabs(dst.y) < kReach && std::fabs(dst.w) < kReach &&
          std::fabs(dst.h) < kReach) ||
        part.w > kLongestPart || part.h > kLongestPart) {
        return false;
    }
    if (part.w <= 0 || part.h <= 0 || !MeetsScreen(dst, screen.w, screen.h)) return true;
    const int ix = static_cast<int>(dst.x);
    const int iy = static_cast<int>(dst.y);
    const int iw = static_cast<int>(dst.w);
    const int ih = static_cast<int>(dst.h);
    const bool scaled = iw != part.w || ih != part.h;
    const bool smooth = state.smooth && scaled;
    if (smooth && (part.w < 2 || part.h < 2)) return false;
    if (iw <= 0 || ih <= 0) return true;
    const bool inside = ix >= 0 && iy >= 0 && ix + iw <= screen.w && iy + ih <= screen.h;
    const bool plain = state.blend == BlitBlend::Alpha && state.r == 255 && state.g == 255 &&
                       state.b == 255 && state.a == 255;
    const RowFunction row = RowFor(state, plain && (!scaled || !inside || smooth));

    const int x0 = std::max(ix, 0);
    const int x1 = std::min(ix + iw, screen.w);
    const int y0 = std::max(iy, 0);
    const int y1 = std::min(iy + ih, screen.h);
    if (x0 >= x1 || y0 >= y1) return true;
    const int n = x1 - x0;
    const int64_t incX = (static_cast<int64_t>(part.w) << 16) / iw;
    const int64_t incY = (static_cast<int64_t>(part.h) << 16) / ih;

    std::vector<int>& columns = BlitScratch.columns;
    std::vector<int>& weights = BlitScratch.weights;
    std::vector<uint32_t>& gathered = BlitScratch.gathered;
    if (scaled) {
        columns.resize(static_cast<size_t>(n));
        weights.resize(static_cast<size_t>(n));
        gathered.resize(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            const int64_t u = x0 - ix + k;
            int& column = columns[static_cast<size_t>(k)];
            if (smooth) {
                int right = 0;
                SmoothStep(part.w, iw, static_cast<int>(u), &column, &right);
                weights[static_cast<size_t>(k)] = ColumnWeights(right);
            } else {
                column = static_cast<int>((u * incX + incX / 2) >> 16);
            }
            column += part.x;
        }
    }
    const bool skipClear = smooth && state.blend != BlitBlend::None;
    Shown* shown = nullptr;
    if (skipClear) {
        shown = &BlitScratch.shown[ShownKey{picture.pixels, part.x, part.y, part.w, part.h}];
        if (shown->first.empty()) {
            shown->first.assign(static_cast<size_t>(part.h), kUnknown);
            shown->last.resize(static_cast<size_t>(part.h));
        }
    }
    int gatheredRow = -1;
    for (int y = y0; y < y1; ++y) {
        const int64_t v = y - iy;
        if (smooth) {
            int top = 0, down = 0;
            SmoothStep(part.h, ih, static_cast<int>(v), &top, &down);
            // Only the columns either row shows: where all four pixels mixed
            // are clear, a blend leaves the screen as it is.
            int lo = 0, hi = part.w - 1;
            if (skipClear) {
                lo = part.w;
                hi = -1;
                for (int r = down < 128 ? top : top + 1; r <= (down > 0 ? top + 1 : top); ++r) {
                    int& first = shown->first[static_cast<size_t>(r)];
                    int& last = shown->last[static_cast<size_t>(r)];
                    if (first == kUnknown) {
                        FindShown(picture.pixels + static_cast<ptrdiff_t>(part.y + r) * picture.pitch +
                                      part.x,
                                  part.w, &first, &last);
                    }
                    lo = std::min(lo, first);
                    hi = std::max(hi, last);
                }
            }
            const int* begin = columns.data();
            const int k0 =
                static_cast<int>(std::lower_bound(begin, begin + n, part.x + lo - 1) - begin);
            const int k1 = static_cast<int>(std::upper_bound(begin, begin + n, part.x + hi) - begin);
            if (k0 >= k1) continue;
            const uint32_t* upper =
                picture.pixels + static_cast<ptrdiff_t>(part.y + top) * picture.pitch;
            SmoothRow(gathered.data(), upper, upper + picture.pitch, begin + k0, weights.data() + k0,
                      k1 - k0, down);
            row(screen.pixels + static_cast<ptrdiff_t>(y) * screen.pitch + x0 + k0, gathered.data(),
                k1 - k0, state);
            continue;
        }
        const int sy = part.y + static_cast<int>((v * incY + incY / 2) >> 16);
        const uint32_t* from = picture.pixels + static_cast<ptrdiff_t>(sy) * picture.pitch;
        if (scaled) {
            if (sy != gatheredRow) {
                for (int k = 0; k < n; ++k) {
                    gathered[static_cast<size_t>(k)] = from[columns[static_cast<size_t>(k)]];
                }
                gatheredRow = sy;
            }
            from = gathered.data();
        } else {
            from += part.x + (x0 - ix);
        }
        row(screen.pixels + static_cast<ptrdiff_t>(y) * screen.pitch + x0, from, n, state);
    }
    return true;
}

void ForgetShownColumns() { BlitScratch.shown.clear(); }

}  // namespace kit
