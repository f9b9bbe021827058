// What every part of the kit reads: the core (window, renderers, draw screen)
// and the count of frames presented.
#include "platform/kit_internal.h"

namespace kit {
Core TheCore;
}

namespace {
uint64_t FrameCount = 0;
}

uint64_t KitFrameCount() { return FrameCount; }

void kit::CountFrame() { ++FrameCount; }

void kit::ResetFrameCount() { FrameCount = 0; }

void kit::SaveFrameCount(SavedKit* saved) { saved->frameCount = FrameCount; }

void kit::RestoreFrameCount(const SavedKit& saved) { FrameCount = saved.frameCount; }
