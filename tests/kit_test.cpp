// The kit, offscreen: random numbers, text conversion, images, the draw log,
// the file reader, the silent sound model, screenshots and the log.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_memory.h"
#include "platform/kit_window.h"

namespace {

// The kit started offscreen in a fresh working directory.
class Kit : public ::testing::Test {
protected:
    // Each test runs in a new directory from mkdtemp, which fills in the XXXXXX in place. Files
    // the test writes, and the kit's Log.txt, therefore never meet another run's. The old
    // directory is remembered for TearDown.
    void SetUp() override {
        char pattern[] = "/tmp/vermina2-kit-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        char here[PATH_MAX];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        home_ = here;
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        // The kit starts offscreen with no window; the pacing test restarts it in window mode.
        ASSERT_EQ(KitInit(KitMode::Offscreen, "t"), 0);
    }
    // The kit shuts down first, then the old directory is restored before the temporary one is
    // removed. The empty checks cover a SetUp that stopped early.
    void TearDown() override {
        KitShutdown();
        if (!home_.empty()) {
            EXPECT_EQ(chdir(home_.c_str()), 0);
        }
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    static void WriteFile(const char* path, const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement. Binary mode keeps line endings exactly as given.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // A w x h picture: opaque red, with its top-left pixel fully transparent.
    static void WritePng(const char* path, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        // 0xFFFF0000 in ARGB8888 is alpha 255 with full red; pixel 0 is then set to all zero,
        // fully clear.
        SDL_FillRect(s, nullptr, 0xFFFF0000u);
        static_cast<Uint32*>(s->pixels)[0] = 0x00000000u;
        ASSERT_EQ(IMG_SavePNG(s, path), 0);
        SDL_FreeSurface(s);
    }

    // A silent 16-bit mono WAVE file of the given length.
    static void WriteWav(const char* path, int rate, double seconds) {
        // Samples are rate × seconds at two bytes each: 44100 × 0.5 gives 22050 samples and 44100
        // data bytes.
        uint32_t samples = static_cast<uint32_t>(rate * seconds);
        uint32_t dataBytes = samples * 2;
        std::string b;
        auto u32 = [&b](uint32_t v) {
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
        };
        auto u16 = [&b](uint16_t v) {
            b.push_back(static_cast<char>(v));
            b.push_back(static_cast<char>(v >> 8));
        };
        b += "RIFF";
        // The RIFF size counts everything after itself: "WAVE" (4), the fmt chunk (8 + 16) and the
        // data header (8) make 36, plus the sample bytes.
        u32(36 + dataBytes);
        b += "WAVEfmt ";
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(static_cast<uint32_t>(rate));
        // The byte rate is rate × 2 and the block align is 2, for one 16-bit channel.
        u32(static_cast<uint32_t>(rate) * 2);
        u16(2);
        u16(16);
        b += "data";
        u32(dataBytes);
        b.append(dataBytes, '\0');
        WriteFile(path, b);
    }

    // The first and last pages of an Ogg Vorbis track (no audio between:
    // the kit reads only the rate and the last sample position).
    static void WriteOggHeaders(const char* path, uint32_t rate, uint64_t samples) {
        std::string b;
        auto u32 = [&b](uint32_t v) {
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
        };
        // Each page gets the 27-byte Ogg header. It holds the capture pattern, version 0, the
        // header type, a little-endian 64-bit granule position, serial 1, the sequence number, a
        // zero checksum and the segment count.
        auto page = [&](int type, uint64_t granule, uint32_t sequence, int segments) {
            b += "OggS";
            b.push_back(0);
            b.push_back(static_cast<char>(type));
            for (int i = 0; i < 8; ++i) b.push_back(static_cast<char>(granule >> (8 * i)));
            u32(1);
            u32(sequence);
            u32(0);
            b.push_back(static_cast<char>(segments));
        };
        // Type 2 begins the stream, and its single lacing value, 30, is the length of the
        // identification packet that follows.
        page(2, 0, 0, 1);
        b.push_back(30);
        // The packet type, signature, version 0, 2 channels and the rate make 16 bytes; 14 zeros
        // then pad the packet to 30.
        b += "\x01vorbis";
        u32(0);
        b.push_back(2);
        u32(rate);
        b.append(30 - 16, '\0');
        // Type 4 ends the stream, and its granule position is the total sample count. 88200 at
        // 44100 per second is two seconds, which is 120 frames.
        page(4, samples, 1, 0);
        WriteFile(path, b);
    }

    // The screenshot's pixel as 0xRRGGBB.
    static unsigned ShotPixel(const char* path, int x, int y, int* w = nullptr, int* h = nullptr) {
        // A file that fails to load gives 0xFFFFFFFF, which no 0xRRGGBB expectation can equal.
        SDL_Surface* loaded = IMG_Load(path);
        if (loaded == nullptr) return 0xFFFFFFFFu;
        // Converting to ARGB8888 lets any saved layout be read as one Uint32 per pixel; the mask
        // then drops alpha.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (w != nullptr) *w = s->w;
        if (h != nullptr) *h = s->h;
        unsigned p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFFu;
        SDL_FreeSurface(s);
        return p;
    }

    static int LinesContaining(const std::string& text) {
        int n = 0;
        // The bool adds 1 for each log line that holds the text.
        for (const std::string& line : KitLogLines()) n += line.find(text) != std::string::npos;
        return n;
    }

    std::string dir_, home_;
};

TEST_F(Kit, RandomStaysInRangeAndRepeatsForASeed) {
    // KitRandom(n) is expected to give 0 to n inclusive: 0 always gives 0, and 5 gives six
    // different values.
    KitSeedRandom(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(KitRandom(0), 0);
        int r = KitRandom(5);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 5);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 6u);  // both ends are reached

    std::vector<int> first, second;
    KitSeedRandom(1234);
    for (int i = 0; i < 50; ++i) first.push_back(KitRandom(1000));
    KitSeedRandom(1234);
    for (int i = 0; i < 50; ++i) second.push_back(KitRandom(1000));
    // Reseeding with the same number must replay the same sequence.
    EXPECT_EQ(first, second);
}

TEST_F(Kit, ShiftJisIsCodePage932) {
    struct Case {
        const char* sjis;
        const char* utf8;
    };
    // Each case is converted both ways, so the table checks the round trip.
    const Case cases[] = {
        {"\x5C", "\\"},                                    // plain Shift-JIS would give a yen sign
        {"\x7E", "~"},                                     // ... and an overline
        {"\x87\x40", "\xE2\x91\xA0"},                      // circled one, an extension
        {"\x82\xA0\x88\x9F", "\xE3\x81\x82\xE4\xBA\x9C"},  // hiragana a, a kanji
        {"AB 12", "AB 12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KitSjisToUtf8(c.sjis, std::strlen(c.sjis)), c.utf8) << c.utf8;
        EXPECT_EQ(KitUtf8ToSjis(c.utf8), c.sjis) << c.utf8;
    }
    // Bytes that are no character become "?" and the rest still converts.
    EXPECT_EQ(KitSjisToUtf8("A\x82", 2), "A?");
    EXPECT_EQ(KitUtf8ToSjis("x\xC3\xA9y"), "x?y");  // e-acute has no code in 932
    // 0xFF cannot start any UTF-8 character.
    EXPECT_EQ(KitUtf8ToSjis("x\xFFy"), "x?y");
}

TEST_F(Kit, ImagesLoadWholeAndCutIntoFrames) {
    WritePng("pic.png", 20, 10);
    GraphicHandle whole = KitLoadImage("pic.png");
    ASSERT_GT(whole, 0);
    int w = 0, h = 0;
    ASSERT_EQ(KitGetImageSize(whole, &w, &h), 0);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(KitImagePath(whole), "pic.png");

    // The format comes from the content, whatever the name.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 33, 17, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_EQ(IMG_SaveJPG(s, "photo.dat", 90), 0);
    SDL_FreeSurface(s);
    GraphicHandle jpeg = KitLoadImage("photo.dat");
    ASSERT_GT(jpeg, 0);
    ASSERT_EQ(KitGetImageSize(jpeg, &w, &h), 0);
    // w × 1000 + h packs both sizes into one comparison: 33 by 17 gives 33017.
    EXPECT_EQ(w * 1000 + h, 33017);

    WritePng("sheet.png", 64, 48);
    GraphicHandle frames[7];
    // Seven frames come from a 4 by 2 grid of 16 by 24 cells. 4 × 16 = 64 and 2 × 24 = 48 exactly
    // cover the sheet, and the eighth cell goes unused.
    ASSERT_EQ(KitLoadDivImage("sheet.png", 7, 4, 2, 16, 24, frames), 0);
    std::set<int> distinct(frames, frames + 7);
    // Every frame gets a handle of its own.
    EXPECT_EQ(distinct.size(), 7u);
    for (GraphicHandle f : frames) {
        ASSERT_EQ(KitGetImageSize(f, &w, &h), 0);
        EXPECT_EQ(w * 1000 + h, 16024);
    }
    EXPECT_TRUE(KitLogLines().empty());

    // A grid larger than the picture fails cleanly.
    KitClearLogLines();
    GraphicHandle tooMany[3] = {5, 5, 5};
    // Three cells of 32 across need 96 pixels, but the sheet is 64 wide. The call returns −1,
    // every slot (even the preset 5s) becomes kBadImage, and one log line names the sheet.
    EXPECT_EQ(KitLoadDivImage("sheet.png", 3, 3, 1, 32, 32, tooMany), -1);
    for (GraphicHandle f : tooMany) EXPECT_EQ(f, kBadImage);
    EXPECT_EQ(LinesContaining("sheet.png"), 1);

    KitClearLogLines();
    EXPECT_EQ(KitLoadImage("dat/img/missing.png"), kBadImage);
    ASSERT_EQ(KitLogLines().size(), 1u);
    EXPECT_EQ(KitLogLines()[0], "image load error: dat/img/missing.png");
    // Both the bad handle and the empty one report no size.
    EXPECT_NE(KitGetImageSize(kBadImage, &w, &h), 0);
    EXPECT_NE(KitGetImageSize(kNoImage, &w, &h), 0);
}

// Loading reads only a PNG's or JPEG's size (any other picture is decoded
// at once); the pixels are decoded by the first draw, in whatever layout the
// file holds them, and come out the same through both filters (the second
// filter decodes the file again).
TEST_F(Kit, PicturesAreDecodedByTheirFirstDrawInEveryLayout) {
    enum Kind { Png, Jpeg, Bmp };
    struct Case {
        const char* path;
        Uint32 format;
        Kind kind;
    };
    const Case cases[] = {
        {"rgba.png", SDL_PIXELFORMAT_ARGB8888, Png},
        {"rgb.png", SDL_PIXELFORMAT_RGB24, Png},
        {"photo.jpg", SDL_PIXELFORMAT_RGB24, Jpeg},
        {"argb.bmp", SDL_PIXELFORMAT_ARGB8888, Bmp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 8, 32, c.format);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0x20, 0x90, 0xE0, 0xFF));
        // BMP keeps the ARGB layout, while the PNG cases cover rows with alpha and plain RGB rows.
        const int saved = c.kind == Png    ? IMG_SavePNG(s, c.path)
                          : c.kind == Jpeg ? IMG_SaveJPG(s, c.path, 100)
                                           : SDL_SaveBMP(s, c.path);
        ASSERT_EQ(saved, 0);
        SDL_FreeSurface(s);

        KitClearLogLines();
        GraphicHandle pic = KitLoadImage(c.path);
        ASSERT_GT(pic, 0);
        int w = 0, h = 0;
        ASSERT_EQ(KitGetImageSize(pic, &w, &h), 0);
        EXPECT_EQ(w * 1000 + h, 12008);
        KitSetBackgroundColour(0, 0, 0);
        KitClearScreen();
        KitDrawImage(0, 0, pic, true);
        KitSetDrawFilter(KitFilterBilinear);
        // The stretched copy covers 100 to 124 by 0 to 16, twice the 12 by 8 picture, and x = 110
        // samples it.
        KitDrawExtendImage(100, 0, 124, 16, pic, true);
        KitSetDrawFilter(KitFilterNearest);
        ASSERT_EQ(KitSaveScreenPng("shot.png"), 0);
        for (int x : {5, 110}) {
            const unsigned p = ShotPixel("shot.png", x, 4);
            const int rgb[3] = {static_cast<int>(p >> 16), static_cast<int>((p >> 8) & 0xFF),
                                static_cast<int>(p & 0xFF)};
            const int want[3] = {0x20, 0x90, 0xE0};
            // JPEG is lossy, so its channels may be up to 6 off; the other formats must match
            // exactly.
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(rgb[i], want[i], c.kind == Jpeg ? 6 : 0) << x;
        }
        EXPECT_TRUE(KitLogLines().empty()) << KitLogLines().front();
    }
}

// A file whose header is whole but whose pixels are not loads (its size is
// known), is named in the log once by the first draw that needs it, and
// draws nothing from then on; a file that is no picture at all fails at
// once.
TEST_F(Kit, DamagedPicturesAreNamedOnceAndDrawNothing) {
    WritePng("whole.png", 32, 32);
    std::ifstream in("whole.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 40 bytes keep the 8-byte PNG signature and the 25-byte IHDR chunk, so the size is readable
    // but no image data follows.
    WriteFile("cut.png", bytes.substr(0, 40));
    // 200 equal bytes carry no picture header at all, so loading fails at once.
    WriteFile("noise.png", std::string(200, '\x5A'));

    KitClearLogLines();
    EXPECT_EQ(KitLoadImage("noise.png"), kBadImage);
    EXPECT_EQ(LinesContaining("image load error: noise.png"), 1);

    KitClearLogLines();
    GraphicHandle cut = KitLoadImage("cut.png");
    ASSERT_GT(cut, 0);
    EXPECT_TRUE(KitLogLines().empty());
    KitSetBackgroundColour(0, 0, 40);
    // Three frames, each drawing twice through both filters, must still name the damaged file only
    // once.
    for (int frame = 0; frame < 3; ++frame) {
        KitClearScreen();
        KitDrawImage(0, 0, cut, true);
        KitSetDrawFilter(KitFilterBilinear);
        KitDrawImage(0, 0, cut, true);
        KitSetDrawFilter(KitFilterNearest);
        KitPresent();
    }
    EXPECT_EQ(LinesContaining("image load error: cut.png"), 1);
    ASSERT_EQ(KitSaveScreenPng("shot.png"), 0);
    // 0x000028 is the background (0, 0, 40), so the cut picture drew nothing.
    EXPECT_EQ(ShotPixel("shot.png", 10, 10), 0x000028u);
}

// Releasing lets go of the pictures loaded after the pin and not drawn in
// the last frames; the others stay. A picture let go is read from its file
// again by its next draw, so with the files gone only those log an error.
TEST_F(Kit, IdlePicturesAreReleasedAndPinnedOnesStay) {
    struct Case {
        const char* path;
        bool pinned;
        bool drawnLastFrame;
        bool released;
    };
    const Case cases[] = {
        {"pinned.png", true, false, false},
        {"recent.png", false, true, false},
        {"idle.png", false, false, true},
    };
    GraphicHandle pics[3];
    // The pin is taken right after the first load, so only pinned.png was loaded before it.
    for (int i = 0; i < 3; ++i) {
        WritePng(cases[i].path, 8, 8);
        pics[i] = KitLoadImage(cases[i].path);
        if (cases[i].pinned) KitPinLoadedImages();
    }
    KitClearScreen();
    for (GraphicHandle pic : pics) KitDrawImage(0, 0, pic, true);
    // All three are drawn and presented twice, then a frame draws only recent.png. Releasing with
    // 1 after that is expected to let go of idle.png alone.
    KitPresent();
    KitPresent();
    KitClearScreen();
    for (int i = 0; i < 3; ++i) {
        if (cases[i].drawnLastFrame) KitDrawImage(0, 0, pics[i], true);
    }
    KitPresent();
    KitReleaseIdleImages(1);
    // With the files deleted, a released picture cannot be read back. Its draw therefore logs an
    // error and leaves black, while the kept ones still draw red at 4,4.
    for (const Case& c : cases) std::remove(c.path);

    KitClearLogLines();
    KitSetBackgroundColour(0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].path);
        KitClearScreen();
        KitDrawImage(0, 0, pics[i], true);
        ASSERT_EQ(KitSaveScreenPng("shot.png"), 0);
        EXPECT_EQ(LinesContaining(cases[i].path), cases[i].released ? 1 : 0);
        EXPECT_EQ(ShotPixel("shot.png", 4, 4), cases[i].released ? 0x000000u : 0xFF0000u);
    }
}

