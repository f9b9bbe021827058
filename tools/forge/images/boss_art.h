// The guardians' pictures: sprite strips, story portraits, pre-boss pictures.
#pragma once

#include "asset_table.h"
#include "paint/canvas.h"

namespace forge {

// A boss strip of the stage picture table, every frame one pose of its
// guardian's puppet (the large single pictures are strips of one frame).
void PaintBossStrip(Canvas& canvas, const ImageAsset& asset);
// A guardian's story portrait "dat/img/adv/<name>NN.png".
void PaintBossPortrait(Canvas& canvas, const ImageAsset& asset);
// A pre-boss picture "bmNN": the guardian in a dramatic pose with its name.
void PaintBossSplash(Canvas& canvas, const ImageAsset& asset);

// Whether a guardian's strip list holds ASSET; whether a guardian's puppet
// draws it at all (strips, portraits, pre-boss picture).
bool DrawsBossStrip(const ImageAsset& asset);
bool DrawsGuardianPicture(const ImageAsset& asset);

}  // namespace forge
