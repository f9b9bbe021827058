/*
 * Creates the three shared font sizes, all in one face, and the four shared colours; every text
 * that draws with them needs this run first.
 */
#include "game/fonts.h"
#include "game/save_state.h"

FontHandle Font20, Font30, Font50;
unsigned ColourWhite, ColourRed, ColourGreen, ColourNearBlack;
static const SavedState Saved(Font20, Font30, Font50, ColourWhite, ColourRed, ColourGreen,
                              ColourNearBlack);

void CreateSharedFonts() {
    static const char kFace[] = "ＭＳ Ｐゴシック";
    Font20 = KitCreateFont(kFace, 20, 3, 3);
    Font30 = KitCreateFont(kFace, 30, 3, 3);
    Font50 = KitCreateFont(kFace, 50, 3, 3);
    ColourWhite = KitGetColour(255, 255, 255);
    ColourRed = KitGetColour(255, 0, 0);
    ColourGreen = KitGetColour(0, 255, 0);
    ColourNearBlack = KitGetColour(10, 10, 10);
}