TEST_F(Kit, DrawLogRecordsCallsInOrderWithTheDrawState) {
    WritePng("pic.png", 8, 8);
    GraphicHandle pic = KitLoadImage("pic.png");
    // Logging starts after the load. The clear is not among the seven records, and the clear at
    // the end empties the log.
    KitEnableDrawLog(true);
    KitClearScreen();
    KitDrawImage(1, 2, pic, true);
    // 300 is clamped to 255. Bright values are expected to clamp to 0..255, so 10, 400, −3 become
    // 10, 255, 0, packed below as 10255000.
    KitSetBlendMode(KitBlendAlpha, 300);
    KitSetDrawBright(10, 400, -3);
    KitSetDrawFilter(KitFilterBilinear);
    KitDrawRotaImage(50.5, 60.25, 1.5, 0.75, pic, true, true);
    KitDrawBox(3, 4, 30, 40, KitGetColour(1, 2, 3), true);
    KitDrawString(7, 8, "hello", 0xFFFFFF);

    const std::vector<DrawRecord>& log = KitDrawLog();
    ASSERT_EQ(log.size(), 7u);
    const DrawOp ops[] = {DrawOp::Image, DrawOp::SetBlend, DrawOp::SetBright, DrawOp::SetFilter,
                          DrawOp::Rota,  DrawOp::Box,      DrawOp::String};
    for (size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i].op, ops[i]) << i;

    // The first draw carries the state in force at that time: no blend and full brightness.
    EXPECT_EQ(log[0].image, pic);
    EXPECT_EQ(log[0].x, 1);
    EXPECT_EQ(log[0].blendMode, KitBlendNone);
    EXPECT_EQ(log[0].brightG, 255);

    const DrawRecord& rota = log[4];
    EXPECT_EQ(rota.x, 50.5);
    EXPECT_EQ(rota.y, 60.25);
    EXPECT_EQ(rota.x2, 1.5);   // scale
    EXPECT_EQ(rota.y2, 0.75);  // angle
    EXPECT_TRUE(rota.mirror);
    EXPECT_EQ(rota.blendMode, KitBlendAlpha);
    EXPECT_EQ(rota.blendParam, 255);  // clamped
    EXPECT_EQ(rota.brightR * 1000000 + rota.brightG * 1000 + rota.brightB, 10255000);
    EXPECT_EQ(rota.filter, KitFilterBilinear);

    // KitGetColour(1, 2, 3) packs to 0x010203.
    EXPECT_EQ(log[5].colour, 0x010203u);
    EXPECT_TRUE(log[5].fill);
    EXPECT_EQ(log[5].x2, 30);
    EXPECT_EQ(log[6].text, "hello");
    // A string record has no image, so it stores −1.
    EXPECT_EQ(log[6].image, -1);

    KitClearScreen();
    EXPECT_TRUE(KitDrawLog().empty());
}

