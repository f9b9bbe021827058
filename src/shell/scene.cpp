#include "shell/scene.h"

#include <cstdio>

#include "bosses/boss.h"
#include "bosses/stage_pictures.h"
#include "effects/effect_kinds.h"
#include "effects/particles.h"
#include "enemies/enemies.h"
#include "extras/endings.h"
#include "game/fonts.h"
#include "game/play_state.h"
#include "game/save_state.h"
#include "game/sound_effects.h"
#include "game/stage_record.h"
#include "input/input_record.h"
#include "input/pad.h"
#include "platform/kit_memory.h"
#include "platform/kit_window.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "shell/menus.h"
#include "shell/option_screen.h"
#include "shell/startup_clock.h"
#include "shell/title.h"
#include "shell/window_place.h"
#include "stage/block_grid.h"
#include "stage/block_map.h"
#include "stages/checkpoint_switch.h"
#include "story/music.h"
#include "story/story_scene.h"

static bool QuitNow;

static void SetBright(int b) { KitSetDrawBright(b, b, b); }

// ------------------------------------------------------------------ fades

// The logo and the pre-boss picture: up for 128 frames, hold, down, hold.
// Returns 1 when the counter has reached 500.
static int PictureFadeStep() {
    const int c = FadeCounter;
    if (c == 0) {
        FadeBrightness = 0;
    } else if (c < 128) {
        FadeBrightness += 2;
    } else if (c < 278) {
        FadeBrightness = 255;
    } else if (c < 406) {
        FadeBrightness -= 2;
    }
    FadeCounter += 1;
    return FadeCounter == 500 ? 1 : 0;
}

// ------------------------------------------------------------------ scenes

// New game: the heroine's record, her action and sparks, the continues and
// the ending choice.
static void NewGameScene() {
    ResetPlayerForNewGame();
    ContinuesUsed = 0;
    EndingRank = 0;
    ClearAnchor();
    StageIndex = 0;
    BossMode = 0;
    MusicState = 0;
    FadeBrightness = 0;
    SceneState = Scene::Pass;
}

static void LogoScene() {
    const int done = PictureFadeStep();
    if (CheckButton(PadAttack) == 1 || done) {
        SceneState = Scene::Title;
        FadeCounter = 0;
    }
    SetBright(FadeBrightness);
    KitDrawImage(0, 0, LogoImage, false);
}

// A map the loader refused (it has told the player) ends the game here, back
// at the title: in a field without floors the heroine would only fall until
// her tries ran out and an ending she never played was recorded.
static bool MapUnplayable() {
    if (LoadBlockMap()) return false;
    SceneState = Scene::NewGame;
    return true;
}

static void StageLoadScene() {
    BossMode = 0;
    if (MapUnplayable()) return;
    CurrentStage().load(CurrentStage());
    SceneFrame = 0;
    SceneState = Scene::StageStart;
}

// First thing of a stage start: enemies, the boss record (with its game-over
// flag) and the attack and shot area are cleared; full HP, normal state.
static void ClearForStageStart() {
    ClearFieldEnemies();
    ClearBoss();
    ClearAttackArea();
    ThePlayer.hp = ThePlayer.maxHp;
    ThePlayer.actionState = ActionState::Free;
}

static void StageStartScene() {
    ClearForStageStart();
    CurrentStage().start(CurrentStage());
    FadeBrightness = 255;
    SetBright(255);
    FieldDim = 255;
    SceneFrame = 1;
    FillEnemyPlacements();
    ClearFieldEnemies();
    ClearBossAction();
    ResetPlayerForStage();
    ClearAnchor();
    LoadEnemyPlacement();
    SceneState = Scene::FieldPlay;
}

static void GoalTest() {
    const double dx = GoalPoint.x - ThePlayer.x;
    const double dy = GoalPoint.y - ThePlayer.y;
    if (dx * dx + dy * dy < kGoalReachSquared) {
        SceneFrame = 0;
        SceneState = Scene::StageClear;
    }
}

static void FieldPlayScene() {
    UpdatePlayer();
    UpdatePlayerAction();
    UpdateEnemies();
    UpdateBlocks();
    CurrentStage().frameA(CurrentStage());
    UpdateItems();
    UpdateEffects();
    SwitchStep();
    SwitchTest();
    TimeStep();
    RenderPass();
    GoalTest();
    SceneFrame += 1;
}

static void StageClearScene() {
    UpdateEffects();
    RenderPass();
    KitSetBlendMode(KitBlendAlpha, 150);
    KitDrawImage(0, 0, CurtainImage, true);
    KitSetBlendMode(KitBlendNone, 0);
    SceneFrame += 1;
    if (FadeOutStep()) SceneState = Scene::PreBossSceneLoad;
}

