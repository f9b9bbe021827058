// The close attack and its sparks, the hazard check, the hit reactions and
// the healing items.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bosses/boss.h"
#include "enemies/enemies.h"
#include "game/play_state.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "player_fixture.h"

namespace {

// The open-air field, with her at (400, 600).
struct AirField : PlayerField {
    AirField() : PlayerField(30, 30, 400, 600) {}
};

// Active is 0 or 1, so the sum is the count of live sparks.
int LiveSparks() {
    int n = 0;
    for (const Spark& s : Sparks) n += s.active;
    return n;
}

// A thing's box of half-size `half` around (x, y).
template <typename T>
void PutBox(T& thing, double x, double y, double half) {
    thing.left = x - half;
    thing.top = y - half;
    thing.right = x + half;
    thing.bottom = y + half;
}

// Always uses enemy slot 0 and zeroes it first, so nothing from an earlier test carries over; its
// box is 40 px square around (x, y).
FieldEnemy& ActiveEnemyAt(double x, double y) {
    FieldEnemy& e = FieldEnemies[0];
    std::memset(&e, 0, sizeof e);
    e.state = EnemyState::Active;
    e.x = x;
    e.y = y;
    e.boxLeft = x - 20;
    e.boxTop = y - 20;
    e.boxRight = x + 20;
    e.boxBottom = y + 20;
    return e;
}

// Always uses item slot 0, zeroed first, with a 32 px square box.
Item& ItemAt(double x, double y) {
    Item& item = Items[0];
    std::memset(&item, 0, sizeof item);
    item.active = 1;
    item.x = x;
    item.y = y;
    PutBox(item, x, y, 16);
    return item;
}

// The attack box is 64 px wide: facing right it starts at her centre and reaches forward, facing
// left it ends at her centre. The 30 sparks fly forward at 5 to 11 px a frame and are 16 px wide.
TEST(PlayerCombat, CloseAttackBoxAndSparksByFacing) {
    struct Case {
        const char* turn;
        int facing;
        double boxLeft, boxTop;  // from her centre
        double vxLow, vxHigh;
    } cases[] = {
        {"right", 1, 0, -50, 5, 11},
        {"left", 0, -64, -40, -11, -5},
    };
    for (const Case& c : cases) {
        AirField f;
        f.Frame(c.turn);
        f.Frame();
        f.Frame("attack");
        ASSERT_EQ(ThePlayer.facingRight, c.facing);
        const PlayerAction& a = ThePlayerAction;
        EXPECT_EQ(a.kind, ActionKind::CloseAttack);
        EXPECT_EQ(a.frame, 1);
        EXPECT_EQ(a.duration, 25);
        EXPECT_EQ(a.damage, 10);
        // Made around her moved centre, the box then follows her by this
        // frame's velocity once more.
        const double x = ThePlayer.x, y = ThePlayer.y;
        EXPECT_EQ(a.hitLeft, x + c.boxLeft + ThePlayer.vx) << c.turn;
        EXPECT_EQ(a.hitRight - a.hitLeft, 64);
        EXPECT_EQ(a.hitTop, y + c.boxTop + ThePlayer.vy);
        EXPECT_EQ(a.hitBottom, y + 40 + ThePlayer.vy);
        EXPECT_EQ(LiveSparks(), 30);
        for (const Spark& s : Sparks) {
            if (s.active == 0) continue;
            EXPECT_GE(s.vx, c.vxLow);
            EXPECT_LE(s.vx, c.vxHigh);
            EXPECT_GE(s.vy, -7);
            EXPECT_LE(s.vy, 1);
            EXPECT_EQ(s.facingRight, c.facing);
            EXPECT_EQ(s.right - s.left, 16);
        }
    }
}

// Each update moves a spark by its speed and adds 0.15 to its fall speed. Sparks live through 60
// updates counting the attack frame's own, and all 30 die on the 61st.
TEST(PlayerCombat, SparksFallFadeAndDieAfterSixtyOneFrames) {
    AirField f;
    f.Frame("attack");
    const Spark first = Sparks[0];
    UpdateSparks();
    EXPECT_EQ(Sparks[0].x, first.x + first.vx);
    EXPECT_EQ(Sparks[0].vy, first.vy + 0.15);
    EXPECT_GE(Sparks[0].alpha, 150);
    EXPECT_LE(Sparks[0].alpha, 200);
    for (int age = 2; age <= 60; ++age) UpdateSparks();
    EXPECT_EQ(LiveSparks(), 30);
    UpdateSparks();
    EXPECT_EQ(LiveSparks(), 0);
}

// With every spark slot busy the attack must still start, with its full 64 px box.
TEST(PlayerCombat, FullSparkPoolStillAttacks) {
    AirField f;
    for (Spark& s : Sparks) {
        s.active = 1;
        s.age = 5;
    }
    f.Frame("attack");
    EXPECT_EQ(ThePlayerAction.active, 1);
    EXPECT_EQ(ThePlayerAction.hitWidth, 64);
    for (const Spark& s : Sparks) EXPECT_EQ(s.age, 6);  // none was restarted
}

// With a 25-frame attack, a second press 24 frames after the first lands on its last frame and is
// dropped, leaving no action; a press 25 frames after starts a new attack.
TEST(PlayerCombat, PressInTheAttacksLastFrameIsLost) {
    struct Case {
        int secondPressAfter;
        int active;
    } cases[] = {{24, 0}, {25, 1}};
    for (const Case& c : cases) {
        AirField f;
        f.Frame("attack");
        f.Frames(c.secondPressAfter - 1);
        f.Frame("attack");
        EXPECT_EQ(ThePlayerAction.active, c.active) << c.secondPressAfter;
    }
}

// During a throw an attack press neither replaces the throw nor makes sparks.
TEST(PlayerCombat, AttackDoesNothingDuringAThrow) {
    AirField f;
    f.Frame("anchor");
    f.Frame();
    f.Frame("attack");
    EXPECT_EQ(ThePlayerAction.kind, ActionKind::ThrowDiagonal);
    EXPECT_EQ(LiveSparks(), 0);
}

// An enemy's touch always costs 20 hp and a shot its own damage, while the reaction depends on the
// mode and the stage index. The enemy 10 px to her right turns her to face it.
TEST(PlayerCombat, HitReactionByModeAndStage) {
    struct Case {
        int mode, stage;
        int enemyReaction, shotReaction;
    } cases[] = {
        {0, 0, 3, 6},
        {0, 3, 6, 6},
        {1, 3, 3, 3},
        {2, 0, 2, 2},
    };
    AirField f;
    for (const Case& c : cases) {
        StageIndex = c.stage;
        ClearAttackArea();
        ThePlayer.hp = 300;
        ThePlayer.facingRight = 0;
        ActiveEnemyAt(ThePlayer.x + 10, ThePlayer.y);
        CheckHazards(c.mode);
        EXPECT_EQ(ThePlayer.hp, 280);
        EXPECT_EQ(ThePlayer.hitReaction, c.enemyReaction) << c.mode << "/" << c.stage;
        EXPECT_EQ(ThePlayer.actionState, ActionState::HitReaction);
        EXPECT_EQ(ThePlayer.facingRight, 1);  // turned to the enemy
        // The enemy is removed so that only the shot can hit in the second check.
        ClearFieldEnemies();
        BossShot& shot = BossShots[0];
        shot.state = 2;  // a dying shot still hurts
        shot.damage = 7;
        shot.boxLeft = ThePlayer.x - 5;
        shot.boxTop = ThePlayer.y - 5;
        shot.boxRight = ThePlayer.x + 5;
        shot.boxBottom = ThePlayer.y + 5;
        CheckHazards(c.mode);
        EXPECT_EQ(ThePlayer.hp, 273);
        EXPECT_EQ(ThePlayer.hitReaction, c.shotReaction);
    }
    // The stage index is reset so later tests run on stage 0.
    StageIndex = 0;
    ClearAttackArea();
}

// 369 is her starting hp: a running action of her own keeps an enemy's touch from costing any, but
// a shot still takes its 30.
TEST(PlayerCombat, OwnActionShieldsFromEnemiesNotShots) {
    AirField f;
    ThePlayerAction.active = 1;
    ActiveEnemyAt(ThePlayer.x, ThePlayer.y);
    CheckHazards(0);
    EXPECT_EQ(ThePlayer.hp, 369);
    EXPECT_EQ(ThePlayer.actionState, ActionState::Free);
    BossShot& shot = BossShots[0];
    shot.state = 1;
    shot.damage = 30;
    shot.boxLeft = ThePlayer.x - 5;
    shot.boxTop = ThePlayer.y - 5;
    shot.boxRight = ThePlayer.x + 5;
    shot.boxBottom = ThePlayer.y + 5;
    CheckHazards(0);
    EXPECT_EQ(ThePlayer.hp, 339);
    ClearAttackArea();
}

// A damaging block under her costs 20 and lands her, and the check ends there, so the item on her
// is never taken. The reaction depends on the block class, the mode and whether she was climbing.
TEST(PlayerCombat, DamagingBlockEndsTheCheckBeforeItems) {
    struct Case {
        int mode;
        int blockClass;
        int anchorState;
        int hp, reaction;
        bool itemTaken;
    } cases[] = {
        {0, BlockClass::Damaging, 0, 349, 0, false},
        {0, BlockClass::Damaging, AnchorState::Climb, 349, 1, false},  // lets go
        {0, BlockClass::Damaging, AnchorState::Swing, 349, 0, false},
        {0, BlockClass::DamagingPush, 0, 349, 3, false},
        {2, BlockClass::Damaging, 0, 349, 2, false},
        {2, BlockClass::DamagingPush, 0, 369, 4, true},  // not a hazard in the fall
    };
    AirField f;
    for (const Case& c : cases) {
        ClearBlockGrid();
        PlaceBlock(5, 7, c.blockClass);  // x 400..480, y 560..640: under her
        ThePlayer.hp = 369;
        ThePlayer.actionState = ActionState::Free;
        ThePlayer.onGround = 0;
        ThePlayer.jumpCount = 1;
        ThePlayer.hitReaction = -1;
        // The anchor is hooked only in the cases that name a hooked state.
        TheAnchor.phase = c.anchorState != 0 ? 2 : 0;
        TheAnchor.state = c.anchorState;
        Item& item = ItemAt(ThePlayer.x, ThePlayer.y);
        CheckHazards(c.mode);
        EXPECT_EQ(ThePlayer.hp, c.hp) << c.mode << "/" << c.blockClass;
        EXPECT_EQ(ThePlayer.hitReaction, c.reaction) << c.mode << "/" << c.blockClass;
        EXPECT_EQ(item.active == 0, c.itemTaken);
        if (!c.itemTaken) {
            EXPECT_EQ(ThePlayer.onGround, 1);
            EXPECT_EQ(ThePlayer.jumpCount, 0);
        }
        if (c.anchorState == AnchorState::Climb) {
            EXPECT_EQ(TheAnchor.phase, 0);
        }
    }
    // The anchor is cleared so no climb or swing carries into a later test.
    ClearAnchor();
}

// An item heals 10 up to 369, adds 1 to the stage score and sets reaction 4; only mode 1 also puts
// her in the item pose. The item 20 px to her right overlaps her.
TEST(PlayerCombat, ItemsHealScoreAndPoseOnACarrier) {
    struct Case {
        int mode, hp;
        int hpAfter, state;
    } cases[] = {
        {0, 300, 310, ActionState::Free},
        {0, 365, 369, ActionState::Free},
        {1, 300, 310, ActionState::ItemPose},
    };
    AirField f;
    for (const Case& c : cases) {
        ThePlayer.hp = c.hp;
        ThePlayer.actionState = ActionState::Free;
        ThePlayer.stageScore = 5;
        Item& item = ItemAt(ThePlayer.x + 20, ThePlayer.y);
        CheckHazards(c.mode);
        EXPECT_EQ(item.active, 0);
        EXPECT_EQ(ThePlayer.hp, c.hpAfter);
        EXPECT_EQ(ThePlayer.stageScore, 6);
        EXPECT_EQ(ThePlayer.hitReaction, 4);
        EXPECT_EQ(ThePlayer.actionState, c.state);
    }
}

// Both land in one check: hp drops by 20 and rises by 10, and the item's reaction 4 replaces the
// hit's, so she walks it off for 60 frames straight back to free, with no recovering phase.
TEST(PlayerCombat, HitAndItemInOneFrameWalkItOffWithoutRecovering) {
    AirField f;
    ActiveEnemyAt(ThePlayer.x, ThePlayer.y);
    ItemAt(ThePlayer.x, ThePlayer.y);
    CheckHazards(0);
    ClearFieldEnemies();
    EXPECT_EQ(ThePlayer.hp, 369 - 20 + 10);
    EXPECT_EQ(ThePlayer.actionState, ActionState::HitReaction);
    EXPECT_EQ(ThePlayer.hitReaction, 4);
    ThePlayer.stateFrames = 1;
    const int n =
        f.game().RunUntil([] { return ThePlayer.actionState != ActionState::HitReaction; }, 200);
    EXPECT_EQ(n, 60);
    EXPECT_EQ(ThePlayer.actionState, ActionState::Free);
}

// Each reaction starts with a sideways speed of 2. Reaction 4 walks it off under friction and
// hands over to free. The others hand over to recovering, with reaction 6 alone keeping its speed.
TEST(PlayerCombat, HitReactionTimelines) {
    struct Case {
        int reaction;
        int frames;  // until the reaction hands over
        int state;
        double moved;
        double vx;
    } cases[] = {
        {0, 6, ActionState::Recovering, -25, 0}, {1, 121, ActionState::Recovering, -59, 0},
        {2, 1, ActionState::Recovering, 0, 0},   {3, 6, ActionState::Recovering, 12, 0},
        {4, 60, ActionState::Free, 3, 0},  // walk control: friction from 2
        {6, 1, ActionState::Recovering, 2, 2},
    };
    for (const Case& c : cases) {
        AirField f;
        Player& p = ThePlayer;
        p.actionState = ActionState::HitReaction;
        p.hitReaction = c.reaction;
        p.stateFrames = 1;  // the hit's own frame has passed
        p.vx = 2;
        p.vy = 0;
        const double x = p.x, y = p.y;
        const int n = f.game().RunUntil(
            [] { return ThePlayer.actionState != ActionState::HitReaction; }, 300);
        EXPECT_EQ(n, c.frames) << c.reaction;
        EXPECT_EQ(p.actionState, c.state) << c.reaction;
        EXPECT_EQ(p.x - x, c.moved) << c.reaction;
        EXPECT_EQ(p.vx, c.vx) << c.reaction;
        if (c.reaction != 4) {
            EXPECT_EQ(p.y, y) << "no gravity while hurt";
        }
    }
}

// An enemy's touch while recovering costs nothing. Recovery lasts 122 frames in mode 0 and 121 in
// mode 1, counting the first update by hand.
TEST(PlayerCombat, RecoveringLastsAndIsInvulnerable) {
    struct Case {
        int mode;
        int frames;
    } cases[] = {{0, 122}, {1, 121}};
    for (const Case& c : cases) {
        AirField f;
        ThePlayer.movementMode = c.mode;
        ThePlayer.actionState = ActionState::Recovering;
        ThePlayer.stateFrames = 0;
        ActiveEnemyAt(ThePlayer.x, ThePlayer.y);
        UpdatePlayer();
        EXPECT_EQ(ThePlayer.hp, 369);
        ClearFieldEnemies();
        const int n =
            1 + f.game().RunUntil([] { return ThePlayer.actionState == ActionState::Free; }, 300);
        EXPECT_EQ(n, c.frames) << c.mode;
    }
}

// Enemy 3's death spawns ten items at its spot at speed 30. After 10 updates each is 300 px from
// the spot and at rest. By update 30 they home in at 20 px a frame, and one aged 600 disappears on
// its own.
TEST(PlayerCombat, ItemsBurstRestAndHomeIn) {
    AirField f;
    FieldEnemy& e = FieldEnemies[3];
    e.x = 900;
    e.y = 500;
    SpawnItems(3);
    int live = 0;
    for (const Item& item : Items) live += item.active;
    EXPECT_EQ(live, 10);
    EXPECT_EQ(Items[0].speed, 30);
    EXPECT_EQ(Items[0].right - Items[0].left, 32);
    for (int i = 0; i < 10; ++i) UpdateItems();
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(std::hypot(Items[k].x - 900, Items[k].y - 500), 300, 1e-9);
        EXPECT_EQ(Items[k].speed, 0);
    }
    for (int i = 10; i < 30; ++i) UpdateItems();
    EXPECT_EQ(Items[0].speed, 20);
    const double before = std::hypot(Items[0].x - ThePlayer.x, Items[0].y - ThePlayer.y);
    UpdateItems();
    const double after = std::hypot(Items[0].x - ThePlayer.x, Items[0].y - ThePlayer.y);
    EXPECT_NEAR(before - after, 20, 1e-9);
    Items[0].age = 600;
    UpdateItems();
    EXPECT_EQ(Items[0].active, 0);
    EXPECT_EQ(Items[1].active, 1);
}

TEST(PlayerCombat, ItemPoolFullDropsTheRest) {
    AirField f;
    // Only four slots stay free, so the ten items for enemy 0 are cut down to four.
    for (int i = 0; i < kItemCount - 4; ++i) Items[i].active = 1;
    SpawnItems(0);
    int live = 0;
    for (const Item& item : Items) live += item.active;
    EXPECT_EQ(live, kItemCount);
    SpawnItems(-1);  // no such enemy: nothing happens
    // An index one past the last enemy is passed as well; the test only needs both calls to
    // return.
    SpawnItems(kFieldEnemyCount);
}

}  // namespace