TEST_F(Kit, DrawingNothingIsHarmless) {
    // kNoImage, kBadImage and 999 must each draw nothing and log nothing. An unknown font measures
    // width 0.
    for (GraphicHandle none : {kNoImage, kBadImage, 999}) {
        KitDrawImage(0, 0, none, true);
        KitDrawImageF(0.5, 0.5, none, false);
        KitDrawRotaImage(10, 10, 2.0, 1.0, none, true, true);
        KitDrawModiImage(0, 0, 10, 0, 10, 10, 0, 10, none, true);
        KitDrawExtendImage(0, 0, 10, 10, none, true);
        KitDrawRectImage(0, 0, 0, 0, 4, 4, none, true);
        KitCopyScreenTo(none);
    }
    KitDrawString(0, 0, "x", 0xFFFFFF, 12345);
    KitDrawString(0, 0, "", 0xFFFFFF);
    EXPECT_EQ(KitGetStringWidth("abc", 12345), 0);
    EXPECT_TRUE(KitLogLines().empty());
}

TEST_F(Kit, FileReaderReadsBytesAndLines) {
    // Lines end at either CRLF or LF. The blank line comes back empty, and the last line is read
    // without a trailing line feed.
    WriteFile("f.txt", "ab\r\ncd\n\nlast");
    FileHandle f = KitFileOpen("f.txt");
    ASSERT_GT(f, 0);
    char line[16];
    const char* expected[] = {"ab", "cd", "", "last"};
    for (const char* e : expected) {
        EXPECT_EQ(KitFileEof(f), 0);
        // The result is the line's length without its ending.
        EXPECT_EQ(KitFileGetLine(f, line, sizeof line), static_cast<int>(std::strlen(e)));
        EXPECT_STREQ(line, e);
    }
    EXPECT_NE(KitFileEof(f), 0);
    // Past the last line, reading a line gives −1.
    EXPECT_EQ(KitFileGetLine(f, line, sizeof line), -1);
    KitFileClose(f);

    f = KitFileOpen("f.txt");
    std::string bytes;
    // Character reads give the raw bytes, carriage return included, and −1 at the end.
    for (int c; (c = KitFileGetChar(f)) != -1;) bytes.push_back(static_cast<char>(c));
    EXPECT_EQ(bytes, "ab\r\ncd\n\nlast");
    EXPECT_EQ(KitFileGetChar(f), -1);
    KitFileClose(f);

    // A line longer than the buffer is cut, and the next read starts the next line.
    WriteFile("long.txt", "abcdefgh\nxy\n");
    f = KitFileOpen("long.txt");
    char small[4];
    // A 4-byte buffer holds 3 characters and the terminator; the rest of "abcdefgh" is skipped.
    EXPECT_EQ(KitFileGetLine(f, small, sizeof small), 3);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(KitFileGetLine(f, small, sizeof small), 2);
    EXPECT_STREQ(small, "xy");
    KitFileClose(f);

    // A missing file opens as handle 0 and logs nothing.
    EXPECT_EQ(KitFileOpen("missing.txt"), 0);
    // f was closed above, so reads on it give −1, as do reads on handle 0 and on 77.
    EXPECT_EQ(KitFileGetChar(f), -1);  // closed
    EXPECT_EQ(KitFileGetLine(0, line, sizeof line), -1);
    EXPECT_NE(KitFileEof(77), 0);
    KitFileClose(77);
    EXPECT_TRUE(KitLogLines().empty());
}

