// The cast list and the lookups from a picture to the guardian that draws it.
#include "images/boss_cast.h"

namespace forge {

// Built once on first call; the cast's order decides which guardian wins when lookups scan it.
const std::vector<const BossCharacter*>& BossCast() {
    static const std::vector<const BossCharacter*> cast = {
        &Pelra(), &Dorne(), &Wistel(), &Aubri(), &Cendal(), &Rossa(), &Glim(), &Quensa()};
    return cast;
}

bool DrawsPicture(const BossCharacter& who, const ImageAsset& asset) {
    for (const BossStrip& strip : who.strips)
        if (asset.path == strip.path) return true;
    // `rfind(..., 0) == 0` is a prefix test, so "dat/img/adv/aubri02.png" matches Aubri.
    if (asset.path.rfind(std::string("dat/img/adv/") + who.name, 0) == 0) return true;
    // Pre-boss pictures must be in the Boss group with stem "bm0" plus the stage number, e.g.
    // Aubri's stage 3 gives "bm03".
    return asset.group == Group::Boss && asset.Stem() == "bm0" + std::to_string(who.stage);
}

const BossCharacter* FindGuardian(const ImageAsset& asset) {
    for (const BossCharacter* who : BossCast())
        if (DrawsPicture(*who, asset)) return who;
    return nullptr;
}

bool FindBossStrip(const std::string& path, const BossCharacter** who, const BossStrip** strip) {
    // The first strip in cast order that matches wins; WHO and STRIP are written only when one
    // does.
    for (const BossCharacter* character : BossCast())
        for (const BossStrip& candidate : character->strips)
            if (path == candidate.path) {
                *who = character;
                *strip = &candidate;
                return true;
            }
    return false;
}

}  // namespace forge
