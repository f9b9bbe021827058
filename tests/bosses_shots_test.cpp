// The shot pool: what hits shots, their states and lifetime, stage 0's block
// bounce, the full pool and drawing.
#include <cmath>

#include "bosses_support.h"
#include "stage/block_grid.h"

namespace {

class BossShots_ : public BossWorld {
public:
    // A destructible 32 x 32 shot at (x, y) with `hp`.
    static BossShot& Shot(int slot, double x, double y, int hp) {
        // Resetting the slot to BossShot{} drops whatever an earlier case left, such as age,
        // angle, velocity or picture set. RebuildShotBox then derives the hit box from the new
        // position and size.
        BossShot& s = BossShots[slot];
        s = BossShot{};
        s.state = 1;
        s.x = x;
        s.y = y;
        s.width = s.height = 32;
        s.hp = hp;
        s.lifetime = 1000;
        s.destructible = 1;
        RebuildShotBox(s);
        return s;
    }

    static void Attack(double x, double y) {
        PlayerAction& a = ThePlayerAction;
        a.active = 1;
        a.hitLeft = x - 32;
        a.hitRight = x + 32;
        a.hitTop = y - 40;
        a.hitBottom = y + 40;
        a.hitWidth = 64;
        a.hitHeight = 80;
    }

    static void AnchorHead(int state, double x, double y) {
        TheAnchor.phase = 1;
        TheAnchor.state = state;
        TheAnchor.headLeft = x - 16;
        TheAnchor.headRight = x + 16;
        TheAnchor.headTop = y - 16;
        TheAnchor.headBottom = y + 16;
        // Nonzero head box sizes let the tests see a hit clear them.
        TheAnchor.headBoxWidth = TheAnchor.headBoxHeight = 32;
    }

