/*
 * Keeps one sound handle and one request flag per effect slot, both registered with the save
 * state. Loading fills the slots from the file table and sets their volume. During a frame callers
 * raise flags through RequestSound, PlayRequestedSounds plays the flagged slots and
 * ClearSoundRequests lowers every flag.
 */
#include "game/sound_effects.h"
#include "game/save_state.h"

#include <cstring>

SoundHandle SoundSlots[kSoundSlots];
int32_t SoundRequest[kSoundSlots];
static const SavedState Saved(SoundSlots, SoundRequest);

// Index i is the file of slot i; only these 42 slots are loaded, so slots 42 to 99 keep their
// zero-initialised handles.
static const char* const kSoundFiles[42] = {
    "dat/se/huttobi.wav",         "dat/se/rail.wav",
    "dat/se/sefa/cancel1.wav",    "dat/se/cjump.wav",
    "dat/se/balloon.wav",         "dat/se/cwater.wav",
    "dat/se/sefa/ch_attack2.wav", "dat/se/sefa/ch_attack3.wav",
    "dat/se/canchor.wav",         "dat/se/sefa/metal11.wav",
    "dat/se/cdamage.wav",         "dat/se/cdeath.wav",
    "dat/se/sefa/e_shot.wav",     "dat/se/sefa/e_attack.wav",
    "dat/se/sefa/e_damage.wav",   "dat/se/sefa/e_muteki.wav",
    "dat/se/sefa/e_death1.wav",   "dat/se/bwin.wav",
    "dat/se/blose.wav",           "dat/se/pelraarea.wav",
    "dat/se/btame.wav",           "dat/se/bkaihou.wav",
    "dat/se/pelraarea.wav",       "dat/se/pelrashot.wav",
    "dat/se/sefa/cursor.wav",     "dat/se/sefa/decide.wav",
    "dat/se/dornejimen.wav",      "dat/se/dorneshot.wav",
    "dat/se/dornelazer.wav",      "dat/se/glimshot.wav",
    "dat/se/glimufo.wav",         "dat/se/sefa/time_ex.wav",
    "dat/se/sefa/time_up.wav",    "dat/se/glimtrans.wav",
    "dat/se/glimrot.wav",         "dat/se/glim_lazer1.wav",
    "dat/se/glim_lazer2.wav",     "dat/se/sefa/hp_up.wav",
    "dat/se/rossabaku.wav",       "dat/se/rossashot.wav",
    "dat/se/pelraref.wav",        "dat/se/cwater",
};

// Squares the level, e.g. level 2: 3 * 3 * 255 * 0.04 = 91.8, truncated to 91.
int VolumeOfLevel(int level) { return static_cast<int>((level + 1) * (level + 1) * 255 * 0.04); }

void LoadSoundEffects(int seLevel) {
    for (int i = 0; i < 42; ++i) SoundSlots[i] = KitLoadSound(kSoundFiles[i], 3);
    // The volume is set after loading, since it goes to the handles the loop just stored.
    SetSeVolume(seLevel);
}

void ClearSoundRequests() { std::memset(SoundRequest, 0, sizeof SoundRequest); }

void PlayRequestedSounds() {
    for (int i = 0; i < kSoundSlots; ++i) {
        // Only a flag of exactly 1 plays.
        if (SoundRequest[i] != 1) continue;
        const bool playing = KitIsSoundPlaying(SoundSlots[i]) == 1;
        // The anchor's rattle runs to its end while the throw keeps asking.
        if (playing && i == Se::AnchorThrow) continue;
        // A slot already playing is stopped and started again, so a fresh request restarts it from
        // the beginning.
        if (playing) KitStopSound(SoundSlots[i]);
        KitPlaySound(SoundSlots[i], KitPlayBack);
    }
}

void SetSeVolume(int level) {
    const int volume = VolumeOfLevel(level);
    // Covers all 100 slots, the unloaded ones included.
    for (int i = 0; i < kSoundSlots; ++i) KitSetSoundVolume(SoundSlots[i], volume);
}
