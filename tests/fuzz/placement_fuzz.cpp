// Any bytes as an enemy placement file: the reader must keep every row it
// files inside the tables, and the enemies it spawns must run without harm.
#include <cstdint>
#include <cstdlib>

#include "effects/particles.h"
#include "enemies/enemies.h"
#include "fuzz_tree.h"
#include "game/play_state.h"
#include "player/player.h"
#include "shell/scene.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_tree::Make("placement", {"dat", "dat/csv", "dat/csv/honban"});
    fuzz_tree::Leave();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StageIndex = 0;
    BossMode = 0;
    fuzz_tree::LoadInput("dat/csv/honban/stage0-0.csv", data, size, LoadEnemyPlacement);
    for (const EnemyPlacement& row : EnemyPlacements) {
        if (row.slot == -1) continue;
        if (row.slot < 0 || row.slot >= kFieldEnemyCount) std::abort();
        if (row.kind != -1 && (row.kind < 0 || row.kind >= kEnemyKindCount)) std::abort();
        if (row.imageSet != -1 && (row.imageSet < 0 || row.imageSet >= kEnemyPictureSets)) {
            std::abort();
        }
    }

    // Stand next to the first row's place and let whatever spawns live a
    // little.
    ClearFieldEnemies();
    ClearEffectPools();
    ThePlayer.x = EnemyPlacements[0].x + 1;
    ThePlayer.y = EnemyPlacements[0].y;
    for (int frame = 0; frame < 40; ++frame) {
        UpdateEnemies();
        UpdateEffects();
    }
    return 0;
}