    static void Spark(int slot, double x, double y) {
        ::Spark& s = Sparks[slot];
        s.active = 1;
        s.left = x - 8;
        s.right = x + 8;
        s.top = y - 8;
        s.bottom = y + 8;
    }
};

// An attack costs 2, a returning anchor or one in state 1 costs 5, and each spark costs 1. A
// flying or hooked anchor costs nothing. All at once costs 2 + 5 + 2 = 9, and an indestructible
// shot takes nothing. A hit moves the shot to state 3, uses up the attack, sends the anchor back
// with its head box cleared, and puts out the sparks.
TEST_F(BossShots_, WhatTheHeroineDoesToShots) {
    struct Case {
        const char* name;
        bool attack;
        int anchorState;  // -1: no anchor out
        int sparks;
        uint8_t destructible;
        int hpLost;
    } cases[] = {
        {"attack", true, -1, 0, 1, 2},
        {"anchor on its way back", false, AnchorState::Retracting, 0, 1, 5},
        {"anchor in state 1", false, 1, 0, 1, 5},
        {"anchor still flying out", false, AnchorState::Flying, 0, 1, 0},
        {"hooked anchor", false, AnchorState::Swing, 0, 1, 0},
        {"three sparks", false, -1, 3, 1, 3},
        {"everything at once", true, AnchorState::Retracting, 2, 1, 9},
        {"indestructible", true, AnchorState::Retracting, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAttackArea();
        ClearActionAndSparks();
        ClearAnchor();
        BossShot& s = Shot(4, 500, 300, 20);
        s.destructible = c.destructible;
        if (c.attack) Attack(510, 300);
        // The head box 474 to 506 overlaps the shot box 484 to 516.
        if (c.anchorState >= 0) AnchorHead(c.anchorState, 490, 305);
        for (int i = 0; i < c.sparks; ++i) Spark(10 + i, 500 + i, 300);
        ClearSoundRequests();
        HitShots();
        EXPECT_EQ(s.hp, 20 - c.hpLost);
        EXPECT_EQ(s.state, c.hpLost > 0 ? 3 : 1);
        EXPECT_EQ(SoundRequest[Se::Damage], c.hpLost > 0 ? 1 : 0);
        if (c.hpLost > 0 && c.attack) {
            EXPECT_EQ(ThePlayerAction.hitRight, 0);
        }
        if (c.hpLost > 0 && c.anchorState >= 0) {
            EXPECT_EQ(TheAnchor.state, AnchorState::Retracting);
            EXPECT_EQ(TheAnchor.headRight, 0);
            EXPECT_EQ(TheAnchor.headBoxWidth, 0);
        }
        for (int i = 0; i < c.sparks; ++i) {
            EXPECT_EQ(Sparks[10 + i].active, c.hpLost > 0 ? 0 : 1);
        }
    }
}

// Both shots overlap the attack, but it hits only slot 2 and is then used up. On the second attack
// slot 2, still in state 3, is skipped, so slot 3 takes the hit.
TEST_F(BossShots_, OneAttackHitsOneShotAndHitShotsRestUntilTheNextUpdate) {
    BossShot& first = Shot(2, 500, 300, 5);
    BossShot& second = Shot(3, 505, 300, 5);
    Attack(500, 300);
    HitShots();
    EXPECT_EQ(first.hp, 3);
    EXPECT_EQ(second.hp, 5);
    EXPECT_EQ(second.state, 1);
    // A shot in state 3 is not hit again, nor drawn.
    Attack(500, 300);
    HitShots();
    EXPECT_EQ(first.hp, 3);
    EXPECT_EQ(second.hp, 3);
}

// 2 HP minus one attack's 2 leaves 0, and the shot lives. 1 HP goes to -1 and dies. Three attacks
// take 5 HP to -1. Five sparks leave 0, but six reach -1.
TEST_F(BossShots_, OnlyANegativeHpKillsAShot) {
    struct Case {
        int hp, age;
        int attacks, sparks;
        int stateAfterUpdate, stateAfterSecond;
    } cases[] = {
        {2, 5, 1, 0, 1, 1},  // exactly 0: flies on
        {1, 5, 1, 0, 0, 0},  // below 0 and older than 1: freed at once
        {1, 0, 1, 0, 2, 2},  // below 0 in its first frame: dying until older than 1
        {5, 5, 3, 0, 0, 0},  // a 5-HP shot takes three attacks
        {5, 5, 0, 5, 1, 1},  // or more than five sparks
        {5, 5, 0, 6, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " hp, " + std::to_string(c.attacks) + " attacks, " +
                     std::to_string(c.sparks) + " sparks");
        ClearAttackArea();
        ClearActionAndSparks();
        BossShot& s = Shot(0, 500, 300, c.hp);
        s.age = c.age;
        for (int i = 0; i < c.attacks; ++i) {
            // Each attack needs the shot back in state 1, because a shot in state 3 ignores hits.
            s.state = 1;
            Attack(500, 300);
            HitShots();
        }
        for (int i = 0; i < c.sparks; ++i) Spark(i, 500, 300);
        HitShots();
        UpdateShots();
        EXPECT_EQ(s.state, c.stateAfterUpdate);
        UpdateShots();
        EXPECT_EQ(s.state, c.stateAfterSecond);
    }
}

TEST_F(BossShots_, AShotHitInItsFirstFrameWaitsOneMoreUpdate) {
    // Hit at age 0, the shot is still in state 3 after one update. A second attack therefore does
    // nothing (hp stays 8 after one hit of 2), the shot is not drawn, and only the next update
    // returns it to state 1.
    BossShot& s = Shot(0, 500, 300, 10);
    Attack(500, 300);
    HitShots();
    UpdateShots();
    EXPECT_EQ(s.state, 3);
    Attack(500, 300);
    HitShots();
    EXPECT_EQ(s.hp, 8);
    KitEnableDrawLog(true);
    DrawShots();
    for (const DrawRecord& r : KitDrawLog()) EXPECT_NE(r.op, DrawOp::Rota);
    UpdateShots();
    EXPECT_EQ(s.state, 1);
}

TEST_F(BossShots_, ShotsMoveByBothVelocitiesAndLiveOutTheirLifetime) {
    BossShot& s = Shot(0, 100, 200, 1);
    s.angle = kPi / 2;
    s.speed = 4;
    s.vx = 1.5;
    s.vy = -1;
    s.lifetime = 3;
    s.width = 20;
    s.height = 10;
    // Each update adds vx + speed·cos(angle) and vy + speed·sin(angle). Four updates at angle π/2
    // give x 100 + 4·1.5 = 106 and y 200 + 4·(4 - 1) = 212. The box stays 10 and 5 either side of
    // that point.
    for (int age = 0; age <= 3; ++age) {
        UpdateShots();
        EXPECT_EQ(s.state, 1) << "age " << age;
    }
    EXPECT_DOUBLE_EQ(s.x, 100 + 4 * (1.5 + 4 * std::cos(kPi / 2)));
    EXPECT_DOUBLE_EQ(s.y, 200 + 4 * (4 * std::sin(kPi / 2) - 1));
    EXPECT_DOUBLE_EQ(s.boxLeft, s.x - 10);
    EXPECT_DOUBLE_EQ(s.boxBottom, s.y + 5);
    UpdateShots();  // age 4 is past the lifetime
    EXPECT_EQ(s.state, 0);
}

TEST_F(BossShots_, AFullPoolTakesNoNewShot) {
    for (int i = 0; i < kBossShotCount; ++i) Shot(i, i, 0, 1);
    // A snapshot of the attack area shows that the failed spawn writes nothing.
    static unsigned char before[sizeof(AttackArea)];
    std::memcpy(before, &TheAttackArea, sizeof before);
    EXPECT_EQ(FindFreeShot(), -1);
    EXPECT_EQ(SpawnShot(ShotPreset{0, 0, 32, 32, 1.0, 1, 200, 100, 10, 1, 1}, 5, 5), -1);
    EXPECT_EQ(std::memcmp(before, &TheAttackArea, sizeof before), 0);
    BossShots[200].state = 0;
    // Freeing slot 200 makes it the one taken. The preset's 32 by 16 size gives a box 16 and 8
    // either side of (5, 7), with picture set 2, frame 1, blend 2 at 150 and 3 HP.
    EXPECT_EQ(SpawnShot(ShotPreset{2, 1, 32, 16, 0.5, 2, 150, 100, 10, 3, 1}, 5, 7), 200);
    const BossShot& s = BossShots[200];
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.age, 0);
    EXPECT_EQ(s.pictureSet, 2);
    EXPECT_EQ(s.frame, 1);
    EXPECT_EQ(s.blendMode, 2);
    EXPECT_EQ(s.blendParam, 150);
    EXPECT_EQ(s.hp, 3);
    EXPECT_EQ(s.x, 5);
    EXPECT_EQ(s.boxLeft, 5 - 16);
    EXPECT_EQ(s.boxTop, 7 - 8);
    EXPECT_EQ(s.speed, 0);
    EXPECT_EQ(s.kind, 0);
}

// ------------------------------------------------------------------ stage 0 bounce

class ShotBounce : public BossShots_ {
public:
    ShotBounce() {
        // A flat floor at y 160 (x 320-400), a wall at x 80 (y 240-330) and a
        // slanted rail from (480, 320) to (560, 360).
        session_.tree().Write("dat/blockmat/stage0-1.map",
                              "          \n"
                              "          \n"
                              "    =     \n"
                              " {        \n"
                              "      L   \n"
                              "          \n"
                              "          ");
        // Stage 0 loads the map written above and is the stage whose shots bounce.
        StageIndex = 0;
        LoadBlockMap();
    }

