#include "player/anchor.h"

#include <cstring>

Anchor TheAnchor;

void ClearAnchor() {
    std::memset(&TheAnchor, 0, sizeof TheAnchor);
}

void StartAnchorThrow() {}
void ApplyActionMotion(bool) {}
void LaunchAnchor() {}
void HookTest() {}
void UpdateAnchor() {}
void UpdateAnchorOnCarrier() {}
