// The title menu, the pause menus and the continue menu.
#include <gtest/gtest.h>

#include "bosses/boss.h"
#include "game/fonts.h"
#include "game/play_state.h"
#include "player/combat.h"
#include "player/player.h"
#include "screens_support.h"
#include "shell/menus.h"
#include "shell/scene.h"
#include "shell/title.h"
#include "story/music.h"

namespace {

// Fixture for the menus. The fonts must exist because RunMenu measures text in them, and all three
// menu cursors are globals that are zeroed so no test inherits another's position.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateSharedFonts();
        ResetButtons();
        KitEnableDrawLog(true);
        SceneState = Scene::Title;
        FieldPauseCursor = BossPauseCursor = ContinueCursor = 0;
    }
    KitSession kit;
};

// ------------------------------------------------------------------ title

TEST_F(MenuTest, TitleCursorMovesWrapsAndSounds) {
    struct Case {
        int from;
        std::initializer_list<PadButton> held;
        int to;
    };
    // Holding up and down applies up first, then down. For example, from 2 up gives 1 and down
    // gives 2 again; from 0 up wraps to 3 and down wraps back to 0.
    const Case cases[] = {
        {0, {PadUp}, 3},          {3, {PadDown}, 0},        {1, {PadDown}, 2},
        {2, {PadUp}, 1},          {2, {PadUp, PadDown}, 2},  // up first, then down
        {0, {PadUp, PadDown}, 0}, {3, {PadUp, PadDown}, 3},
    };
    for (const Case& c : cases) {
        TitleCursor = c.from;
        SetButtons(c.held);
        RunTitle();
        EXPECT_EQ(TitleCursor, c.to) << c.from;
        // Every case requests the cursor sound, including those that end where they began.
        EXPECT_EQ(SoundRequest[Se::Cursor], 1) << c.from;
        EXPECT_EQ(SceneState, Scene::Title);
    }
}

TEST_F(MenuTest, TitleConfirmChoosesTheScene) {
    const int32_t scenes[4] = {Scene::OpeningLoad, Scene::Gallery, Scene::Options, Scene::Quit};
    for (int cursor = 0; cursor < 4; ++cursor) {
        SceneState = Scene::Title;
        // 77 marks the frame counter; only the Quit entry (cursor 3) resets it to 0.
        SceneFrame = 77;
        TitleCursor = cursor;
        SetButtons({PadAttack});
        RunTitle();
        EXPECT_EQ(SceneState, scenes[cursor]) << cursor;
        EXPECT_EQ(SoundRequest[Se::Decide], 1);
        EXPECT_EQ(SceneFrame, cursor == 3 ? 0 : 77);
        EXPECT_EQ(TitleCursor, cursor) << "the cursor stays for the next visit";
    }
}

TEST_F(MenuTest, TitleHeldConfirmDoesNotRepeatAndUnknownEntryIsLogged) {
    TitleCursor = 0;
    // A hold count of 2 means the button is held, not freshly pressed, so the confirm does
    // nothing.
    SetButtons({PadAttack}, 2);
    RunTitle();
    EXPECT_EQ(SceneState, Scene::Title);
    EXPECT_EQ(SoundRequest[Se::Decide], 0);

    // An entry outside 0-3 keeps the title scene and is logged.
    TitleCursor = 7;
    SetButtons({PadAttack});
    RunTitle();
    EXPECT_EQ(SceneState, Scene::Title);
    EXPECT_TRUE(LogContains("不明なメニューが選択されました"));
}

// ------------------------------------------------------------------ menus

TEST_F(MenuTest, MenuCursorWrapsAndUpComesBeforeDown) {
    // The empty string ends the list, so this menu has three entries.
    static const char* const kThree[] = {"a", "b", "c", ""};
    struct Case {
        int from;
        std::initializer_list<PadButton> held;
        int to;
    };
    // With nothing pressed the cursor stays where it is.
    const Case cases[] = {
        {0, {PadUp}, 2},          {2, {PadDown}, 0}, {1, {PadUp, PadDown}, 1},
        {0, {PadUp, PadDown}, 0}, {1, {}, 1},
    };
    for (const Case& c : cases) {
        int32_t cursor = c.from;
        SetButtons(c.held);
        RunMenu("t", kThree, &cursor);
        EXPECT_EQ(cursor, c.to) << c.from;
    }
}

