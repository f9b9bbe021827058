// Field enemies alive: their kinds, hits, armour, the reel and recovery, the
// defeat, and standing on the block lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "effects/particles.h"
#include "enemies/enemies.h"
#include "game/play_state.h"
#include "game/sound_effects.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "shell/scene.h"
#include "stage/block_map.h"
#include "test_support.h"

namespace {

// Every enemy these tests spawn goes into this field slot; Spawn names it in placement row 0 and
// hands back FieldEnemies[kSlot].
constexpr int kSlot = 5;

// Each test starts from a world reset by ResetForCase. The table-driven tests call it again for
// each case, so one case's enemy, sparks, items or sound counts cannot leak into the next.
class EnemyCombatTest : public ::testing::Test {
protected:
    EnemyCombatTest() { ResetForCase(); }

    static void ResetForCase() {
        StageIndex = 0;
        BossMode = 0;
        // At brightness 61 and above, kind 11 does not wake (see
        // LanternGhostWakesBelowBrightness61), so 255 makes that the default for every case.
        FieldBrightness = 255;
        CameraX = CameraY = 0;
        std::memset(&ThePlayer, 0, sizeof ThePlayer);
        std::memset(&TheAnchor, 0, sizeof TheAnchor);
        std::memset(&ThePlayerAction, 0, sizeof ThePlayerAction);
        std::memset(Sparks, 0, sizeof Sparks);
        std::memset(Items, 0, sizeof Items);
        ClearBlockGrid();
        ClearFieldEnemies();
        // Refills the placement table with the unfilled marker (−1 and NaN fields), so row 0,
        // written by Spawn, is the only row holding an enemy.
        FillEnemyPlacements();
        ClearEffectPools();
        ClearSoundRequests();
    }

    // Spawns one enemy at (x, y) with the heroine 100 px to its left.
    FieldEnemy& Spawn(int kind, double x, double y, int hp, int armoured = 0, int set = 0) {
        // The row's fields run x, y, width, height, picture set, slot, kind, hit points, a zero
        // field and armour. A size of 48 by 64 gives an enemy at (1000, 500) the box 1000 ± 24 by
        // 500 ± 32.
        EnemyPlacements[0] = EnemyPlacement{x, y, 48, 64, set, kSlot, kind, hp, 0, armoured};
        ThePlayer.x = x - 100;
        ThePlayer.y = y;
        // 100 px lies strictly inside the 800 px spawn range, so the enemy is Active when this
        // returns.
        SpawnEnemies();
        return FieldEnemies[kSlot];
    }

    // Counts live particles of one kind. Each hit that lands or is turned aside adds one of kind
    // 4; a defeat adds kinds 0 and 1.
    static int LiveParticles(int kind) {
        int n = 0;
        for (const Particle& p : Particles) n += (p.active == 1 && p.kind == kind) ? 1 : 0;
        return n;
    }

    // Counts active item slots; a defeat drops items by the enemy's picture set (none for set 0,
    // ten for set 2 below).
    static int LiveItems() {
        int n = 0;
        for (const Item& item : Items) n += item.active != 0 ? 1 : 0;
        return n;
    }

    // Boxes that cover the enemy at (1000, 500) whatever it does for a while.
    static void AttackOver(int kind, int damage) {
        PlayerAction& a = ThePlayerAction;
        a.active = 1;
        a.kind = kind;
        a.damage = damage;
        // The box spans 200 by 600 around (1000, 500). The armour tests read hitRight and hitWidth
        // back to see whether the enemy spent the box.
        a.hitLeft = 900;
        a.hitTop = 300;
        a.hitRight = 1100;
        a.hitBottom = 900;
        a.hitWidth = 200;
        a.hitHeight = 600;
    }
    // Gives the anchor head the same span as AttackOver. Phase and state decide whether the head
    // counts: in the armour cases a flying head (phase 1) does and a hooked swing (phase 2) does
    // not.
    static void AnchorOver(int phase, int state, int damage) {
        Anchor& a = TheAnchor;
        a.phase = phase;
        a.state = state;
        a.damage = damage;
        a.headLeft = 900;
        a.headTop = 300;
        a.headRight = 1100;
        a.headBottom = 900;
        a.headBoxWidth = 200;
        a.headBoxHeight = 600;
    }
    // Spark slot 3 gets a 20 px square centred on (1000, 500). It carries no damage of its own,
    // yet EveryHitThatLandsCounts shows it takes 10 hit points.
    static void SparkOver() {
        Spark& s = Sparks[3];
        s.active = 1;
        s.left = 990;
        s.top = 490;
        s.right = 1010;
        s.bottom = 510;
    }

