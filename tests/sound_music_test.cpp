// The sound-effect play rules and the music state machine.
#include <gtest/gtest.h>

#include "game/play_state.h"
#include "game/sound_effects.h"
#include "input/config.h"
#include "input/pad.h"
#include "shell/scene.h"
#include "story/music.h"
#include "test_support.h"

namespace {

TEST(SoundEffects, VolumeLevels) {
    const int expected[5] = {10, 40, 91, 163, 255};
    for (int level = 0; level < 5; ++level) EXPECT_EQ(VolumeOfLevel(level), expected[level]);
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Half-second sounds in the cursor and anchor slots.
        kit.tree().Write("dat/se/sefa/cursor.wav", MakeWav(0.5));
        kit.tree().Write("dat/se/canchor.wav", MakeWav(0.5));
        LoadSoundEffects(TheConfig.seLevel);
    }
    // One frame: the requests, the play step and the present.
    void Frame(std::initializer_list<int> slots) {
        ClearSoundRequests();
        for (int s : slots) RequestSound(s);
        PlayRequestedSounds();
        KitPresent();
    }
    KitSession kit;
};

TEST_F(SoundTest, ARepeatedRequestRestartsExceptTheAnchor) {
    // Both asked for on frames 0..10: the cursor restarts each time and so
    // plays until frame 40; the anchor's rattle is never restarted and ends
    // at frame 30.
    int cursorEnd = -1, anchorEnd = -1;
    for (int f = 0; f < 60; ++f) {
        if (f <= 10) {
            Frame({Se::Cursor, Se::AnchorThrow});
        } else {
            Frame({});
        }
        if (cursorEnd < 0 && !KitIsSoundPlaying(SoundSlots[Se::Cursor])) cursorEnd = f;
        if (anchorEnd < 0 && !KitIsSoundPlaying(SoundSlots[Se::AnchorThrow])) anchorEnd = f;
    }
    EXPECT_NEAR(cursorEnd, 40, 1);
    EXPECT_NEAR(anchorEnd, 30, 1);
}

TEST_F(SoundTest, MissingAndEmptySlotsPlayNothing) {
    Frame({Se::Jump, 42, 99});
    EXPECT_EQ(KitIsSoundPlaying(SoundSlots[Se::Jump]), 0);
    EXPECT_EQ(SoundSlots[42], 0);
    EXPECT_TRUE(LogContains("dat/se/cjump.wav"));
}

// The music machine, row by row: state, scene, stage -> new state, and the
// track it loads (none of them exist here, so each load leaves its path in
// the log).
TEST(Music, StateMachineRows) {
    KitSession kit;
    TheConfig.pad[PadAttack] = 6;
    TheConfig.pad[PadAnchor] = 5;
    struct Case {
        int state, scene, stage, timeLeft, timeLimit;
        int expected;
        const char* track;  // "" when nothing is loaded
    } cases[] = {
        {0, Scene::Logo, 0, 0, 0, 1, "ttl_0"},
        {0, Scene::Title, 0, 0, 0, 0, ""},
        {1, Scene::Title, 0, 0, 0, 2, ""},
        {2, Scene::OpeningLoad, 0, 0, 0, 3, "avg_0"},
        {2, Scene::PreBossSceneLoad, 3, 0, 0, 3, "avg_0"},
        {2, Scene::PostBossSceneLoad, 3, 0, 0, 3, "avg_0"},
        {2, Scene::PreBossSceneLoad, 6, 0, 0, 3, "boss_6"},  // the boss-only stages
        {2, Scene::PreBossSceneLoad, 7, 0, 0, 3, "boss_7"},
        {3, Scene::Opening, 0, 0, 0, 4, ""},
        {3, Scene::PostBossScene, 5, 0, 0, 2, ""},
        {3, Scene::PreBossScene, 2, 0, 0, 8, ""},
        {3, Scene::PreBossScene, 6, 0, 0, 3, ""},  // waits for a press
        {3, Scene::PreBossScene, 7, 0, 0, 3, ""},
        {4, Scene::StageStart, 0, 0, 0, 5, "stg_0"},
        {5, Scene::FieldPlay, 0, 100, 100, 6, ""},
        {6, Scene::FieldPlay, 0, 26, 100, 6, ""},
        {6, Scene::FieldPlay, 0, 25, 100, 2, "lmt_0"},  // switches and starts at once
        {6, Scene::PreBossSceneLoad, 1, 100, 100, 3, "avg_0"},
        {6, Scene::PreBossSceneLoad, 5, 100, 100, 3, "boss_5"},
        {7, Scene::FieldPlay, 0, 25, 100, 2, ""},
        {8, Scene::BossStart, 3, 0, 0, 9, "boss_3"},
        {9, Scene::BossFight, 3, 0, 0, 2, ""},
        {9, Scene::BossFight, 7, 0, 0, 17, ""},
        {17, Scene::EndingLoad, 7, 0, 0, 18, "end_0"},
        {18, Scene::Ending, 7, 0, 0, 0, ""},
        {2, Scene::FieldPaused, 0, 0, 0, 2, ""},
        {6, Scene::FieldPaused, 0, 0, 100, 6, ""},
    };
    for (const Case& c : cases) {
        MusicState = c.state;
        SceneState = c.scene;
        StageIndex = c.stage;
        TimeLeft = c.timeLeft;
        TimeLimit = c.timeLimit;
        KitClearLogLines();
        MusicStep();
        EXPECT_EQ(MusicState, c.expected)
            << "state " << c.state << " scene " << c.scene << " stage " << c.stage;
        const std::string loaded = c.track[0] != '\0' ? std::string("dat/bgm/") + c.track + ".ogg"
                                                      : std::string("dat/bgm/");
        EXPECT_EQ(LogContains(loaded), c.track[0] != '\0')
            << "state " << c.state << " scene " << c.scene << " stage " << c.stage;
    }
}

TEST(Music, ExtraStagePreBossSceneStartsOnAPressOrABadBinding) {
    KitSession kit;
    TheConfig.pad[PadAttack] = 6;
    TheConfig.pad[PadAnchor] = 5;
    SceneState = Scene::PreBossScene;
    StageIndex = 6;
    MusicState = 3;
    PadHoldCounters[6] = 3;  // held, not freshly pressed
    MusicStep();
    EXPECT_EQ(MusicState, 2);

    PadHoldCounters[6] = 0;
    TheConfig.pad[PadAttack] = 40;  // reads -1: counts as down
    StageIndex = 7;
    MusicState = 3;
    MusicStep();
    EXPECT_EQ(MusicState, 17);
}

}  // namespace