TEST_F(Kit, SilentSoundsLastTheirLengthInFrames) {
    WriteWav("half.wav", 44100, 0.5);
    SoundHandle s = KitLoadSound("half.wav", 3);
    ASSERT_GT(s, 0);
    ASSERT_EQ(KitPlaySound(s, KitPlayBack), 0);
    // Half a second at 60 frames a second is 30 presents. The sound plays before each of them and
    // has stopped after the thirtieth.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(KitIsSoundPlaying(s), 1) << frame;
        KitPresent();
    }
    EXPECT_EQ(KitIsSoundPlaying(s), 0);

    KitPlaySound(s, KitPlayBack);
    KitStopSound(s);
    EXPECT_EQ(KitIsSoundPlaying(s), 0);

    // A looped sound is still playing after 100 presents, well past its 30 frames.
    KitPlaySound(s, KitPlayLoop);
    for (int frame = 0; frame < 100; ++frame) KitPresent();
    EXPECT_EQ(KitIsSoundPlaying(s), 1);
    KitStopSound(s);
    EXPECT_EQ(KitIsSoundPlaying(s), 0);

    // A track's length comes from its Ogg pages.
    WriteOggHeaders("two.ogg", 44100, 88200);
    SoundHandle track = KitLoadStreamedSound("two.ogg");
    ASSERT_GT(track, 0);
    KitPlaySound(track, KitPlayBack);
    int frames = 0;
    while (KitIsSoundPlaying(track) && frames < 1000) {
        KitPresent();
        ++frames;
    }
    // 88200 samples at 44100 per second are two seconds, which is 120 presents.
    EXPECT_EQ(frames, 120);

    // Only one streamed track plays at a time.
    SoundHandle a = KitLoadStreamedSound("half.wav");
    SoundHandle b = KitLoadStreamedSound("half.wav");
    KitPlaySound(a, KitPlayLoop);
    KitPlaySound(b, KitPlayLoop);
    // Ten times a's flag plus b's flag: 1 means only b, the one started last, is playing.
    EXPECT_EQ(KitIsSoundPlaying(a) * 10 + KitIsSoundPlaying(b), 1);

    KitReleaseSound(s);
    // The released handle, kBadSound, 0 and 555 all reject play with −1. The other calls on them
    // do nothing and log nothing.
    for (SoundHandle bad : {s, kBadSound, 0, 555}) {
        EXPECT_EQ(KitPlaySound(bad, KitPlayLoop), -1);
        KitStopSound(bad);
        EXPECT_EQ(KitIsSoundPlaying(bad), 0);
        KitSetSoundVolume(bad, 128);
        KitSetLoopStart(bad, 10);
        KitReleaseSound(bad);
    }
    EXPECT_TRUE(KitLogLines().empty());
    EXPECT_EQ(KitLoadSound("dat/se/missing.wav", 3), kBadSound);
    ASSERT_EQ(KitLogLines().size(), 1u);
    EXPECT_EQ(KitLogLines()[0], "sound load error: dat/se/missing.wav");
}

