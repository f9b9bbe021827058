// Shared set-up of the stage tests: a kit session with a clean world and
// small maps written into its tree.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "effects/particles.h"
#include "game/play_state.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "shell/scene.h"
#include "stage/block_grid.h"
#include "stage/block_kinds.h"
#include "stage/block_map.h"
#include "test_support.h"

class StageTest : public ::testing::Test {
public:
    StageTest() {
        CameraX = CameraY = 0;
        CameraLock = 0;
        std::memset(&ThePlayer, 0, sizeof ThePlayer);
        std::memset(&TheAnchor, 0, sizeof TheAnchor);
        std::memset(&ThePlayerAction, 0, sizeof ThePlayerAction);
        BalloonDriftSpeed = 0;
        ShakeX = ShakeY = 0;
        SceneFrame = 0;
        StageIndex = 0;
        BossMode = 0;
        MapColumns = MapLineFeeds = MapWidth = MapHeight = 0;
        ClearBlockGrid();
    }

    // Writes `text` as the map of (stage, area) and loads it.
    void LoadMap(const std::string& text, int stage = 0, int area = 0) {
        char path[64];
        std::snprintf(path, sizeof path, "dat/blockmat/stage%d-%d.map", stage, area);
        session_.tree().Write(path, text);
        StageIndex = stage;
        BossMode = area;
        LoadBlockMap();
    }

    // Runs the block update `frames` times.
    static void Update(int frames) {
        for (int i = 0; i < frames; ++i) UpdateBlocks();
    }

    KitSession session_;
};