static void PreBossPictureScene() {
    if (PictureFadeStep()) {
        SceneState = Scene::BossStart;
        FadeCounter = 0;
    }
    SetBright(FadeBrightness);
    KitDrawImage(0, 0, PreBossImage, true);
}

static void BossStartScene() {
    ClearBlockGrid();
    BossMode = 1;
    if (MapUnplayable()) return;
    CurrentStage().bossMap(CurrentStage());
    FillEnemyPlacements();
    ClearFieldEnemies();
    ResetPlayerForStage();
    ClearBossAction();
    CurrentStage().bossStart(CurrentStage());
    LoadEnemyPlacement();
    SceneFrame = 1;
    SetBright(255);
    FieldDim = 255;
    SceneState = Scene::BossFight;
}

static void BossFightScene() {
    UpdatePlayerAction();
    UpdatePlayer();
    UpdateEnemies();
    UpdateEffects();
    UpdateBoss();
    RunAttackStep();
    HitShots();
    UpdateShots();
    UpdateBlocks();
    CurrentStage().frameB(CurrentStage());
    RenderPass();
    SceneFrame += 1;
    if (CurrentStage().bossFinished(CurrentStage()) == 1) {
        SceneFrame = 0;
        SceneState = Scene::BossDefeated;
    }
}

static void BossDefeatedScene() {
    if (SceneFrame == 0) StageResult();
    UpdateBoss();
    UpdatePlayerAction();
    UpdatePlayer();
    UpdateEffects();
    RenderPass();
    SceneFrame += 1;
    if (SceneFrame > 200) FadeOutStep();
    if (SceneFrame == 380) {
        SceneState = CurrentStage().bossOnly ? Scene::NextStage : Scene::PostBossSceneLoad;
    }
}

static void ChooseEnding(int rank) {
    EndingRank = rank;
    EndingsSeen[rank] = 1;
    SceneState = Scene::EndingLoad;
    MusicState = 17;
}

// The boss-only stages follow only a game without a continue; they have no
// field, so their load runs here and their pre-boss story comes next.
static void NextStageScene() {
    const StageRecord& done = CurrentStage();
    StageIndex += 1;
    if (done.endingRank < 0) {
        SceneState = Scene::StageLoad;
    } else if (!done.finalStage && ContinuesUsed < 1) {
        CurrentStage().load(CurrentStage());
        SceneState = Scene::PreBossSceneLoad;
    } else {
        ChooseEnding(done.endingRank);
    }
}

// The endings record could not be written at this ending: the player is
// told under the ending's story and picture.
static bool EndingRecordUnsaved;

static void EndingRecordNotice() {
    if (!EndingRecordUnsaved) return;
    KitDrawString(20, 720, "エンディングの記録を保存できませんでした", ColourRed, Font20);
}

static void EndingPictureScene() {
    const int c = FadeCounter;
    if (c < 278) {
        FadeBrightness = 255;
    } else if (c < 406) {
        FadeBrightness -= 2;
    }
    FadeCounter += 1;
    if (FadeCounter == 500) {
        SceneState = Scene::NewGame;
        FadeCounter = 0;
    }
    SetBright(FadeBrightness);
    if (EndingRank >= 0 && EndingRank <= 3) {
        KitDrawImage(0, 0, EndingLargeImages[EndingRank], true);
    }
}

// A stage or a story scene about to begin: the pictures the last one drew
// are let go (the shared ones stay), and decoded again if drawn again.
static bool BeginsStageOrStory(int32_t scene) {
    switch (scene) {
        case Scene::StageLoad:
        case Scene::OpeningLoad:
        case Scene::PreBossSceneLoad:
        case Scene::PostBossSceneLoad:
        case Scene::EndingLoad: return true;
        default: return false;
    }
}

