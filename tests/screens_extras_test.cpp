// The endings record file and the gallery.
#include <gtest/gtest.h>

#include <memory>

#include "extras/endings.h"
#include "game/play_state.h"
#include "screens_support.h"
#include "shell/option_screen.h"
#include "shell/scene.h"

namespace {

// Fixture for reading and writing the endings record: the record is read into and written from the
// global EndingsSeen array, and `kit` supplies the file tree the record lives in.
class EndingsRecordTest : public ::testing::Test {
protected:
    // EndingsSeen is global and outlives a test, so each test starts with no ending seen.
    void SetUp() override { std::memset(EndingsSeen, 0, sizeof EndingsSeen); }
    // Copies the four flags in the record's column order SS, S, A, B, so a whole row can be
    // compared at once.
    std::vector<int> Seen() { return std::vector<int>(EndingsSeen, EndingsSeen + 4); }
    KitSession kit;
};

TEST_F(EndingsRecordTest, ReadsFourFlags) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<int> seen;
        int logged;  // lines naming the file
    };
    // Each case pairs a record file with the four flags it should leave and how many log lines
    // start with the record's path; "noise" ends in four such lines.
    const Case cases[] = {
        {"usual", "/SS,S,A,B\n1,0,1,0\n", {1, 0, 1, 0}, 0},
        // The last flag is read from its digit and the carriage return.
        {"CRLF", "/SS,S,A,B\r\n0,1,1,1\r\n", {0, 1, 1, 1}, 0},
        {"no final line end", "/SS,S,A,B\n1,1,0,1", {1, 1, 0, 1}, 0},
        {"a fifth field is ignored", "/h\n0,0,0,1,1\n", {0, 0, 0, 1}, 0},
        // A flag that is not 0 or 1, or missing, counts as not seen.
        {"flags outside 0-1", "/h\n2,1,-1,1\n", {0, 1, 0, 1}, 2},
        {"cut short", "/SS,S,A,B\n1,1", {1, 1, 0, 0}, 2},
        {"noise", "\x93\n\xff\x02,a,1\x80,", {0, 0, 0, 0}, 4},
    };
    for (const Case& c : cases) {
        // Cleared per case so a flag left by the previous case cannot make this one pass.
        std::memset(EndingsSeen, 0, sizeof EndingsSeen);
        kit.tree().Write(kEndingsRecordPath, c.file);
        // Cleared just before the read so only this read's lines are counted.
        KitClearLogLines();
        ReadEndingsRecord();
        EXPECT_EQ(Seen(), c.seen) << c.name;
        int logged = 0;
        // Counts only lines that start with the path. For "flags outside 0-1", 2 and -1 each give
        // one line, so the count is 2.
        for (const std::string& l : KitLogLines()) logged += l.find(kEndingsRecordPath) == 0;
        EXPECT_EQ(logged, c.logged) << c.name;
    }
}

