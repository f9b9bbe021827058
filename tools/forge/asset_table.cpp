/*
 * Holds the game's pictures, sounds and music as constant tables and turns them into flat asset
 * lists. A picture row names either one file or a numbered series, and a series is expanded
 * through its printf pattern into one asset per number, with a check that no expanded path appears
 * twice. Sound slots are reduced to one asset per distinct file, and music rows become
 * dat/bgm/<name>_<n>.ogg paths. Each list is built on its first request and then kept for the rest
 * of the run, and the Find functions look assets up by exact path in those lists.
 */
#include "asset_table.h"

#include <cstdio>
#include <iterator>
#include <set>
#include <stdexcept>

namespace forge {
namespace {

// Single-file rows store this in both first and last. ExpandImages tests only `first` against it,
// and such a row yields exactly one asset whose path is the pattern taken literally and whose
// series index is -1.
constexpr int kOne = -1;  // not a numbered series

// One row: a file, or a numbered series when the pattern holds a %d-style
// field (first..last). Frames are laid out in one row unless `down` says more.
struct ImageRow {
    // Either a literal path or, for a series, a printf pattern with one int conversion such as %d
    // or %02d. It reaches snprintf only when first is not kOne, so a literal path's characters are
    // never read as a format.
    const char* pattern;
    // An inclusive number range: 0 and 2 on m07-%d.dat give m07-0.dat, m07-1.dat and m07-2.dat
    // with indexes 0, 1 and 2. A first above last yields no assets, and a first equal to last
    // yields one numbered file, as s0%d with 0..0 gives s00.png.
    int first, last;
    // The group and look are copied unchanged into every asset the row expands to; GroupName and
    // LookName turn them into text labels.
    Group group;
    Look look;
    // The frame grid (across by down) and one frame's size in pixels, copied as they stand into
    // each asset; nothing here checks them against the files.
    int across, down, frameW, frameH;
    // Free text copied into each asset; the expansion never reads it.
    const char* note;
};

using G = Group;
using L = Look;

// Sizes of single pictures follow from where and how the game draws them: a
// picture drawn at (0, 0) as a backdrop fills the 1000 x 750 screen, a label
// fits between its neighbours on its row, a digit fits its column step.
const ImageRow kImageRows[] = {
    // -- start-up: the logo is drawn opaque; the pick-up glow is an item (32 x 32 box).
    {"dat/img/title/zl00.dat", kOne, kOne, G::Boot, L::Opaque, 1, 1, 1000, 750, "logo"},
    {"dat/img/eff/power_up.dat", kOne, kOne, G::Boot, L::Glow, 1, 1, 32, 32,
     "pick-up item and its aura"},

    // -- heroine: sheets played last frame first; sizes as the game cuts them.
    {"dat/img/char/m00.dat", kOne, kOne, G::Heroine, L::Sprite, 4, 1, 80, 80, "stand"},
    {"dat/img/char/m01.dat", kOne, kOne, G::Heroine, L::Sprite, 8, 1, 80, 80, "walk"},
    {"dat/img/char/m03.dat", kOne, kOne, G::Heroine, L::Sprite, 4, 1, 80, 80, "in the air"},
    {"dat/img/char/m05-0.dat", kOne, kOne, G::Heroine, L::Sprite, 6, 1, 120, 80,
     "loaded, not drawn"},
    {"dat/img/char/m05-1.dat", kOne, kOne, G::Heroine, L::Sprite, 6, 1, 120, 100,
     "loaded, not drawn"},
    {"dat/img/char/m05-2.dat", kOne, kOne, G::Heroine, L::Sprite, 6, 1, 120, 100,
     "close attack on the ground"},
    {"dat/img/char/m06-0.dat", kOne, kOne, G::Heroine, L::Sprite, 6, 1, 120, 80,
     "loaded, not drawn"},
    {"dat/img/char/m06-1.dat", kOne, kOne, G::Heroine, L::Sprite, 6, 1, 120, 100,
     "loaded, not drawn"},
    {"dat/img/char/m06-2.dat", kOne, kOne, G::Heroine, L::Sprite, 6, 1, 120, 100,
     "close attack in the air"},
    {"dat/img/char/m07-%d.dat", 0, 2, G::Heroine, L::Sprite, 8, 1, 140, 110,
     "anchor throw on the ground: forward, up, diagonal"},
    {"dat/img/char/m08-%d.dat", 0, 3, G::Heroine, L::Sprite, 8, 1, 140, 110,
     "anchor throw in the air (3: not drawn)"},
    {"dat/img/char/m10.dat", kOne, kOne, G::Heroine, L::Sprite, 4, 1, 140, 110,
     "hanging from the chain"},
    {"dat/img/char/m11.dat", kOne, kOne, G::Heroine, L::Sprite, 4, 1, 80, 80, "hurt"},
    {"dat/img/char/m12-%d.dat", 0, 2, G::Heroine, L::Sprite, 6, 1, 140, 110,
     "close attack while hanging (0, 1: not drawn)"},
    // a link every 16 px along the chain; head box 32 with a 20 px contact radius
    {"dat/img/char/chane.dat", kOne, kOne, G::Heroine, L::Sprite, 1, 1, 16, 16, "chain link"},
    {"dat/img/char/anchor_head.dat", kOne, kOne, G::Heroine, L::Sprite, 1, 1, 40, 40,
     "anchor head"},
    // drawn at scale 0.4-0.6 over a 16 x 16 box
    {"dat/img/char/hikari_eff.dat", kOne, kOne, G::Heroine, L::Glow, 1, 1, 32, 32,
     "close-attack spark"},

    // -- HUD: positions on the 1000 x 750 screen fix the sizes.
    {"dat/img/back/waku.png", kOne, kOne, G::Hud, L::Overlay, 1, 1, 1000, 750, "HUD frame, field"},
    {"dat/img/back/waku2.png", kOne, kOne, G::Hud, L::Overlay, 1, 1, 1000, 750,
     "HUD frame, boss fight"},
    // frame at (25, 690); one point per 2 px from x 771 down to 35 at y 702. The
    // point and the gauge bands are solid: they hide what they cover.
    {"dat/img/inter_face/hp/ch/chhp00.png", kOne, kOne, G::Hud, L::Sprite, 1, 1, 760, 40,
     "hit point frame"},
    {"dat/img/inter_face/hp/ch/chhp01.png", kOne, kOne, G::Hud, L::Opaque, 1, 1, 2, 16,
     "one hit point"},
    // portrait at (776, 470) above the name plate at (800, 712)
    {"dat/img/inter_face/ch_name/ms%02d.png", 0, 2, G::Hud, L::Sprite, 1, 1, 220, 240,
     "HUD portrait: normal, hurt, item pose"},
    {"dat/img/inter_face/ch_name/mn.png", kOne, kOne, G::Hud, L::Sprite, 1, 1, 180, 32,
     "name plate"},
    // clock at (820, 120); the time bonus flash centres it at (905, 305)
    {"dat/img/inter_face/time/t00.png", kOne, kOne, G::Hud, L::Sprite, 1, 1, 170, 370,
     "clock back"},
    {"dat/img/inter_face/time/t01.png", kOne, kOne, G::Hud, L::Sprite, 1, 1, 170, 370,
     "clock cover"},
    {"dat/img/inter_face/time/t02.png", kOne, kOne, G::Hud, L::Opaque, 1, 1, 144, 8,
     "gauge band (stretched)"},
    // score digits every 16 px from x 600; label at (530, 670)
    {"dat/img/inter_face/c_score/%d.png", 0, 9, G::Hud, L::Sprite, 1, 1, 16, 24, "score digit"},
    {"dat/img/inter_face/c_score/score.png", kOne, kOne, G::Hud, L::Sprite, 1, 1, 64, 24,
     "score label"},
    // popup digits centred at x 120 and 210, label at 350
    {"dat/img/inter_face/chain_num/%d.png", 0, 9, G::Hud, L::Sprite, 1, 1, 80, 100,
     "chain popup digit"},
    {"dat/img/inter_face/chain_num/cm.png", kOne, kOne, G::Hud, L::Sprite, 1, 1, 160, 60,
     "chain popup label"},
    // time digits every 45 px from x 840; label at (865, 30)
    {"dat/img/inter_face/limit_num/%d.png", 0, 9, G::Hud, L::Sprite, 1, 1, 44, 56, "time digit"},
    {"dat/img/inter_face/limit_num/tm.png", kOne, kOne, G::Hud, L::Sprite, 1, 1, 90, 24,
     "time label"},
    // boss gauge over the same place as the clock
    {"dat/img/inter_face/hp/boss/hp00.png", kOne, kOne, G::Hud, L::Sprite, 1, 1, 170, 370,
     "boss gauge back"},
    {"dat/img/inter_face/hp/boss/hp01.png", kOne, kOne, G::Hud, L::Sprite, 1, 1, 170, 370,
     "boss gauge cover"},
    {"dat/img/inter_face/hp/boss/hp02.png", kOne, kOne, G::Hud, L::Opaque, 1, 1, 144, 8,
     "boss gauge segment (stretched)"},

    // -- field enemies: four frames side by side.
    {"dat/img/enemy/yousei%d.dat", 1, 3, G::Enemies, L::Sprite, 4, 1, 64, 64, "fairy sets 0-2"},
    {"dat/img/enemy/obake%d.png", 3, 4, G::Enemies, L::Sprite, 4, 1, 80, 80,
     "lantern ghost: plain, armoured"},

    // -- effects. Most are drawn additively, rotated and scaled about their centre.
    {"dat/img/eff/baku_eff.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 64, 64, "burst spark"},
    {"dat/img/eff/ring_eff1.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 128, 128, "burst ring"},
    {"dat/img/eff/b_death_eff.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 64, 64, "boss dust"},
    {"dat/img/eff/ch_death.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 128, 128,
     "heroine death flash"},
    {"dat/img/eff/dam_eff.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 128, 128, "hit flash"},
    {"dat/img/eff/tame1.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 32, 32, "boss charge mote"},
    {"dat/img/eff/white_out.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 1000, 750,
     "full-screen flash"},
    {"dat/img/eff/light2.png", kOne, kOne, G::Effects, L::Glow, 4, 1, 64, 64,
     "light frames, time orb"},
    {"dat/img/eff/tama.png", kOne, kOne, G::Effects, L::Glow, 1, 1, 64, 64, "smoke"},
    {"dat/img/eff/tama2.png", kOne, kOne, G::Effects, L::Glow, 1, 1, 64, 64, "ring 2"},
    {"dat/img/eff/tame_eff2.png", kOne, kOne, G::Effects, L::Glow, 1, 1, 128, 128, "muzzle burst"},
    {"dat/img/eff/wa2.png", kOne, kOne, G::Effects, L::Glow, 1, 1, 128, 128, "wave"},
    {"dat/img/eff/maku.dat", kOne, kOne, G::Effects, L::Opaque, 1, 1, 1000, 750,
     "curtain (stage clear, story)"},
    {"dat/img/eff/orb.png", kOne, kOne, G::Effects, L::Glow, 1, 1, 64, 64, "rising orb"},
    {"dat/img/eff/lazer_eff1.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 64, 64,
     "streak (stretched)"},
    {"dat/img/eff/zephil_lazer.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 64, 512, "bolt"},
    {"dat/img/eff/lightning_moto.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 128, 128,
     "bolt base"},
    {"dat/img/eff/lightning_h.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 64, 256,
     "bolt column (stretched)"},
    {"dat/img/eff/zephil_lazer_moto2.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 256, 128,
     "bolt foot"},
    // drawn at scale 2 on the screen centre: twice its size covers the screen
    {"dat/img/eff/zephil_baku.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 512, 384, "bolt flash"},
    {"dat/img/eff/anchorl.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 800, 100,
     "start banner, word 1"},
    {"dat/img/eff/start.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 400, 100,
     "start banner, word 2"},
    {"dat/img/eff/area.png", kOne, kOne, G::Effects, L::Glow, 1, 1, 128, 128,
     "warning frame (stretched)"},
    {"dat/img/eff/target.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 128, 128, "blinking marker"},
    // beams are stretched along their length; the cross flares are round
    {"dat/img/stage8/mb0%d.png", 1, 2, G::Effects, L::Glow, 1, 1, 256, 32,
     "beam glow / cross beams"},
    {"dat/img/stage8/mb0%d.png", 3, 4, G::Effects, L::Glow, 1, 1, 128, 128, "cross flares"},
    // result letters every 80 px along the screen's middle row
    {"dat/img/eff/winner/win_w.png", kOne, kOne, G::Effects, L::Sprite, 1, 1, 80, 100,
     "result letter"},
    {"dat/img/eff/winner/win_i.png", kOne, kOne, G::Effects, L::Sprite, 1, 1, 80, 100,
     "result letter"},
    {"dat/img/eff/winner/win_n.png", kOne, kOne, G::Effects, L::Sprite, 1, 1, 80, 100,
     "result letter"},
    {"dat/img/eff/winner/win_e.png", kOne, kOne, G::Effects, L::Sprite, 1, 1, 80, 100,
     "result letter"},
    {"dat/img/eff/winner/win_r.png", kOne, kOne, G::Effects, L::Sprite, 1, 1, 80, 100,
     "result letter"},
    {"dat/img/eff/winner/win_!.png", kOne, kOne, G::Effects, L::Sprite, 1, 1, 80, 100,
     "result letter"},
    {"dat/img/eff/lose/lose_l.png", kOne, kOne, G::Effects, L::Sprite, 1, 1, 80, 100,
     "result letter"},
    {"dat/img/eff/lose/lose_o.png", kOne, kOne, G::Effects, L::Sprite, 1, 1, 80, 100,
     "result letter"},
    {"dat/img/eff/lose/lose_s.png", kOne, kOne, G::Effects, L::Sprite, 1, 1, 80, 100,
     "result letter"},
    {"dat/img/eff/lose/lose_e.png", kOne, kOne, G::Effects, L::Sprite, 1, 1, 80, 100,
     "result letter"},
    {"dat/img/eff/lose/lose_dotto.png", kOne, kOne, G::Effects, L::Sprite, 1, 1, 80, 100,
     "result letter"},
    // loaded with the effects but never drawn
    {"dat/img/eff/moji3.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 256, 64, "loaded, not drawn"},
    {"dat/img/eff/light.png", kOne, kOne, G::Effects, L::Glow, 1, 1, 64, 64, "loaded, not drawn"},
    {"dat/img/eff/slash_eff2.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 128, 128,
     "loaded, not drawn"},
    {"dat/img/eff/ch_dam_eff.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 128, 128,
     "loaded, not drawn"},
    {"dat/img/eff/optic_eff2.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 128, 128,
     "loaded, not drawn"},
    {"dat/img/eff/hikari_eff.dat", kOne, kOne, G::Effects, L::Glow, 1, 1, 32, 32,
     "loaded, not drawn"},
    {"dat/img/back/winner.dat", kOne, kOne, G::Effects, L::Overlay, 1, 1, 1000, 750,
     "result backdrop, not drawn"},
    {"dat/img/back/lose.dat", kOne, kOne, G::Effects, L::Overlay, 1, 1, 1000, 750,
     "result backdrop, not drawn"},
    {"dat/img/stage3/sb0%d.png", 1, 2, G::Effects, L::Glow, 1, 1, 128, 128, "loaded, not drawn"},

    // -- title: entries centred on x 700 at rows 70 px apart; the bar spans the screen.
    {"dat/img/title/t01.png", kOne, kOne, G::Title, L::Opaque, 1, 1, 1000, 750, "title background"},
    {"dat/img/title/t02.png", kOne, kOne, G::Title, L::Glow, 1, 1, 1000, 60,
     "cursor bar (title, options)"},
    {"dat/img/title/t0%d.png", 3, 6, G::Title, L::Sprite, 1, 1, 300, 60,
     "entries: start, options, extras, quit"},

    // -- options: labels at x 55 left of the digits at x 295; rows 70-80 px apart.
    {"dat/img/option/ob.png", kOne, kOne, G::Options, L::Opaque, 1, 1, 1000, 750,
     "option background"},
    {"dat/img/option/ob2.png", kOne, kOne, G::Options, L::Opaque, 1, 1, 1000, 750,
     "option background, keyboard page"},
    {"dat/img/option/ot%02d.png", 0, 13, G::Options, L::Sprite, 1, 1, 240, 50,
     "row labels (07: not drawn; 06 also on the keyboard page and in the gallery)"},
    // drawn at x 345 and 575, 5 px above their row
    {"dat/img/option/sc%02d.png", 0, 3, G::Options, L::Sprite, 1, 1, 200, 60,
     "scaling: fit, integer, then both chosen"},
    {"dat/img/option/normal/%d.png", 0, 9, G::Options, L::Sprite, 1, 1, 40, 50, "digit"},
    // drawn 10 px up and left of the normal digit's place
    {"dat/img/option/large/%d.png", 1, 5, G::Options, L::Sprite, 1, 1, 60, 70,
     "current volume digit"},

    // -- checkpoint switch: one 80 x 80 cell, four frames.
    {"dat/img/back/switch.dat", kOne, kOne, G::Checkpoint, L::Sprite, 4, 1, 80, 80,
     "switch, set 0"},
    {"dat/img/back/switch2.dat", kOne, kOne, G::Checkpoint, L::Sprite, 4, 1, 80, 80,
     "switch, set 1"},

    // -- story: busts drawn centred; plates at (28, 450); panorama scrolls by whole screens.
    {"dat/img/adv/tavin%02d.png", 1, 6, G::Story, L::Sprite, 1, 1, 400, 500, "portrait"},
    {"dat/img/adv/pelra%02d.png", 1, 3, G::Story, L::Sprite, 1, 1, 400, 500, "portrait"},
    {"dat/img/adv/dorne%02d.png", 1, 4, G::Story, L::Sprite, 1, 1, 400, 500, "portrait"},
    {"dat/img/adv/wistel%02d.png", 1, 3, G::Story, L::Sprite, 1, 1, 400, 500, "portrait"},
    {"dat/img/adv/aubri%02d.png", 1, 3, G::Story, L::Sprite, 1, 1, 400, 500, "portrait"},
    {"dat/img/adv/cendal%02d.png", 1, 5, G::Story, L::Sprite, 1, 1, 400, 500, "portrait"},
    {"dat/img/adv/rossa%02d.png", 1, 4, G::Story, L::Sprite, 1, 1, 400, 500, "portrait"},
    {"dat/img/adv/glim%02d.png", 1, 2, G::Story, L::Sprite, 1, 1, 400, 500, "portrait"},
    {"dat/img/adv/quensa%02d.png", 1, 2, G::Story, L::Sprite, 1, 1, 400, 500, "portrait"},
    {"dat/img/adv/ombrel%02d.png", 1, 3, G::Story, L::Sprite, 1, 1, 400, 500, "portrait"},
    {"dat/img/adv/sb00.png", kOne, kOne, G::Story, L::Overlay, 1, 1, 1000, 750,
     "text frame over the panorama"},
    {"dat/img/adv/sb01.png", kOne, kOne, G::Story, L::Opaque, 1, 1, 1000, 750,
     "panorama (two copies 1000 apart scroll across: one period)"},
    {"dat/img/adv/sb0%d.png", 2, 3, G::Story, L::Sprite, 1, 1, 300, 60,
     "name plates, slot 0 and 1"},

    // -- gallery: rows at x 55 left of the small picture at (394, 217).
    {"dat/img/special/sb02.png", kOne, kOne, G::Gallery, L::Opaque, 1, 1, 1000, 750,
     "gallery background"},
    {"dat/img/special/sb01.dat", kOne, kOne, G::Gallery, L::Glow, 1, 1, 1000, 80,
     "gallery cursor bar"},
    {"dat/img/special/edtext/secret.dat", kOne, kOne, G::Gallery, L::Sprite, 1, 1, 320, 60,
     "secret entry"},
    {"dat/img/special/edtext/title_ss.png", kOne, kOne, G::Gallery, L::Sprite, 1, 1, 320, 60,
     "ending title"},
    {"dat/img/special/edtext/title_s.png", kOne, kOne, G::Gallery, L::Sprite, 1, 1, 320, 60,
     "ending title"},
    {"dat/img/special/edtext/title_a.png", kOne, kOne, G::Gallery, L::Sprite, 1, 1, 320, 60,
     "ending title"},
    {"dat/img/special/edtext/title_b.png", kOne, kOne, G::Gallery, L::Sprite, 1, 1, 320, 60,
     "ending title"},
    {"dat/img/special/small/ed_ss.jpg", kOne, kOne, G::Gallery, L::Opaque, 1, 1, 400, 300,
     "ending, small"},
    {"dat/img/special/small/ed_s.jpg", kOne, kOne, G::Gallery, L::Opaque, 1, 1, 400, 300,
     "ending, small"},
    {"dat/img/special/small/ed_a.jpg", kOne, kOne, G::Gallery, L::Opaque, 1, 1, 400, 300,
     "ending, small"},
    {"dat/img/special/small/ed_b.jpg", kOne, kOne, G::Gallery, L::Opaque, 1, 1, 400, 300,
     "ending, small"},
    {"dat/img/special/large/ed_ss.jpg", kOne, kOne, G::Gallery, L::Opaque, 1, 1, 1000, 750,
     "ending picture"},
    {"dat/img/special/large/ed_s.jpg", kOne, kOne, G::Gallery, L::Opaque, 1, 1, 1000, 750,
     "ending picture"},
    {"dat/img/special/large/ed_a.jpg", kOne, kOne, G::Gallery, L::Opaque, 1, 1, 1000, 750,
     "ending picture"},
    {"dat/img/special/large/ed_b.jpg", kOne, kOne, G::Gallery, L::Opaque, 1, 1, 1000, 750,
     "ending picture"},

    // -- stages: a background is as large as the largest tile any of its stages
    // gives it, so the tiled copies never leave a gap.
    {"dat/img/stage1/stage1.png", kOne, kOne, G::Stage, L::Opaque, 1, 1, 800, 600,
     "stage 0 background"},
    {"dat/img/stage1/stage1.dat", kOne, kOne, G::Stage, L::Opaque, 1, 1, 800, 600,
     "stage 0 background after the switch"},
    {"dat/img/stage2/stage2.png", kOne, kOne, G::Stage, L::Opaque, 1, 1, 1500, 600,
     "stage 1 background (field 1500, boss 1200)"},
    {"dat/img/stage3/stage3.png", kOne, kOne, G::Stage, L::Opaque, 1, 1, 1500, 600,
     "stage 2 background"},
    {"dat/img/stage4/stage4.png", kOne, kOne, G::Stage, L::Opaque, 1, 1, 1200, 600,
     "stage 3 background"},
    {"dat/img/stage5/stage5.png", kOne, kOne, G::Stage, L::Opaque, 1, 1, 1200, 600,
     "stage 4 background"},
    {"dat/img/stage6/stage6.png", kOne, kOne, G::Stage, L::Opaque, 1, 1, 1600, 700,
     "stages 5-7 background (field 1200 / 1600 x 700, boss 1200)"},
    // block pictures 0-2 of each stage folder: ground with air over its
    // surface, solid rock (drawn with transparency, but it has none), a
    // ledge with air under it
    {"dat/img/stage%d/b1.png", 1, 6, G::Stage, L::Sprite, 1, 1, 80, 80, "block 0: ground"},
    {"dat/img/stage%d/b2.png", 1, 6, G::Stage, L::Opaque, 1, 1, 80, 80, "block 1: rock"},
    {"dat/img/stage%d/b3.png", 1, 6, G::Stage, L::Sprite, 1, 1, 80, 80, "block 2: ledge"},
    // pictures every stage loads
    {"dat/img/stage1/h%d.png", 1, 5, G::Stage, L::Sprite, 1, 1, 80, 80,
     "hooks (drawn rotated and scaled)"},
    {"dat/img/stage1/y1.png", kOne, kOne, G::Stage, L::Sprite, 1, 1, 80, 80, "decoration"},
    {"dat/img/stage5/b4.png", kOne, kOne, G::Stage, L::Sprite, 1, 1, 80, 80, "damaging block"},
    {"dat/img/stage1/g0.png", kOne, kOne, G::Stage, L::Sprite, 1, 1, 80, 80, "spring hook"},
    {"dat/img/stage1/up.png", kOne, kOne, G::Stage, L::Sprite, 1, 1, 80, 80,
     "spring hook / unlisted cell"},
    {"dat/img/stage1/bl.png", kOne, kOne, G::Stage, L::Sprite, 1, 1, 80, 80, "balloon"},
    {"dat/img/stage1/hr0.png", kOne, kOne, G::Stage, L::Sprite, 1, 1, 80, 80, "chain-ten hook"},
    {"dat/img/stage1/y%d.png", 2, 4, G::Stage, L::Sprite, 1, 1, 80, 80, "decorations"},
    // rails and rolling hooks
    {"dat/img/stage4/b4.png", kOne, kOne, G::Stage, L::Sprite, 1, 1, 80, 80, "rolling hook"},
    {"dat/img/stage4/rail%02d.png", 1, 11, G::Stage, L::Sprite, 1, 1, 80, 80, "rail"},
    {"dat/img/stage5/rail%02d.png", 1, 11, G::Stage, L::Sprite, 1, 1, 80, 80, "rail"},
    {"dat/img/stage6/rail%02d.png", 1, 11, G::Stage, L::Sprite, 1, 1, 80, 80, "rail"},
    // carts ride on a 160 x 100 platform box from the cell's corner
    {"dat/img/stage3/s%d.png", 1, 2, G::Stage, L::Sprite, 1, 1, 160, 100, "carts"},
    {"dat/img/stage8/b05.png", kOne, kOne, G::Stage, L::Sprite, 1, 1, 80, 80, "falling hazard"},
    {"dat/img/stage3/w1.png", kOne, kOne, G::Stage, L::Sprite, 4, 1, 320, 80, "front-layer strip"},
    {"dat/img/stage3/w2.png", kOne, kOne, G::Stage, L::Sprite, 1, 1, 80, 80, "front-layer picture"},

    // -- bosses: 80 x 80 cells, strips played last frame first.
    {"dat/img/stage1/k0%d.png", 0, 2, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 0 boss A-C"},
    {"dat/img/stage1/cb02.dat", kOne, kOne, G::Boss, L::Sprite, 4, 1, 80, 80, "stages 0-1 boss E"},
    {"dat/img/stage2/y00.png", kOne, kOne, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 1 boss A"},
    {"dat/img/stage2/y02.png", kOne, kOne, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 1 boss C"},
    {"dat/img/stage2/y0%d.png", 3, 4, G::Boss, L::Sprite, 8, 1, 80, 80,
     "stage 1 boss F, G (rising, sinking)"},
    {"dat/img/stage3/s0%d.png", 0, 0, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 2 boss A"},
    {"dat/img/stage3/s0%d.png", 2, 4, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 2 boss B-D"},
    {"dat/img/stage4/t0%d.png", 0, 0, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 3 boss A"},
    {"dat/img/stage4/t0%d.png", 2, 4, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 3 boss B-D"},
    {"dat/img/stage5/f0%d.png", 0, 0, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 4 boss A"},
    {"dat/img/stage5/f0%d.png", 2, 4, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 4 boss B-D"},
    {"dat/img/stage6/m0%d.png", 0, 0, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 5 boss A"},
    {"dat/img/stage6/m0%d.png", 2, 2, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 5 boss C"},
    {"dat/img/stage6/m0%d.png", 4, 4, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 5 boss D"},
    {"dat/img/stage7/n0%d.png", 0, 0, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 6 boss A"},
    {"dat/img/stage7/n0%d.png", 4, 4, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 6 boss D"},
    {"dat/img/stage7/ufo01.png", kOne, kOne, G::Boss, L::Sprite, 4, 1, 80, 80,
     "look-alike: boss E and shot set 2"},
    {"dat/img/stage8/m03.png", kOne, kOne, G::Boss, L::Sprite, 4, 1, 80, 80, "stage 7 boss A"},
    // single pictures drawn 40 and 60 px above the boss's centre
    {"dat/img/stage8/m0%d.png", 0, 1, G::Boss, L::Sprite, 1, 1, 160, 160, "stage 7 boss H, I"},
    // shots: presets draw them at scales 0.4-1.2 over 8-64 px boxes
    {"dat/img/stage1/kb00.png", kOne, kOne, G::Boss, L::Glow, 1, 1, 80, 80, "cage ball"},
    {"dat/img/stage2/yb01.png", kOne, kOne, G::Boss, L::Glow, 10, 1, 16, 64, "bolts"},
    {"dat/img/stage3/sb00.png", kOne, kOne, G::Boss, L::Glow, 1, 1, 64, 64, "smoke shot"},
    {"dat/img/stage4/tb01.png", kOne, kOne, G::Boss, L::Glow, 1, 1, 64, 64, "orb / mine"},
    {"dat/img/eff/lunnet_shot.png", kOne, kOne, G::Boss, L::Glow, 4, 1, 128, 128, "bomb, blasts"},
    // pre-boss pictures fill the screen
    {"dat/img/stage1/bm00.png", kOne, kOne, G::Boss, L::Opaque, 1, 1, 1000, 750,
     "pre-boss picture"},
    {"dat/img/stage2/bm01.png", kOne, kOne, G::Boss, L::Opaque, 1, 1, 1000, 750,
     "pre-boss picture"},
    {"dat/img/stage3/bm02.png", kOne, kOne, G::Boss, L::Opaque, 1, 1, 1000, 750,
     "pre-boss picture"},
    {"dat/img/stage4/bm03.png", kOne, kOne, G::Boss, L::Opaque, 1, 1, 1000, 750,
     "pre-boss picture"},
    {"dat/img/stage5/bm04.png", kOne, kOne, G::Boss, L::Opaque, 1, 1, 1000, 750,
     "pre-boss picture"},
    {"dat/img/stage6/bm05.png", kOne, kOne, G::Boss, L::Opaque, 1, 1, 1000, 750,
     "pre-boss picture"},
    {"dat/img/stage7/bm06.png", kOne, kOne, G::Boss, L::Opaque, 1, 1, 1000, 750,
     "pre-boss picture"},
    {"dat/img/stage8/bm07.png", kOne, kOne, G::Boss, L::Opaque, 1, 1, 1000, 750,
     "pre-boss picture"},
};

// The sound table in slot order; slot 22 loads slot 19's file a second time.
const SoundSlot kSoundSlots[] = {
    {0, "dat/se/huttobi.wav", "spring launch; volume sample"},
    {1, "dat/se/rail.wav", "rolling hook on a rail"},
    {2, "dat/se/sefa/cancel1.wav", "unused"},
    {3, "dat/se/cjump.wav", "jump"},
    {4, "dat/se/balloon.wav", "balloon"},
    {5, "dat/se/cwater.wav", "close attack"},
    {6, "dat/se/sefa/ch_attack2.wav", "unused"},
    {7, "dat/se/sefa/ch_attack3.wav", "unused"},
    {8, "dat/se/canchor.wav", "anchor throw"},
    {9, "dat/se/sefa/metal11.wav", "anchor hooks"},
    {10, "dat/se/cdamage.wav", "heroine hurt"},
    {11, "dat/se/cdeath.wav", "heroine death"},
    {12, "dat/se/sefa/e_shot.wav", "unused"},
    {13, "dat/se/sefa/e_attack.wav", "unused"},
    {14, "dat/se/sefa/e_damage.wav", "enemy or boss hit"},
    {15, "dat/se/sefa/e_muteki.wav", "hit bounces off"},
    {16, "dat/se/sefa/e_death1.wav", "enemy or boss defeated"},
    {17, "dat/se/bwin.wav", "winning fanfare"},
    {18, "dat/se/blose.wav", "losing fanfare"},
    {19, "dat/se/pelraarea.wav", "barrier cage"},
    {20, "dat/se/btame.wav", "boss charge"},
    {21, "dat/se/bkaihou.wav", "charge release"},
    {22, "dat/se/pelraarea.wav", "checkpoint switch"},
    {23, "dat/se/pelrashot.wav", "unused"},
    {24, "dat/se/sefa/cursor.wav", "cursor"},
    {25, "dat/se/sefa/decide.wav", "confirm"},
    {26, "dat/se/dornejimen.wav", "sinking into the ground"},
    {27, "dat/se/dorneshot.wav", "boss shot"},
    {28, "dat/se/dornelazer.wav", "fan bolt"},
    {29, "dat/se/glimshot.wav", "aimed bolt"},
    {30, "dat/se/glimufo.wav", "look-alikes appear"},
    {31, "dat/se/sefa/time_ex.wav", "time orb reaches the clock"},
    {32, "dat/se/sefa/time_up.wav", "unused"},
    {33, "dat/se/glimtrans.wav", "orbs, mines"},
    {34, "dat/se/glimrot.wav", "formation circles"},
    {35, "dat/se/glim_lazer1.wav", "laser warning"},
    {36, "dat/se/glim_lazer2.wav", "laser column"},
    {37, "dat/se/sefa/hp_up.wav", "item taken"},
    {38, "dat/se/rossabaku.wav", "bomb explodes"},
    {39, "dat/se/rossashot.wav", "bomb thrown"},
    {40, "dat/se/pelraref.wav", "cage ball rebounds"},
    {41, "dat/se/cwater", "no extension; never played"},
};

// A run of numbered music files that share one name. Unlike image rows there is no single-file
// sentinel, so a lone file is a row with first and last both 0, named _0.
struct MusicRow {
    const char* name;
    // Inclusive: boss with 0..7 gives boss_0.ogg through boss_7.ogg, eight assets, while each 0..0
    // row gives one.
    int first, last;
    const char* mood;
};

// "dat/bgm/<name>_<number>.ogg"
const MusicRow kMusicRows[] = {
    {"ttl", 0, 0, "title: calm, hopeful"}, {"avg", 0, 0, "story: gentle"},
    {"stg", 0, 0, "field: driving"},       {"lmt", 0, 0, "hurry: tense"},
    {"end", 0, 0, "ending: warm"},         {"boss", 0, 7, "boss: rising intensity"},
};

// Fills the pattern's single int conversion with n, so "dat/img/option/ot%02d.png" and 7 give
// "dat/img/option/ot07.png". snprintf never writes past the 256-byte buffer and always terminates
// it, so a longer result is cut to 255 characters.
std::string Format(const char* pattern, int n) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, n);
    return buffer;
}

// Walks kImageRows in table order and appends in that same order, so the assets of a row, and of a
// group, stay together as listed.
std::vector<ImageAsset> ExpandImages() {
    std::vector<ImageAsset> out;
    std::set<std::string> seen;
    for (const ImageRow& row : kImageRows) {
        // Only `first` decides the kind of row. For a single file the loop below runs once, with n
        // at 0 and the pattern left unformatted.
        const bool series = row.first != kOne;
        for (int n = series ? row.first : 0; n <= (series ? row.last : 0); ++n) {
            // A series asset gets the formatted path and its number as index. A single file keeps
            // the pattern as its path and gets index -1, which no series in the table reaches
            // because every range starts at 0 or above.
            ImageAsset asset{series ? Format(row.pattern, n) : std::string(row.pattern),
                             row.group,
                             row.look,
                             row.across,
                             row.down,
                             row.frameW,
                             row.frameH,
                             series ? n : -1,
                             row.note};
            // Duplicates are judged on the expanded path, not the pattern, so two rows may share a
            // pattern when their ranges do not overlap, as the mb0%d rows with 1..2 and 3..4 do.
            // The throw escapes the first ImageAssets call and leaves the list unbuilt, so the
            // next call builds and checks it again.
            if (!seen.insert(asset.path).second)
                throw std::logic_error("asset table lists a picture twice: " + asset.path);
            out.push_back(asset);
        }
    }
    return out;
}

// Keeps one asset per distinct file, taken from the first slot that names it. Slot 22 repeats slot
// 19's path, so that file's asset carries slot 19 and its use, and slot 22 shows only through
// SoundSlots. A repeat is skipped here, where ExpandImages refuses it.
std::vector<SoundAsset> ExpandSounds() {
    std::vector<SoundAsset> out;
    std::set<std::string> seen;
    for (const SoundSlot& slot : kSoundSlots)
        if (seen.insert(slot.path).second) out.push_back({slot.path, slot.slot, slot.use});
    return out;
}

// Each name is built as dat/bgm/<name>_<n>.ogg with n in plain decimal, so boss and 3 give
// dat/bgm/boss_3.ogg. No duplicate check is made.
std::vector<MusicAsset> ExpandMusic() {
    std::vector<MusicAsset> out;
    for (const MusicRow& row : kMusicRows)
        for (int n = row.first; n <= row.last; ++n)
            out.push_back({"dat/bgm/" + std::string(row.name) + "_" + std::to_string(n) + ".ogg",
                           row.name, n, row.mood});
    return out;
}

// A linear search by exact, case-sensitive path that returns the first match's address inside the
// given vector, or nullptr when nothing matches. The pointer lasts as long as that vector is
// unchanged and alive, and the static lists passed in below are never changed after they are
// built.
template <typename T>
const T* FindByPath(const std::vector<T>& assets, const std::string& path) {
    for (const T& asset : assets)
        if (asset.path == path) return &asset;
    return nullptr;
}

}  // namespace

// Chooses the format from the path's ending alone. Only a lowercase ".jpg" suffix gives Jpeg;
// every other path, the table's .dat and .png files included, is reported as Png. The size test
// keeps compare in range and also treats a bare ".jpg" as Png.
ImageFormat ImageAsset::Format() const {
    const std::string ext = ".jpg";
    const bool jpeg =
        path.size() > ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
    return jpeg ? ImageFormat::Jpeg : ImageFormat::Png;
}

// Gives the file name without its directories and last extension: "dat/img/char/m07-0.dat" becomes
// "m07-0", and "dat/img/eff/winner/win_!.png" becomes "win_!". With no '/', find_last_of gives
// npos and npos + 1 wraps to 0, so the whole path is the name.
std::string ImageAsset::Stem() const {
    std::string name = path.substr(path.find_last_of('/') + 1);
    // The dot is sought in the file name only, so dots in directory names are ignored; a name
    // without a dot is returned whole.
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Returns a lower-case label for each group. Group::Count marks the end of the enum rather than a
// group, and like any value outside the listed cases it falls through to "?".
const char* GroupName(Group group) {
    switch (group) {
        case Group::Boot: return "boot";
        case Group::Heroine: return "heroine";
        case Group::Hud: return "hud";
        case Group::Enemies: return "enemies";
        case Group::Effects: return "effects";
        case Group::Title: return "title";
        case Group::Options: return "options";
        case Group::Checkpoint: return "checkpoint";
        case Group::Story: return "story";
        case Group::Gallery: return "gallery";
        case Group::Stage: return "stage";
        case Group::Boss: return "boss";
        case Group::Count: break;
    }
    return "?";
}

// Uses the same scheme for looks: each of the four looks has a label, and any other value gives
// "?".
const char* LookName(Look look) {
    switch (look) {
        case Look::Opaque: return "opaque";
        case Look::Sprite: return "sprite";
        case Look::Glow: return "glow";
        case Look::Overlay: return "overlay";
    }
    return "?";
}

// Built on the first call through a function-local static, whose initialisation C++ runs once even
// across threads, and returned by reference after that. Every caller shares one list, and pointers
// from FindImage stay valid until the program exits.
const std::vector<ImageAsset>& ImageAssets() {
    static const std::vector<ImageAsset> assets = ExpandImages();
    return assets;
}

// Every slot in table order with repeats kept, so slot 22 still appears here, unlike in
// SoundAssets.
const std::vector<SoundSlot>& SoundSlots() {
    static const std::vector<SoundSlot> slots(std::begin(kSoundSlots), std::end(kSoundSlots));
    return slots;
}

// One entry per distinct sound file, in first-slot order, built on first use.
const std::vector<SoundAsset>& SoundAssets() {
    static const std::vector<SoundAsset> assets = ExpandSounds();
    return assets;
}

// Built on first use: one entry per number in each music row, in row order.
const std::vector<MusicAsset>& MusicAssets() {
    static const std::vector<MusicAsset> assets = ExpandMusic();
    return assets;
}

// Each lookup builds its list on first use, so FindImage can throw the duplicate-path logic_error
// just as ImageAssets can. Lookups take expanded paths, so a pattern such as
// "dat/img/char/m07-%d.dat" finds nothing.
const ImageAsset* FindImage(const std::string& path) { return FindByPath(ImageAssets(), path); }
// For the file shared by slots 19 and 22, the asset found carries slot 19.
const SoundAsset* FindSound(const std::string& path) { return FindByPath(SoundAssets(), path); }
const MusicAsset* FindMusic(const std::string& path) { return FindByPath(MusicAssets(), path); }

}  // namespace forge
