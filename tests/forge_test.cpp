// The data forge: its table holds every file the game loads with the sizes the
// game cuts them into, and the forges write exactly those files, the same
// bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "asset_table.h"
#include "forge_files.h"
#include "images/painters.h"
#include "paint/image_codec.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Runs a forge program with ARGS after the output folder; returns its exit
// code and leaves what it printed in OUTPUT.
int RunForge(const std::string& program, const std::string& dir,
             const std::vector<std::string>& args, std::string* output) {
    std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + program + "' '" + dir + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " 2>&1";
    output->clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) *output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// PNG colour type: 2 for RGB, 6 for RGB with alpha.
int PngColourType(const forge::Bytes& bytes) { return bytes.size() > 25 ? bytes[25] : -1; }

}  // namespace

// ---------------------------------------------------------------- the table

TEST(ForgeTable, SheetsAndPicturesHaveTheSizesTheGameCutsThemInto) {
    struct Case {
        const char* path;
        int across, frameW, frameH;
    };
    const Case cases[] = {
        {"dat/img/char/m00.dat", 4, 80, 80},
        {"dat/img/char/m01.dat", 8, 80, 80},
        {"dat/img/char/m05-1.dat", 6, 120, 100},
        {"dat/img/char/m06-0.dat", 6, 120, 80},
        {"dat/img/char/m07-2.dat", 8, 140, 110},
        {"dat/img/char/m08-3.dat", 8, 140, 110},
        {"dat/img/char/m10.dat", 4, 140, 110},
        {"dat/img/char/m12-2.dat", 6, 140, 110},
        {"dat/img/enemy/yousei3.dat", 4, 64, 64},
        {"dat/img/enemy/obake4.png", 4, 80, 80},
        {"dat/img/eff/light2.png", 4, 64, 64},
        {"dat/img/back/switch2.dat", 4, 80, 80},
        {"dat/img/stage3/w1.png", 4, 320, 80},
        {"dat/img/stage2/yb01.png", 10, 16, 64},
        {"dat/img/eff/lunnet_shot.png", 4, 128, 128},
        {"dat/img/stage7/ufo01.png", 4, 80, 80},
        {"dat/img/stage2/y04.png", 8, 80, 80},
        {"dat/img/stage1/cb02.dat", 4, 80, 80},
        {"dat/img/stage8/m03.png", 4, 80, 80},
        {"dat/img/stage1/b3.png", 1, 80, 80},
        {"dat/img/stage6/rail11.png", 1, 80, 80},
        {"dat/img/stage1/hr0.png", 1, 80, 80},
        // backgrounds at least as large as every tile their stages give them
        {"dat/img/stage1/stage1.png", 1, 800, 600},
        {"dat/img/stage1/stage1.dat", 1, 800, 600},
        {"dat/img/stage2/stage2.png", 1, 1500, 600},
        {"dat/img/stage3/stage3.png", 1, 1500, 600},
        {"dat/img/stage4/stage4.png", 1, 1200, 600},
        {"dat/img/stage5/stage5.png", 1, 1200, 600},
        {"dat/img/stage6/stage6.png", 1, 1600, 700},
        // full-screen pictures
        {"dat/img/title/zl00.dat", 1, 1000, 750},
        {"dat/img/back/waku2.png", 1, 1000, 750},
        {"dat/img/stage8/bm07.png", 1, 1000, 750},
        {"dat/img/special/large/ed_b.jpg", 1, 1000, 750},
        {"dat/img/eff/maku.dat", 1, 1000, 750},
        {"dat/img/adv/sb01.png", 1, 1000, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const forge::ImageAsset* asset = forge::FindImage(c.path);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->across, c.across);
        EXPECT_EQ(asset->down, 1);
        EXPECT_EQ(asset->frameW, c.frameW);
        EXPECT_EQ(asset->frameH, c.frameH);
    }
}

