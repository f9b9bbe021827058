/*
 * Loads the heroine's sheets and HUD pictures, and draws her and her chain. ChooseAnimation, a
 * step in the dispatch rows, turns state, ground contact, speed and the current action into
 * animationId. PoseFor maps that id, with stateFrames or the action's frame, to one sheet frame
 * and an offset, and DrawPlayer places it relative to the camera and shake. LoadPlayerImages fills
 * the handles that DrawPlayer and DrawChain read, so it has to run before them. DrawChain works
 * from the anchor's head position and angle only.
 */
#include "player/player_draw.h"

#include <cmath>
#include <cstdio>

#include "game/camera.h"
#include "game/image_series.h"
#include "game/save_state.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"

HeroineImages TheHeroineImages;
GraphicHandle ChainDigitImages[10];
GraphicHandle ChainLabelImage;
GraphicHandle TimeLabelImage;
static const SavedState Saved(TheHeroineImages, ChainDigitImages, ChainLabelImage, TimeLabelImage);

namespace {

// A sheet of frames pictures laid out in a single row, each w by h; out has to hold frames
// handles.
void LoadSheet(const char* path, int frames, int w, int h, GraphicHandle* out) {
    KitLoadDivImage(path, frames, frames, 1, w, h, out);
}

void LoadDigits(const char* folder, GraphicHandle* digits, GraphicHandle* label,
                const char* labelName) {
    // The doubled percent leaves a %d in the pattern handed to LoadImageSeries with 0 and 10;
    // snprintf cuts any path longer than 95 characters.
    char path[96];
    std::snprintf(path, sizeof path, "dat/img/inter_face/%s/%%d.png", folder);
    LoadImageSeries(path, 0, 10, digits);
    std::snprintf(path, sizeof path, "dat/img/inter_face/%s/%s", folder, labelName);
    *label = KitLoadImage(path);
}

}  // namespace

void LoadPlayerImages() {
    HeroineImages& im = TheHeroineImages;
    LoadSheet("dat/img/char/m00.dat", 4, 80, 80, im.stand);
    LoadSheet("dat/img/char/m01.dat", 8, 80, 80, im.walk);
    LoadSheet("dat/img/char/m03.dat", 4, 80, 80, im.air);
    LoadSheet("dat/img/char/m05-0.dat", 6, 120, 80, im.attackUnused[0]);
    LoadSheet("dat/img/char/m05-1.dat", 6, 120, 100, im.attackUnused[1]);
    LoadSheet("dat/img/char/m05-2.dat", 6, 120, 100, im.attack);
    LoadSheet("dat/img/char/m06-0.dat", 6, 120, 80, im.airAttackUnused[0]);
    LoadSheet("dat/img/char/m06-1.dat", 6, 120, 100, im.airAttackUnused[1]);
    LoadSheet("dat/img/char/m06-2.dat", 6, 120, 100, im.airAttack);
    // The throw sheets are numbered files, three for the ground and four for the air, each named
    // into path by snprintf.
    char path[64];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(path, sizeof path, "dat/img/char/m07-%d.dat", i);
        LoadSheet(path, 8, 140, 110, im.groundThrow[i]);
    }
    for (int i = 0; i < 4; ++i) {
        std::snprintf(path, sizeof path, "dat/img/char/m08-%d.dat", i);
        LoadSheet(path, 8, 140, 110, im.airThrow[i]);
    }
    LoadSheet("dat/img/char/m10.dat", 4, 140, 110, im.hanging);
    LoadSheet("dat/img/char/m11.dat", 4, 80, 80, im.hurt);
    LoadSheet("dat/img/char/m12-0.dat", 6, 140, 110, im.hangingAttackUnused[0]);
    LoadSheet("dat/img/char/m12-1.dat", 6, 140, 110, im.hangingAttackUnused[1]);
    LoadSheet("dat/img/char/m12-2.dat", 6, 140, 110, im.hangingAttack);
    im.chainLink = KitLoadImage("dat/img/char/chane.dat");
    im.anchorHead = KitLoadImage("dat/img/char/anchor_head.dat");
    im.spark = KitLoadImage("dat/img/char/hikari_eff.dat");
    im.hpFrame = KitLoadImage("dat/img/inter_face/hp/ch/chhp00.png");
    im.hpPoint = KitLoadImage("dat/img/inter_face/hp/ch/chhp01.png");
    LoadImageSeries("dat/img/inter_face/ch_name/ms%02d.png", 0, 3, im.portraits);
    im.namePlate = KitLoadImage("dat/img/inter_face/ch_name/mn.png");
    TimeLabelImage = KitLoadImage("dat/img/inter_face/time/t00.png");
    im.clockFront = KitLoadImage("dat/img/inter_face/time/t01.png");
    im.clockBand = KitLoadImage("dat/img/inter_face/time/t02.png");
    LoadDigits("c_score", im.scoreDigits, &im.scoreLabel, "score.png");
    LoadDigits("chain_num", ChainDigitImages, &ChainLabelImage, "cm.png");
    LoadDigits("limit_num", im.timeDigits, &im.timeLabel, "tm.png");
}

