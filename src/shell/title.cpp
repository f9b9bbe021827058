/*
 * Draws the title screen and handles its input each frame. A cursor bar drawn with additive
 * blending marks one of four entries, up and down move it with wrap-around, and the attack button
 * moves SceneState to the chosen scene. LoadTitleImages must run before RunTitle draws anything.
 * The handles and the cursor are globals registered with SavedState.
 */
#include "shell/title.h"

#include "game/save_state.h"
#include "game/scene_state.h"
#include "game/sound_effects.h"
#include "input/pad.h"
#include "platform/kit.h"

GraphicHandle TitleBackground;
GraphicHandle TitleCursorBar;
int32_t TitleCursor;

// Entry pictures in cursor order: start, extras, options, quit.
static GraphicHandle EntryImages[4];
static const SavedState Saved(TitleBackground, TitleCursorBar, TitleCursor, EntryImages);
// Top y of each entry row; the cursor bar is drawn at the same y as its entry.
static const int kRowY[4] = {400, 470, 540, 610};

void LoadTitleImages() {
    TitleBackground = KitLoadImage("dat/img/title/t01.png");
    TitleCursorBar = KitLoadImage("dat/img/title/t02.png");
    EntryImages[0] = KitLoadImage("dat/img/title/t03.png");
    // The files are not in cursor order: t05 is the extras entry and t04 the options entry.
    EntryImages[1] = KitLoadImage("dat/img/title/t05.png");
    EntryImages[2] = KitLoadImage("dat/img/title/t04.png");
    EntryImages[3] = KitLoadImage("dat/img/title/t06.png");
}

void RunTitle() {
    // A random amount is added to the blend value each frame, so the bar's strength flickers.
    const int flicker = KitRandom(10);
    KitSetBlendMode(KitBlendAdd, 230 + flicker);
    // An out-of-range cursor still draws the entries but draws no bar.
    if (TitleCursor >= 0 && TitleCursor <= 3) {
        KitDrawImage(0, kRowY[TitleCursor], TitleCursorBar, true);
    }
    KitSetBlendMode(KitBlendNone, 0);
    for (int i = 0; i < 4; ++i) {
        int w = 0, h = 0;
        KitGetImageSize(EntryImages[i], &w, &h);
        // Each entry is centred on x = 700; for example, a 200-pixel-wide picture is drawn from x
        // = 600.
        KitDrawImage(700 - w / 2, kRowY[i], EntryImages[i], true);
    }
    // Resets the draw brightness to full after drawing.
    KitSetDrawBright(255, 255, 255);

    if (CheckButton(PadUp) == 1) {
        // Wraps around: pressing up on the first entry selects the fourth.
        TitleCursor = TitleCursor == 0 ? 3 : TitleCursor - 1;
        RequestSound(Se::Cursor);
    }
    if (CheckButton(PadDown) == 1) {
        TitleCursor = TitleCursor == 3 ? 0 : TitleCursor + 1;
        RequestSound(Se::Cursor);
    }
    if (CheckButton(PadAttack) == 1) {
        RequestSound(Se::Decide);
        switch (TitleCursor) {
            case 0: SceneState = Scene::OpeningLoad; break;
            case 1: SceneState = Scene::Gallery; break;
            case 2: SceneState = Scene::Options; break;
            case 3:
                // The quit scene counts SceneFrame up from 0 and ends the program after 60 frames,
                // so it has to start at 0 here.
                SceneState = Scene::Quit;
                SceneFrame = 0;
                break;
            default: KitLog("不明なメニューが選択されました\n"); break;
        }
    }
}
