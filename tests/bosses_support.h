// Shared set-up of the boss and stage-script tests: a clean world for
// operations called on their own, small arenas, and boss fights driven
// through the scene machine.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bosses/boss.h"
#include "bosses/boss_behaviours.h"
#include "bosses/stage_pictures.h"
#include "effects/particles.h"
#include "enemies/enemies.h"
#include "game/play_state.h"
#include "game/sound_effects.h"
#include "game/stage_record.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "shell/scene.h"
#include "stage/block_map.h"
#include "test_support.h"

using Files = std::vector<std::pair<std::string, std::string>>;

// Runs one routine of stage INDEX's record, as the scene machine does.
template <typename Routine>
auto RunStageRoutine(Routine StageRecord::*routine, int index) {
    const StageRecord& stage = StageAt(index);
    return (stage.*routine)(stage);
}

// Every record the boss code reads or writes, back to zero.
inline void ResetBossWorld() {
    ClearBoss();
    ClearBossAction();
    ClearAttackArea();
    ClearAnchor();
    ClearActionAndSparks();
    std::memset(&ThePlayer, 0, sizeof ThePlayer);
    ThePlayer.actionState = ActionState::Free;
    ClearBlockGrid();
    ClearEffectPools();
    ClearFieldEnemies();
    ClearSoundRequests();
    MapColumns = MapLineFeeds = MapWidth = MapHeight = 0;
    CameraX = CameraY = 0;
    CameraLock = 0;
    KillLine = 0;
    ShakeX = ShakeY = 0;
    SceneFrame = 0;
    StageIndex = 0;
    BossMode = 1;
}

// Operations called on their own in a kit session.
class BossWorld : public ::testing::Test {
public:
    BossWorld() { ResetBossWorld(); }
    KitSession session_;
};

// A room of `columns` x `rows` cells: side walls, a floor at the top of
// `floorRow` and solid filler in the last row. Lines are as long as the last.
inline std::string Arena(int columns, int rows, int floorRow) {
    std::string map;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        if (r == rows - 1) {
            line.assign(static_cast<size_t>(columns), '#');
        } else {
            const char fill = r == floorRow ? '=' : ' ';
            line = "{" + std::string(static_cast<size_t>(columns - 2), fill) + "}";
        }
        map += line;
        if (r + 1 < rows) map += '\n';
    }
    return map;
}

// Puts `text` into the map at (column, row).
inline void PutInMap(std::string& map, int column, int row, const std::string& text) {
    size_t start = 0;
    for (int r = 0; r < row; ++r) start = map.find('\n', start) + 1;
    map.replace(start + static_cast<size_t>(column), text.size(), text);
}

// The files a boss fight of `stage` needs: its arena, an empty placement
// file and the usual settings.
inline Files BossFiles(int stage, const std::string& map) {
    const std::string number = std::to_string(stage);
    return {
        {"dat/blockmat/stage" + number + "-1.map", map},
        {"dat/csv/honban/stage" + number + "-1.csv",
         "/slot,unused,kind,set,x,y,hp,height,width,armoured\n/\n"},
        {"dat/config/config.cfg", kTestConfig},
    };
}

// A boss fight of `stage` on `map`, run through its boss start: the next
// Frame() is the first fight frame. The heroine's HP is topped up before
// every frame, so long fights are not cut short by a restart.
class BossFight {
public:
    BossFight(int stage, const std::string& map) : game_(stage, true, BossFiles(stage, map)) {
        game_.Frame();
    }
    void Frame(const std::string& keys = "") {
        ThePlayer.hp = ThePlayer.maxHp;
        game_.Frame(keys);
    }
    void Frames(int n, const std::string& keys = "") {
        for (int i = 0; i < n; ++i) Frame(keys);
    }
    // Runs until `pred` holds; fails the test after `limit` frames.
    template <typename Pred>
    void Until(Pred pred, int limit) {
        for (int i = 0; i < limit && !pred(); ++i) Frame();
        ASSERT_TRUE(pred()) << "not reached in " << limit << " frames";
    }
    HeadlessGame& game() { return game_; }

private:
    HeadlessGame game_;
};

inline int LiveShots() {
    int n = 0;
    for (const BossShot& s : BossShots) n += s.state > 0 ? 1 : 0;
    return n;
}

inline int LiveShotsOfKind(int kind) {
    int n = 0;
    for (const BossShot& s : BossShots) n += (s.state > 0 && s.kind == kind) ? 1 : 0;
    return n;
}
