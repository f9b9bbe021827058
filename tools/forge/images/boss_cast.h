// The eight guardians of the spire as the forge draws them: each one's puppet
// drawing, the poses of its sprite strips, its story portraits and its
// pre-boss picture.
#pragma once

#include <string>
#include <vector>

#include "asset_table.h"
#include "images/boss_puppet.h"

namespace forge {

// One sprite strip: its file and the pose of each step. STEP counts in play
// order (0 is the first pose in time); strips play from their last frame to
// their first, so step s goes into frame (steps - 1 - s).
struct BossStrip {
    const char* path;
    BossPose (*pose)(int step, int steps);
    // Frames that are more than the puppet (the knight half under the floor,
    // the look-alike saucer), drawn in body space instead of POSE; it gets the
    // frame's index in the strip and keeps the strip's play order itself.
    void (*paintFrame)(cairo_t* cr, int frame, int frames, const PuppetStyle& style) = nullptr;
};

struct SplashLook {
    Rgba skyTop, skyBottom;                               // the backdrop's gradient
    Rgba accent;                                          // rays and the name's glow
    std::uint32_t letterTop, letterMiddle, letterBottom;  // the name's face
};

struct BossCharacter {
    const char* name;      // the portrait files' stem ("pelra")
    const char* japanese;  // the name as the story writes it
    const char* epithet;   // who they are, set above the name
    int stage;             // the stage this guardian holds
    const BossBuild* build;
    void (*draw)(cairo_t* cr, const BossPose& pose, const PuppetStyle& style);
    std::vector<BossStrip> strips;
    // The pose and face of story expression EXPRESSION (0-based, as the files
    // count from 01).
    BossPose (*portrait)(int expression);
    BossPose (*splash)();
    SplashLook splashLook;
    // The guardian's own scene behind it on the pre-boss picture (its cage,
    // rain, rails, gears ...), drawn over the rays on the W x H canvas.
    void (*splashScene)(cairo_t* cr, double w, double h);
    // Where the head sits in the portrait, as a share of the picture's height
    // (hats and crowns want it lower).
    double portraitHeadY = 0.36;
};

const BossCharacter& Pelra();
const BossCharacter& Dorne();
const BossCharacter& Wistel();
const BossCharacter& Aubri();
const BossCharacter& Cendal();
const BossCharacter& Rossa();
const BossCharacter& Glim();
const BossCharacter& Quensa();

// All eight, in stage order.
const std::vector<const BossCharacter*>& BossCast();

// Whether WHO's puppet draws ASSET: one of its strips, its portraits or its
// pre-boss picture.
bool DrawsPicture(const BossCharacter& who, const ImageAsset& asset);

// The guardian whose puppet draws ASSET, or null.
const BossCharacter* FindGuardian(const ImageAsset& asset);

// The guardian and strip that draw the picture PATH; false when none does.
bool FindBossStrip(const std::string& path, const BossCharacter** who, const BossStrip** strip);

}  // namespace forge
