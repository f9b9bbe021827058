// The heroine's animation choice, her sprite, the chain and her HUD pieces,
// read back from the kit's draw log.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "effects/particles.h"
#include "game/play_state.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "player/player_draw.h"
#include "test_support.h"

namespace {

// Every picture gets a handle of its own that no image has, so the log tells
// them apart without any art.
class PlayerDrawTest : public ::testing::Test {
protected:
    // Gives every handle in TheHeroineImages its own value from 5000 upward by walking the struct
    // as a flat array. This only lines up while HeroineImages holds nothing but GraphicHandle
    // members.
    void SetUp() override {
        GraphicHandle next = 5000;
        GraphicHandle* all = reinterpret_cast<GraphicHandle*>(&TheHeroineImages);
        for (size_t i = 0; i < sizeof TheHeroineImages / sizeof(GraphicHandle); ++i)
            all[i] = next++;
        // TimeLabelImage takes the next free handle after the struct, so the clock test can tell
        // it apart from im.timeLabel.
        TimeLabelImage = next++;
        // With the heroine, the anchor, the camera and the shake reset to zero, screen positions
        // equal world positions unless a test moves the camera.
        ResetPlayerForNewGame();
        ClearAnchor();
        CameraX = CameraY = 0;
        ShakeX = ShakeY = 0;
        KitEnableDrawLog(true);
    }
    // Logging stays on for the whole test, and switching it off here keeps later tests from
    // inheriting it.
    void TearDown() override { KitEnableDrawLog(false); }

    // The draws of one call, nothing else.
    template <typename F>
    std::vector<DrawRecord> Draws(F draw) {
        // Turning the log off and on again is what limits the result to the records of `draw`
        // alone.
        KitEnableDrawLog(false);
        KitEnableDrawLog(true);
        draw();
        std::vector<DrawRecord> out;
        for (const DrawRecord& r : KitDrawLog()) {
            // Blend, brightness and filter changes are dropped, so the indices the tests use count
            // only pictures and shapes.
            if (r.op != DrawOp::SetBlend && r.op != DrawOp::SetBright &&
                r.op != DrawOp::SetFilter) {
                out.push_back(r);
            }
        }
        return out;
    }

    // The session is a member, so it is open before SetUp runs and stays open until after
    // TearDown.
    KitSession kit_;
};

// One point is drawn per hit point. With 369 of them running from x 771 down to 35, the step is
// (771 - 35) / 368 = 2 px. The frame is drawn first and the name plate last.
TEST_F(PlayerDrawTest, HitPointsRunLeftFromTheFrame) {
    const HeroineImages& im = TheHeroineImages;
    ThePlayer.hp = 369;
    const auto draws = Draws(DrawHpAndPortrait);
    std::vector<double> points;
    for (const DrawRecord& r : draws) {
        if (r.image == im.hpPoint) {
            points.push_back(r.x);
            EXPECT_EQ(r.y, 702);
        }
    }
    ASSERT_EQ(points.size(), 369u);
    EXPECT_EQ(points.front(), 771);
    EXPECT_EQ(points.back(), 35);
    EXPECT_EQ(draws.front().image, im.hpFrame);
    EXPECT_EQ(draws.front().x, 25);
    EXPECT_EQ(draws.front().y, 690);
    EXPECT_EQ(draws.back().image, im.namePlate);
    EXPECT_EQ(draws.back().x, 800);
    EXPECT_EQ(draws.back().y, 712);
}

TEST_F(PlayerDrawTest, PortraitFollowsTheState) {
    const HeroineImages& im = TheHeroineImages;
    struct Case {
        int state;
        GraphicHandle portrait;
    } cases[] = {
        {ActionState::Free, im.portraits[0]},       {ActionState::HitReaction, im.portraits[1]},
        {ActionState::Recovering, im.portraits[1]}, {ActionState::ItemPose, im.portraits[2]},
        {ActionState::Dying, im.portraits[0]},
    };
    // With hp 0 no points are drawn, so the log holds exactly the frame, the portrait and the
    // plate, and the portrait sits at index 1.
    ThePlayer.hp = 0;
    for (const Case& c : cases) {
        ThePlayer.actionState = c.state;
        const auto draws = Draws(DrawHpAndPortrait);
        ASSERT_EQ(draws.size(), 3u);
        EXPECT_EQ(draws[1].image, c.portrait) << c.state;
        EXPECT_EQ(draws[1].x, 776);
        EXPECT_EQ(draws[1].y, 470);
    }
}

// The chest is 10 px above y, at (300, 300), and the head is 100 px above it. Minus the camera
// (100, 50), the head lands at (200, 150). 100 / 16 = 6.25 gives six links at y 150, 166, …, 230
// after the head.
TEST_F(PlayerDrawTest, ChainHasOneLinkPerSixteenPixels) {
    const HeroineImages& im = TheHeroineImages;
    ThePlayer.x = 300;
    ThePlayer.y = 310;  // chest at (300, 300)
    CameraX = 100;
    CameraY = 50;
    TheAnchor.phase = 1;
    TheAnchor.headX = 300;
    TheAnchor.headY = 200;
    TheAnchor.angle = -kPi / 2;
    const auto draws = Draws(DrawChain);
    ASSERT_EQ(draws.size(), 7u);
    EXPECT_EQ(draws[0].image, im.anchorHead);
    EXPECT_EQ(draws[0].x, 200);
    EXPECT_EQ(draws[0].y, 150);
    // The head's rotation travels in the record's y2 field.
    EXPECT_EQ(draws[0].y2, TheAnchor.angle);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(draws[1 + k].image, im.chainLink);
        EXPECT_NEAR(draws[1 + k].y, 150 + 16.0 * k, 1e-6);
        EXPECT_FALSE(draws[1 + k].mirror);
    }
    // With phase 0 the chain draws nothing at all.
    TheAnchor.phase = 0;
    EXPECT_TRUE(Draws(DrawChain).empty());
}

