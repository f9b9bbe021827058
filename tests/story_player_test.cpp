// The story scene player: typewriter, pages, buttons, portraits and
// backgrounds.
#include <gtest/gtest.h>

#include "effects/effect_kinds.h"
#include "extras/endings.h"
#include "game/fonts.h"
#include "screens_support.h"
#include "shell/option_screen.h"
#include "shell/scene.h"
#include "story/story_scene.h"

namespace {

// Passed to PlayScene; SceneState takes this value when a script ends or cannot be played.
constexpr int kExit = 14;

// Pages: "あいう" / "えお" (two rows), then "かきく", then the end.
const char kScript[] =
    "/ two pages\n"
    "tavin,0,0,1,1,0,200,330,9,1,0,2,800,330,あいう\n"
    "tavin,0,0,1,1,1,200,330,9,1,0,2,800,330,えおC\n"
    "ombrel,0,0,1,0,0,200,330,9,1,1,2,800,330,かきくC\n"
    "end,0,0,1,0,0,200,330,9,1,0,2,800,330,X\n";

// Before each test the scene table is emptied, the player zeroed, buttons released and fonts
// created, with Opening at frame 0 and kScript read as scene (0, 1). A frame count above 1 in
// Frame makes the buttons count as held rather than newly pressed.
class StoryPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearSceneTable();
        std::memset(&TheStoryPlayer, 0, sizeof TheStoryPlayer);
        ResetButtons();
        CreateSharedFonts();
        SceneState = Scene::Opening;
        SceneFrame = 0;
        Load(kScript);
    }
    void TearDown() override { ClearSceneTable(); }
    void Load(const std::string& utf8) {
        WriteScript(kit.tree(), "dat/adv/0_1.csv", utf8);
        ReadScene(0, 1);
    }
    void Frame(std::initializer_list<PadButton> held = {}, int frames = 1) {
        KitClearScreen();
        SetButtons(held, frames);
        PlayScene(kExit);
    }
    // The text window's rows 0..row, back in UTF-8.
    std::vector<std::string> Rows() {
        // Rows are converted from Shift-JIS up to the current row index and must be NUL-terminated
        // for strlen.
        std::vector<std::string> rows;
        for (int i = 0; i <= TheStoryPlayer.row; ++i) {
            rows.push_back(
                KitSjisToUtf8(TheStoryPlayer.rows[i], std::strlen(TheStoryPlayer.rows[i])));
        }
        return rows;
    }
    using Rows_ = std::vector<std::string>;
    KitSession kit;
};

TEST_F(StoryPlayerTest, TypewriterShowsOneCharacterAFrameAndWaitsAtThePageEnd) {
    // "あいう" takes three frames and the fourth opens an empty second row. "え" and "お" follow, and
    // at the page end "C" the rows stop growing while the scene stays Opening.
    const Rows_ expected[] = {
        {"あ"},           {"あい"},           {"あいう"},         {"あいう", ""},
        {"あいう", "え"}, {"あいう", "えお"}, {"あいう", "えお"}, {"あいう", "えお"},
    };
    for (const Rows_& rows : expected) {
        Frame();
        EXPECT_EQ(Rows(), rows);
    }
    EXPECT_EQ(SceneState, Scene::Opening);
}

// A press mid-page reveals the rest of the page at once; a second fresh press turns to record 2,
// whose first character appears in that same frame.
TEST_F(StoryPlayerTest, AttackRevealsThePageThenTurnsIt) {
    Frame();
    Frame({PadAttack});
    EXPECT_EQ(Rows(), (Rows_{"あいう", "えお"}));
    Frame({PadAttack}, 2);  // held, not pressed: nothing
    EXPECT_EQ(TheStoryPlayer.record, 1);
    Frame({PadAttack});
    EXPECT_EQ(TheStoryPlayer.record, 2);
    EXPECT_EQ(Rows(), (Rows_{"か"}));
}

TEST_F(StoryPlayerTest, HeldAnchorTurnsAPageEveryTwoFrames) {
    std::vector<int> records;
    // The held count grows each loop so the anchor is never a fresh press after the first frame.
    // The loop stops when the scene leaves Opening or after 10 frames.
    while (SceneState == Scene::Opening && records.size() < 10) {
        Frame({PadAnchor}, static_cast<int>(records.size()) + 1);
        records.push_back(TheStoryPlayer.record);
    }
    // Reveal, turn, reveal, turn onto the end.
    EXPECT_EQ(records, (std::vector<int>{1, 2, 2, 0}));
    EXPECT_EQ(SceneState, kExit);
}

// Both presses in one frame both take effect: the page is revealed and turned, landing on record
// 2.
TEST_F(StoryPlayerTest, BothButtonsInOneFrameRevealAndTurn) {
    Frame({PadAttack, PadAnchor});
    EXPECT_EQ(TheStoryPlayer.record, 2);
    EXPECT_EQ(Rows(), (Rows_{"か"}));
}

