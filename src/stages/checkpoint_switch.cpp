/*
 * Holds the one checkpoint switch of the current stage and moves it through its states.
 * PlaceSwitch sets it up from the stage record as waiting (0) or marks it absent (-1). SwitchTest
 * turns a waiting switch (state 1, counter 0) when the anchor head or the action's hit box meets
 * its trigger box, while the anchor phase is above 0. SwitchStep counts frames and, at counter 19
 * of the turn, shakes, flashes, moves the player's restart point to the switch's x and y and
 * settles it in state 2. DrawSwitch picks its picture from the state and counter.
 */
#include "stages/checkpoint_switch.h"

#include "effects/effect_kinds.h"
#include "effects/particles.h"
#include "game/geometry.h"
#include "game/save_state.h"
#include "game/sound_effects.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "stage/block_grid.h"

CheckpointSwitch TheSwitch;

static GraphicHandle SwitchImages[2][4];
static const SavedState Saved(TheSwitch, SwitchImages);

void LoadSwitchImages() {
    KitLoadDivImage("dat/img/back/switch.dat", 4, 4, 1, 80, 80, SwitchImages[0]);
    KitLoadDivImage("dat/img/back/switch2.dat", 4, 4, 1, 80, 80, SwitchImages[1]);
}

void PlaceSwitch(const SwitchPlacement& p) {
    if (!p.present) {
        TheSwitch.state = -1;
        return;
    }
    CheckpointSwitch& s = TheSwitch;
    s.state = 0;
    s.x = p.x;
    s.y = p.y;
    s.boxLeft = p.x + p.boxLeft;
    s.boxTop = p.y + p.boxTop;
    s.boxWidth = p.boxWidth;
    s.boxHeight = p.boxHeight;
    // The right and bottom edges are the offset left and top plus the size: stage 1's placement (x
    // 3600, boxLeft 10, boxWidth 60) gives boxLeft 3610 and boxRight 3670.
    s.boxRight = s.boxLeft + p.boxWidth;
    s.boxBottom = s.boxTop + p.boxHeight;
    s.variant = p.variant;
}

void SwitchStep() {
    CheckpointSwitch& s = TheSwitch;
    if (s.state == 1 && s.counter == 19) {
        StartShake(5, 120);  // a shake already running is kept
        CentreFlash();
        ThePlayer.startX = s.x;
        ThePlayer.startY = s.y;
        s.state = 2;
        s.counter = 1;
    } else {
        s.counter += 1;
    }
}

void SwitchTest() {
    CheckpointSwitch& s = TheSwitch;
    if (s.state != 0 || TheAnchor.phase <= 0) return;
    const Box trigger{s.boxLeft, s.boxTop, s.boxRight, s.boxBottom};
    if (!BoxesOverlap(HeadBoxOf(TheAnchor), trigger) &&
        !BoxesOverlap(HitBoxOf(ThePlayerAction), trigger)) {
        return;
    }
    RequestSound(Se::SwitchTurned);
    s.counter = 0;
    s.state = 1;
    BackgroundIndex = 1;
    SwitchFlash(TheSwitch.x, TheSwitch.y);
}

void DrawSwitch() {
    const CheckpointSwitch& s = TheSwitch;
    int frame;
    switch (s.state) {
        case 0: frame = 0; break;
        // While turning, the counter runs from 0 to 19, so counter / 5 gives frames 0 to 3 and
        // stays inside the four pictures of a set.
        case 1: frame = s.counter / 5; break;
        case 2: frame = 3; break;
        default: return;
    }
    const int set = s.variant == 1 ? 1 : 0;
    KitDrawImageF(s.x - CameraX + ShakeX, s.y - CameraY + ShakeY, SwitchImages[set][frame], true);
}
