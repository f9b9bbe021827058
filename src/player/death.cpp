// The heroine's death: the burst, the lost try of a boss fight, the fade, and
// after 300 frames the restart, the continue menu or the bad ending.
#include "bosses/boss.h"           // up: a death in the boss fight restarts the fight
#include "effects/effect_kinds.h"  // same floor: a death bursts and shows the stage result
#include "game/play_state.h"
#include "game/scene_state.h"
#include "game/sound_effects.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "story/music.h"  // up: the death sequence chooses the music of what follows

namespace {

constexpr int kBadEnding = 3;

void AfterTheLastTry() {
    TheBoss.gameOverFlag = 1;
    if (ContinuesUsed < 1) {
        // Taken before this frame draws anything: the menu's background is
        // the cleared screen.
        TakePauseSnapshot();
        SceneState = Scene::ContinueMenu;
    } else {
        EndingRank = kBadEnding;
        EndingsSeen[kBadEnding] = 1;
        SceneState = Scene::EndingLoad;
        MusicState = 17;
    }
}

}  // namespace

void RunDeathSequence() {
    Player& p = ThePlayer;
    if (p.actionState != ActionState::Dying || TheBoss.state == BossState::Defeated) return;
    const int32_t t = p.stateFrames;
    if (t == 0) {
        HeroineBurst();
        RequestSound(Se::Death);
        if (SceneState == Scene::BossFight) {
            p.bossTries -= 1;
            ClearAnchor();
            if (p.bossTries < 1) {
                TheBoss.gameOverFlag = 1;
                StageResult();
            }
        }
    }
    if (t > 300) {
        if (p.bossTries < 1) {
            AfterTheLastTry();
        } else if (SceneState == Scene::FieldPlay) {
            SceneState = Scene::StageStart;
            MusicState = 4;
        } else if (SceneState == Scene::BossFight) {
            SceneState = Scene::BossStart;
            MusicState = 8;
        }
    }
    if (t >= 120 && t < 300) FadeOutStep();
}
