// The sound-effect catalogue: 100 slots loaded at start-up and 100 per-frame
// request flags played once at the end of the scene's work.
#pragma once

#include <cstdint>

#include "platform/kit.h"

// Slot numbers by what asks for them.
namespace Se {
enum : int {
    Spring = 0,
    Rail = 1,
    Cancel = 2,
    Jump = 3,
    Balloon = 4,
    CloseAttack = 5,
    AnchorThrow = 8,
    Hook = 9,
    Damage = 10,
    Death = 11,
    EnemyDamage = 14,
    EnemyImmune = 15,
    EnemyDeath = 16,
    Win = 17,
    Lose = 18,
    BossArea = 19,
    BossCharge = 20,
    BossRelease = 21,
    SwitchTurned = 22,
    Cursor = 24,
    Decide = 25,
    DorneGround = 26,
    DorneShot = 27,
    DorneLaser = 28,
    GlimShot = 29,
    GlimUfo = 30,
    TimeBonus = 31,
    GlimTrans = 33,
    GlimRot = 34,
    GlimLaser1 = 35,
    GlimLaser2 = 36,
    ItemTaken = 37,
    RossaBlast = 38,
    RossaShot = 39,
    PelraReflect = 40,
};
}

constexpr int kSoundSlots = 100;
extern SoundHandle SoundSlots[kSoundSlots];
extern int32_t SoundRequest[kSoundSlots];

// Volume 0..255 of a settings level 0..4: 10, 40, 91, 163, 255.
int VolumeOfLevel(int level);

// Loads every slot at the sound-effect volume of the settings level.
void LoadSoundEffects(int seLevel);
inline void RequestSound(int slot) { SoundRequest[slot] = 1; }
void ClearSoundRequests();
void PlayRequestedSounds();
void SetSeVolume(int level);
