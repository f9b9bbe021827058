#include "game/save_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/kit.h"

namespace {

struct Piece {
    void* object;
    std::size_t bytes;
    const unsigned char* start;  // its bytes before main; nullptr: all zero
};

// The files register their records while the program starts, before main.
constexpr int kMaxPieces = 160;
Piece Pieces[kMaxPieces];
int PieceCount;
std::size_t GameBytes;

// Whether every byte is 0, compared in wide strides: the block grid is
// megabytes of untouched zero pages, which reading leaves unbacked.
bool AllZero(const void* object, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(object);
    return bytes == 0 || (p[0] == 0 && std::memcmp(p, p + 1, bytes - 1) == 0);
}

}  // namespace

void AddToSaveState(void* object, std::size_t bytes) {
    if (PieceCount == kMaxPieces) {
        // A record left out would make restores silently wrong; stop loudly
        // at start-up instead.
        std::fprintf(stderr, "save state: more than %d records; raise kMaxPieces\n", kMaxPieces);
        std::abort();
    }
    // Kept for the life of the program: the first game's starting point.
    unsigned char* start = nullptr;
    if (!AllZero(object, bytes)) {
        start = new unsigned char[bytes];
        std::memcpy(start, object, bytes);
    }
    Pieces[PieceCount++] = Piece{object, bytes, start};
    GameBytes += bytes;
}

void ResetToStartState() {
    for (int i = 0; i < PieceCount; ++i) {
        if (Pieces[i].start != nullptr) {
            std::memcpy(Pieces[i].object, Pieces[i].start, Pieces[i].bytes);
        } else if (!AllZero(Pieces[i].object, Pieces[i].bytes)) {
            // Written only when it must be, so that a first start leaves
            // the untouched tables out of the resident memory.
            std::memset(Pieces[i].object, 0, Pieces[i].bytes);
        }
    }
}

std::size_t SaveStateBytes() { return GameBytes + KitStateBytes(); }

void CaptureState(void* buffer) {
    auto* out = static_cast<unsigned char*>(buffer);
    for (int i = 0; i < PieceCount; ++i) {
        std::memcpy(out, Pieces[i].object, Pieces[i].bytes);
        out += Pieces[i].bytes;
    }
    KitCaptureState(out);
}

void RestoreState(const void* buffer) {
    const auto* in = static_cast<const unsigned char*>(buffer);
    for (int i = 0; i < PieceCount; ++i) {
        std::memcpy(Pieces[i].object, in, Pieces[i].bytes);
        in += Pieces[i].bytes;
    }
    KitRestoreState(in);
}
