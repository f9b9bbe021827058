// The effects tests' common ground: a started kit and a clean world for the
// effect pools.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "bosses/boss.h"
#include "effects/particles.h"
#include "game/sound_effects.h"
#include "player/anchor.h"
#include "player/player.h"
#include "stage/block_map.h"
#include "test_support.h"

class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() { ResetEffectWorld(); }

    // Empty pools, no shake, the camera at the origin; a blank heroine, boss,
    // anchor and block grid; no sound requests or log lines.
    static void ResetEffectWorld() {
        ClearEffectPools();
        ClearSoundRequests();
        ShakeRunning = ShakeCount = ShakeDuration = ShakeAmplitude = 0;
        ShakeX = ShakeY = 0;
        CameraX = CameraY = 0;
        std::memset(&ThePlayer, 0, sizeof ThePlayer);
        std::memset(&TheBoss, 0, sizeof TheBoss);
        std::memset(&TheAnchor, 0, sizeof TheAnchor);
        ClearBlockGrid();
        KitClearLogLines();
    }

    KitSession session_;
};
