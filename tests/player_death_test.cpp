// The death sequence and where it leads: a restart of the field or the boss
// fight, the continue menu, or the bad ending.
#include <gtest/gtest.h>

#include "bosses/boss.h"
#include "game/play_state.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "player_fixture.h"
#include "shell/scene.h"
#include "story/music.h"

namespace {

TEST(PlayerDeath, OutcomesByTriesAndContinues) {
    struct Case {
        bool boss;
        int tries, continues;
        int scene, music, triesAfter;
        int gameOver;
    } cases[] = {
        {false, 3, 0, Scene::StageStart, 4, 3, 0},  // a field death costs no try
        {true, 3, 0, Scene::BossStart, 8, 2, 0},
        {true, 1, 0, Scene::ContinueMenu, -1, 0, 1},
        {true, 1, 1, Scene::EndingLoad, 17, 0, 1},
    };
    for (const Case& c : cases) {
        PlayerField f(20, 20, 400, 600, c.boss);
        const int fight = SceneState;
        ThePlayer.bossTries = c.tries;
        ContinuesUsed = c.continues;
        EndingsSeen[3] = 0;
        EndingRank = 0;
        MusicState = -1;
        TheAnchor.phase = 2;
        TheAnchor.state = AnchorState::Swing;
        ThePlayer.hp = -1;
        f.Frame();
        ASSERT_EQ(ThePlayer.actionState, ActionState::Dying);
        EXPECT_EQ(ThePlayer.bossTries, c.triesAfter) << "a try is lost at once";
        EXPECT_EQ(TheBoss.gameOverFlag, c.gameOver);
        EXPECT_EQ(TheAnchor.phase, c.boss ? 0 : 2) << "the boss fight drops the anchor";
        // Nothing is decided in the 300 frames that follow; the 301st decides.
        // Its update is called on its own here, so that the music machine of
        // the frame does not move the state on before it is read.
        const int n = f.game().RunUntil([fight] { return SceneState != fight; }, 300);
        ASSERT_EQ(n, 300);
        ASSERT_EQ(SceneState, fight);
        ASSERT_EQ(ThePlayer.stateFrames, 301);
        UpdatePlayer();
        EXPECT_EQ(SceneState, c.scene) << c.boss << " " << c.tries << " " << c.continues;
        if (c.music >= 0) {
            EXPECT_EQ(MusicState, c.music);
        }
        EXPECT_EQ(FadeCounter, 0) << "the fade ran its 180 steps";
        if (c.scene == Scene::ContinueMenu) {
            EXPECT_GT(PauseSnapshot, 0);
        }
        if (c.scene == Scene::EndingLoad) {
            EXPECT_EQ(EndingRank, 3);
            EXPECT_EQ(EndingsSeen[3], 1);
        }
    }
}

TEST(PlayerDeath, NothingHappensOnceTheBossIsDefeated) {
    PlayerField f(20, 20, 400, 600, true);
    TheBoss.state = BossState::Defeated;
    ThePlayer.actionState = ActionState::Dying;
    ThePlayer.stateFrames = 0;
    RunDeathSequence();
    EXPECT_EQ(ThePlayer.bossTries, 3);
    ThePlayer.stateFrames = 301;
    RunDeathSequence();
    EXPECT_EQ(SceneState, Scene::BossFight);
    TheBoss.state = 0;
}

}  // namespace
