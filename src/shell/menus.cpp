/*
 * Draws the pause and continue menus each frame through RunMenu and acts on the entry confirmed.
 * RunMenu dims the screen, moves the given cursor with up and down and draws the highlight and the
 * entries. The callers then check the attack button and switch on the cursor. The field and boss
 * pause menus share RunPauseMenu and differ only in their cursor and the scene they resume. The
 * continue menu refills the heroine and goes on to the boss scene load.
 */
#include "shell/menus.h"

#include "bosses/boss.h"
#include "game/fonts.h"
#include "game/play_state.h"
#include "game/save_state.h"
#include "game/scene_state.h"
#include "input/pad.h"
#include "platform/kit.h"
#include "player/combat.h"
#include "player/player.h"
#include "story/music.h"

int32_t FieldPauseCursor;
int32_t BossPauseCursor;
int32_t ContinueCursor;
static const SavedState Saved(FieldPauseCursor, BossPauseCursor, ContinueCursor);

static const char kPauseTitle[] = "一時停止";
static const char* const kPauseEntries[] = {"ゲームに戻る", "タイトルへ戻る", "終了する", ""};
static const char kContinueTitle[] = "コンティニューしますか？";
static const char* const kContinueEntries[] = {"コンティニューする", "タイトルへ戻る", ""};

// This is the most entries RunMenu counts before it stops looking for the empty end entry.
constexpr int kMaxEntries = 52;

void RunMenu(const char* title, const char* const* entries, int32_t* cursor) {
    KitSetBlendMode(KitBlendAlpha, 80);
    KitDrawBox(0, 0, 1000, 750, ColourNearBlack, true);
    KitSetBlendMode(KitBlendNone, 0);

    KitDrawString(500 - KitGetStringWidth(title, Font50) / 2, 250, title, ColourWhite, Font50);

    // The highlight is as wide as the widest entry would be in the title's
    // font, which leaves a margin around the smaller entry text.
    int n = 0;
    int widest = 0;
    while (n < kMaxEntries && entries[n][0] != '\0') {
        const int w = KitGetStringWidth(entries[n], Font50);
        if (w > widest) widest = w;
        ++n;
    }

    // Up from 0 wraps to the last entry and down from the last wraps to 0, so with 3 entries the
    // cursor stays in 0..2. The cursor moves after the title is drawn but before the highlight, so
    // the highlight shows this frame's position.
    if (CheckButton(PadUp) == 1) *cursor = *cursor >= 1 ? *cursor - 1 : n - 1;
    if (CheckButton(PadDown) == 1) *cursor = *cursor < n - 1 ? *cursor + 1 : 0;

    KitSetBlendMode(KitBlendAlpha, 100);
    // Rows are 30 pixels apart from y 300, and the box reaches 10 pixels past the widest entry on
    // each side around x 500. For example, a widest entry of 200 gives a box from 390 to 610.
    KitDrawBox(490 - widest / 2, 300 + 30 * *cursor, 510 + widest - widest / 2, 330 + 30 * *cursor,
               ColourRed, true);
    KitSetBlendMode(KitBlendNone, 0);

    for (int i = 0; i < n; ++i) {
        KitDrawString(500 - KitGetStringWidth(entries[i], Font30) / 2, 300 + 30 * i, entries[i],
                      ColourWhite, Font30);
    }
}

// Both ways back to the title leave the rest of the reset to the new-game
// scene.
static void BackToTitle(int32_t* cursor) {
    ClearAttackArea();
    MusicState = 0;
    *cursor = 0;
    SceneState = Scene::NewGame;
}

static void RunPauseMenu(int32_t* cursor, int32_t resumeScene) {
    RunMenu(kPauseTitle, kPauseEntries, cursor);
    // The menu acts only on the frame attack reads 1, the frame it is pressed.
    if (CheckButton(PadAttack) != 1) return;
    switch (*cursor) {
        case 0:
            SceneState = resumeScene;
            *cursor = 0;
            break;
        case 1: BackToTitle(cursor); break;
        case 2:
            SceneFrame = 0;
            *cursor = 0;
            SceneState = Scene::Quit;
            break;
        default:
            KitLog("不明なメニューが選択されました\n");
            *cursor = 0;
            break;
    }
}

void RunFieldPauseMenu() { RunPauseMenu(&FieldPauseCursor, Scene::FieldPlay); }

void RunBossPauseMenu() { RunPauseMenu(&BossPauseCursor, Scene::BossFight); }

void RunContinueMenu() {
    RunMenu(kContinueTitle, kContinueEntries, &ContinueCursor);
    if (CheckButton(PadAttack) != 1) return;
    switch (ContinueCursor) {
        case 0:
            ContinuesUsed += 1;
            ThePlayer.actionState = ActionState::Free;
            ThePlayer.facingRight = 1;
            ThePlayer.hp = ThePlayer.maxHp;
            ThePlayer.bossTries = 3;
            ClearActionAndSparks();
            SceneState = Scene::PreBossSceneLoad;
            ContinueCursor = 0;
            break;
        case 1: BackToTitle(&ContinueCursor); break;
        default:
            KitLog("不明なメニューが選択されました\n");
            ContinueCursor = 0;
            break;
    }
}