TEST_F(Kit, ScreenshotShowsWhatWasDrawn) {
    KitSetBackgroundColour(0, 0, 40);
    KitClearScreen();
    // The box fills 100 to 199 across and 100 to 149 down; the right and bottom edges stay
    // outside, as the cases check.
    KitDrawBox(100, 100, 200, 150, KitGetColour(0x33, 0x66, 0xCC), true);
    WritePng("pic.png", 4, 4);
    GraphicHandle pic = KitLoadImage("pic.png");
    // The picture's top-left pixel is transparent: only the transparent draw
    // keeps the background there.
    KitDrawImage(300, 300, pic, true);
    KitDrawImage(310, 300, pic, false);
    KitSetBlendMode(KitBlendAlpha, 128);
    KitDrawBox(400, 400, 410, 410, 0xFFFFFF, true);
    KitSetBlendMode(KitBlendNone, 0);
    // Opaque red at brightness 128 of 255 comes out as red 0x80.
    KitSetDrawBright(128, 255, 255);
    KitDrawImage(320, 300, pic, true);
    KitSetDrawBright(255, 255, 255);
    ASSERT_EQ(KitSaveScreenPng("shot.png"), 0);

    struct Case {
        int x, y;
        unsigned rgb;
    };
    const Case cases[] = {
        {150, 120, 0x3366CC}, {100, 100, 0x3366CC}, {199, 149, 0x3366CC},
        {200, 120, 0x000028}, {150, 150, 0x000028},  // right and bottom excluded
        {300, 300, 0x000028}, {301, 300, 0xFF0000},  // transparent draw
        {310, 300, 0x000000},                        // opaque draw ignores alpha
        {321, 301, 0x800000},                        // half-bright red
    };
    int w = 0, h = 0;
    ShotPixel("shot.png", 0, 0, &w, &h);
    // 1000 × 1000 + 750: the shot is the whole 1000 by 750 draw screen.
    EXPECT_EQ(w * 1000 + h, 1000750);
    for (const Case& c : cases) {
        EXPECT_EQ(ShotPixel("shot.png", c.x, c.y), c.rgb) << c.x << "," << c.y;
    }
    // Half-alpha white over (0, 0, 40) gives red 255 × 128/255 ≈ 128 and blue 128 + 40 × 127/255 ≈
    // 148, each checked within 3.
    unsigned half = ShotPixel("shot.png", 405, 405);
    EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 128, 3);  // half white over dark blue
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 128 + 20, 3);

    // A snapshot of the draw screen brings the same picture back.
    GraphicHandle snap = KitMakeScreenImage();
    KitCopyScreenTo(snap);
    KitSetBackgroundColour(255, 255, 255);
    KitClearScreen();
    KitDrawImage(0, 0, snap, false);
    ASSERT_EQ(KitSaveScreenPng("again.png"), 0);
    EXPECT_EQ(ShotPixel("again.png", 150, 120), 0x3366CCu);
    EXPECT_EQ(ShotPixel("again.png", 5, 5), 0x000028u);
}

