// The boss on screen: its picture by sprite set, and its HP gauge in the HUD.
#include "bosses/boss.h"
#include "bosses/stage_pictures.h"
#include "effects/particles.h"
#include "platform/kit.h"
#include "player/player.h"

namespace {

// Counters are never negative when drawn; the wrap only guards the tables.
int Wrap(int value, int period) {
    const int r = value % period;
    return r < 0 ? r + period : r;
}

// The four-frame strips run backwards, `step` updates per frame.
int BackwardsFrame(int a, int step) { return 3 - Wrap(a, 4 * step) / step; }

struct BossPicture {
    GraphicHandle image;
    double raise;  // drawn this much higher
};

// Sprite sets 6 and 22 (and any unknown one) hide the boss.
bool PictureOf(const Boss& b, BossPicture* out) {
    const int a = b.animFrames;
    const int n = TheAttackState.frames;
    *out = BossPicture{kNoImage, 0};
    switch (b.spriteSet) {
        case 0: out->image = BossPicturesA[BackwardsFrame(a, 6)]; return true;
        case 3: out->image = BossPicturesB[BackwardsFrame(a, 5)]; return true;
        case 4: out->image = BossPicturesD[BackwardsFrame(a, 5)]; return true;
        case 5: out->image = BossPicturesB[BackwardsFrame(a, 6)]; return true;
        case 10: out->image = BossPicturesC[BackwardsFrame(a, 5)]; return true;
        case 13: out->image = BossPicturesC[n > 19 ? 0 : BackwardsFrame(n, 5)]; return true;
        case 17: out->image = BossPicturesE[Wrap(a, 40) / 10]; return true;
        case 18: *out = BossPicture{BossPictureH, 40}; return true;
        case 19: *out = BossPicture{BossPictureI, 60}; return true;
        case 20: out->image = BossPicturesF[7 - Wrap(a, 40) / 5]; return true;
        case 21: out->image = BossPicturesG[7 - Wrap(a, 40) / 5]; return true;
        default: return false;
    }
}

}  // namespace

void DrawBoss() {
    const Boss& b = TheBoss;
    if (b.state == BossState::Defeated || b.state <= 0) return;
    if (b.state == BossState::Recovering && b.animFrames % 2 == 0) return;  // blinking
    BossPicture picture;
    if (!PictureOf(b, &picture)) return;
    KitDrawRotaImage(ShakeX + b.x - CameraX, ShakeY + b.y + b.drawOffsetY - CameraY - picture.raise,
                     1.0, 0.0, picture.image, true, b.facing == 1);
}

void DrawBossGauge() {
    const Boss& b = TheBoss;
    KitDrawImage(820, 120, BossGaugeBack, true);
    if (b.maxHp > 0) {
        const float s = 320.0f / static_cast<float>(b.maxHp);
        // A double hit can take hp below 0; the bar still ends at its bottom.
        int lost = b.maxHp - b.hp;
        if (lost > b.maxHp) lost = b.maxHp;
        for (int i = 0; i < lost; ++i) {
            const float top = 136 + s * static_cast<float>(i);
            const float bottom = 136 + s * static_cast<float>(i + 1);
            KitDrawModiImage(834, top, 977, top, 977, bottom, 834, bottom, BossGaugeSegment, true);
        }
    }
    KitDrawImage(820, 120, BossGaugeCover, true);
}
