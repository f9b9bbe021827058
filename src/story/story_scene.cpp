#include "story/story_scene.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "effects/effect_kinds.h"
#include "extras/endings.h"
#include "game/fonts.h"
#include "game/image_series.h"
#include "game/save_state.h"
#include "game/scene_state.h"
#include "input/pad.h"

StoryPlayer TheStoryPlayer;
GraphicHandle PortraitImages[100];

static GraphicHandle Panorama;
static GraphicHandle TextFrame;
static GraphicHandle NamePlates[2];
static const SavedState Saved(TheStoryPlayer, PortraitImages, Panorama, TextFrame, NamePlates);

const StoryCast kStoryCast[10] = {
    {"tavin", 6},  {"pelra", 3}, {"dorne", 4}, {"wistel", 3}, {"aubri", 3},
    {"cendal", 5}, {"rossa", 4}, {"glim", 2},  {"quensa", 2}, {"ombrel", 3},
};

void LoadStoryImages() {
    char path[64];
    for (int c = 0; c < 10; ++c) {
        for (int e = 0; e < kStoryCast[c].expressions; ++e) {
            std::snprintf(path, sizeof path, "dat/img/adv/%s%02d.png", kStoryCast[c].name, e + 1);
            const GraphicHandle image = KitLoadImage(path);
            PortraitImages[c * 10 + e] = image > 0 ? image : kNoImage;
        }
    }
    Panorama = KitLoadImage("dat/img/adv/sb01.png");
    TextFrame = KitLoadImage("dat/img/adv/sb00.png");
    LoadImageSeries("dat/img/adv/sb%02d.png", 2, 2, NamePlates);
}

// ------------------------------------------------------------------ text

static const SceneRecord& CurrentRecord() { return SceneTable[TheStoryPlayer.record]; }

// The byte under the position; past the text's 256 bytes there is nothing.
static int CurrentByte() {
    const int32_t p = TheStoryPlayer.position;
    return p < kSceneTextBytes ? static_cast<unsigned char>(CurrentRecord().text[p]) : 0;
}

// True when the current record is the end of the scene.
static bool SceneAtEnd() {
    return CurrentRecord().text[0] == 'X' || TheStoryPlayer.record >= SceneRecordCount - 1;
}

// Copies the character under the position into the current row. Only a
// non-zero byte is copied, and a text's last byte (255) is always its end, so
// the position is at most 254 here and the row has room for what follows.
static void CopyCharacter() {
    StoryPlayer& s = TheStoryPlayer;
    const int32_t p = s.position;
    const char* text = CurrentRecord().text;
    s.rows[s.row][p] = text[p];
    s.rows[s.row][p + 1] = text[p + 1];
    s.rows[s.row][p + 2] = '\0';
    s.position += 2;
}

// The next record goes on the next row. A page longer than the window's five
// rows scrolls it up by one row rather than writing past it. The end of the
// scene is never left. False when there is no next record.
static bool NextRecordOnNextRow() {
    StoryPlayer& s = TheStoryPlayer;
    if (SceneAtEnd()) return false;
    s.record += 1;
    s.position = 0;
    if (s.row < kTextRows - 1) {
        s.row += 1;
    } else {
        std::memmove(s.rows[0], s.rows[1], sizeof s.rows[0] * (kTextRows - 1));
    }
    s.rows[s.row][0] = '\0';
    return true;
}

// "C" under the position turns the page; otherwise the rest of the page is
// shown at once, exactly as the typewriter would type it: a record entered
// on the way is looked at before anything of it is copied, so a page end on
// a row of its own stops the reveal there.
static void RevealOrTurnPage() {
    StoryPlayer& s = TheStoryPlayer;
    if (CurrentByte() == 'C') {
        if (SceneAtEnd()) return;
        s.record += 1;
        s.position = 0;
        s.row = 0;
        // An empty page must not show the last page's first row.
        s.rows[0][0] = '\0';
        return;
    }
    while (CurrentByte() != 'C') {
        if (CurrentByte() != 0) {
            CopyCharacter();
        } else if (!NextRecordOnNextRow()) {
            return;
        }
    }
}