TEST_F(Kit, UnrasterisedFramesOnlyLog) {
    WritePng("pic.png", 16, 16);
    GraphicHandle pic = KitLoadImage("pic.png");
    KitSetBackgroundColour(0, 0, 0);
    KitClearScreen();
    // With rasterising off, draws are only logged: 1000 × 3 = 3000 records a frame. Each clear
    // starts the log afresh, so 3000 remain after ten frames.
    KitSetRasterise(false);
    EXPECT_FALSE(KitRasterising());
    KitEnableDrawLog(true);
    for (int frame = 0; frame < 10; ++frame) {
        KitClearScreen();
        for (int i = 0; i < 1000; ++i) {
            KitDrawImage(i % 900, 100, pic, true);
            KitDrawRotaImage(i % 900, 300, 2.0, 0.5, pic, true, false);
            KitDrawBox(0, 0, 500, 500, 0xFFFFFF, true);
        }
        KitPresent();
    }
    EXPECT_EQ(KitDrawLog().size(), 3000u);
    // No pixels were pushed: the white boxes never reached the screen.
    ASSERT_EQ(KitSaveScreenPng("shot.png"), 0);
    // The pixel is the black of the clear made before rasterising was turned off.
    EXPECT_EQ(ShotPixel("shot.png", 10, 10), 0x000000u);
}

