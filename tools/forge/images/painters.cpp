/*
 * Chooses the generator that draws each picture. A fixed table binds a group and a path prefix to
 * a paint function, and some entries also carry a predicate naming the files that function has
 * drawings for. FindPainter scans the asset's group for the longest prefix that starts its path,
 * then asks that entry's predicate, if there is one. An empty prefix matches every path in its
 * group, so it only wins when no longer prefix does.
 */
#include "images/painters.h"

#include <cstring>

#include "images/boss_art.h"
#include "images/effects_art.h"
#include "images/enemies_art.h"
#include "images/heroine_sheets.h"
#include "images/hud_art.h"
#include "images/screen_art.h"
#include "images/stage_art.h"

namespace forge {

// Built once, on the first call, as a function-local static, so the returned reference stays valid
// for the rest of the run. Order matters only between entries of one group with the same prefix
// length, because the first such entry wins.
const std::vector<PainterBinding>& PainterBindings() {
    // One line per generator; the ones that pick a drawing by file name say
    // which files they have drawings for.
    static const std::vector<PainterBinding> bindings = {
        {Group::Heroine, "dat/img/char/m", PaintHeroineSheet, DrawsHeroineSheet},
        {Group::Heroine, "dat/img/char/chane", PaintChainLink},
        {Group::Heroine, "dat/img/char/anchor_head", PaintAnchorHead},
        {Group::Hud, "dat/img/inter_face/ch_name/ms", PaintHeroinePortrait},
        {Group::Hud, "dat/img/inter_face/ch_name/mn", PaintHeroineNamePlate},
        {Group::Boot, "dat/img/eff/power_up", PaintPowerUpItem},
        {Group::Heroine, "dat/img/char/hikari_eff", PaintAttackSpark},
        {Group::Hud, "dat/img/back/waku", PaintHudFrame},
        {Group::Hud, "dat/img/inter_face/hp/ch/", PaintHitPointBar},
        {Group::Hud, "dat/img/inter_face/time/", PaintGauge},
        {Group::Hud, "dat/img/inter_face/hp/boss/", PaintGauge},
        {Group::Hud, "dat/img/inter_face/c_score/", PaintHudLettering, DrawsHudLettering},
        {Group::Hud, "dat/img/inter_face/chain_num/", PaintHudLettering, DrawsHudLettering},
        {Group::Hud, "dat/img/inter_face/limit_num/", PaintHudLettering, DrawsHudLettering},
        {Group::Enemies, "dat/img/enemy/yousei", PaintFairySheet},
        {Group::Enemies, "dat/img/enemy/obake", PaintLanternGhostSheet},
        {Group::Effects, "", PaintEffectPicture, DrawsEffectPicture},
        {Group::Stage, "", PaintStagePicture, DrawsStagePicture},
        {Group::Boss, "dat/img/stage1/kb00", PaintBossShot, DrawsBossShot},
        {Group::Boss, "dat/img/stage1/cb02", PaintBossShot, DrawsBossShot},
        {Group::Boss, "dat/img/stage2/yb01", PaintBossShot, DrawsBossShot},
        {Group::Boss, "dat/img/stage3/sb00", PaintBossShot, DrawsBossShot},
        {Group::Boss, "dat/img/stage4/tb01", PaintBossShot, DrawsBossShot},
        {Group::Boss, "dat/img/eff/lunnet_shot", PaintBossShot, DrawsBossShot},
        {Group::Boss, "dat/img/stage1/k0", PaintBossStrip, DrawsBossStrip},
        {Group::Boss, "dat/img/stage2/y0", PaintBossStrip, DrawsBossStrip},
        {Group::Boss, "dat/img/stage3/s0", PaintBossStrip, DrawsBossStrip},
        {Group::Boss, "dat/img/stage4/t0", PaintBossStrip, DrawsBossStrip},
        {Group::Boss, "dat/img/stage5/f0", PaintBossStrip, DrawsBossStrip},
        {Group::Boss, "dat/img/stage6/m0", PaintBossStrip, DrawsBossStrip},
        {Group::Boss, "dat/img/stage7/n0", PaintBossStrip, DrawsBossStrip},
        {Group::Boss, "dat/img/stage7/ufo01", PaintBossStrip, DrawsBossStrip},
        {Group::Boss, "dat/img/stage8/m0", PaintBossStrip, DrawsBossStrip},
        {Group::Boss, "dat/img/stage1/bm00", PaintBossSplash, DrawsGuardianPicture},
        {Group::Boss, "dat/img/stage2/bm01", PaintBossSplash, DrawsGuardianPicture},
        {Group::Boss, "dat/img/stage3/bm02", PaintBossSplash, DrawsGuardianPicture},
        {Group::Boss, "dat/img/stage4/bm03", PaintBossSplash, DrawsGuardianPicture},
        {Group::Boss, "dat/img/stage5/bm04", PaintBossSplash, DrawsGuardianPicture},
        {Group::Boss, "dat/img/stage6/bm05", PaintBossSplash, DrawsGuardianPicture},
        {Group::Boss, "dat/img/stage7/bm06", PaintBossSplash, DrawsGuardianPicture},
        {Group::Boss, "dat/img/stage8/bm07", PaintBossSplash, DrawsGuardianPicture},
        {Group::Story, "dat/img/adv/pelra", PaintBossPortrait, DrawsGuardianPicture},
        {Group::Story, "dat/img/adv/dorne", PaintBossPortrait, DrawsGuardianPicture},
        {Group::Story, "dat/img/adv/wistel", PaintBossPortrait, DrawsGuardianPicture},
        {Group::Story, "dat/img/adv/aubri", PaintBossPortrait, DrawsGuardianPicture},
        {Group::Story, "dat/img/adv/cendal", PaintBossPortrait, DrawsGuardianPicture},
        {Group::Story, "dat/img/adv/rossa", PaintBossPortrait, DrawsGuardianPicture},
        {Group::Story, "dat/img/adv/glim", PaintBossPortrait, DrawsGuardianPicture},
        {Group::Story, "dat/img/adv/quensa", PaintBossPortrait, DrawsGuardianPicture},
        {Group::Boot, "dat/img/title/zl00", PaintStudioLogo},
        {Group::Title, "dat/img/title/t01", PaintTitleBackground},
        {Group::Title, "dat/img/title/t02", PaintCursorBar},
        {Group::Title, "dat/img/title/t0", PaintMenuEntry, DrawsMenuEntry},
        {Group::Options, "dat/img/option/ob", PaintOptionBackground},
        {Group::Options, "dat/img/option/ob2", PaintKeyboardOptionBackground},
        {Group::Options, "dat/img/option/sc", PaintScalingChoice},
        {Group::Options, "dat/img/option/ot", PaintMenuEntry, DrawsMenuEntry},
        {Group::Options, "dat/img/option/normal/", PaintOptionDigit},
        {Group::Options, "dat/img/option/large/", PaintOptionDigit},
        {Group::Gallery, "dat/img/special/edtext/", PaintMenuEntry, DrawsMenuEntry},
        {Group::Gallery, "dat/img/special/sb01", PaintCursorBar},
        {Group::Gallery, "dat/img/special/sb02", PaintGalleryBackground},
        {Group::Gallery, "dat/img/special/small/", PaintEndingPicture},
        {Group::Gallery, "dat/img/special/large/", PaintEndingPicture},
        {Group::Story, "dat/img/adv/tavin", PaintTavinPortrait},
        {Group::Story, "dat/img/adv/ombrel", PaintOmbrelPortrait},
        {Group::Story, "dat/img/adv/sb00", PaintStoryTextFrame},
        {Group::Story, "dat/img/adv/sb01", PaintStoryPanorama},
        {Group::Story, "dat/img/adv/sb02", PaintHeroineNamePlate},
        {Group::Story, "dat/img/adv/sb03", PaintStoryNamePlate},
        {Group::Checkpoint, "", PaintCheckpointSwitch},
    };
    return bindings;
}

PaintFn FindPainter(const ImageAsset& asset) {
    const PainterBinding* best = nullptr;
    std::size_t bestLength = 0;
    // Each call walks the whole table, since a longer prefix may come later than a shorter one
    // that already matched.
    for (const PainterBinding& binding : PainterBindings()) {
        // Groups are kept apart, so a prefix of one group never claims another group's asset even
        // when the paths agree.
        if (binding.group != asset.group) continue;
        const std::size_t length = std::strlen(binding.pathPrefix);
        // compare fails when the path is shorter than the prefix, so such an entry is skipped. An
        // empty prefix has length 0 and always passes.
        if (asset.path.compare(0, length, binding.pathPrefix) != 0) continue;
        // The longest prefix wins. For example, "dat/img/title/t02.png" matches "dat/img/title/t0"
        // (16 characters) and "dat/img/title/t02" (17), so it gets PaintCursorBar. The comparison
        // is strict, so between two equal lengths the earlier entry stays. The !best test lets a
        // length-0 prefix be taken as the first match.
        if (!best || length > bestLength) {
            best = &binding;
            bestLength = length;
        }
    }
    // Only the winning entry's predicate is asked. If it refuses, no painter is returned, and
    // shorter prefixes are not tried. For example, "dat/img/title/t07.png" lands on the t0 entry,
    // and DrawsMenuEntry finds no word for it, so nullptr is returned. When no prefix in the group
    // matches at all, nullptr is returned too.
    if (!best || (best->draws && !best->draws(asset))) return nullptr;
    // Entries with no predicate accept every path their prefix matches.
    return best->paint;
}

}  // namespace forge