    // Its tree is where the block-map tests write their map files.
    KitSession session_;
};

// One armoured kind 8 enemy takes each strike alone. No strike costs hit points or ends the Active
// state; the clink cases also raise one immune sound and one kind 4 particle, and zero the state
// timer.
TEST_F(EnemyCombatTest, ArmourTurnsHitsAside) {
    struct Case {
        const char* name;
        std::function<void()> strike;
        bool clink;  // flash, sound 15 and the timer reset
        std::function<bool()> after;
    } cases[] = {
        {"close attack loses its box", [] { AttackOver(2, 30); }, true,
         [] { return ThePlayerAction.hitRight == 0 && ThePlayerAction.hitWidth == 0; }},
        {"a throw passes without a sound", [] { AttackOver(4, 30); }, false,
         [] { return ThePlayerAction.hitRight == 1100 && FieldEnemies[kSlot].hitKind == 4; }},
        {"a flying anchor head loses its box", [] { AnchorOver(1, AnchorState::Flying, 25); }, true,
         [] { return TheAnchor.headRight == 0 && TheAnchor.headBoxWidth == 0; }},
        {"a hooked anchor does nothing", [] { AnchorOver(2, AnchorState::Swing, 25); }, false,
         [] { return TheAnchor.headRight == 1100; }},
        {"a spark ends", [] { SparkOver(); }, true, [] { return Sparks[3].active == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetForCase();
        // The timer is set to 7 so that the clink's reset to 0 can be told apart from a timer left
        // alone.
        FieldEnemy& e = Spawn(8, 1000, 500, 100, 1);
        e.stateTimer = 7;
        c.strike();
        HitEnemies();
        EXPECT_EQ(e.hp, 100);
        EXPECT_EQ(e.state, EnemyState::Active);
        EXPECT_EQ(SoundRequest[Se::EnemyImmune], c.clink ? 1 : 0);
        EXPECT_EQ(LiveParticles(4), c.clink ? 1 : 0);
        EXPECT_EQ(e.stateTimer, c.clink ? 0 : 7);
        EXPECT_TRUE(c.after());
    }
}

// Three strikes in one frame all land on an unarmoured enemy: 100 − 30 − 25 − 10 leaves 35, with
// one damage sound but one particle per hit. The attack and the spark are used up; the anchor head
// is not, so it can strike again once the enemy recovers.
TEST_F(EnemyCombatTest, EveryHitThatLandsCounts) {
    FieldEnemy& e = Spawn(8, 1000, 500, 100);
    AttackOver(2, 30);
    AnchorOver(1, AnchorState::Flying, 25);
    SparkOver();
    HitEnemies();
    EXPECT_EQ(e.hp, 100 - 30 - 25 - 10);
    EXPECT_EQ(e.state, EnemyState::Hit);
    EXPECT_EQ(SoundRequest[Se::EnemyDamage], 1);
    EXPECT_EQ(ThePlayerAction.hitWidth, 0);  // the attack is spent
    EXPECT_EQ(TheAnchor.headRight, 1100);    // the anchor keeps its box
    EXPECT_EQ(Sparks[3].active, 0);
    EXPECT_EQ(LiveParticles(4), 3);
}

// Action kind 3 sets the enemy reeling, but it deals none of its 30 damage and, unlike kind 2,
// keeps its box.
TEST_F(EnemyCombatTest, ThrowOverAnEnemyStaggersWithoutDamage) {
    FieldEnemy& e = Spawn(8, 1000, 500, 100);
    AttackOver(3, 30);
    HitEnemies();
    EXPECT_EQ(e.hp, 100);
    EXPECT_EQ(e.state, EnemyState::Hit);
    EXPECT_EQ(ThePlayerAction.hitWidth, 200);
}

// The anchor stays over a 1000 hp enemy for 15 frames yet lands only twice. The hit at frame 0
// holds Hit through frame 10, reeling at vx −1 away from the heroine through frame 9; the enemy is
// Recovering at 11 and Active at 12, and the update at 13 takes damage again.
TEST_F(EnemyCombatTest, HitAndRecoveryTakeTwelveFrames) {
    FieldEnemy& e = Spawn(10, 1000, 500, 1000);
    AnchorOver(1, AnchorState::Flying, 1);  // stays over the enemy
    ThePlayer.x = 1200;                     // to its right: it reels left
    std::vector<int> hitFrames;
    for (int frame = 0; frame <= 14; ++frame) {
        const int hpBefore = e.hp;
        UpdateEnemies();
        if (e.hp < hpBefore) hitFrames.push_back(frame);
        SCOPED_TRACE(frame);
        if (frame <= 10) {
            EXPECT_EQ(e.state, EnemyState::Hit);
            if (frame <= 9) {
                EXPECT_EQ(e.vx, -1);
            }
        } else if (frame == 11) {
            EXPECT_EQ(e.state, EnemyState::Recovering);
        } else if (frame == 12) {
            EXPECT_EQ(e.state, EnemyState::Active);
        }
    }
    EXPECT_EQ(hitFrames, (std::vector<int>{0, 13}));
}

// A 10 hp enemy at (3000, 500) is killed by a 10 point spark moved over it. Dying lasts 30
// updates, then Defeated brings 10 points to the stage score (7 to 17), one death sound, two kind
// 0 particles, one kind 1 particle and the set's items.
TEST_F(EnemyCombatTest, DefeatAfterThirtyFramesScoresAndDropsItems) {
    struct Case {
        int set;
        int items;
    } cases[] = {{0, 0}, {2, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ResetForCase();
        ThePlayer.stageScore = 7;
        FieldEnemy& e = Spawn(10, 3000, 500, 10, 0, c.set);
        SparkOver();
        // Shifts the spark box from 990..1010 to 2990..3010 so that it covers the enemy at x 3000.
        Sparks[3].left += 2000;
        Sparks[3].right += 2000;
        // Zeroed so that the defeat's reset of the fade to 255 can be seen.
        FadeBrightness = 0;
        UpdateEnemies();
        ASSERT_EQ(e.state, EnemyState::Dying);
        EXPECT_EQ(FadeBrightness, 255);
        double lastVx = 0;
        for (int frame = 1; frame < 30; ++frame) {
            UpdateEnemies();
            ASSERT_EQ(e.state, EnemyState::Dying) << frame;
            // Flung away from the heroine (on its left); far past x = 800 its
            // speed turns over every frame.
            EXPECT_EQ(std::fabs(e.vx), 20);
            if (frame > 1) {
                EXPECT_EQ(e.vx, -lastVx);
            }
            lastVx = e.vx;
        }
        // Clears the sounds of the Dying frames, so the count below holds only the defeat frame's.
        ClearSoundRequests();
        UpdateEnemies();
        EXPECT_EQ(e.state, EnemyState::Defeated);
        EXPECT_EQ(ThePlayer.stageScore, 17);
        EXPECT_EQ(SoundRequest[Se::EnemyDeath], 1);
        EXPECT_EQ(LiveItems(), c.items);
        EXPECT_EQ(LiveParticles(0), 2);
        EXPECT_EQ(LiveParticles(1), 1);
    }
}

// There is no SpawnEnemies call: UpdateEnemies spawns the row itself (the heroine is 100 px away),
// and a 0 hp enemy goes Dying in that same update.
TEST_F(EnemyCombatTest, EnemySpawnedWithoutHitPointsDiesAtTheEndOfItsFirstFrame) {
    ThePlayer.x = 900;
    ThePlayer.y = 500;
    EnemyPlacements[0] = EnemyPlacement{1000, 500, 48, 64, 0, kSlot, 10, 0, 0, 0};
    UpdateEnemies();
    EXPECT_EQ(FieldEnemies[kSlot].state, EnemyState::Dying);
}

// Kind 11 with set 4: at brightness 61 it turns armoured and blended (parameter 60) and stays put.
// At 60 it drops armour and blending and moves at vx −5 toward a heroine 150 px to its left, but
// not toward one 210 px away. It floats in every case.
TEST_F(EnemyCombatTest, LanternGhostWakesBelowBrightness61) {
    struct Case {
        int brightness;
        double heroineDx;
        int armoured, blend;
        double vx;
    } cases[] = {
        {61, -100, 1, 1, 0}, {60, -150, 0, 0, -5}, {60, -210, 0, 0, 0},  // too far to follow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brightness);
        ResetForCase();
        FieldBrightness = c.brightness;
        FieldEnemy& e = Spawn(11, 1000, 500, 10, 0, 4);
        // Replaces the 100 px offset that Spawn set.
        ThePlayer.x = 1000 + c.heroineDx;
        // Runs only the kind's own step, so vx is what the kind chose before any movement or hit.
        RunEnemyKind(kSlot);
        EXPECT_EQ(e.armoured, c.armoured);
        EXPECT_EQ(e.blend, c.blend);
        EXPECT_EQ(e.vx, c.vx);
        EXPECT_EQ(e.floating, 1);
        if (c.blend == 1) {
            EXPECT_EQ(e.blendParam, 60);
        }
    }
}

// Each row puts the counter next to a change in the kind's schedule and reads the speed and facing
// that one kind step gives. Kind 3 at counters 99 and 100, for instance, turns from vx −2 to +2
// with the heroine on the same side.
TEST_F(EnemyCombatTest, KindsMoveByTheirSchedules) {
    struct Case {
        int kind;
        int counter;
        double heroineDx;  // heroine x minus enemy x
        double vx, vy;
        int facingRight;
    } cases[] = {
        {0, 149, 100, -3, 0, 0},
        {0, 150, -100, 3, 0, 1},
        {1, 0, -100, 3, 0, 1},
        {1, 150, 100, -3, 0, 0},
        {3, 99, 100, -2, 0, 0},
        {3, 100, 100, 2, 0, 1},
        {4, 0, -100, 2, 0, 1},
        {4, 100, 100, -2, 0, 0},
        {2, 100, 100, 0, -14, 1},
        {2, 101, 100, 0, 0, 1},
        {6, 180, -100, 0, -14, 0},
        {6, 100, 100, 0, 0, 1},
        {5, 140, 100, 0, 3, 1},
        {5, 150, 100, 0, -3, 1},
        {7, 100, 100, 0, -3, 1},
        {9, 70, 100, 0, 3, 1},
        {9, 80, 100, 0, -3, 1},
        {8, 17, -100, 0, 0, 0},
        {5, 3, 100, std::sin(3 * kPi / 5), 3, 1},
        {12, 1, 100, 0, -14, 1},
        {12, 5, -200, 0, 0, 0},
        {14, 1, 100, 7, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " counter " << c.counter);
        ResetForCase();
        FieldEnemy& e = Spawn(c.kind, 1000, 500, 10);
        ThePlayer.x = 1000 + c.heroineDx;
        e.counter = c.counter;
        RunEnemyKind(kSlot);
        // Near rather than equal, for kind 5 at counter 3, whose vx is sin(3π/5).
        EXPECT_NEAR(e.vx, c.vx, 1e-9);
        EXPECT_EQ(e.vy, c.vy);
        EXPECT_EQ(e.facingRight, c.facingRight);
    }
}

// A pop-up that waited rises without weight and hangs still from frame 30.
TEST_F(EnemyCombatTest, PopUpThatWaitedRisesAndHangs) {
    FieldEnemy& e = Spawn(12, 1000, 500, 10);
    ThePlayer.x = 500;  // 500 px to its left: it waits
    for (int i = 0; i < 5; ++i) UpdateEnemies();
    EXPECT_EQ(e.y, 500);
    ThePlayer.x = 900;
    UpdateEnemies();
    EXPECT_EQ(e.vy, -14);
    for (int i = 0; i < 28; ++i) UpdateEnemies();
    // 29 updates at vy −14 from the wake frame: 500 − 406 = 94; no gravity is added while it
    // rises.
    EXPECT_EQ(e.y, 500 - 14 * 29);
    UpdateEnemies();
    EXPECT_EQ(e.vy, 0);
    EXPECT_EQ(e.y, 500 - 14 * 29);
}

TEST_F(EnemyCombatTest, WalkerLandsAndLosesItsArmourAtAWall) {
    // A floor with a wall on its left; the contact query stops above the
    // last row, so an empty row closes the map.
    session_.tree().Write("dat/blockmat/stage0-0.map",
                          "        \nH       \nH       \n========\n        ");
    LoadBlockMap();
    FieldEnemy& e = Spawn(0, 300, 200, 10, 1);
    ThePlayer.x = 600;
    bool landed = false;
    for (int frame = 0; frame < 100; ++frame) {
        UpdateEnemies();
        if (e.vy == 0 && e.y == 240 - 32) landed = true;
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(e.armoured, 0);
    EXPECT_EQ(e.vx, 0);
    EXPECT_GT(e.x, 80);
    EXPECT_LT(e.x, 125);
}

// Kind 13, with the heroine 90 px to its right, rides right at vx 7, moving from 210 to 217 in one
// update.
TEST_F(EnemyCombatTest, RailRiderTakesTheRailAbove) {
    session_.tree().Write("dat/blockmat/stage0-0.map",
                          "QQQQQQQQ\n        \n        \n        \n        ");
    LoadBlockMap();  // a level rail along y = 80
    FieldEnemy& e = Spawn(13, 210, 240, 10);
    ThePlayer.x = 300;
    UpdateEnemies();
    EXPECT_EQ(e.vx, 7);
    EXPECT_EQ(e.x, 217);

    // More than 400 px right of the heroine it waits.
    ThePlayer.x = -200;
    // Set to 9 to show that the wait restarts the counter, which reads 1 after the update.
    e.counter = 9;
    UpdateEnemies();
    EXPECT_EQ(e.vx, 0);
    EXPECT_EQ(e.counter, 1);
}

}  // namespace
