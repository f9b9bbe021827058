// The kit's part of the save state, gathered in one fixed record.
#include <cstring>

#include "platform/kit_internal.h"

namespace {
// One record reused by every call, so a capture or a restore allocates nothing.
kit::SavedKit Scratch;
}  // namespace

std::size_t KitStateBytes() { return sizeof(kit::SavedKit); }

void KitCaptureState(void* buffer) {
    kit::SaveRandom(&Scratch);
    kit::SaveFrameCount(&Scratch);
    Scratch.draw = kit::TheDrawState;
    kit::SaveInput(&Scratch);
    kit::SaveSounds(&Scratch);
    std::memcpy(buffer, &Scratch, sizeof Scratch);
}

void KitRestoreState(const void* buffer) {
    std::memcpy(&Scratch, buffer, sizeof Scratch);
    kit::RestoreRandom(Scratch);
    kit::RestoreFrameCount(Scratch);
    kit::TheDrawState = Scratch.draw;
    kit::RestoreInput(Scratch);
    kit::RestoreSounds(Scratch);
}
