// The screens around the play: the studio logo, the title, the option
// screen, the gallery with its ending pictures, the story scenes' backdrop,
// text frame, name plates and Tavin's and Ombrel's portraits, and the
// checkpoint switch.
#pragma once

#include "images/painters.h"

namespace forge {

// "title/zl00": the studio's mark, full screen.
void PaintStudioLogo(Canvas& canvas, const ImageAsset& asset);

// "title/t01": the title painting with the heroine below the spire.
void PaintTitleBackground(Canvas& canvas, const ImageAsset& asset);

// "option/ob", "option/ob2" and "special/sb02": the option screen's two
// pages and the gallery's backdrops.
void PaintOptionBackground(Canvas& canvas, const ImageAsset& asset);
void PaintKeyboardOptionBackground(Canvas& canvas, const ImageAsset& asset);
void PaintGalleryBackground(Canvas& canvas, const ImageAsset& asset);

// The menus' words on their plates: the title entries, the option row labels,
// the gallery's ending titles and its secret entry; whether ASSET is one.
void PaintMenuEntry(Canvas& canvas, const ImageAsset& asset);
bool DrawsMenuEntry(const ImageAsset& asset);
// "title/t02" and "special/sb01": the cursor bars, light for additive drawing.
void PaintCursorBar(Canvas& canvas, const ImageAsset& asset);
// "option/normal/N" and "option/large/N": the option screen's digits.
void PaintOptionDigit(Canvas& canvas, const ImageAsset& asset);
// "option/scNN": the two scalings' names, dim and then chosen.
void PaintScalingChoice(Canvas& canvas, const ImageAsset& asset);

// "special/small/ed_*" and "special/large/ed_*": one painted scene per
// ending, the same painting at both sizes.
void PaintEndingPicture(Canvas& canvas, const ImageAsset& asset);

// "adv/sb01": the sky the story scenes scroll across, seamless every 1000 px.
void PaintStoryPanorama(Canvas& canvas, const ImageAsset& asset);
// "adv/sb00": the window behind the scene's five rows of text.
void PaintStoryTextFrame(Canvas& canvas, const ImageAsset& asset);
// "adv/sb03": the plate shown while the right speaker talks (the left one,
// always Tavin, shows her own name plate).
void PaintStoryNamePlate(Canvas& canvas, const ImageAsset& asset);

// "adv/tavinNN" and "adv/ombrelNN": the story portraits, one per expression.
void PaintTavinPortrait(Canvas& canvas, const ImageAsset& asset);
void PaintOmbrelPortrait(Canvas& canvas, const ImageAsset& asset);

// "back/switch" and "back/switch2": the castle's lever and the mine's crystal,
// four frames of turning each.
void PaintCheckpointSwitch(Canvas& canvas, const ImageAsset& asset);

}  // namespace forge
