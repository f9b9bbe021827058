#include "game/save_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/kit.h"

namespace {

struct Piece {
    void* object;
    std::size_t bytes;
};

// The files register their records while the program starts, before main.
constexpr int kMaxPieces = 160;
Piece Pieces[kMaxPieces];
int PieceCount;
std::size_t GameBytes;

}  // namespace

void AddToSaveState(void* object, std::size_t bytes) {
    if (PieceCount == kMaxPieces) {
        // A record left out would make restores silently wrong; stop loudly
        // at start-up instead.
        std::fprintf(stderr, "save state: more than %d records; raise kMaxPieces\n", kMaxPieces);
        std::abort();
    }
    Pieces[PieceCount++] = Piece{object, bytes};
    GameBytes += bytes;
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