// The hit reaction decides first, then whether the anchor is hooked, then the action; any case
// that matches nothing leaves the previous id.
void ChooseAnimation() {
    Player& p = ThePlayer;
    const PlayerAction& action = ThePlayerAction;
    if (p.actionState == ActionState::HitReaction) {
        p.animationId = p.hitReaction == 3 ? 23 : 22;
        return;
    }
    if (!AnchorIsHooked()) {
        if (action.active == 0) {
            if (p.onGround != 1) {
                p.animationId = 3;
                return;
            }
            // Example: walking at 3.5 picks 1; friction brings it to 3.0, still 1, then 2.5 and
            // below keep 1 until the speed reaches 0 and 0 is chosen.
            const double speed = std::fabs(p.vx);
            if (speed == 0) {
                p.animationId = 0;
            } else if (speed >= 9) {
                p.animationId = 2;
            } else if (speed >= 3) {
                p.animationId = 1;
            }  // a slow slide keeps the last picture
            return;
        }
        const bool ground = p.onGround == 1;
        switch (action.kind) {
            case ActionKind::CloseAttack: p.animationId = ground ? 7 : 10; break;
            case ActionKind::ThrowForward: p.animationId = ground ? 11 : 14; break;
            case ActionKind::ThrowUp: p.animationId = ground ? 12 : 15; break;
            case ActionKind::ThrowDiagonal: p.animationId = ground ? 13 : 16; break;
            default: break;
        }
        return;
    }
    // Hooked with any action but CloseAttack keeps the previous id.
    if (action.active == 0) {
        p.animationId = 24;
    } else if (action.kind == ActionKind::CloseAttack) {
        p.animationId = 20;
    }
}