TEST_F(PlayerDrawTest, BlinksWhileHurtAndRecovering) {
    struct Case {
        int state, frames;
        bool drawn;
    } cases[] = {
        {ActionState::Recovering, 1, true},
        {ActionState::Recovering, 2, false},
        {ActionState::HitReaction, 3, true},
        {ActionState::HitReaction, 0, false},
        {ActionState::Free, 2, true},
        {ActionState::Dying, 1, false},
        {0, 1, false},
    };
    // Animation 0 is fixed, so only the state and the frame count decide whether the sprite
    // appears.
    ThePlayer.animationId = 0;
    for (const Case& c : cases) {
        ThePlayer.actionState = c.state;
        ThePlayer.stateFrames = c.frames;
        EXPECT_EQ(Draws(DrawPlayer).size(), c.drawn ? 1u : 0u) << c.state << " " << c.frames;
    }
}

// The screen point is the world position minus the camera, here (500 - 100, 400 - 40) = (400,
// 360), plus an offset per animation. Facing left flips the sign of dx only, and the action frame
// picks the picture within a sheet.
TEST_F(PlayerDrawTest, SpriteOffsetsAndMirroring) {
    const HeroineImages& im = TheHeroineImages;
    struct Case {
        int animation, facing, actionFrame;
        GraphicHandle image;
        double dx, dy;
    } cases[] = {
        {7, 1, 0, im.attack[5], 20, -10},
        {7, 0, 0, im.attack[5], -20, -10},  // facing left: 20 px left, not mirrored
        {7, 0, 24, im.attack[0], -20, -10},
        {11, 1, 3, im.groundThrow[0][6], 20, -20},
        {15, 0, 15, im.airThrow[1][0], -20, -12},
        {20, 1, 17, im.hangingAttack[0], 0, 15},
        {24, 1, 0, im.hanging[3], 0, 5},
        // Pictures of their own are missing: the walk and the hurt sheets.
        {2, 1, 0, im.walk[7], 0, 0},
        {23, 1, 0, im.hurt[3], 0, 5},
    };
    ThePlayer.x = 500;
    ThePlayer.y = 400;
    CameraX = 100;
    CameraY = 40;
    ThePlayer.actionState = ActionState::Free;
    ThePlayer.stateFrames = 0;
    for (const Case& c : cases) {
        ThePlayer.animationId = c.animation;
        ThePlayer.facingRight = static_cast<uint8_t>(c.facing);
        ThePlayerAction.frame = c.actionFrame;
        const auto draws = Draws(DrawPlayer);
        ASSERT_EQ(draws.size(), 1u) << c.animation;
        EXPECT_EQ(draws[0].image, c.image) << c.animation;
        EXPECT_EQ(draws[0].x, 400 + c.dx) << c.animation;
        EXPECT_EQ(draws[0].y, 360 + c.dy) << c.animation;
        // The mirror flag is set exactly when she faces right.
        EXPECT_EQ(draws[0].mirror, c.facing == 1);
    }
}