// The highlight is sized by the widest entry in the title font, while the
// entries themselves are set in the smaller font and centred one by one.
TEST_F(MenuTest, MenuDrawsTitleHighlightAndEntriesWhereTheyBelong) {
    static const char* const kEntries[] = {"ゲームに戻る", "タイトルへ戻る", "終了する", ""};
    int32_t cursor = 1;
    KitClearScreen();
    RunMenu("一時停止", kEntries, &cursor);
    // The highlight's width comes from the widest entry measured in Font50, not in the Font30 the
    // entries are drawn with.
    int widest = 0;
    for (int i = 0; i < 3; ++i) widest = std::max(widest, KitGetStringWidth(kEntries[i], Font50));

    std::vector<const DrawRecord*> boxes, strings;
    for (const DrawRecord& r : KitDrawLog()) {
        if (r.op == DrawOp::Box) boxes.push_back(&r);
        if (r.op == DrawOp::String) strings.push_back(&r);
    }
    // The first box is the dimmed backdrop; the second is the highlight on the selected row.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->blendParam, 80);
    EXPECT_EQ(boxes[1]->blendMode, KitBlendAlpha);
    EXPECT_EQ(boxes[1]->blendParam, 100);
    // For a widest width w the highlight spans 490 - w/2 to 510 + w - w/2, which is w plus 10
    // pixels on each side of the centre line at 500. Its top, 330, is row 1's 300 + 30.
    EXPECT_EQ(boxes[1]->x, 490 - widest / 2);
    EXPECT_EQ(boxes[1]->y, 330);
    EXPECT_EQ(boxes[1]->x2, 510 + widest - widest / 2);
    EXPECT_EQ(boxes[1]->y2, 360);
    EXPECT_EQ(boxes[1]->colour, ColourRed);

    ASSERT_EQ(strings.size(), 4u);
    EXPECT_EQ(strings[0]->image, Font50);
    EXPECT_EQ(strings[0]->x, 500 - KitGetStringWidth("一時停止", Font50) / 2);
    EXPECT_EQ(strings[0]->y, 250);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(strings[i + 1]->image, Font30);
        EXPECT_EQ(strings[i + 1]->text, kEntries[i]);
        EXPECT_EQ(strings[i + 1]->x, 500 - KitGetStringWidth(kEntries[i], Font30) / 2);
        EXPECT_EQ(strings[i + 1]->y, 300 + 30 * i);
    }
    // The menu resets the blend mode to none after drawing, so later draws are not blended.
    EXPECT_EQ(KitDrawLog().back().blendMode, KitBlendNone);
}

TEST_F(MenuTest, PauseMenuEntries) {
    struct Case {
        void (*run)();
        int32_t* cursor;
        int entry;
        int32_t scene;
    };
    // Entry 0 resumes play, entry 1 returns to the title through NewGame, and entry 2 quits.
    const Case cases[] = {
        {RunFieldPauseMenu, &FieldPauseCursor, 0, Scene::FieldPlay},
        {RunBossPauseMenu, &BossPauseCursor, 0, Scene::BossFight},
        {RunFieldPauseMenu, &FieldPauseCursor, 1, Scene::NewGame},
        {RunBossPauseMenu, &BossPauseCursor, 1, Scene::NewGame},
        {RunFieldPauseMenu, &FieldPauseCursor, 2, Scene::Quit},
    };
    for (const Case& c : cases) {
        SceneState = Scene::FieldPaused;
        SceneFrame = 33;
        MusicState = 5;
        TheAttackArea.attack.active = 1;
        *c.cursor = c.entry;
        SetButtons({PadAttack});
        c.run();
        EXPECT_EQ(SceneState, c.scene) << c.entry;
        EXPECT_EQ(*c.cursor, 0) << "a confirmed menu starts at its first entry next time";
        // Only entry 1 stops the music and cancels an active attack; only entry 2 resets the frame
        // counter.
        EXPECT_EQ(MusicState, c.entry == 1 ? 0 : 5);
        EXPECT_EQ(TheAttackArea.attack.active, c.entry == 1 ? 0 : 1);
        EXPECT_EQ(SceneFrame, c.entry == 2 ? 0 : 33);
    }
}

