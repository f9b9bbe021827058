#include "bosses/boss.h"
#include "bosses/stage_pictures.h"
#include "effects/particles.h"
#include "enemies/enemies.h"
#include "game/play_state.h"
#include "player/combat.h"
#include "player/player_draw.h"
#include "shell/scene.h"
#include "stage/block_grid.h"
#include "stages/checkpoint_switch.h"

// Particle kinds drawn between the items and the front blocks, in this order.
// The muzzle flash (25) sits with the other world effects, under the HUD.
static const int kFieldParticlePasses[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
    19, 20, 21, 22, 23, 25, 28, 29, 30, 31, 35, 36, 37, 27, 39, 26, 40, 43, 44,
};
// Particle kinds drawn over the HUD; the result backdrop (41) lies under the
// result letters (38).
static const int kHudParticlePasses[] = {24, 32, 34, 41, 38};

void RenderPass() {
    // Headless and unlogged, the pass would only read the game to draw
    // nothing; it still leaves the brightness as a drawn pass does, for the
    // next frame that is seen.
    if (!KitDrawsSeen()) {
        KitSetDrawBright(255, 255, 255);
        return;
    }
    // The fade-out of a clear, a defeat or a death darkens the field.
    const int bright = FieldBrightness * FieldDim / 255;
    KitSetDrawBright(bright, bright, bright);
    GatherParticles();
    DrawStageBack();
    DrawBoss();
    DrawPlayer();
    DrawChain();
    DrawEnemies();
    DrawShots();
    DrawSwitch();
    DrawItems();
    for (int kind : kFieldParticlePasses) DrawParticles(kind);
    DrawStageFront();
    KitSetDrawBright(255, 255, 255);
    DrawSparks();
    KitDrawImage(0, 0, HudFrameImages[BossMode == 1 ? 1 : 0], true);
    DrawHpAndPortrait();
    DrawStageScore();
    if (BossMode == 1) {
        DrawBossGauge();
    } else {
        DrawTimeDisplay();
    }
    for (int kind : kHudParticlePasses) DrawParticles(kind);
    ForgetParticleGroups();
}
