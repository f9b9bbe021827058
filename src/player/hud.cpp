// The heroine's HUD pieces: hit points with her portrait, the clock with its
// gauge, and the score.
#include "game/play_state.h"
#include "player/combat.h"
#include "player/player.h"
#include "player/player_draw.h"

namespace {

// One decimal digit of `value`; anything outside 0..9 shows as 0.
int DigitOf(int32_t value, int32_t power) {
    const int32_t d = value / power % 10;
    return d >= 0 && d <= 9 ? d : 0;
}

}  // namespace

void DrawHpAndPortrait() {
    const HeroineImages& im = TheHeroineImages;
    const Player& p = ThePlayer;
    KitDrawImage(25, 690, im.hpFrame, true);
    // One picture per hit point, the bar growing to the left.
    for (int i = 0; i < p.hp; ++i) KitDrawImage(771 - 2 * i, 702, im.hpPoint, true);
    int portrait = 0;
    if (p.actionState == ActionState::HitReaction || p.actionState == ActionState::Recovering) {
        portrait = 1;
    } else if (p.actionState == ActionState::ItemPose) {
        portrait = 2;
    }
    KitDrawImage(776, 470, im.portraits[portrait], true);
    KitDrawImage(800, 712, im.namePlate, true);
}

void DrawTimeDisplay() {
    const HeroineImages& im = TheHeroineImages;
    KitDrawImage(865, 30, im.timeLabel, true);
    const int32_t hundreds = TimeLeft / 100;
    const int digits[3] = {hundreds >= 0 && hundreds <= 9 ? hundreds : 0, DigitOf(TimeLeft, 10),
                           DigitOf(TimeLeft, 1)};
    for (int k = 0; k < 3; ++k) KitDrawImage(840 + 45 * k, 55, im.timeDigits[digits[k]], true);
    KitDrawImage(820, 120, TimeLabelImage, true);
    // One band per elapsed second fills the 320-pixel gauge from the top.
    if (TimeLimit > 0) {
        const float band = 320.0f / static_cast<float>(TimeLimit);
        for (int32_t k = 0; k < TimeLimit - TimeLeft; ++k) {
            const float top = 136.0f + static_cast<float>(k) * band;
            const float bottom = 136.0f + static_cast<float>(k + 1) * band;
            KitDrawModiImage(834, top, 977, top, 977, bottom, 834, bottom, im.clockBand, true);
        }
    }
    KitDrawImage(820, 120, im.clockFront, true);
}

void DrawStageScore() {
    const HeroineImages& im = TheHeroineImages;
    KitDrawImage(530, 670, im.scoreLabel, true);
    int32_t power = 100000000;
    for (int k = 0; k < 9; ++k, power /= 10) {
        KitDrawImage(600 + 16 * k, 667, im.scoreDigits[DigitOf(ThePlayer.stageScore, power)], true);
    }
}
