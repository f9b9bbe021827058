// The scene machine driven frame by frame as the sim drives it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bosses/boss.h"
#include "game/play_state.h"
#include "platform/kit_window.h"
#include "player/player.h"
#include "shell/scene.h"
#include "shell/title.h"
#include "story/music.h"
#include "test_support.h"

namespace {

const std::vector<std::pair<std::string, std::string>> kConfig = {
    {"dat/config/config.cfg", kTestConfig}};

// Runs a stage's start into field play, with the goal far away.
void ToFieldPlay(HeadlessGame& game) {
    game.RunUntil([] { return SceneState == Scene::FieldPlay; }, 10);
    ASSERT_EQ(SceneState, Scene::FieldPlay);
    GoalPoint.x = GoalPoint.y = 1e6;
}

// Runs the start-up to the first logo frame (frames 0..2: start-up, new
// game, pass).
void ToLogo(HeadlessGame& game) {
    for (int i = 0; i < 3; ++i) game.Frame();
    ASSERT_EQ(SceneState, Scene::Logo);
}

// Skips the logo and takes the title's entry CURSOR with a press.
void PickTitleEntry(HeadlessGame& game, int cursor) {
    ToLogo(game);
    game.Frame("attack");
    game.Frame();
    TitleCursor = cursor;
    game.Frame("attack");
}

TEST(SceneFlow, StartUpReachesTheLogoThroughNewGame) {
    HeadlessGame game(-1, false, kConfig);
    std::vector<int> scenes;
    for (int i = 0; i < 3; ++i) {
        game.Frame();
        scenes.push_back(SceneState);
    }
    EXPECT_EQ(scenes, (std::vector<int>{Scene::NewGame, Scene::Pass, Scene::Logo}));
    EXPECT_EQ(ThePlayer.hp, 369);
    EXPECT_EQ(ThePlayer.bossTries, 3);
}

TEST(SceneFlow, LogoSkippedOnItsFirstFrame) {
    HeadlessGame game(-1, false, kConfig);
    ToLogo(game);
    game.Frame("attack");
    EXPECT_EQ(SceneState, Scene::Title);
    EXPECT_EQ(FadeCounter, 0);
}

TEST(SceneFlow, LogoLastsFiveHundredFrames) {
    HeadlessGame game(-1, false, kConfig);
    ToLogo(game);
    int logoFrames = game.RunUntil([] { return SceneState != Scene::Logo; }, 1000);
    EXPECT_EQ(logoFrames, 500);
    EXPECT_EQ(FadeCounter, 0);
}

TEST(SceneFlow, TitleStartGoesThroughTheOpeningToFieldPlay) {
    HeadlessGame game(-1, false, kConfig);
    PickTitleEntry(game, 0);
    EXPECT_EQ(SceneState, Scene::OpeningLoad);
    const int n = game.RunUntil([] { return SceneState == Scene::FieldPlay; }, 50);
    EXPECT_LT(n, 50);
    EXPECT_EQ(StageIndex, 0);
    EXPECT_EQ(BossMode, 0);
}

TEST(SceneFlow, StageClearLastsExactly180Frames) {
    HeadlessGame game(0, false, kConfig);
    ToFieldPlay(game);
    game.Frame();
    GoalPoint.x = ThePlayer.x;
    GoalPoint.y = ThePlayer.y;
    game.Frame();
    // The goal is tested after the render pass, so the stage clear begins on
    // the next frame.
    ASSERT_EQ(SceneState, Scene::StageClear);
    // Start pressed anew every other frame: the clear cannot be paused.
    int clearFrames = 0;
    while (SceneState == Scene::StageClear && clearFrames < 400) {
        game.Frame(clearFrames % 2 == 0 ? "start" : "");
        ++clearFrames;
    }
    EXPECT_EQ(clearFrames, 180);
    EXPECT_EQ(SceneState, Scene::PreBossSceneLoad);
    EXPECT_EQ(FadeCounter, 0);
}

TEST(SceneFlow, GoalExactlyOnTheRadiusDoesNotClear) {
    HeadlessGame game(0, false, kConfig);
    ToFieldPlay(game);
    game.Frame();
    GoalPoint.x = ThePlayer.x + 560;  // 560² + 200² = 353600
    GoalPoint.y = ThePlayer.y + 200;
    game.Frame();
    EXPECT_EQ(SceneState, Scene::FieldPlay);
}

TEST(SceneFlow, NextStageOrEnding) {
    struct Case {
        int stage, continues;
        int scene, stageAfter, rank, music;
    } cases[] = {
        {0, 0, Scene::StageLoad, 1, -1, -1},        {4, 1, Scene::StageLoad, 5, -1, -1},
        {5, 0, Scene::PreBossSceneLoad, 6, -1, -1}, {5, 1, Scene::EndingLoad, 6, 2, 17},
        {6, 0, Scene::PreBossSceneLoad, 7, -1, -1}, {6, 1, Scene::EndingLoad, 7, 1, 17},
        {7, 0, Scene::EndingLoad, 8, 0, 17},        {7, 1, Scene::EndingLoad, 8, 0, 17},
    };
    HeadlessGame game(-1, false, kConfig);
    game.Frame();
    for (const Case& c : cases) {
        EndingsSeen[0] = EndingsSeen[1] = EndingsSeen[2] = EndingsSeen[3] = 0;
        StageIndex = c.stage;
        ContinuesUsed = c.continues;
        EndingRank = -1;
        MusicState = -1;
        SceneState = Scene::NextStage;
        RunSceneWork();
        EXPECT_EQ(SceneState, c.scene) << c.stage << "/" << c.continues;
        EXPECT_EQ(StageIndex, c.stageAfter);
        EXPECT_EQ(EndingRank, c.rank);
        EXPECT_EQ(MusicState, c.music);
        if (c.rank >= 0) {
            EXPECT_EQ(EndingsSeen[c.rank], 1);
        }
    }
}

TEST(SceneFlow, QuitPresentsSixtyFramesThenEnds) {
    HeadlessGame game(-1, false, kConfig);
    PickTitleEntry(game, 3);
    ASSERT_EQ(SceneState, Scene::Quit);
    int presented = 0;
    while (game.Frame() == 0 && presented < 100) ++presented;
    EXPECT_EQ(presented, 60);
}

TEST(SceneFlow, PauseTakesAFreshPressToEnterAndToLeave) {
    HeadlessGame game(0, false, kConfig);
    ToFieldPlay(game);
    game.Frame("start");
    EXPECT_EQ(SceneState, Scene::FieldPaused);
    const GraphicHandle first = PauseSnapshot;
    game.Frame("start");  // still held: no exit
    EXPECT_EQ(SceneState, Scene::FieldPaused);
    game.Frame();
    game.Frame("start");
    EXPECT_EQ(SceneState, Scene::FieldPlay);
    game.Frame();
    game.Frame("start");
    EXPECT_EQ(SceneState, Scene::FieldPaused);
    EXPECT_EQ(PauseSnapshot, first);  // one snapshot image, reused
}

// The window losing the focus or the pad being unplugged reaches the game
// through the kit's event queue and opens the pause menu in field play and
// in a boss fight; other events, and the same events in other scenes, leave
// the game running.
TEST(SceneFlow, PlayerGoingAwayOpensThePauseMenu) {
    struct Case {
        const char* name;
        bool boss;
        Uint32 type;
        Uint8 windowEvent;
        int32_t before, after;
    };
    const Case cases[] = {
        {"focus lost in the field", false, SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST,
         Scene::FieldPlay, Scene::FieldPaused},
        {"pad unplugged in the field", false, SDL_CONTROLLERDEVICEREMOVED, 0, Scene::FieldPlay,
         Scene::FieldPaused},
        {"focus lost in a boss fight", true, SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST,
         Scene::BossFight, Scene::BossPaused},
        {"focus gained", false, SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, Scene::FieldPlay,
         Scene::FieldPlay},
    };
    for (const Case& c : cases) {
        HeadlessGame game(0, c.boss, kConfig);
        game.RunUntil([&] { return SceneState == c.before; }, 10);
        ASSERT_EQ(SceneState, c.before) << c.name;
        GoalPoint.x = GoalPoint.y = 1e6;
        KillLine = 1000000;
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_Event event{};
        event.type = c.type;
        if (c.type == SDL_WINDOWEVENT) {
            event.window.event = c.windowEvent;
        } else {
            event.cdevice.which = 99;  // no such pad: nothing to close
        }
        SDL_PushEvent(&event);
        game.Frame();
        EXPECT_EQ(SceneState, c.after) << c.name;
        game.Frame();
        EXPECT_EQ(SceneState, c.after) << c.name << ": one event, one pause";
    }

    // Away on the title screen: nothing then, and no pause later.
    HeadlessGame game(-1, false, kConfig);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    game.Frame();
    EXPECT_FALSE(KitTakeAttentionLost()) << "taken by the frame that saw it";
}

TEST(SceneFlow, FieldPauseAllowedWhileDying) {
    HeadlessGame game(0, false, kConfig);
    ToFieldPlay(game);
    ThePlayer.actionState = ActionState::Dying;
    game.Frame("start");
    EXPECT_EQ(SceneState, Scene::FieldPaused);
}

TEST(SceneFlow, BossPauseRefusedWhileDyingThroughFrames) {
    HeadlessGame game(0, true, kConfig);
    game.RunUntil([] { return SceneState == Scene::BossFight; }, 10);
    ASSERT_EQ(SceneState, Scene::BossFight);
    KillLine = 1000000;  // this tree has no arena: she would fall out of it and die
    ThePlayer.actionState = ActionState::Dying;
    game.Frame("start");
    EXPECT_EQ(SceneState, Scene::BossFight);
    ThePlayer.actionState = ActionState::Free;
    game.Frame();
    game.Frame("start");
    EXPECT_EQ(SceneState, Scene::BossPaused);
}

TEST(SceneFlow, FadeOutStepNumbers) {
    KitSession kit;
    FadeCounter = 0;
    FadeBrightness = 77;
    std::vector<int> brightness;
    int completedAt = -1;
    for (int step = 1; step <= 180; ++step) {
        if (FadeOutStep()) completedAt = step;
        brightness.push_back(FadeBrightness);
    }
    EXPECT_EQ(completedAt, 180);
    EXPECT_EQ(brightness[0], 255);
    EXPECT_EQ(brightness[1], 253);
    EXPECT_EQ(brightness[127], 1);
    // Truncation toward zero: 1 - 1.42 gives 0, then it goes negative by one
    // a step (the kit clamps the draw brightness).
    EXPECT_EQ(brightness[128], 0);
    EXPECT_EQ(brightness[129], -1);
    EXPECT_EQ(brightness[130], -2);
    EXPECT_EQ(brightness[179], 0);
    EXPECT_EQ(FadeCounter, 0);
}

TEST(SceneFlow, EndingPictureReturnsToANewGameAfter500Frames) {
    HeadlessGame game(-1, false, kConfig);
    game.Frame();
    FadeCounter = 0;
    EndingRank = 3;
    SceneState = Scene::EndingPicture;
    const int n = game.RunUntil([] { return SceneState != Scene::EndingPicture; }, 600);
    EXPECT_EQ(n, 500);
    EXPECT_EQ(SceneState, Scene::NewGame);
}

// A map the game cannot play, removed or damaged, is named to the player and
// the game goes back to the title: the heroine does not fall through an empty
// arena until an ending she never played is recorded.
TEST(SceneFlow, UnplayableMapGoesBackToTheTitleWithoutAnEnding) {
    struct Case {
        int stage;
        bool boss;
        const char* damage;  // "removed", "emptied" or "cut"
    } cases[] = {
        {5, true, "removed"},
        {6, true, "emptied"},
        {3, true, "cut"},
        {0, false, "removed"},
    };
    for (const Case& c : cases) {
        char path[64];
        std::snprintf(path, sizeof path, "dat/blockmat/stage%d-%d.map", c.stage, c.boss ? 1 : 0);
        const std::string what = std::string(path) + " " + c.damage;
        std::vector<std::pair<std::string, std::string>> data;
        std::string record;
        for (auto file : ShippedData()) {
            if (file.first == "dat/el/l0.lst") record = file.second;
            if (file.first == path) {
                if (c.damage == std::string("removed")) continue;
                if (c.damage == std::string("emptied")) {
                    file.second.clear();
                } else {
                    file.second.resize(file.second.rfind('\n') + 3);
                }
            }
            data.push_back(file);
        }
        HeadlessGame game(c.stage, c.boss, data);
        game.Frame();
        EXPECT_EQ(SceneState, Scene::NewGame) << what;
        EXPECT_TRUE(LogContains(path)) << what;
        EXPECT_TRUE(LogContains("タイトルに戻ります")) << what;
        game.RunUntil([] { return SceneState == Scene::Title; }, 600);
        EXPECT_EQ(SceneState, Scene::Title) << what;
        EXPECT_EQ(StageIndex, 0) << what;
        for (int rank = 0; rank < 4; ++rank) EXPECT_EQ(EndingsSeen[rank], 0) << what;
        EXPECT_EQ(game.tree().Read("dat/el/l0.lst"), record) << what;
    }
}

TEST(PlayState, TimeStepCountsSecondsAndStopsAtZero) {
    SecondCounter = 58;
    TimeLeft = 1;
    TimeStep();
    EXPECT_EQ(TimeLeft, 1);
    TimeStep();
    EXPECT_EQ(TimeLeft, 0);
    EXPECT_EQ(SecondCounter, 0);
    for (int i = 0; i < 120; ++i) TimeStep();
    EXPECT_EQ(TimeLeft, 0);
}

}  // namespace