// Each case starts from animation 99, so a case that leaves the choice alone shows up as 99.
// Examples are ground speed 2.5 and the attack kind 20.
TEST_F(PlayerDrawTest, ChooseAnimation) {
    struct Case {
        int state, hitReaction, anchorState, active, kind, onGround;
        double vx;
        int expected;  // the previous choice was 99
    } cases[] = {
        {ActionState::HitReaction, 0, 0, 0, 0, 1, 0, 22},
        {ActionState::HitReaction, 3, 0, 0, 0, 1, 0, 23},
        {ActionState::Free, 0, 0, 0, 0, 1, 0, 0},
        {ActionState::Free, 0, 0, 0, 0, 1, -3, 1},
        {ActionState::Free, 0, 0, 0, 0, 1, 2.5, 99},  // slowing down keeps the picture
        {ActionState::Free, 0, 0, 0, 0, 1, 9, 2},
        {ActionState::Free, 0, 0, 0, 0, 0, 3.5, 3},
        {ActionState::Free, 0, 0, 1, 2, 1, 0, 7},
        {ActionState::Free, 0, 0, 1, 4, 1, 0, 12},
        {ActionState::Free, 0, 2, 1, 5, 0, 0, 16},
        {ActionState::Free, 0, 0, 1, 20, 0, 0, 99},
        {ActionState::Recovering, 0, 3, 0, 0, 0, 0, 24},
        {ActionState::Free, 0, 8, 1, 2, 0, 0, 20},
        {ActionState::Free, 0, 4, 1, 20, 0, 0, 99},
    };
    for (const Case& c : cases) {
        ThePlayer.actionState = c.state;
        ThePlayer.hitReaction = c.hitReaction;
        TheAnchor.state = c.anchorState;
        ThePlayerAction.active = c.active;
        ThePlayerAction.kind = c.kind;
        ThePlayer.onGround = static_cast<uint8_t>(c.onGround);
        ThePlayer.vx = c.vx;
        ThePlayer.animationId = 99;
        ChooseAnimation();
        EXPECT_EQ(ThePlayer.animationId, c.expected)
            << c.state << " " << c.anchorState << " " << c.kind << " " << c.vx;
    }
}

// Time left is drawn as three digits at x 840, 885 and 930. The gauge draws one band per second
// used (150 - 123 = 27, 1300 - 1234 = 66, 7 - 7 = 0), each 320 / timeLimit px tall from y 136. The
// log is therefore label, three digits, TimeLabelImage, bands and clock front: 6 + bands draws.
TEST_F(PlayerDrawTest, ClockDigitsAndGauge) {
    const HeroineImages& im = TheHeroineImages;
    struct Case {
        int timeLeft, timeLimit;
        int digits[3];
        int bands;
    } cases[] = {
        {123, 150, {1, 2, 3}, 27},
        {1234, 1300, {0, 3, 4}, 66},  // a hundreds digit past 9 shows 0
        {7, 7, {0, 0, 7}, 0},
    };
    for (const Case& c : cases) {
        TimeLeft = c.timeLeft;
        TimeLimit = c.timeLimit;
        const auto draws = Draws(DrawTimeDisplay);
        ASSERT_EQ(draws.size(), 6u + c.bands) << c.timeLeft;
        EXPECT_EQ(draws[0].image, im.timeLabel);
        EXPECT_EQ(draws[0].x, 865);
        EXPECT_EQ(draws[0].y, 30);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(draws[1 + k].image, im.timeDigits[c.digits[k]]) << c.timeLeft << " " << k;
            EXPECT_EQ(draws[1 + k].x, 840 + 45 * k);
            EXPECT_EQ(draws[1 + k].y, 55);
        }
        EXPECT_EQ(draws[4].image, TimeLabelImage);
        if (c.bands > 0) {
            // The band height is worked out in float, so EXPECT_FLOAT_EQ compares against the same
            // precision the gauge is drawn with. For 150 s it is 2.1333 px, so 27 bands end at
            // about y 193.6.
            const float band = 320.0f / static_cast<float>(c.timeLimit);
            EXPECT_EQ(draws[5].op, DrawOp::Modi);
            EXPECT_EQ(draws[5].x, 834);
            EXPECT_EQ(draws[5].y, 136);
            const DrawRecord& last = draws[4 + c.bands];
            EXPECT_FLOAT_EQ(static_cast<float>(last.corners[5]),
                            136.0f + static_cast<float>(c.bands) * band);
        }
        EXPECT_EQ(draws.back().image, im.clockFront);
    }
}

// The score is left-padded with zeros to nine digits: 40213 is drawn as 000040213, 16 px apart
// from x 600, after the label.
TEST_F(PlayerDrawTest, ScoreShowsNineDigits) {
    const HeroineImages& im = TheHeroineImages;
    ThePlayer.stageScore = 40213;
    const auto draws = Draws(DrawStageScore);
    ASSERT_EQ(draws.size(), 10u);
    EXPECT_EQ(draws[0].image, im.scoreLabel);
    EXPECT_EQ(draws[0].x, 530);
    EXPECT_EQ(draws[0].y, 670);
    const int digits[9] = {0, 0, 0, 0, 4, 0, 2, 1, 3};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(draws[1 + k].image, im.scoreDigits[digits[k]]);
        EXPECT_EQ(draws[1 + k].x, 600 + 16 * k);
        EXPECT_EQ(draws[1 + k].y, 667);
    }
}

}  // namespace
