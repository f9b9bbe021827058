/*
 * Binds each game sound path to a recipe and, when asked, produces its file. RenderSound looks up
 * the binding, renders the recipe, and passes the result through Finish with the binding's repeat
 * interval in seconds. It then encodes the clip as a 16-bit WAVE. ForgeSounds walks the asset
 * table, keeps the selected paths, and writes each file atomically. It counts a missing recipe or
 * a failed write as a failure.
 */
#include "sounds/sound_forge.h"

#include <cstdio>

#include "audio/wav_writer.h"
#include "sounds/sfx_layer.h"
#include "sounds/sound_recipes.h"

namespace forge {

const std::vector<SoundBinding>& SoundBindings() {
    using namespace sfx;
    // Built once on first use. requestFrames becomes seconds at 60 fps: 10 gives ≈0.167 s, 20
    // gives ≈0.333 s and 2 gives ≈0.033 s.
    static const std::vector<SoundBinding> bindings = {
        {"dat/se/huttobi.wav", SpringSound},
        {"dat/se/rail.wav", RailSound, 10},
        {"dat/se/sefa/cancel1.wav", CancelSound},
        {"dat/se/cjump.wav", JumpSound},
        {"dat/se/balloon.wav", BalloonSound, 20},
        {"dat/se/cwater.wav", CloseAttackSound},
        {"dat/se/sefa/ch_attack2.wav", HeavySlashSound},
        {"dat/se/sefa/ch_attack3.wav", SpinSlashSound},
        {"dat/se/canchor.wav", ChainRattleSound},
        {"dat/se/sefa/metal11.wav", HookClankSound},
        {"dat/se/cdamage.wav", HurtSound},
        {"dat/se/cdeath.wav", DeathSound},
        {"dat/se/sefa/e_shot.wav", EnemyShotSound},
        {"dat/se/sefa/e_attack.wav", EnemyAttackSound},
        {"dat/se/sefa/e_damage.wav", EnemyHitSound},
        {"dat/se/sefa/e_muteki.wav", EnemyImmuneSound},
        {"dat/se/sefa/e_death1.wav", EnemyDefeatSound},
        {"dat/se/bwin.wav", WinFanfare},
        {"dat/se/blose.wav", LoseFanfare},
        {"dat/se/pelraarea.wav", BarrierSound},
        {"dat/se/btame.wav", ChargeSound},
        {"dat/se/bkaihou.wav", ReleaseSound},
        {"dat/se/pelrashot.wav", MagicShotSound},
        {"dat/se/sefa/cursor.wav", CursorSound},
        {"dat/se/sefa/decide.wav", ConfirmSound},
        {"dat/se/dornejimen.wav", SinkSound},
        {"dat/se/dorneshot.wav", EnergyShotSound},
        {"dat/se/dornelazer.wav", FanBoltSound, 2},
        {"dat/se/glimshot.wav", AimedBoltSound},
        {"dat/se/glimufo.wav", SaucerSound},
        {"dat/se/sefa/time_ex.wav", TimeOrbSound},
        {"dat/se/sefa/time_up.wav", TimeUpSound},
        {"dat/se/glimtrans.wav", TransformSound},
        {"dat/se/glimrot.wav", WhirlSound},
        {"dat/se/glim_lazer1.wav", LaserWarningSound},
        {"dat/se/glim_lazer2.wav", LaserBeamSound},
        {"dat/se/sefa/hp_up.wav", ItemSound},
        {"dat/se/rossabaku.wav", ExplosionSound},
        {"dat/se/rossashot.wav", BombThrowSound},
        {"dat/se/pelraref.wav", CageReboundSound},
        {"dat/se/cwater", SplashSound},
    };
    return bindings;
}

const SoundBinding* FindSoundBinding(const SoundAsset& asset) {
    // A linear search where the first binding whose path equals the asset's path wins.
    for (const SoundBinding& binding : SoundBindings())
        if (asset.path == binding.path) return &binding;
    return nullptr;
}

Bytes RenderSound(const SoundAsset& asset) {
    const SoundBinding* binding = FindSoundBinding(asset);
    if (!binding) return {};
    // A requestFrames of 0 gives 0 s, so AsRepeated leaves the clip unchanged and a one-shot sound
    // is measured as it is.
    return EncodeWav16(sfx::Finish(binding->render(asset),
                                   static_cast<double>(binding->requestFrames) / kGameFps));
}

ForgeResult ForgeSounds(const std::string& datDir, const std::vector<std::string>& only) {
    ForgeResult result;
    for (const SoundAsset& asset : SoundAssets()) {
        if (!Selected(asset.path, only)) continue;
        const Bytes bytes = RenderSound(asset);
        // An empty result is how RenderSound reports that no binding exists; nothing is written
        // for that path.
        if (bytes.empty()) {
            std::fprintf(stderr, "forge-sounds: no recipe for %s\n", asset.path.c_str());
            ++result.failed;
        } else if (WriteFileAtomic(OutputPath(datDir, asset.path), bytes)) {
            ++result.written;
        } else {
            std::fprintf(stderr, "forge-sounds: failed to write %s\n", asset.path.c_str());
            ++result.failed;
        }
    }
    return result;
}

}  // namespace forge