TEST_F(MenuTest, ConfirmInTheFrameOfAMoveTakesTheEntryMovedTo) {
    SceneState = Scene::FieldPaused;
    FieldPauseCursor = 0;
    // Up from 0 wraps to entry 2, and the confirm in the same frame takes that entry, so the game
    // quits.
    SetButtons({PadUp, PadAttack});
    RunFieldPauseMenu();
    EXPECT_EQ(SceneState, Scene::Quit);
    EXPECT_EQ(FieldPauseCursor, 0);
}

TEST_F(MenuTest, EachMenuKeepsItsOwnCursorUntilConfirmed) {
    SetButtons({PadDown});
    RunFieldPauseMenu();
    // Still held from the previous frame, so the field cursor stays at 1.
    SetButtons({PadDown}, 2);
    RunFieldPauseMenu();  // still held: no second move
    // Up from 0 wraps the boss menu to its last entry, 2, without touching the field menu's
    // cursor.
    SetButtons({PadUp});
    RunBossPauseMenu();
    EXPECT_EQ(FieldPauseCursor, 1);
    EXPECT_EQ(BossPauseCursor, 2);
    EXPECT_EQ(ContinueCursor, 0);
    SceneState = Scene::FieldPaused;
    // 9 is no entry: the scene stays and the error is logged, yet the cursor still resets to 0.
    FieldPauseCursor = 9;
    SetButtons({PadAttack});
    RunFieldPauseMenu();
    EXPECT_EQ(SceneState, Scene::FieldPaused);
    EXPECT_EQ(FieldPauseCursor, 0);
    EXPECT_TRUE(LogContains("不明なメニューが選択されました"));
}

TEST_F(MenuTest, ContinueRestoresTheHeroineAndGoesToThePreBossScene) {
    SceneState = Scene::ContinueMenu;
    ContinuesUsed = 0;
    ThePlayer.actionState = ActionState::Dying;
    ThePlayer.facingRight = 0;
    ThePlayer.maxHp = 369;
    ThePlayer.hp = 0;
    ThePlayer.bossTries = 0;
    ThePlayerAction.active = 1;
    SetButtons({PadAttack});
    RunContinueMenu();
    EXPECT_EQ(SceneState, Scene::PreBossSceneLoad);
    EXPECT_EQ(ContinuesUsed, 1);
    EXPECT_EQ(ThePlayer.actionState, ActionState::Free);
    EXPECT_EQ(ThePlayer.facingRight, 1);
    EXPECT_EQ(ThePlayer.hp, 369);
    // Tries are set to 3 whatever their count was before.
    EXPECT_EQ(ThePlayer.bossTries, 3);
    EXPECT_EQ(ThePlayerAction.active, 0);

    SceneState = Scene::ContinueMenu;
    MusicState = 8;
    // Down and attack together take entry 1: back to NewGame with the music stopped and no
    // continue counted.
    SetButtons({PadDown, PadAttack});
    RunContinueMenu();
    EXPECT_EQ(SceneState, Scene::NewGame);
    EXPECT_EQ(MusicState, 0);
    EXPECT_EQ(ContinuesUsed, 1);
    EXPECT_EQ(ContinueCursor, 0);
}

// The whole road through the scene machine: pause in field play, move to
// "back to title", confirm; the next pause opens on its first entry.
TEST(ScreensFlow, PauseMenuLeadsBackToTheTitle) {
    HeadlessGame game(0, false, {{"dat/config/config.cfg", kTestConfig}});
    game.RunUntil([] { return SceneState == Scene::FieldPlay; }, 10);
    ASSERT_EQ(SceneState, Scene::FieldPlay);
    // Puts the goal out of reach so that reaching it cannot change the scene during the test.
    GoalPoint.x = GoalPoint.y = 1e6;
    game.Frame("start");
    ASSERT_EQ(SceneState, Scene::FieldPaused);
    // The empty frames release the button, so the next press counts as new.
    game.Frame();
    game.Frame("down");
    EXPECT_EQ(FieldPauseCursor, 1);
    game.Frame();
    game.Frame("attack");
    EXPECT_EQ(SceneState, Scene::NewGame);
    EXPECT_EQ(FieldPauseCursor, 0);
    // NewGame moves on to the logo within ten frames.
    game.RunUntil([] { return SceneState == Scene::Logo; }, 10);
    EXPECT_EQ(SceneState, Scene::Logo);
}

}  // namespace