TEST_F(StoryPlayerTest, EndResetsThePlayerAndDrawsNoText) {
    // Four presses get through both pages onto the end record. That record zeroes record, position
    // and row and hides both portrait slots.
    Frame({PadAnchor});
    Frame({PadAnchor});
    Frame({PadAnchor});
    Frame({PadAnchor});
    ASSERT_EQ(SceneState, kExit);
    EXPECT_EQ(TheStoryPlayer.record, 0);
    EXPECT_EQ(TheStoryPlayer.position, 0);
    EXPECT_EQ(TheStoryPlayer.row, 0);
    EXPECT_EQ(TheStoryPlayer.slots[0].visible, 0);
    EXPECT_EQ(TheStoryPlayer.slots[1].visible, 0);
    for (const DrawRecord& r : KitDrawLog()) EXPECT_NE(r.op, DrawOp::String);

    // The next scene starts from its first record.
    SceneState = Scene::Opening;
    Frame();
    EXPECT_EQ(Rows(), (Rows_{"あ"}));
}

TEST_F(StoryPlayerTest, FirstSceneOfARunThatCannotBeReadEndsAtOnce) {
    // With the table emptied, reading the missing scene (3, 3) logs the error and the first frame
    // exits.
    ClearSceneTable();
    ReadScene(3, 3);
    EXPECT_TRUE(LogContains("adv read error"));
    Frame();
    EXPECT_EQ(SceneState, kExit);
}

// A script that cannot be read must not replay the one read before it.
TEST_F(StoryPlayerTest, UnreadableSceneEndsAtOnce) {
    // Scene (0, 1) from SetUp is still in the table, yet the first frame must still exit.
    ReadScene(3, 3);
    Frame();
    EXPECT_EQ(SceneState, kExit);
}

TEST_F(StoryPlayerTest, EmptyPageWaitsWithAnEmptyWindow) {
    // The second record's text is only the page end "C", so after turning the window holds one
    // empty row and the next press ends the script.
    Load("a,0,0,0,0,0,1,2,0,0,0,0,3,4,あC\nb,0,0,0,0,0,1,2,0,0,0,0,3,4,C\n");
    Frame();
    Frame({PadAttack});
    EXPECT_EQ(TheStoryPlayer.record, 1);
    Frame();
    EXPECT_EQ(Rows(), (Rows_{""}));
    Frame({PadAttack});
    EXPECT_EQ(SceneState, kExit);
}

// A page longer than the window scrolls it instead of writing past it; odd
// and over-long texts stay inside their rows.
TEST_F(StoryPlayerTest, OverlongPagesAndOddTextsStayInTheWindow) {
    // Seven short records, one 255-character record and a bare page end. One press reveals them
    // all and scrolls the five-row window, so row 0 holds "4ab" and row 3 the 255 "z" characters.
    // At most 20 further presses must reach the end.
    std::string script;
    for (int i = 0; i < 7; ++i)
        script += "n,0,0,0,0,0,1,2,0,0,0,0,3,4," + std::to_string(i) + "ab\n";
    script += "n,0,0,0,0,0,1,2,0,0,0,0,3,4," + std::string(255, 'z') + "\n";
    script += "n,0,0,0,0,0,1,2,0,0,0,0,3,4,C\n";
    Load(script);
    Frame({PadAttack});
    EXPECT_EQ(TheStoryPlayer.row, 4);
    const Rows_ rows = Rows();
    EXPECT_EQ(rows[0], "4ab");
    EXPECT_EQ(rows[3], std::string(255, 'z'));
    EXPECT_EQ(rows[4], "") << "a page end on a row of its own stops the reveal";
    EXPECT_EQ(SceneState, Scene::Opening);
    for (int i = 0; i < 20 && SceneState == Scene::Opening; ++i) Frame({PadAttack});
    EXPECT_EQ(SceneState, kExit);
}

// ------------------------------------------------------------------ drawing

class StoryDrawTest : public StoryPlayerTest {
protected:
    // Picture files are written and the story, gallery and curtain images loaded before the base
    // set-up. The draw log is on so each frame's draws can be found by image path.
    void SetUp() override {
        MakePictures(
            kit.tree(),
            {"dat/img/adv/tavin01.png", "dat/img/adv/tavin02.png", "dat/img/adv/ombrel03.png",
             "dat/img/adv/sb00.png", "dat/img/adv/sb01.png", "dat/img/adv/sb02.png",
             "dat/img/adv/sb03.png", "dat/img/eff/maku.dat", "dat/img/special/large/ed_a.jpg"});
        LoadStoryImages();
        LoadGalleryImages(OptionRowLabels[6]);
        LoadEffectImages();  // the curtain
        KitEnableDrawLog(true);
        StoryPlayerTest::SetUp();
    }
    std::vector<const DrawRecord*> Draws(const std::string& path) {
        std::vector<const DrawRecord*> found;
        for (const DrawRecord& r : KitDrawLog()) {
            if (r.op != DrawOp::String && KitImagePath(r.image) == path) found.push_back(&r);
        }
        return found;
    }
};