TEST(ForgeTable, NumberedSeriesAreCompleteAndEveryPathIsAGamePicture) {
    // Series the game loads by number: each member must be in the table.
    const char* const expected[] = {
        "dat/img/char/m08-0.dat",
        "dat/img/inter_face/c_score/9.png",
        "dat/img/inter_face/chain_num/0.png",
        "dat/img/inter_face/limit_num/5.png",
        "dat/img/inter_face/ch_name/ms02.png",
        "dat/img/option/ot07.png",
        "dat/img/option/ot13.png",
        "dat/img/option/ob2.png",
        "dat/img/option/sc03.png",
        "dat/img/option/normal/0.png",
        "dat/img/option/large/5.png",
        "dat/img/adv/tavin06.png",
        "dat/img/adv/cendal05.png",
        "dat/img/adv/ombrel03.png",
        "dat/img/stage4/rail01.png",
        "dat/img/stage5/rail11.png",
        "dat/img/stage1/h5.png",
        "dat/img/stage1/y4.png",
        "dat/img/stage8/mb04.png",
        "dat/img/eff/winner/win_!.png",
        "dat/img/eff/lose/lose_dotto.png",
        "dat/img/stage3/s04.png",
        "dat/img/stage5/f03.png",
        "dat/img/stage8/bm07.png",
        "dat/img/special/small/ed_ss.jpg",
    };
    for (const char* path : expected) EXPECT_NE(forge::FindImage(path), nullptr) << path;
    // Files the game never loads stay out.
    for (const char* path :
         {"dat/img/adv/glim03.png", "dat/img/option/large/0.png", "dat/img/option/ot14.png",
          "dat/img/option/sc04.png", "dat/img/stage2/y01.png", "dat/img/stage6/m03.png"})
        EXPECT_EQ(forge::FindImage(path), nullptr) << path;

    std::set<std::string> paths;
    for (const forge::ImageAsset& asset : forge::ImageAssets()) {
        SCOPED_TRACE(asset.path);
        EXPECT_TRUE(paths.insert(asset.path).second);
        EXPECT_EQ(asset.path.rfind("dat/img/", 0), 0u);
        const std::string ext = asset.path.substr(asset.path.find_last_of('.'));
        EXPECT_TRUE(ext == ".png" || ext == ".dat" || ext == ".jpg");
        EXPECT_GT(asset.frameW, 0);
        EXPECT_GT(asset.frameH, 0);
        // JPEG has no alpha channel: only pictures drawn as backdrops may be JPEG.
        if (asset.Format() == forge::ImageFormat::Jpeg) {
            EXPECT_EQ(asset.look, forge::Look::Opaque);
        }
    }
}

// Every picture of the table has a generator. A file that none answers to
// (a name missing from a generator's own list, or a folder no binding covers)
// gets none, so the forge stops on it instead of writing a blank.
TEST(ForgeTable, EveryPictureHasAGeneratorAndAnUnknownFileHasNone) {
    for (const forge::ImageAsset& asset : forge::ImageAssets())
        EXPECT_NE(forge::FindPainter(asset), nullptr) << asset.path << " has no generator";

    using forge::Group;
    const struct {
        Group group;
        const char* path;
    } unknown[] = {
        {Group::Stage, "dat/img/stage2/b9.png"},      // the stage pictures' names
        {Group::Effects, "dat/img/eff/nothing.png"},  // the effect families' lists
        {Group::Boss, "dat/img/stage1/k09.png"},      // a guardian's strips
        {Group::Boss, "dat/img/stage1/kb001.png"},    // the boss shots, past a bound prefix
        {Group::Title, "dat/img/title/t09.png"},      // the menu words
        {Group::Heroine, "dat/img/char/m99.dat"},     // her sheets' plans
        {Group::Story, "dat/img/adv/nobody01.png"},   // no binding at all
    };
    for (const auto& file : unknown) {
        const forge::ImageAsset asset{file.path, file.group, forge::Look::Sprite, 1, 1, 80, 80,
                                      -1,        ""};
        EXPECT_EQ(forge::FindPainter(asset), nullptr) << file.path;
    }
}

TEST(ForgeTable, SoundTableHasFortyTwoSlotsWithItsTwoOddities) {
    const std::vector<forge::SoundSlot>& slots = forge::SoundSlots();
    ASSERT_EQ(slots.size(), 42u);
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i].slot, static_cast<int>(i));
    EXPECT_STREQ(slots[22].path, slots[19].path);   // the switch reuses the cage sound
    EXPECT_STREQ(slots[41].path, "dat/se/cwater");  // no extension
    EXPECT_STREQ(slots[5].path, "dat/se/cwater.wav");
    // One file per distinct path.
    EXPECT_EQ(forge::SoundAssets().size(), 41u);
    EXPECT_EQ(forge::FindSound("dat/se/pelraarea.wav")->slot, 19);
}

TEST(ForgeTable, MusicHasEveryTrackTheMusicStepLoads) {
    std::set<std::string> paths;
    for (const forge::MusicAsset& track : forge::MusicAssets()) paths.insert(track.path);
    const std::set<std::string> expected = {
        "dat/bgm/ttl_0.ogg",  "dat/bgm/avg_0.ogg",  "dat/bgm/stg_0.ogg",  "dat/bgm/lmt_0.ogg",
        "dat/bgm/end_0.ogg",  "dat/bgm/boss_0.ogg", "dat/bgm/boss_1.ogg", "dat/bgm/boss_2.ogg",
        "dat/bgm/boss_3.ogg", "dat/bgm/boss_4.ogg", "dat/bgm/boss_5.ogg", "dat/bgm/boss_6.ogg",
        "dat/bgm/boss_7.ogg"};
    EXPECT_EQ(paths, expected);
}

// ---------------------------------------------------------------- file output

TEST(ForgeFiles, OutputPathsLandUnderTheDatFolder) {
    struct Case {
        const char* gamePath;
        const char* expected;
    };
    const Case cases[] = {
        {"dat/img/char/m00.dat", "/out/dat/img/char/m00.dat"},
        {"dat/se/cwater", "/out/dat/se/cwater"},
        {"dat/bgm/boss_7.ogg", "/out/dat/bgm/boss_7.ogg"},
    };
    for (const Case& c : cases) EXPECT_EQ(forge::OutputPath("/out/dat", c.gamePath), c.expected);
}

