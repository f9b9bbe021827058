// The boss framework: the start routines, hits, hurt and recovery, defeat,
// gravity and walls, drawing by sprite set, the HP gauge and the attack
// record.
#include <cmath>

#include "bosses_support.h"

namespace {

// A stage index without a behaviour, so the framework runs on its own.
constexpr int kNoBehaviour = 8;

class BossFramework : public BossWorld {
public:
    BossFramework() {
        // Stage index 8 keeps UpdateBoss to the shared framework. Every test in this fixture
        // therefore starts from a fighting, floating, vulnerable 50 by 96 boss at (500, 300) with
        // 5 of 5 HP.
        StageIndex = kNoBehaviour;
        Boss& b = TheBoss;
        b.state = BossState::Fighting;
        b.x = 500;
        b.y = 300;
        b.width = 50;
        b.height = 96;
        // Floating keeps gravity and the wall checks out of tests that load no block map;
        // AFloatingBossNeitherFallsNorMeetsWalls shows a floating boss ignores both.
        b.floating = 1;
        b.vulnerable = 1;
        b.hp = b.maxHp = 5;
    }

    // A running attack or throw whose box covers the boss (or not).
    static void Attack(bool overlapping) {
        PlayerAction& a = ThePlayerAction;
        a.active = 1;
        a.kind = 2;
        a.duration = 25;
        // With the boss box spanning x 475 to 525, a hit box at 480 to 544 overlaps it, and one at
        // 900 to 964 lies well to its right.
        const double x = overlapping ? 480 : 900;
        a.hitLeft = x;
        a.hitRight = x + 64;
        a.hitTop = 260;
        a.hitBottom = 340;
        a.hitWidth = 64;
        a.hitHeight = 80;
    }

    // Builds a 32-pixel square head box centred on (x, y). Phase and state pass straight through,
    // so a case can pick a flying (1, 0), returning (1, 2), hooked (2, 3) or idle (0, 0) anchor.
    static void AnchorHead(int phase, int state, double x, double y) {
        TheAnchor.phase = phase;
        TheAnchor.state = state;
        TheAnchor.headLeft = x - 16;
        TheAnchor.headRight = x + 16;
        TheAnchor.headTop = y - 16;
        TheAnchor.headBottom = y + 16;
    }