// On record 0 the speaker at (200, 330) is drawn at 255 brightness and the listener at x 800 at
// 123, with plate sb02 at (28, 450). On ombrel's page the brightness swaps and sb03 replaces sb02.
TEST_F(StoryDrawTest, SpeakerAtFullBrightnessListenerDimmedAndOnePlate) {
    Frame();
    const auto tavin = Draws("dat/img/adv/tavin01.png");
    const auto ombrel = Draws("dat/img/adv/ombrel03.png");
    ASSERT_EQ(tavin.size(), 1u);
    ASSERT_EQ(ombrel.size(), 1u);
    EXPECT_EQ(tavin[0]->op, DrawOp::Rota);
    EXPECT_EQ(tavin[0]->x, 200);
    EXPECT_EQ(tavin[0]->y, 330);
    EXPECT_EQ(tavin[0]->brightR, 255);
    EXPECT_EQ(ombrel[0]->x, 800);
    EXPECT_EQ(ombrel[0]->brightG, 123);
    ASSERT_EQ(Draws("dat/img/adv/sb02.png").size(), 1u);
    EXPECT_EQ(Draws("dat/img/adv/sb02.png")[0]->x, 28);
    EXPECT_EQ(Draws("dat/img/adv/sb02.png")[0]->y, 450);
    EXPECT_TRUE(Draws("dat/img/adv/sb03.png").empty());

    Frame({PadAttack, PadAnchor});  // onto Ombrel's page
    EXPECT_EQ(Draws("dat/img/adv/tavin01.png")[0]->brightB, 123);
    EXPECT_EQ(Draws("dat/img/adv/ombrel03.png")[0]->brightB, 255);
    EXPECT_EQ(Draws("dat/img/adv/sb03.png").size(), 1u);
    EXPECT_TRUE(Draws("dat/img/adv/sb02.png").empty());
}

// sb01 is drawn at x and x - 1000, where x is SceneFrame / 2 wrapped at 1000. Frame 3 gives 1,
// 1999 gives 999, and 2001 gives 1000, which wraps to 0.
TEST_F(StoryDrawTest, PanoramaScrollsEveryTwoFramesAndWraps) {
    struct Case {
        int sceneFrame;
        int x;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{3, 1}, Case{1999, 999}, Case{2001, 0}}) {
        SceneFrame = c.sceneFrame;
        Frame();
        const auto panorama = Draws("dat/img/adv/sb01.png");
        ASSERT_EQ(panorama.size(), 2u);
        EXPECT_EQ(panorama[0]->x, c.x - 1000) << c.sceneFrame;
        EXPECT_EQ(panorama[1]->x, c.x) << c.sceneFrame;
        EXPECT_EQ(Draws("dat/img/adv/sb00.png").size(), 1u);
    }
}

TEST_F(StoryDrawTest, EndingPicturesAndTheCurtainHaveNoTextFrame) {
    struct Case {
        int background;
        const char* picture;
    };
    // Background 3 draws the ending picture and background 7 the curtain, each once, not
    // transparent, and without the sb00 and sb01 backgrounds. Zeroing the player after Load starts
    // the new script at its first record.
    for (const Case& c :
         {Case{3, "dat/img/special/large/ed_a.jpg"}, Case{7, "dat/img/eff/maku.dat"}}) {
        Load("n," + std::to_string(c.background) + ",0,0,0,0,1,2,0,0,0,0,3,4,あC\n");
        std::memset(&TheStoryPlayer, 0, sizeof TheStoryPlayer);
        Frame();
        const auto drawn = Draws(c.picture);
        ASSERT_EQ(drawn.size(), 1u) << c.background;
        EXPECT_FALSE(drawn[0]->trans);
        EXPECT_TRUE(Draws("dat/img/adv/sb00.png").empty());
        EXPECT_TRUE(Draws("dat/img/adv/sb01.png").empty());
    }
}

TEST_F(StoryDrawTest, TextRowsInWhiteUnderTheWindow) {
    // After five frames the window holds "あいう" and "え"; the second row is drawn at (85, 600) in
    // white with Font30.
    for (int i = 0; i < 5; ++i) Frame();
    std::vector<const DrawRecord*> strings;
    for (const DrawRecord& r : KitDrawLog()) {
        if (r.op == DrawOp::String) strings.push_back(&r);
    }
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_EQ(strings[0]->text, "あいう");
    EXPECT_EQ(strings[1]->text, "え");
    EXPECT_EQ(strings[1]->x, 85);
    EXPECT_EQ(strings[1]->y, 600);
    EXPECT_EQ(strings[1]->image, Font30);
    EXPECT_EQ(strings[1]->colour, ColourWhite);
}

}  // namespace