TEST_F(Kit, TextIsMeasuredAndDrawn) {
    FontHandle font = KitCreateFont(
        "\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x81\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF", 24,
        6, 3);
    ASSERT_GT(font, 0);
    int one = KitGetStringWidth("\xE3\x81\x82", font);  // a kana
    int three = KitGetStringWidth("\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82", font);
    EXPECT_GT(one, 10);
    // Three of the same kana measure about three times one, within 3 pixels.
    EXPECT_NEAR(three, 3 * one, 3);
    EXPECT_LT(KitGetStringWidth("\xE3\x81\x82"), one);  // the default font is smaller

    KitClearScreen();
    KitDrawString(100, 100, "\xE2\x96\xA0\xE2\x96\xA0", 0xFFFFFF, font);  // black squares, filled
    ASSERT_EQ(KitSaveScreenPng("text.png"), 0);
    // Half a glyph in from x = 100 and 12 below y = 100 lands inside the first filled square.
    EXPECT_EQ(ShotPixel("text.png", 100 + one / 2, 112), 0xFFFFFFu);
    EXPECT_TRUE(KitLogLines().empty());
}

TEST_F(Kit, LogKeepsLinesAndWritesLogFile) {
    // Partial lines are joined across calls: "sec" waits for "ond\n" to make "second".
    KitLog("first %d\nsec", 1);
    KitLog("ond\n");
    // The message box is logged as "caption: text".
    KitMessageBox("Caption", "no map");
    const std::vector<std::string> expected = {"first 1", "second", "Caption: no map"};
    EXPECT_EQ(KitLogLines(), expected);
    std::stringstream file;
    file << std::ifstream("Log.txt").rdbuf();
    // Log.txt is written to the working directory, which is the temporary one.
    EXPECT_EQ(file.str(), "first 1\nsecond\nCaption: no map\n");
    KitClearLogLines();
    EXPECT_TRUE(KitLogLines().empty());
}