    static void FreshDrawLog() {
        // Switching the log off and on again empties it; the tests rely on this so each DrawBoss
        // is counted from an empty log.
        KitEnableDrawLog(false);
        KitEnableDrawLog(true);
    }
};

// ------------------------------------------------------------------ start

TEST_F(BossWorld, BossStartRoutinesFillTheRecordAndClearTheRest) {
    // One row per stage 0 to 7: the position, HP (also expected as max HP), size, floating flag
    // and sprite set that the stage's start routine must write.
    struct Case {
        double x, y;
        int hp;
        double w, h;
        int floating, spriteSet;
    } cases[8] = {
        {700, 404, 5, 40, 75, 0, 0},  {960, 590, 5, 50, 96, 0, 6},  {700, 500, 1, 50, 96, 0, 0},
        {640, 720, 1, 50, 96, 0, 0},  {640, 400, 5, 50, 96, 1, 0},  {7520, 320, 3, 50, 96, 1, 0},
        {720, 240, 10, 50, 96, 1, 0}, {720, 4220, 1, 50, 96, 0, 0},
    };
    for (int stage = 0; stage < 8; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const Case& c = cases[stage];
        // Leftovers of a lost fight.
        TheBoss.vulnerable = 1;
        TheBoss.drawOffsetY = 10;
        TheBoss.station = 3;
        TheBoss.gameOverFlag = 1;
        TheBoss.facing = 1;
        TheBossAction.active = 1;
        TheAttackState.active = 1;
        BossShots[7].state = 1;
        // The checks below show that the start routine both fills the record and resets every
        // leftover set above: facing, game-over flag, vulnerability, draw offset, station, the
        // boss action, the attack state and shot slot 7.
        RunStageRoutine(&StageRecord::bossStart, stage);
        const Boss& b = TheBoss;
        EXPECT_EQ(b.state, BossState::Fighting);
        EXPECT_EQ(b.x, c.x);
        EXPECT_EQ(b.y, c.y);
        EXPECT_EQ(b.hp, c.hp);
        EXPECT_EQ(b.maxHp, c.hp);
        EXPECT_EQ(b.width, c.w);
        EXPECT_EQ(b.height, c.h);
        EXPECT_EQ(b.floating, c.floating);
        EXPECT_EQ(b.spriteSet, c.spriteSet);
        EXPECT_EQ(b.facing, 0);
        EXPECT_EQ(b.gameOverFlag, 0);
        EXPECT_EQ(b.vulnerable, 0);
        EXPECT_EQ(b.drawOffsetY, 0);
        EXPECT_EQ(b.station, 0);
        // The feet sit 20 pixels either side of the centre, 35 below it on stage 0 and 40 below
        // elsewhere. The box is half 40 wide on stage 0 and half 50 elsewhere. For stage 1 at
        // (960, 590): feet at x 940 and 980, y 630, box left 935, box bottom 638.
        const double feetY = stage == 0 ? 35 : 40;
        EXPECT_EQ(b.feet[0].x, c.x - 20);
        EXPECT_EQ(b.feet[1].x, c.x + 20);
        EXPECT_EQ(b.feet[0].y, c.y + feetY);
        EXPECT_EQ(b.feet[1].radius, 10);
        EXPECT_EQ(b.boxLeft, c.x - (stage == 0 ? 20 : 25));
        EXPECT_EQ(b.boxBottom, c.y + (stage == 0 ? 35 : 48));
        EXPECT_EQ(TheBossAction.active, 0);
        EXPECT_EQ(TheAttackState.active, 0);
        EXPECT_EQ(BossShots[7].state, 0);
    }
}

// ------------------------------------------------------------------ hits

TEST_F(BossFramework, WhatHitsTheBossAndWhatItCosts) {
    // An overlapping attack and a live anchor head each cost one point, so both in one frame cost
    // two. The anchor counts only while its phase is nonzero, its state is below 3 and a player
    // action is running. A boss that is not vulnerable loses nothing.
    struct Case {
        const char* name;
        bool actionActive, attackOverlaps;
        int anchorPhase, anchorState;
        bool headOverlaps;
        int vulnerable;
        int hpLost;
    } cases[] = {
        {"attack", true, true, 0, 0, false, 1, 1},
        {"attack and flying anchor in one frame", true, true, 1, 0, true, 1, 2},
        {"thrown anchor flying", true, false, 1, 0, true, 1, 1},
        {"anchor on its way back", true, false, 1, 2, true, 1, 1},
        {"hooked anchor", true, false, 2, 3, true, 1, 0},
        {"idle anchor", true, false, 0, 0, true, 1, 0},
        {"anchor without a running action", false, false, 1, 0, true, 1, 0},
        {"attack beside the boss", true, false, 0, 0, false, 1, 0},
        {"invulnerable boss", true, true, 1, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TheBoss.state = BossState::Fighting;
        TheBoss.hp = 5;
        TheBoss.vulnerable = static_cast<uint8_t>(c.vulnerable);
        // A nonzero value lets the test see a hit reset the animation counter.
        TheBoss.animFrames = 7;
        ClearActionAndSparks();
        if (c.actionActive) Attack(c.attackOverlaps);
        // A head at (500, 300) sits on the boss centre; at 900 it misses.
        AnchorHead(c.anchorPhase, c.anchorState, c.headOverlaps ? 500 : 900, 300);
        ClearSoundRequests();
        UpdateBoss();
        EXPECT_EQ(TheBoss.hp, 5 - c.hpLost);
        if (c.hpLost > 0) {
            EXPECT_EQ(TheBoss.state, BossState::Hurt);
            EXPECT_EQ(TheBoss.stateFrames, 0);
            EXPECT_EQ(TheBoss.animFrames, 0);
            EXPECT_EQ(SoundRequest[Se::EnemyDamage], 1);
        } else {
            EXPECT_EQ(TheBoss.state, BossState::Fighting);
        }
        if (c.attackOverlaps && c.vulnerable) {
            // One attack hits once.
            EXPECT_EQ(ThePlayerAction.hitRight, 0);
            EXPECT_EQ(ThePlayerAction.hitWidth, 0);
        }
        // Only a flying or returning anchor that actually landed a hit is sent back into
        // Retracting. The hooked and idle cases lose no HP, so they are not checked here.
        if (c.headOverlaps && c.hpLost > 0 && c.anchorPhase != 0 && c.anchorState < 3) {
            EXPECT_EQ(TheAnchor.state, AnchorState::Retracting);
        }
    }
}

// After a hit the boss stays Hurt for one more update. The second update turns her Recovering,
// with vx zeroed and stateFrames at 1. Recovery then lasts 120 updates, during which fresh attacks
// cost nothing and she is drawn only on every other frame.
TEST_F(BossFramework, AHitBlinksForAHundredAndTwentyFramesWithoutFurtherHits) {
    Attack(true);
    UpdateBoss();
    ASSERT_EQ(TheBoss.state, BossState::Hurt);
    ASSERT_EQ(TheBoss.hp, 4);
    // Set to a nonzero value so the recovery can be seen zeroing it.
    TheBoss.vx = 3;
    UpdateBoss();
    EXPECT_EQ(TheBoss.state, BossState::Hurt);
    UpdateBoss();  // the second update after the hit
    EXPECT_EQ(TheBoss.state, BossState::Recovering);
    EXPECT_EQ(TheBoss.vx, 0);
    EXPECT_EQ(TheBoss.stateFrames, 1);

    FreshDrawLog();
    int recoveringFrames = 1;
    int drawn = 0;
    // Sprite set 0 does draw a picture (see the drawing test), so a frame with no record comes
    // from the blink and not from the set.
    TheBoss.spriteSet = 0;
    // recoveringFrames starts at 1 for the update that entered Recovering. The loop draws before
    // each update, so the 120 Recovering frames give 60 draws.
    for (int i = 0; i < 200 && TheBoss.state == BossState::Recovering; ++i) {
        Attack(true);  // a fresh attack every frame
        const size_t before = KitDrawLog().size();
        DrawBoss();
        drawn += KitDrawLog().size() > before ? 1 : 0;
        UpdateBoss();
        if (TheBoss.state == BossState::Recovering) {
            ++recoveringFrames;
            ASSERT_EQ(TheBoss.hp, 4);
        }
    }
    EXPECT_EQ(recoveringFrames, 120);
    EXPECT_EQ(drawn, 60);  // every other frame
    // The frame she is back to fighting, the attack lands.
    EXPECT_EQ(TheBoss.hp, 3);
    EXPECT_EQ(TheBoss.state, BossState::Hurt);
}

// The killing hit only switches to Defeated with stateFrames 0; shots, the attack and field
// enemies are cleared on the next update. The death sound plays only at stateFrames 60, the fight
// counts as finished only above 120, and a defeated boss is never drawn.
TEST_F(BossFramework, DefeatClearsEnemiesAndShotsOneFrameLaterAndEndsAfter121) {
    TheBoss.hp = 1;
    FieldEnemies[3].state = EnemyState::Active;
    BossShots[5].state = 1;
    TheAttackState.active = 1;
    // The long duration keeps the attack from ending on its own, so clearing it here can only come
    // from the defeat.
    TheAttackState.duration = 1000;
    Attack(true);
    UpdateBoss();
    EXPECT_EQ(TheBoss.hp, 0);
    EXPECT_EQ(TheBoss.state, BossState::Defeated);
    EXPECT_EQ(TheBoss.stateFrames, 0);
    EXPECT_EQ(BossShots[5].state, 1);
    EXPECT_EQ(FieldEnemies[3].state, EnemyState::Active);
    UpdateBoss();
    EXPECT_EQ(TheBoss.stateFrames, 1);
    EXPECT_EQ(BossShots[5].state, 0);
    EXPECT_EQ(TheAttackState.active, 0);
    EXPECT_EQ(FieldEnemies[3].state, 0);
    for (int sf = 2; sf <= 121; ++sf) {
        ClearSoundRequests();
        UpdateBoss();
        ASSERT_EQ(TheBoss.stateFrames, sf);
        EXPECT_EQ(SoundRequest[Se::EnemyDeath], sf == 60 ? 1 : 0) << sf;
        EXPECT_EQ(IsBossFinished(StageAt(0)), sf > 120 ? 1 : 0) << sf;
        EXPECT_EQ(TheBoss.state, BossState::Defeated);
    }
    FreshDrawLog();
    DrawBoss();
    EXPECT_TRUE(KitDrawLog().empty());
}

// The first counted frame is the one that sees hp 0 and enters Defeated with stateFrames 0. Each
// later frame adds one, so the scene switches on the frame that reaches 121: 1 + 121 = 122 frames
// in all.
TEST(BossFlow, TheFightEndsWhenStateFramesReach121) {
    BossFight fight(0, Arena(16, 12, 10));
    fight.Frames(5);
    TheBoss.hp = 0;
    fight.Frame();
    ASSERT_EQ(TheBoss.state, BossState::Defeated);
    int frames = 1;
    while (SceneState == Scene::BossFight && frames < 300) {
        fight.Frame();
        ++frames;
    }
    EXPECT_EQ(SceneState, Scene::BossDefeated);
    EXPECT_EQ(TheBoss.stateFrames, 121);
    EXPECT_EQ(frames, 122);
    // The defeated scene keeps updating the boss but never draws it.
    fight.Frame();
    // One more frame moves stateFrames from 121 to 122, so the boss update still runs in the
    // defeated scene.
    EXPECT_EQ(TheBoss.stateFrames, 122);
}

// ------------------------------------------------------------------ motion

class BossMotion : public BossFramework {
public:
    BossMotion() {
        // The map is written under stage 8's file name, matching the fixture's stage index, and
        // then loaded. Floating is turned off so gravity and the walls apply.
        session_.tree().Write("dat/blockmat/stage8-1.map", Arena(12, 8, 5));
        LoadBlockMap();
        TheBoss.floating = 0;
    }
};

TEST_F(BossMotion, AWalkingBossLandsOnFloorsOnlyWhileFalling) {
    TheBoss.x = 300;
    TheBoss.y = 300;
    double lowest = 0;
    for (int i = 0; i < 60; ++i) {
        UpdateBoss();
        lowest = std::max(lowest, TheBoss.y);
    }
    // The floor line is at 400; she rests half her height above it, and
    // gravity pulls her half a pixel down on every frame after a landing.
    EXPECT_EQ(lowest, 352.5);
    // The landing snaps her to 352, which is 400 minus half of 96, and the next frame's half-pixel
    // of gravity gives 352.5. Which of the two shows depends on the frame.
    EXPECT_TRUE(TheBoss.y == 352 || TheBoss.y == 352.5) << TheBoss.y;
    // Rising through the same floor does not land her.
    TheBoss.y = 420;
    TheBoss.vy = -6;
    UpdateBoss();
    EXPECT_LT(TheBoss.y, 420);
    // -6 plus 0.5 of gravity gives -5.5, with no landing snap on the way up.
    EXPECT_EQ(TheBoss.vy, -5.5);
}

// Starting at x 60 with vx -2, she gets no further left than 18 before vx flips to +2 and facing
// to 1.
TEST_F(BossMotion, WallsTurnHerBackOnlyWhenSheMovesTowardsThem) {
    // The room's left wall is the line x = 0.
    TheBoss.x = 60;
    TheBoss.y = 352;
    TheBoss.vx = -2;
    TheBoss.facing = 0;
    double leftmost = TheBoss.x;
    for (int i = 0; i < 40; ++i) {
        UpdateBoss();
        leftmost = std::min(leftmost, TheBoss.x);
    }
    EXPECT_EQ(TheBoss.vx, 2);
    EXPECT_EQ(TheBoss.facing, 1);
    EXPECT_EQ(leftmost, 18);
    // Already moving away: no turn.
    TheBoss.x = 15;
    TheBoss.vx = 2;
    UpdateBoss();
    EXPECT_EQ(TheBoss.vx, 2);
    EXPECT_EQ(TheBoss.facing, 1);
}

TEST_F(BossMotion, AFloatingBossNeitherFallsNorMeetsWalls) {
    TheBoss.floating = 1;
    TheBoss.x = 120;
    TheBoss.y = 360;
    TheBoss.vx = -2;
    // 60 frames at -2 take x from 120 to exactly 0: no wall turns her, and y keeps 360 with no
    // gravity.
    for (int i = 0; i < 60; ++i) UpdateBoss();
    EXPECT_EQ(TheBoss.x, 0);
    EXPECT_EQ(TheBoss.y, 360);
    EXPECT_EQ(TheBoss.vx, -2);
}

TEST_F(BossMotion, BoxAndFeetFollowTheBossEveryFrame) {
    TheBoss.floating = 1;
    TheBoss.vx = 4;
    // One update at vx 4 moves x to 504. The box is rebuilt around it: 25 either side, 48 above
    // and 43 below (48 minus 5). Both feet sit 20 inside the box edges on its bottom line, with
    // radius 15.
    UpdateBoss();
    EXPECT_EQ(TheBoss.boxLeft, 504 - 25);
    EXPECT_EQ(TheBoss.boxRight, 504 + 25);
    EXPECT_EQ(TheBoss.boxTop, 300 - 48);
    EXPECT_EQ(TheBoss.boxBottom, 300 + 48 - 5);
    EXPECT_EQ(TheBoss.feet[0].x, TheBoss.boxLeft + 20);
    EXPECT_EQ(TheBoss.feet[1].x, TheBoss.boxRight - 20);
    EXPECT_EQ(TheBoss.feet[0].y, TheBoss.boxBottom);
    EXPECT_EQ(TheBoss.feet[0].radius, 15);
}

// ------------------------------------------------------------------ drawing

TEST_F(BossFramework, SpriteSetsChooseThePictureAndFrame) {
    // Distinct handles per array and index let each case tell which picture DrawBoss chose.
    for (int i = 0; i < 4; ++i) {
        BossPicturesA[i] = 100 + i;
        BossPicturesB[i] = 110 + i;
        BossPicturesC[i] = 120 + i;
        BossPicturesD[i] = 130 + i;
        BossPicturesE[i] = 140 + i;
    }
    for (int i = 0; i < 8; ++i) {
        BossPicturesF[i] = 150 + i;
        BossPicturesG[i] = 160 + i;
    }
    BossPictureH = 170;
    BossPictureI = 171;
    struct Case {
        int spriteSet, animFrames, attackFrames;
        GraphicHandle expected;  // 0: nothing drawn
        double raise;
    } cases[] = {
        {0, 0, 0, 103, 0},    {0, 6, 0, 102, 0},   {0, 23, 0, 100, 0},  {0, 24, 0, 103, 0},
        {3, 5, 0, 112, 0},    {4, 19, 0, 130, 0},  {5, 12, 0, 111, 0},  {10, 0, 0, 123, 0},
        {13, 9, 4, 123, 0},   {13, 9, 5, 122, 0},  {13, 9, 19, 120, 0}, {13, 9, 20, 120, 0},
        {13, 9, 500, 120, 0}, {17, 10, 0, 141, 0}, {17, 35, 0, 143, 0}, {18, 3, 0, 170, 40},
        {19, 3, 0, 171, 60},  {20, 0, 0, 157, 0},  {20, 39, 0, 150, 0}, {21, 5, 0, 166, 0},
        {6, 0, 0, 0, 0},      {22, 0, 0, 0, 0},    {7, 0, 0, 0, 0},
    };
    // The expected position is the shake plus the boss position minus the camera, plus the draw
    // offset on y, minus the case's raise: x 2 + 500 - 100 = 402, y -3 + 300 + 10 - 50 = 257, less
    // 40 for set 18.
    TheBoss.drawOffsetY = 10;
    CameraX = 100;
    CameraY = 50;
    ShakeX = 2;
    ShakeY = -3;
    // Set 0 steps backwards through A every 6 frames: frame 0 gives A[3], 6 gives A[2], 23 gives
    // A[0], and 24 wraps to A[3]. Set 13 follows the attack frames instead: 4 gives C[3], 5 gives
    // C[2], and from 19 on it stays at C[0]. Sets 6, 7 and 22 draw nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE("sprite set " + std::to_string(c.spriteSet) + ", a " +
                     std::to_string(c.animFrames) + ", n " + std::to_string(c.attackFrames));
        TheBoss.spriteSet = c.spriteSet;
        TheBoss.animFrames = c.animFrames;
        TheAttackState.frames = c.attackFrames;
        // Tying facing to the frame's parity checks mirroring on both values.
        TheBoss.facing = static_cast<uint8_t>(c.animFrames % 2);
        FreshDrawLog();
        DrawBoss();
        if (c.expected == 0) {
            EXPECT_TRUE(KitDrawLog().empty());
            continue;
        }
        ASSERT_EQ(KitDrawLog().size(), 1u);
        const DrawRecord& r = KitDrawLog()[0];
        EXPECT_EQ(r.op, DrawOp::Rota);
        EXPECT_EQ(r.image, c.expected);
        EXPECT_EQ(r.x, 2 + 500 - 100);
        EXPECT_EQ(r.y, -3 + 300 + 10 - 50 - c.raise);
        EXPECT_EQ(r.x2, 1.0);
        EXPECT_EQ(r.y2, 0.0);
        EXPECT_TRUE(r.trans);
        EXPECT_EQ(r.mirror, c.animFrames % 2 == 1);
    }
}

