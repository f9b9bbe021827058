// One recipe per sound file, grouped by who plays them. Each returns its mono
// mix; the forge finishes it (see Finish in sfx_layer.h).
#pragma once

#include "asset_table.h"
#include "audio/pcm.h"

namespace forge::sfx {

// The heroine (heroine_sounds.cpp).
PcmClip JumpSound(const SoundAsset& asset);
PcmClip CloseAttackSound(const SoundAsset& asset);
PcmClip SplashSound(const SoundAsset& asset);
PcmClip HeavySlashSound(const SoundAsset& asset);
PcmClip SpinSlashSound(const SoundAsset& asset);
PcmClip ChainRattleSound(const SoundAsset& asset);
PcmClip HookClankSound(const SoundAsset& asset);
PcmClip HurtSound(const SoundAsset& asset);
PcmClip DeathSound(const SoundAsset& asset);
PcmClip ItemSound(const SoundAsset& asset);

// Blocks, field enemies and the clock (field_sounds.cpp).
PcmClip SpringSound(const SoundAsset& asset);
PcmClip RailSound(const SoundAsset& asset);
PcmClip BalloonSound(const SoundAsset& asset);
PcmClip EnemyShotSound(const SoundAsset& asset);
PcmClip EnemyAttackSound(const SoundAsset& asset);
PcmClip EnemyHitSound(const SoundAsset& asset);
PcmClip EnemyImmuneSound(const SoundAsset& asset);
PcmClip EnemyDefeatSound(const SoundAsset& asset);
PcmClip TimeOrbSound(const SoundAsset& asset);
PcmClip TimeUpSound(const SoundAsset& asset);

// Menus and the stage result (menu_sounds.cpp).
PcmClip CursorSound(const SoundAsset& asset);
PcmClip ConfirmSound(const SoundAsset& asset);
PcmClip CancelSound(const SoundAsset& asset);
PcmClip WinFanfare(const SoundAsset& asset);
PcmClip LoseFanfare(const SoundAsset& asset);

// Bosses (boss_sounds.cpp).
PcmClip BarrierSound(const SoundAsset& asset);
PcmClip ChargeSound(const SoundAsset& asset);
PcmClip ReleaseSound(const SoundAsset& asset);
PcmClip MagicShotSound(const SoundAsset& asset);
PcmClip CageReboundSound(const SoundAsset& asset);
PcmClip SinkSound(const SoundAsset& asset);
PcmClip EnergyShotSound(const SoundAsset& asset);
PcmClip FanBoltSound(const SoundAsset& asset);
PcmClip AimedBoltSound(const SoundAsset& asset);
PcmClip SaucerSound(const SoundAsset& asset);
PcmClip TransformSound(const SoundAsset& asset);
PcmClip WhirlSound(const SoundAsset& asset);
PcmClip LaserWarningSound(const SoundAsset& asset);
PcmClip LaserBeamSound(const SoundAsset& asset);
PcmClip ExplosionSound(const SoundAsset& asset);
PcmClip BombThrowSound(const SoundAsset& asset);

}  // namespace forge::sfx