TEST_F(Kit, InjectedInputReplacesTheDevicesUntilTheNextStart) {
    uint8_t keys[256] = {};
    KitGetKeyState(keys);
    // With nothing injected, no key is down and no pad is counted.
    EXPECT_EQ(std::count(keys, keys + 256, 0), 256);
    EXPECT_EQ(KitGetPadCount(), 0);

    uint8_t script[256] = {};
    script[KeyZ] = 1;
    script[KeyLeft] = 1;
    // Pad word 0x0012 sets bits 1 and 4, and the last argument becomes the pad count.
    KitInjectInput(script, 0x0012, 1);
    KitGetKeyState(keys);
    EXPECT_EQ(keys[KeyZ] + keys[KeyLeft], 2);
    EXPECT_EQ(keys[KeyX], 0);
    EXPECT_EQ(KitGetPadState(), 0x0012);
    EXPECT_EQ(KitGetPadCount(), 1);

    // Restarting the kit drops the injected input.
    KitShutdown();
    ASSERT_EQ(KitInit(KitMode::Offscreen, "t"), 0);
    KitGetKeyState(keys);
    EXPECT_EQ(keys[KeyZ], 0);
    EXPECT_EQ(KitGetPadState(), 0);
}

// A window's presents come 60 a second, never faster; after a stall the clock
// starts over instead of rushing the missed frames out one after another.
TEST_F(Kit, WindowPresentsArePacedAndAStallStartsOver) {
    KitShutdown();
    // The last argument 0 leaves a driver that is already set in place.
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // as CTest runs it: no display needed
    ASSERT_EQ(KitInit(KitMode::Window, "pacing"), 0);
    using Clock = std::chrono::steady_clock;
    auto frames = [](Clock::time_point since) {
        return std::chrono::duration<double>(Clock::now() - since).count() * 60.0;
    };
    // Pacing is measured from the first present, so 30 more presents must take at least about 29
    // frames of 1/60 s.
    KitPresent();  // the clock starts at the first present
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < 30; ++i) KitPresent();
    EXPECT_GE(frames(start), 29.0);

    // 200 ms is 12 frames. If those were rushed out, the next four presents would return at once
    // instead of taking about three frame times.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const Clock::time_point resumed = Clock::now();
    for (int i = 0; i < 4; ++i) KitPresent();
    EXPECT_GE(frames(resumed), 2.9) << "the twelve frames missed in the stall were rushed out";
}

// Where the 1000 x 750 picture lands: Fit fills one side of any window;
// Integer keeps whole scales once one fits and fits smaller windows.
TEST(KitScaling, RectangleForEachWindowSizeAndMode) {
    struct Case {
        int outW, outH;
        KitRect fit, integer;
    };
    // Fit scales by the smaller ratio and centres: 1920 by 1080 gives 1080/750 = 1.44, so 1440
    // wide at x = (1920 − 1440)/2 = 240. Integer takes the largest whole scale that fits, 1 there,
    // centred at 460,165. 3840 by 2160 allows 2, giving 2000 by 1500 at 920,330. Below 1000 by
    // 750, Integer fits as Fit does.
    const Case cases[] = {
        {1000, 750, {0, 0, 1000, 750}, {0, 0, 1000, 750}},
        {1920, 1080, {240, 0, 1440, 1080}, {460, 165, 1000, 750}},
        {2560, 1440, {320, 0, 1920, 1440}, {780, 345, 1000, 750}},
        {3840, 2160, {480, 0, 2880, 2160}, {920, 330, 2000, 1500}},
        {2000, 1500, {0, 0, 2000, 1500}, {0, 0, 2000, 1500}},
        {1200, 2000, {0, 550, 1200, 900}, {100, 625, 1000, 750}},  // tall: bands above and below
        {800, 600, {0, 0, 800, 600}, {0, 0, 800, 600}},            // smaller: both shrink
        {640, 480, {0, 0, 640, 480}, {0, 0, 640, 480}},
        {1001, 751, {0, 0, 1001, 751}, {0, 0, 1000, 750}},
        {0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},  // a minimised window
    };
    // KitRect is compared field by field.
    auto same = [](KitRect a, KitRect b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    for (const Case& c : cases) {
        const KitRect fit = KitScaledRect(c.outW, c.outH, KitScaling::Fit);
        const KitRect integer = KitScaledRect(c.outW, c.outH, KitScaling::Integer);
        EXPECT_TRUE(same(fit, c.fit)) << c.outW << "x" << c.outH << " fit: " << fit.x << ","
                                      << fit.y << " " << fit.w << "x" << fit.h;
        EXPECT_TRUE(same(integer, c.integer))
            << c.outW << "x" << c.outH << " integer: " << integer.x << "," << integer.y << " "
            << integer.w << "x" << integer.h;
    }
}

}  // namespace
