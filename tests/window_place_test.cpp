// The window's place between runs: the file beside the settings and the
// kit taking it back.
#include <gtest/gtest.h>

#include "shell/window_place.h"
#include "test_support.h"

namespace {

// Compares all five members, fullscreen included, so a round trip that loses any one of them
// fails.
bool Same(const KitWindowPlace& a, const KitWindowPlace& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.fullscreen == b.fullscreen;
}

TEST(WindowPlace, FileRoundTripsAndRefusesDamage) {
    KitSession kit;
    // The second place has a negative x and fullscreen set, so the text must carry a signed
    // position and the flag.
    const KitWindowPlace places[] = {
        {120, 80, 1280, 960, false},
        {-1800, 0, 1920, 1080, true},  // on a display left of the first
    };
    for (const KitWindowPlace& place : places) {
        kit.tree().Write(kWindowPlacePath, WindowPlaceText(place));
        KitWindowPlace read{};
        EXPECT_TRUE(ReadWindowPlace(&read));
        EXPECT_TRUE(Same(read, place)) << WindowPlaceText(place);
    }
    // The text is a header line starting with '/' and then one row of five comma-separated fields;
    // fullscreen false is written as 0.
    EXPECT_EQ(WindowPlaceText(places[0]), "/x,y,width,height,fullscreen\n120,80,1280,960,0\n");

    // Each of these keeps the header but breaks the row: no row, three fields, a flag of 2, six
    // fields, or a non-numeric x.
    const char* damaged[] = {
        "/h\n",
        "/h\n1,2,3\n",
        "/h\n1,2,1000,750,2\n",
        "/h\n1,2,1000,750,0,9\n",
        "/h\nx,2,1000,750,0\n",
    };
    for (const char* file : damaged) {
        kit.tree().Write(kWindowPlacePath, file);
        KitClearLogLines();
        // The sevens show that a refused read leaves the out value as it was.
        KitWindowPlace read{7, 7, 7, 7, true};
        EXPECT_FALSE(ReadWindowPlace(&read)) << file;
        EXPECT_EQ(read.x, 7) << file;
        EXPECT_TRUE(LogContains("dat/config/window.cfg: not a window place")) << file;
    }
}

TEST(WindowPlace, FirstRunIsQuietAndTheKitKeepsTheWindowSensible) {
    KitSession kit;
    KitWindowPlace read{};
    KitClearLogLines();
    EXPECT_FALSE(ReadWindowPlace(&read));
    EXPECT_TRUE(KitLogLines().empty()) << "no file yet is no fault";

    const KitWindowPlace place{40, 30, 1500, 1125, true};
    KitSetWindowPlace(place);
    EXPECT_TRUE(Same(KitGetWindowPlace(), place));
    // This size is below the kit's minimum, so the earlier position and size stay while the new
    // fullscreen flag still takes effect.
    KitSetWindowPlace(KitWindowPlace{0, 0, 100, 50, false});
    EXPECT_TRUE(LogContains("window: 100 x 50 is too small; keeping 1500 x 1125"));
    EXPECT_TRUE(Same(KitGetWindowPlace(), (KitWindowPlace{40, 30, 1500, 1125, false})));
}

}  // namespace