// The back is drawn first at (820, 120) and the cover last. Between them comes one quad per lost
// point, from y 136 down, each 320 / maxHp tall and spanning x 834 to 977. At 3 of 5, two quads
// cover 136 to 200 and 200 to 264. An hp of -1 of 5 still gives only 5 quads.
TEST_F(BossFramework, TheGaugeFillsFromTheTopOneSegmentPerLostPoint) {
    BossGaugeBack = 201;
    BossGaugeCover = 202;
    BossGaugeSegment = 203;
    struct Case {
        int maxHp, hp;
        int segments;
    } cases[] = {{5, 5, 0}, {5, 3, 2}, {1, 0, 1}, {3, 1, 2}, {5, -1, 5}, {10, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " of " + std::to_string(c.maxHp));
        TheBoss.maxHp = c.maxHp;
        TheBoss.hp = c.hp;
        FreshDrawLog();
        DrawBossGauge();
        const auto& log = KitDrawLog();
        ASSERT_EQ(log.size(), static_cast<size_t>(c.segments + 2));
        EXPECT_EQ(log.front().image, 201);
        EXPECT_EQ(log.front().x, 820);
        EXPECT_EQ(log.front().y, 120);
        EXPECT_EQ(log.back().image, 202);
        // Computed in float so that the expected corners round the same way as the drawn ones.
        const float s = 320.0f / static_cast<float>(c.maxHp);
        for (int i = 0; i < c.segments; ++i) {
            const DrawRecord& r = log[static_cast<size_t>(i) + 1];
            EXPECT_EQ(r.op, DrawOp::Modi);
            EXPECT_EQ(r.image, 203);
            const float top = 136 + s * static_cast<float>(i);
            const float bottom = 136 + s * static_cast<float>(i + 1);
            const double expected[8] = {834, top, 977, top, 977, bottom, 834, bottom};
            for (int k = 0; k < 8; ++k) EXPECT_EQ(r.corners[k], expected[k]) << k;
        }
        if (c.segments > 0) {
            // The lost points never reach past the 320-pixel bar.
            EXPECT_FLOAT_EQ(log[static_cast<size_t>(c.segments)].corners[5],
                            136 + s * static_cast<float>(c.segments));
            EXPECT_LE(log[static_cast<size_t>(c.segments)].corners[5], 456.0001);
        }
    }
}