void RunSceneWork() {
    if (BeginsStageOrStory(SceneState)) KitReleaseIdleImages(1);
    switch (SceneState) {
        case Scene::Startup:
            LoadAllAssets();
            SceneState = Scene::NewGame;
            break;
        case Scene::NewGame: NewGameScene(); break;
        case Scene::Pass: SceneState = Scene::Logo; break;
        case Scene::Logo: LogoScene(); break;
        case Scene::Title:
            KitDrawImage(0, 0, TitleBackground, true);
            RunTitle();
            break;
        case Scene::Options: RunOptionScreen(); break;
        case Scene::OpeningLoad:
            ReadScene(StageIndex, 1);
            SceneState = Scene::Opening;
            break;
        case Scene::Opening:
            PlayScene(Scene::StageLoad);
            SceneFrame += 1;
            break;
        case Scene::PreBossSceneLoad:
            ReadScene(StageIndex, 2);
            SceneState = Scene::PreBossScene;
            break;
        case Scene::PreBossScene:
            PlayScene(Scene::PreBossPicturePrepare);
            SceneFrame += 1;
            break;
        case Scene::PostBossSceneLoad:
            ReadScene(StageIndex, 3);
            SceneState = Scene::PostBossScene;
            break;
        case Scene::PostBossScene:
            PlayScene(Scene::NextStage);
            SceneFrame += 1;
            break;
        case Scene::StageLoad: StageLoadScene(); break;
        case Scene::StageStart: StageStartScene(); break;
        case Scene::FieldPlay: FieldPlayScene(); break;
        case Scene::StageClear: StageClearScene(); break;
        case Scene::PreBossPicture: PreBossPictureScene(); break;
        case Scene::BossStart: BossStartScene(); break;
        case Scene::BossFight: BossFightScene(); break;
        case Scene::BossDefeated: BossDefeatedScene(); break;
        case Scene::NextStage: NextStageScene(); break;
        case Scene::PreBossPicturePrepare:
            SceneFrame = 0;
            SetBright(0);
            SceneState = Scene::PreBossPicture;
            break;
        case Scene::EndingLoad:
            ReadScene(8, EndingRank);
            EndingRecordUnsaved = !WriteEndingsRecord();
            SceneState = Scene::Ending;
            break;
        case Scene::Ending:
            PlayScene(Scene::EndingPicture);
            EndingRecordNotice();
            break;
        case Scene::EndingPicture:
            EndingPictureScene();
            EndingRecordNotice();
            break;
        case Scene::Quit:
            SceneFrame += 1;
            if (SceneFrame > 60) QuitNow = true;
            break;
        case Scene::FieldPaused:
        case Scene::BossPaused:
        case Scene::ContinueMenu: KitDrawImage(0, 0, PauseSnapshot, false); break;
        case Scene::Gallery:
            RunGallery();
            SceneFrame += 1;
            break;
        default: break;
    }
}

// The pause dispatch that follows the scene's work.
// Set while the game holds the sounds for a player who went away (the window
// lost the focus, the pad was unplugged); they go on when the pause ends.
static bool SoundHeld;

// Opens a pause menu: Start was pressed, or the player went away, and then
// the music and sounds wait too.
static void OpenPause(int32_t paused, bool away) {
    TakePauseSnapshot();
    SceneState = paused;
    if (away && !SoundHeld) {
        KitHoldAllSound(true);
        SoundHeld = true;
    }
}

static void PauseDispatch() {
    const bool away = KitTakeAttentionLost();
    switch (SceneState) {
        case Scene::FieldPlay:
            if (CheckButton(PadStart) == 1 || away) OpenPause(Scene::FieldPaused, away);
            break;
        case Scene::BossFight:
            if (ThePlayer.actionState != ActionState::Dying &&
                (CheckButton(PadStart) == 1 || away)) {
                OpenPause(Scene::BossPaused, away);
            }
            break;
        case Scene::FieldPaused:
            RunFieldPauseMenu();
            if (CheckButton(PadStart) == 1) SceneState = Scene::FieldPlay;
            break;
        case Scene::BossPaused:
            RunBossPauseMenu();
            if (CheckButton(PadStart) == 1) SceneState = Scene::BossFight;
            break;
        case Scene::ContinueMenu: RunContinueMenu(); break;
        default: break;
    }
    if (SoundHeld && SceneState != Scene::FieldPaused && SceneState != Scene::BossPaused) {
        KitHoldAllSound(false);
        SoundHeld = false;
    }
}

// ------------------------------------------------------------------ the loop

static bool ShowFrameRate;
static const SavedState Saved(QuitNow, ShowFrameRate, EndingRecordUnsaved, SoundHeld);

// F3 shows the frame rate for players who want it.
static void FrameRateReadout() {
    if (KeyHoldCounters[KeyF3] == 1) ShowFrameRate = !ShowFrameRate;
    if (!ShowFrameRate) return;
    const double ms = KitLastFrameMilliseconds();
    if (ms <= 0) return;
    char text[32];
    std::snprintf(text, sizeof text, "[%.1f]", 1000.0 / ms);
    KitDrawString(700, 584, text, KitGetColour(127, 127, 127));
}

int StartShell(KitMode mode) {
    ResetToStartState();
    if (KitInit(mode, "ヴェルミナ２") != 0) return -1;
    KitSetBackgroundColour(234, 122, 98);
    return 0;
}

int StepFrame() {
    if (KitProcessMessages() != 0) return 1;
    if (KitClearScreen() != 0) return 1;
    PollKeyboard();
    PollPad();
    ClearSoundRequests();
    RunSceneWork();
    if (QuitNow) return 1;
    PlayRequestedSounds();
    PauseDispatch();
    MusicStep();
    FrameRateReadout();
    KitPresent();
    return 0;
}

int RunMainLoop() {
    for (;;) {
        const int32_t scene = SceneState;
        if (StepFrame() != 0) break;
        NoteStartupFrame(scene);
        RecordInputFrame();
    }
    KeepWindowPlace();
    KitShutdown();
    return 0;
}
