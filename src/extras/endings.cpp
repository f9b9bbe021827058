/*
 * Loads the gallery's pictures, reads and writes the four seen-ending flags, and runs the endings
 * gallery one frame per call. RunGallery draws first and then reads the pad, so a press shows its
 * effect from the next frame. TheGallery, EndingsSeen and FadeBrightness are shared state:
 * EndingsSeen decides what each row shows, and FadeBrightness fades in the full picture.
 * LoadGalleryImages has to run before the first RunGallery, since the draw uses the handles it
 * fills.
 */
#include "extras/endings.h"

#include <cstdio>
#include <string>

#include "game/play_state.h"
#include "game/save_state.h"
#include "game/scene_state.h"
#include "input/pad.h"
#include "input/settings_file.h"

GraphicHandle EndingLargeImages[4];
GalleryState TheGallery;

const char kEndingsRecordPath[] = "dat/el/l0.lst";

static GraphicHandle GalleryBackground;
static GraphicHandle GalleryCursorBar;
static GraphicHandle SecretEntry;
static GraphicHandle EndingTitles[4];
static GraphicHandle EndingSmallImages[4];
static GraphicHandle BackRowLabel;
static const SavedState Saved(TheGallery, EndingLargeImages, GalleryBackground, GalleryCursorBar,
                              SecretEntry, EndingTitles, EndingSmallImages, BackRowLabel);

constexpr int kBackRow = 4;
// The y of each row: the four endings, then the back row. The cursor bar is drawn 10 px above its
// row, so on the back row it sits at 590.
static const int kRowY[5] = {230, 310, 390, 470, 600};

void LoadGalleryImages(GraphicHandle backRowLabel) {
    BackRowLabel = backRowLabel;
    // The suffixes run in the same order as EndingsSeen, index 0 SS to 3 B.
    static const char* const kSuffix[4] = {"ss", "s", "a", "b"};
    char path[64];
    GalleryBackground = KitLoadImage("dat/img/special/sb02.png");
    GalleryCursorBar = KitLoadImage("dat/img/special/sb01.dat");
    SecretEntry = KitLoadImage("dat/img/special/edtext/secret.dat");
    for (int i = 0; i < 4; ++i) {
        std::snprintf(path, sizeof path, "dat/img/special/edtext/title_%s.png", kSuffix[i]);
        EndingTitles[i] = KitLoadImage(path);
        std::snprintf(path, sizeof path, "dat/img/special/small/ed_%s.jpg", kSuffix[i]);
        EndingSmallImages[i] = KitLoadImage(path);
        std::snprintf(path, sizeof path, "dat/img/special/large/ed_%s.jpg", kSuffix[i]);
        EndingLargeImages[i] = KitLoadImage(path);
    }
}

// Each entry ties a field name in the record to its EndingsSeen flag, in the same SS, S, A, B
// order.
static const ShortField kRecordFields[4] = {
    {"SS flag", &EndingsSeen[0], 0, 1, 0},
    {"S flag", &EndingsSeen[1], 0, 1, 0},
    {"A flag", &EndingsSeen[2], 0, 1, 0},
    {"B flag", &EndingsSeen[3], 0, 1, 0},
};

void ReadEndingsRecord() {
    const std::string path = KitPlayerFilePath(kEndingsRecordPath);
    RemoveStaleSaves(path.c_str());
    LogRefusedFields(path.c_str(), kRecordFields, ReadShortFields(path.c_str(), kRecordFields, 4));
}

bool WriteEndingsRecord() {
    char line[64];
    // For example, with only SS and B seen the record's second line is "1,0,0,1", under a header
    // line that begins with '/'.
    std::snprintf(line, sizeof line, "%d,%d,%d,%d\n", EndingsSeen[0], EndingsSeen[1],
                  EndingsSeen[2], EndingsSeen[3]);
    return SaveTextFile(KitPlayerFilePath(kEndingsRecordPath).c_str(),
                        std::string("/SS,S,A,B\n") + line);
}

static void DrawGallery() {
    GalleryState& g = TheGallery;
    KitDrawImage(0, 0, GalleryBackground, true);
    KitSetBlendMode(KitBlendAdd, 255);
    KitDrawImage(0, kRowY[g.cursor] - 10, GalleryCursorBar, true);
    KitSetBlendMode(KitBlendNone, 0);
    for (int i = 0; i < 4; ++i) {
        // Any flag other than exactly 1 shows the secret entry in place of the title.
        KitDrawImage(55, kRowY[i], EndingsSeen[i] == 1 ? EndingTitles[i] : SecretEntry, true);
    }
    KitDrawImage(80, kRowY[kBackRow], BackRowLabel, true);
    // The small preview needs a flag above 0, while the title and opening the full picture both
    // need exactly 1.
    if (EndingsSeen[g.selected] > 0) KitDrawImage(394, 217, EndingSmallImages[g.selected], true);
    if (g.viewing == 1) {
        KitSetDrawBright(FadeBrightness, FadeBrightness, FadeBrightness);
        KitDrawImage(0, 0, EndingLargeImages[g.selected], true);
        KitSetDrawBright(255, 255, 255);
    }
}

void RunGallery() {
    GalleryState& g = TheGallery;
    DrawGallery();

    if (g.viewing == 0) {
        // The cursor wraps: up from row 0 goes to the back row, down from the back row to row 0.
        // It stays put while a full picture is open.
        if (CheckButton(PadUp) == 1) g.cursor = g.cursor == 0 ? kBackRow : g.cursor - 1;
        if (CheckButton(PadDown) == 1) g.cursor = g.cursor == kBackRow ? 0 : g.cursor + 1;
    }

    const bool confirm = CheckButton(PadAttack) == 1;
    // Only the ending rows change the selection, so on the back row the last selected ending's
    // preview stays shown.
    if (g.cursor < kBackRow) {
        g.selected = g.cursor;
    } else if (confirm) {
        g.viewFrames = 0;
        SceneState = Scene::Title;
    }
    // The press that leaves from the back row is seen here too: with the last
    // selected ending reached, the next visit opens on its full picture.
    if (g.viewing == 1) {
        if (confirm) {
            g.viewing = 0;
            g.viewFrames = 0;
        }
    } else if (confirm && EndingsSeen[g.selected] == 1) {
        g.viewing = 1;
        FadeBrightness = 0;
        g.viewFrames = 0;
    }
    if (g.viewFrames < 60) {
        // The cast truncates, so each frame adds 4, not 4.25: 60 frames bring 0 to 240, and then
        // the value is set to 255.
        FadeBrightness = static_cast<int32_t>(FadeBrightness + 4.25);
    } else {
        FadeBrightness = 255;
    }
    g.viewFrames += 1;
}