// ------------------------------------------------------------------ the attack record

TEST_F(BossFramework, AnAttackRunsUntilItsDurationOrTheDefeat) {
    // Pattern 3 has no step, so only the record moves.
    EXPECT_EQ(StartAttack(3, 3), 3);
    EXPECT_EQ(TheAttackState.active, 1);
    EXPECT_EQ(TheAttackState.frames, 0);
    // A running attack is not replaced.
    EXPECT_EQ(StartAttack(9, 500), 3);
    EXPECT_EQ(TheAttackState.duration, 3);

    // A lifetime of 1000 means only the end of the attack can free this shot within the test.
    BossShots[0].state = 1;
    BossShots[0].lifetime = 1000;
    for (int i = 0; i < 2; ++i) {
        RunAttackStep();
        UpdateShots();
    }
    EXPECT_EQ(TheAttackState.frames, 2);
    EXPECT_EQ(BossShots[0].state, 1);
    // The third step brings frames to the duration of 3. The attack ends, frames return to 0, and
    // the following UpdateShots frees the shot.
    RunAttackStep();
    UpdateShots();  // frames reached the duration: everything goes
    EXPECT_EQ(TheAttackState.active, 0);
    EXPECT_EQ(TheAttackState.frames, 0);
    EXPECT_EQ(BossShots[0].state, 0);

    // The defeat stops the attack but leaves its shots to the defeat sequence.
    StartAttack(3, 100);
    BossShots[0].state = 1;
    TheBoss.state = BossState::Defeated;
    EndAttackCheck();
    EXPECT_EQ(TheAttackState.active, 0);
    EXPECT_EQ(BossShots[0].state, 1);
    // RunAttackStep on an inactive attack must not count frames.
    const int frames = TheAttackState.frames;
    RunAttackStep();
    EXPECT_EQ(TheAttackState.frames, frames);
}

TEST_F(BossFramework, TheAttackStepCallsThePatternThenCountsTheFrame) {
    // Pattern 3 is never started by a boss; a defined but empty entry is
    // skipped safely, and so is a number outside the table.
    for (int pattern : {3, 64, -1}) {
        ClearAttackArea();
        TheAttackState.active = 1;
        TheAttackState.pattern = pattern;
        RunAttackStep();
        EXPECT_EQ(TheAttackState.frames, 1) << pattern;
    }
    EXPECT_EQ(AttackPatterns[3], nullptr);
    EXPECT_NE(AttackPatterns[16], nullptr);
    EXPECT_EQ(AttackPatterns[17], nullptr);
}

}  // namespace