TEST(ForgeFiles, AtomicWriteMakesFoldersReplacesAndLeavesNoTemporary) {
    TempRunTree dir;
    const std::string path = dir.path() + "/a/b/c.bin";
    ASSERT_TRUE(forge::WriteFileAtomic(path, {1, 2, 3}));
    ASSERT_TRUE(forge::WriteFileAtomic(path, {4, 5}));
    EXPECT_EQ(forge::ReadFile(path), (forge::Bytes{4, 5}));
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
    // A folder where the file should go cannot be replaced.
    EXPECT_FALSE(forge::WriteFileAtomic(dir.path() + "/a", {1}));
}

TEST(ForgeFiles, CommandLineTakesAFolderThenPrefixesAndTheExitCodeTellsFailure) {
    {
        char program[] = "forge";
        char* argv[] = {program};
        std::string dir;
        std::vector<std::string> only;
        EXPECT_FALSE(forge::ParseForgeArguments(1, argv, &dir, &only));
    }
    {
        char program[] = "forge", out[] = "/out", a[] = "dat/img/char/", b[] = "dat/se/";
        char* argv[] = {program, out, a, b};
        std::string dir;
        std::vector<std::string> only;
        ASSERT_TRUE(forge::ParseForgeArguments(4, argv, &dir, &only));
        EXPECT_EQ(dir, "/out");
        EXPECT_EQ(only, (std::vector<std::string>{"dat/img/char/", "dat/se/"}));
    }
    struct Case {
        bool filtered;
        int written, failed;
        int exitCode;
    };
    const Case cases[] = {
        {false, 333, 0, 0},  // a full run
        {true, 2, 0, 0},     // a filtered run that matched
        {true, 0, 0, 1},     // a filter that matched nothing: a typo
        {false, 40, 1, 1},   // a file could not be written
    };
    for (const Case& c : cases) {
        forge::ForgeResult result;
        result.written = c.written;
        result.failed = c.failed;
        const std::vector<std::string> only =
            c.filtered ? std::vector<std::string>{"dat/x/"} : std::vector<std::string>{};
        EXPECT_EQ(
            forge::ReportForgeRun("forge-test", "files", result, "/out", only, forge::Stopwatch()),
            c.exitCode)
            << c.written << " written, " << c.failed << " failed";
    }
}

// ---------------------------------------------------------------- the forges

// The image forge runs as its own program: the font libraries it loads keep
// caches for the whole process, which a sanitised test binary would report.
TEST(ForgeImages, EveryPictureIsWrittenAtItsTableSizeInItsFormatTheSameOnARerun) {
    TempRunTree full, part;
    std::string output;
    ASSERT_EQ(RunForge(VERMINA2_FORGE_IMAGES, full.path(), {}, &output), 0) << output;
    EXPECT_NE(output.find(std::to_string(forge::ImageAssets().size()) + " pictures"),
              std::string::npos)
        << output;
    for (const forge::ImageAsset& asset : forge::ImageAssets()) {
        SCOPED_TRACE(asset.path);
        const forge::Bytes bytes = forge::ReadFile(forge::OutputPath(full.path(), asset.path));
        int width = 0, height = 0;
        ASSERT_TRUE(forge::ProbePictureSize(bytes, &width, &height));
        EXPECT_EQ(width, asset.Width());
        EXPECT_EQ(height, asset.Height());
        if (asset.Format() == forge::ImageFormat::Jpeg) {
            EXPECT_EQ(bytes[0], 0xff);
        } else {
            // Backdrops carry no alpha; everything drawn with transparency does.
            EXPECT_EQ(PngColourType(bytes), asset.look == forge::Look::Opaque ? 2 : 6);
        }
    }

    // A second run, limited to one picture of each kind (sheet, backdrop,
    // overlay, glow strip, JPEG), writes only those and the same bytes.
    const std::vector<std::string> only = {"dat/img/char/m07-0.dat", "dat/img/title/zl00.dat",
                                           "dat/img/back/waku.png", "dat/img/eff/light2.png",
                                           "dat/img/special/small/"};
    ASSERT_EQ(RunForge(VERMINA2_FORGE_IMAGES, part.path(), only, &output), 0) << output;
    int written = 0;
    for (const auto& entry : fs::recursive_directory_iterator(part.path()))
        written += entry.is_regular_file();
    EXPECT_EQ(written, 8);
    for (const forge::ImageAsset& asset : forge::ImageAssets()) {
        if (!forge::Selected(asset.path, only)) continue;
        EXPECT_EQ(forge::ReadFile(forge::OutputPath(part.path(), asset.path)),
                  forge::ReadFile(forge::OutputPath(full.path(), asset.path)))
            << asset.path;
    }
}
