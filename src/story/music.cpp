/*
 * MusicStep runs once per frame as a state machine keyed on MusicState and SceneState. A load
 * scene switches the track in, and the scene that follows starts it, so each piece of music is
 * loaded one scene before it plays. MusicState, the current track and the loop start are saved
 * together. The stage record picks the story and pre-boss tracks, and its bossOnly, finalStage and
 * storyLeadsToField flags choose the branches.
 */
#include "story/music.h"

#include <cstdio>

#include "game/play_state.h"
#include "game/save_state.h"
#include "game/scene_state.h"
#include "game/sound_effects.h"
#include "game/stage_record.h"
#include "input/config.h"
#include "input/pad.h"
#include "platform/kit.h"

int32_t MusicState;
static SoundHandle CurrentTrack;
int32_t MusicLoopStart;
// The state, the track handle and the loop start are saved and restored as one set.
static const SavedState Saved(MusicState, CurrentTrack, MusicLoopStart);

// Stops and releases the current track and loads "dat/bgm/<name>_<number>.ogg"
// at the BGM volume.
static void SwitchTrack(const char* name, int number) {
    // The old track is stopped and released before the new one is loaded, so only one track is
    // ever held.
    KitStopSound(CurrentTrack);
    KitReleaseSound(CurrentTrack);
    char path[64];
    std::snprintf(path, sizeof path, "dat/bgm/%s_%d.ogg", name, number);
    CurrentTrack = KitLoadStreamedSound(path);
    KitSetSoundVolume(CurrentTrack, VolumeOfLevel(TheConfig.bgmLevel));
    // The loop point is applied only at load, so MusicLoopStart must be set before the switch.
    KitSetLoopStart(CurrentTrack, MusicLoopStart);
}

static void StartTrack() { KitPlaySound(CurrentTrack, KitPlayLoop); }

void SetBgmVolume(int level) { KitSetSoundVolume(CurrentTrack, VolumeOfLevel(level)); }

static void SwitchTrack(const MusicTrack& track) { SwitchTrack(track.name, track.number); }

static bool StoryButtonDown() { return CheckButton(PadAttack) != 0 || CheckButton(PadAnchor) != 0; }

// This is true once a quarter of the limit or less remains. With 300 seconds, that point is 75.
static bool TimeRunningShort() { return TimeLeft <= TimeLimit / 4; }

// Each block sees the state the earlier blocks of the same frame left.
void MusicStep() {
    const int s = SceneState;
    // MusicState 0 waits for the logo and loads the title track, which then starts on the title
    // screen.
    if (MusicState == 0 && s == Scene::Logo) {
        SwitchTrack("ttl", 0);
        MusicState = 1;
    }
    if (MusicState == 1 && s == Scene::Title) {
        StartTrack();
        MusicState = 2;
    }
    // Any of the three story load scenes loads the stage's story track.
    if (MusicState == 2 && (s == Scene::OpeningLoad || s == Scene::PreBossSceneLoad ||
                            s == Scene::PostBossSceneLoad)) {
        SwitchTrack(CurrentStage().storyTrack);
        MusicState = 3;
    }
    if (MusicState == 3) {
        if (s == Scene::Opening || s == Scene::PostBossScene) {
            StartTrack();
            // After the opening or post-boss scene, a story that leads into the field goes on to
            // the stage track; otherwise the machine waits in state 2.
            MusicState = CurrentStage().storyLeadsToField ? 4 : 2;
        } else if (s == Scene::PreBossScene) {
            // A boss-only stage's story already plays its boss track, from the
            // first button; after the last boss only the ending remains.
            if (CurrentStage().bossOnly) {
                if (StoryButtonDown()) {
                    StartTrack();
                    MusicState = CurrentStage().finalStage ? 17 : 2;
                }
            } else {
                StartTrack();
                MusicState = 8;
            }
        }
    }
    if (MusicState == 4 && s == Scene::StageStart) {
        SwitchTrack("stg", 0);
        MusicState = 5;
    }
    if (MusicState == 5 && s == Scene::FieldPlay) {
        StartTrack();
        MusicState = 6;
    }
    // State 6 plays the stage track. It leaves either for the short-time track or for the pre-boss
    // story.
    if (MusicState == 6) {
        if (s == Scene::FieldPlay && TimeRunningShort()) {
            SwitchTrack("lmt", 0);
            MusicState = 7;
        } else if (s == Scene::PreBossSceneLoad) {
            SwitchTrack(CurrentStage().preBossTrack);
            MusicState = 3;
        }
    }
    // The short-time track starts only while time is still short, and state 2 then holds it for
    // the rest of the field.
    if (MusicState == 7 && s == Scene::FieldPlay && TimeRunningShort()) {
        StartTrack();
        MusicState = 2;
    }
    if (MusicState == 8 && s == Scene::BossStart) {
        // The boss track number is the stage index, so stage 6 plays boss_6.
        SwitchTrack("boss", StageIndex);
        MusicState = 9;
    }
    if (MusicState == 9 && s == Scene::BossFight) {
        StartTrack();
        MusicState = CurrentStage().finalStage ? 17 : 2;
    }
    if (MusicState == 17 && s == Scene::EndingLoad) {
        SwitchTrack("end", 0);
        MusicState = 18;
    }
    if (MusicState == 18 && s == Scene::Ending) {
        StartTrack();
        // Going back to 0 lets the next logo scene load the title track again.
        MusicState = 0;
    }
}