    static BossShot& Moving(double x, double y, double angle, int age) {
        BossShot& s = Shot(0, x, y, 5);
        s.angle = angle;
        s.speed = 3;
        s.age = age;
        return s;
    }
};

// A floor flips the vertical part of the polar course, so the new angle is atan2(-3 sin a, 3 cos
// a). A wall flips the horizontal part. The slanted rail keeps the angle and only resets the age.
// Every bounce sets the age to 0 before the frame adds one.
TEST_F(ShotBounce, FlatLinesFlipTheVerticalCourseAndWallsTheHorizontal) {
    struct Case {
        const char* name;
        double x, y, angle;
        double expectedAngle;
    } cases[] = {
        {"falling onto the floor", 360, 150, kPi / 2,
         std::atan2(-3 * std::sin(kPi / 2), 3 * std::cos(kPi / 2))},
        {"rising at a slant", 360, 150, -kPi / 4,
         std::atan2(-3 * std::sin(-kPi / 4), 3 * std::cos(-kPi / 4))},
        {"flying left into the wall", 100, 285, kPi,
         std::atan2(3 * std::sin(kPi), -3 * std::cos(kPi))},
        {"slanted rail: only the age", 520, 330, 0.3, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossShot& s = Moving(c.x, c.y, c.angle, 11);
        UpdateShots();
        EXPECT_DOUBLE_EQ(s.angle, c.expectedAngle);
        EXPECT_EQ(s.age, 1);  // reset to 0, then a frame older
    }
}

// Age 10 is too young: no bounce, and the shot just ages to 11. The age 11 cases above did bounce.
TEST_F(ShotBounce, ABounceWaitsElevenFramesAndMovesOnlyThePolarCourse) {
    BossShot& young = Moving(360, 150, kPi / 2, 10);
    UpdateShots();
    EXPECT_DOUBLE_EQ(young.angle, kPi / 2);
    EXPECT_EQ(young.age, 11);

    // Moving by vx and vy alone, a shot keeps its course through a bounce.
    BossShot& drifting = Moving(360, 150, kPi / 2, 30);
    // With speed 0 the shot moves by vy alone. The bounce still resets the age but leaves the
    // course, so y goes from 150 to 152.
    drifting.speed = 0;
    drifting.vy = 2;
    UpdateShots();
    EXPECT_EQ(drifting.age, 1);
    EXPECT_EQ(drifting.y, 152);

    // Only stage 0's shots bounce.
    StageIndex = 1;
    BossShot& elsewhere = Moving(360, 150, kPi / 2, 30);
    UpdateShots();
    EXPECT_DOUBLE_EQ(elsewhere.angle, kPi / 2);
    EXPECT_EQ(elsewhere.age, 31);
}

// ------------------------------------------------------------------ drawing

TEST_F(BossShots_, DrawingPicksTheSetAndFrameWithBlendAndFiltering) {
    // Distinct handles per set and frame let each record be traced to its picture.
    for (int i = 0; i < 10; ++i) ShotPictures0[i] = 300 + i;
    for (int i = 0; i < 4; ++i) {
        ShotPictures1[i] = 310 + i;
        ShotPictures2[i] = 320 + i;
    }
    BossShot& additive = Shot(0, 500, 300, 1);
    additive.frame = 2;
    additive.blendMode = 1;
    additive.blendParam = 200;
    additive.scale = 0.5;
    additive.drawAngle = 1.25;
    additive.facing = 1;
    BossShot& animated = Shot(1, 600, 300, 1);
    animated.pictureSet = 2;
    animated.age = 25;
    BossShot& alpha = Shot(2, 700, 300, 1);
    alpha.pictureSet = 1;
    alpha.frame = 3;
    alpha.blendMode = 2;
    alpha.blendParam = 150;
    // A shot in state 2 and one in the unknown picture set 5 produce no rotated draw, which is why
    // only three records are expected.
    Shot(3, 800, 300, 1).state = 2;
    Shot(4, 900, 300, 1).pictureSet = 5;
    CameraX = 100;
    CameraY = 40;
    ShakeX = 3;
    ShakeY = 1;
    KitEnableDrawLog(true);
    DrawShots();
    std::vector<DrawRecord> drawn;
    for (const DrawRecord& r : KitDrawLog()) {
        if (r.op == DrawOp::Rota) drawn.push_back(r);
    }
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].image, 302);
    EXPECT_EQ(drawn[0].blendMode, KitBlendAdd);
    EXPECT_EQ(drawn[0].blendParam, 200);
    EXPECT_EQ(drawn[0].x, 3 + 500 - 100);
    EXPECT_EQ(drawn[0].y, 1 + 300 - 40);
    EXPECT_EQ(drawn[0].x2, 0.5);
    EXPECT_EQ(drawn[0].y2, 1.25);
    EXPECT_TRUE(drawn[0].mirror);
    // Set 2 animates by age: (25 mod 40) div 10 gives frame 2, so handle 322.
    EXPECT_EQ(drawn[1].image, 322);  // (25 mod 40) div 10
    EXPECT_EQ(drawn[1].blendMode, KitBlendNone);
    EXPECT_EQ(drawn[2].image, 313);
    EXPECT_EQ(drawn[2].blendMode, KitBlendAlpha);
    EXPECT_EQ(drawn[2].blendParam, 150);
    // Every shot is drawn with bilinear filtering, and the last record sets the filter back to
    // nearest.
    for (const DrawRecord& r : drawn) EXPECT_EQ(r.filter, KitFilterBilinear);
    ASSERT_FALSE(KitDrawLog().empty());
    EXPECT_EQ(KitDrawLog().back().op, DrawOp::SetFilter);
    EXPECT_EQ(KitDrawLog().back().filter, KitFilterNearest);
}

}  // namespace