namespace {

struct Pose {
    GraphicHandle image;
    double offsetX, offsetY;
};

// Sheets play from their last frame to their first. A count gone negative
// (it never should) shows the first frame rather than leave the sheet.
int Clamp(int frame, int last) { return frame < 0 ? 0 : (frame > last ? last : frame); }
// Cycle(3, t, 40, 10) shows frame 3 for t 0..9, frame 2 for 10..19, and so on down to 0 for
// 30..39, then repeats.
int Cycle(int last, int t, int period, int step) { return Clamp(last - (t % period) / step, last); }
// Plays once over length frames and then holds frame 0; Once(7, f, 16, 2) moves one frame every 2
// and reaches 0 at f 14.
int Once(int last, int f, int length, int step) {
    return f < length ? Clamp(last - f / step, last) : 0;
}

// t, her state frame count, drives the looping sheets, and f, the action's own frame, drives the
// one-shot ones; dx puts the action sheets 20 px ahead of her in the facing direction.
Pose PoseFor(const Player& p) {
    const HeroineImages& im = TheHeroineImages;
    const int t = p.stateFrames;
    const int f = ThePlayerAction.frame;
    const double dx = p.facingRight == 1 ? 20 : -20;
    switch (p.animationId) {
        case 0: return {im.stand[Cycle(3, t, 40, 10)], 0, 0};
        // A run faster than walking has no sheet of its own: it shows the walk.
        case 1:
        case 2: return {im.walk[Cycle(7, t, 40, 5)], 0, 0};
        case 3: return {im.air[Cycle(3, t, 20, 5)], 0, 0};
        case 7: return {im.attack[Once(5, f, 24, 4)], dx, -10};
        case 10: return {im.airAttack[Once(5, f, 24, 4)], 0, 5};
        case 11: return {im.groundThrow[0][Once(7, f, 16, 2)], dx, -20};
        case 12: return {im.groundThrow[1][Once(7, f, 16, 2)], dx, -22};
        case 13: return {im.groundThrow[2][Once(7, f, 16, 2)], dx, -22};
        case 14:
        case 15:
        // Ids 14, 15 and 16 pick air throw sheets 0, 1 and 2.
        case 16: return {im.airThrow[p.animationId - 14][Once(7, f, 16, 2)], dx, -12};
        case 20: return {im.hangingAttack[Once(5, f, 18, 3)], 0, 15};
        // Being shoved shows the same hurt sheet as any other hit.
        case 22:
        case 23: return {im.hurt[Cycle(3, t, 20, 5)], 0, 5};
        case 24: return {im.hanging[Cycle(3, t, 20, 5)], 0, 5};
        // Any other id gives kNoImage, which DrawPlayer skips.
        default: return {kNoImage, 0, 0};
    }
}

}  // namespace

void DrawPlayer() {
    const Player& p = ThePlayer;
    if (p.actionState == ActionState::Dying || p.actionState <= 0) return;
    const bool blinking =
        p.actionState == ActionState::HitReaction || p.actionState == ActionState::Recovering;
    // During the hit reaction and recovery she shows only on odd stateFrames, which makes her
    // blink.
    if (blinking && p.stateFrames % 2 == 0) return;
    const Pose pose = PoseFor(p);
    if (pose.image == kNoImage) return;
    // The flip flag follows facingRight, and the pose offset, already signed by facing, is added
    // after the camera and shake.
    KitDrawRotaImage(p.x - CameraX + ShakeX + pose.offsetX, p.y - CameraY + ShakeY + pose.offsetY,
                     1.0, 0.0, pose.image, true, p.facingRight == 1);
}

void DrawChain() {
    const Player& p = ThePlayer;
    const Anchor& a = TheAnchor;
    // Phase 0 leaves nothing to draw, not even the head.
    if (a.phase == 0) return;
    const double dx = a.headX - p.x;
    const double dy = a.headY - (p.y - 10);
    // d runs from the head to a point 10 px above her centre.
    const double d = std::sqrt(dx * dx + dy * dy);
    const double screenX = a.headX - CameraX + ShakeX;
    const double screenY = a.headY - CameraY + ShakeY;
    KitDrawRotaImage(screenX, screenY, 1.0, a.angle, TheHeroineImages.anchorHead, true, false);
    // Links run from the head back along the chain's angle, one per 16 px.
    const int links = static_cast<int>(d) / 16;
    const double c = std::cos(a.angle);
    const double s = std::sin(a.angle);
    // Example: a d of 100 gives 6 links, from the head itself back to 80 px; link 0 sits on the
    // head and is drawn over it.
    for (int k = 0; k < links; ++k) {
        KitDrawRotaImage(screenX - c * 16 * k, screenY - s * 16 * k, 1.0, a.angle,
                         TheHeroineImages.chainLink, true, false);
    }
}