TEST_F(EndingsRecordTest, MissingRecordIsLoggedNotPrinted) {
    // The missing file must reach only the log; anything on stdout fails the test.
    testing::internal::CaptureStdout();
    ReadEndingsRecord();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(LogContains("readError: dat/el/l0.lst: No such file or directory"));
    EXPECT_EQ(Seen(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(EndingsRecordTest, WrittenRecordReadsBackAndAFailedWriteKeepsTheOld) {
    // Creates the dat/el folder so the write can succeed; the listing at the end expects only this
    // file and the record.
    kit.tree().Write("dat/el/.keep", "");
    // Flags 1 and 3 make the expected row "0,1,0,1".
    EndingsSeen[1] = EndingsSeen[3] = 1;
    EXPECT_TRUE(WriteEndingsRecord());
    EXPECT_EQ(kit.tree().Read(kEndingsRecordPath), "/SS,S,A,B\n0,1,0,1\n");
    std::memset(EndingsSeen, 0, sizeof EndingsSeen);
    ReadEndingsRecord();
    EXPECT_EQ(Seen(), (std::vector<int>{0, 1, 0, 1}));

    // A changed flag means a successful write would alter the file, so the unchanged contents
    // below prove the failed write kept the old record.
    EndingsSeen[0] = 1;
    bool written = true;
    {
        // Writes fail only while `full` lives, and the log reports them as "File too large".
        FullDisk full;
        written = WriteEndingsRecord();
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(LogContains("dat/el/l0.lst: could not save: File too large"));
    EXPECT_EQ(kit.tree().Read(kEndingsRecordPath), "/SS,S,A,B\n0,1,0,1\n");
    // A failed write leaves no extra file beside the record.
    EXPECT_EQ(FolderEntries(kit.tree(), "dat/el"), (std::vector<std::string>{".keep", "l0.lst"}));
}

// An ending whose record cannot be written says so under its story and its
// picture; the game goes on to the title as usual.
TEST(EndingRecordNotice, ShownWhenTheRecordCannotBeWritten) {
    const char kNotice[] = "エンディングの記録を保存できませんでした";
    // The same run with and without a full disk; only the full-disk run should show the notice.
    for (bool diskFull : {false, true}) {
        // The tree holds only dat/el/.keep, so the record can be written unless the disk is full.
        HeadlessGame game(-1, false, {{"dat/el/.keep", ""}});
        game.Frame();
        KitEnableDrawLog(true);
        // Rank 2 with the EndingLoad scene starts an ending directly, without playing to it.
        EndingRank = 2;
        SceneState = Scene::EndingLoad;
        int noticed = 0;
        {
            // A null pointer leaves the disk as it is; otherwise the disk is full only for this
            // one frame, which is when the record write fails.
            std::unique_ptr<FullDisk> full(diskFull ? new FullDisk : nullptr);
            game.Frame();
        }
        // Presses attack until the game reaches NewGame or 2000 frames pass, counting every notice
        // drawn on the way.
        const int frames = game.RunUntil(
            [&] {
                for (const DrawRecord& r : KitDrawLog()) noticed += r.text == kNotice;
                return SceneState == Scene::NewGame;
            },
            2000, "attack");
        EXPECT_LT(frames, 2000);
        // More than 400 draws shows the notice stays on screen for many frames rather than
        // flashing once.
        EXPECT_EQ(noticed > 400, diskFull) << noticed;
        EXPECT_EQ(LogContains("dat/el/l0.lst: could not save"), diskFull);
    }
}

// ------------------------------------------------------------------ gallery

class GalleryTest : public EndingsRecordTest {
protected:
    void SetUp() override {
        EndingsRecordTest::SetUp();
        MakePictures(kit.tree(),
                     {"dat/img/special/sb02.png", "dat/img/special/sb01.dat",
                      "dat/img/special/edtext/secret.dat", "dat/img/special/edtext/title_ss.png",
                      "dat/img/special/edtext/title_s.png", "dat/img/special/small/ed_ss.jpg",
                      "dat/img/special/small/ed_s.jpg", "dat/img/special/large/ed_ss.jpg",
                      "dat/img/special/large/ed_s.jpg"});
        LoadGalleryImages(OptionRowLabels[6]);
        KitEnableDrawLog(true);
        ResetButtons();
        // A value-initialised state resets the cursor, the selection and the open picture for each
        // test.
        TheGallery = GalleryState{};
        SceneState = Scene::Gallery;
    }
    void Frame(std::initializer_list<PadButton> held = {}) {
        // Clears the screen first so that Drawn counts only this frame's draws.
        KitClearScreen();
        SetButtons(held);
        RunGallery();
    }
    // The draw records of pictures loaded from `path`.
    int Drawn(const std::string& path) {
        int n = 0;
        for (const DrawRecord& r : KitDrawLog()) {
            // Only image draws count; text draws that mention the path do not.
            n += r.op == DrawOp::Image && KitImagePath(r.image) == path;
        }
        return n;
    }
};

TEST_F(GalleryTest, UnseenEndingsShowAsSecretsAndDoNotOpen) {
    // Only S is seen, so SS, A and B show the secret plate (three draws) and only S's title
    // appears.
    EndingsSeen[1] = 1;
    Frame();
    EXPECT_EQ(Drawn("dat/img/special/edtext/secret.dat"), 3);
    EXPECT_EQ(Drawn("dat/img/special/edtext/title_s.png"), 1);
    EXPECT_EQ(Drawn("dat/img/special/edtext/title_ss.png"), 0);
    EXPECT_EQ(Drawn("dat/img/special/small/ed_ss.jpg"), 0);

    // Confirming an unseen row opens nothing, so viewing stays 0.
    Frame({PadAttack});  // on the secret SS row
    EXPECT_EQ(TheGallery.viewing, 0);
    // Moving onto a seen row also moves the selection, and the next frame draws its thumbnail.
    Frame({PadDown});
    EXPECT_EQ(TheGallery.selected, 1);
    Frame();
    EXPECT_EQ(Drawn("dat/img/special/small/ed_s.jpg"), 1);
}

TEST_F(GalleryTest, CursorWrapsAndStaysWhileAPictureIsOpen) {
    EndingsSeen[0] = 1;
    // Up from row 0 wraps to the back row, 4.
    Frame({PadUp});
    EXPECT_EQ(TheGallery.cursor, 4);
    EXPECT_EQ(TheGallery.selected, 0) << "the back row keeps the last selection";
    Frame();
    EXPECT_EQ(Drawn("dat/img/special/small/ed_ss.jpg"), 1);
    Frame({PadDown});
    EXPECT_EQ(TheGallery.cursor, 0);

    // Opening the SS picture sets viewing to 1; 0 means no picture is open.
    Frame({PadAttack});
    ASSERT_EQ(TheGallery.viewing, 1);
    EXPECT_EQ(FadeBrightness, 4);
    // While a picture is open, the cursor ignores direction input.
    Frame({PadDown});
    EXPECT_EQ(TheGallery.cursor, 0);
    EXPECT_EQ(Drawn("dat/img/special/large/ed_ss.jpg"), 1);
    Frame({PadAttack});
    EXPECT_EQ(TheGallery.viewing, 0);
}

TEST_F(GalleryTest, FullPictureFadesInOverSixtyFrames) {
    EndingsSeen[0] = 1;
    Frame({PadAttack});
    std::vector<int> seen{FadeBrightness};
    for (int i = 0; i < 60; ++i) {
        Frame();
        seen.push_back(FadeBrightness);
    }
    // The brightness rises by 4 each frame: seen[i] is 4 + 4i, so seen[58] is 236 and seen[59] is
    // 240. The 60th frame then jumps straight to 255.
    EXPECT_EQ(seen[0], 4);
    EXPECT_EQ(seen[58], 236);
    EXPECT_EQ(seen[59], 240);
    EXPECT_EQ(seen[60], 255);
    const DrawRecord* full = nullptr;
    for (const DrawRecord& r : KitDrawLog()) {
        if (KitImagePath(r.image) == "dat/img/special/large/ed_ss.jpg") full = &r;
    }
    ASSERT_NE(full, nullptr);
    // The last draw of the large picture used 240, so a frame draws before it steps the fade.
    EXPECT_EQ(full->brightR, 240) << "drawn before the last step of the fade";
}

// Leaving from the back row with a reached ending selected also opens its
// picture, so the next visit starts on it.
TEST_F(GalleryTest, LeavingFromTheBackRowOpensThePictureForTheNextVisit) {
    EndingsSeen[0] = 1;
    Frame({PadUp});
    // Attack on the back row leaves for the title and opens the selected picture at the same time.
    Frame({PadAttack});
    EXPECT_EQ(SceneState, Scene::Title);
    EXPECT_EQ(TheGallery.viewing, 1);

    SceneState = Scene::Gallery;
    Frame();
    EXPECT_EQ(Drawn("dat/img/special/large/ed_ss.jpg"), 1);
    // With a picture open, attack closes it instead of leaving.
    Frame({PadAttack});  // closes the picture; the cursor is still on back
    EXPECT_EQ(TheGallery.viewing, 0);
    EXPECT_EQ(SceneState, Scene::Title);
}

}  // namespace