// Steps 1 to 3 of a scene frame: the attack press reveals or turns a page, a
// held anchor does the same, then the typewriter adds one character.
static void AdvanceSceneText(bool attackPressed, bool anchorHeld) {
    if (attackPressed) RevealOrTurnPage();
    if (anchorHeld) RevealOrTurnPage();
    const int b = CurrentByte();
    if (b == 0) {
        NextRecordOnNextRow();
    } else if (b != 'C') {
        CopyCharacter();
    }
}

// ------------------------------------------------------------------ drawing

static void DrawBackground(int background) {
    switch (background) {
        case 0: {
            const int x = (SceneFrame % 2000) / 2;
            KitDrawImage(x - 1000, 0, Panorama, true);
            KitDrawImage(x, 0, Panorama, true);
            KitDrawImage(0, 0, TextFrame, true);
            break;
        }
        case 1:
        case 2:
        case 3:
        case 4: KitDrawImage(0, 0, EndingLargeImages[background - 1], false); break;
        default: KitDrawImage(0, 0, CurtainImage, false); break;  // the effects' curtain
    }
}

static void DrawPortraits() {
    const PortraitSlot* slots = TheStoryPlayer.slots;
    for (int i = 0; i < 2; ++i) {
        const PortraitSlot& p = slots[i];
        if (p.visible != 1) continue;
        if (p.speaking != 1) KitSetDrawBright(123, 123, 123);
        KitDrawRotaImage(p.x, p.y, 1.0, 0.0, PortraitImages[p.character * 10 + p.expression], true,
                         p.flip != 0);
        KitSetDrawBright(255, 255, 255);
    }
    for (int i = 0; i < 2; ++i) {
        if (slots[i].visible == 1 && slots[i].speaking == 1) {
            KitDrawImage(28, 450, NamePlates[i], true);
        }
    }
}

static void DrawTextRows() {
    const StoryPlayer& s = TheStoryPlayer;
    for (int i = 0; i <= s.row; ++i) {
        const std::string row = KitSjisToUtf8(s.rows[i], std::strlen(s.rows[i]));
        KitDrawString(85, 570 + 30 * i, row.c_str(), ColourWhite, Font30);
    }
}

static void EndScene(int exitValue) {
    SceneState = exitValue;
    StoryPlayer& s = TheStoryPlayer;
    s.record = 0;
    s.position = 0;
    s.row = 0;
    s.slots[0].visible = 0;
    s.slots[1].visible = 0;
}

static void LoadSlot(PortraitSlot* slot, const ScriptPortrait& from) {
    // Digits from the script are 0..9, so character * 10 + expression always
    // names an entry of the portrait table.
    slot->visible = from.visible;
    slot->speaking = from.speaking;
    slot->flip = 0;
    slot->character = from.character;
    slot->expression = from.expression;
    slot->x = from.x;
    slot->y = from.y;
}

void PlayScene(int exitValue) {
    // A run whose first scene could not be read has nothing to play.
    if (SceneRecordCount == 0) {
        EndScene(exitValue);
        return;
    }
    AdvanceSceneText(CheckButton(PadAttack) == 1, CheckButton(PadAnchor) > 0);

    const SceneRecord& r = CurrentRecord();
    LoadSlot(&TheStoryPlayer.slots[0], r.portraits[0]);
    LoadSlot(&TheStoryPlayer.slots[1], r.portraits[1]);

    KitSetDrawBright(255, 255, 255);
    DrawBackground(r.background);
    DrawPortraits();
    KitSetDrawBright(255, 255, 255);

    if (r.text[0] == 'X') {
        EndScene(exitValue);
        return;
    }
    DrawTextRows();
}
