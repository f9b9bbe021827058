// The bosses of stages 0 to 3 fought through the scene machine: the lantern
// witch's cage, the knight's stations and fans, the two chases.
#include <algorithm>
#include <cmath>

#include "bosses_support.h"
#include "effects/particle_rules.h"

namespace {

// The heroine's running attack covers the boss wherever it goes this frame.
void Strike() {
    // Resetting to a default PlayerAction first drops every field left from earlier frames, so
    // only the fields set below describe the attack. The fight overwrites this state, so callers
    // set it again before each Frame that should land a hit.
    PlayerAction& a = ThePlayerAction;
    a = PlayerAction{};
    a.active = 1;
    a.kind = 2;
    a.duration = 25;
    // Each edge lies 150 px from the boss centre, giving the 300 by 300 box stored in hitWidth and
    // hitHeight. A boss at (560, 160) gets left 410, right 710, top 10 and bottom 310.
    a.hitLeft = TheBoss.x - 150;
    a.hitRight = TheBoss.x + 150;
    a.hitTop = TheBoss.y - 150;
    a.hitBottom = TheBoss.y + 150;
    a.hitWidth = a.hitHeight = 300;
}

// The action's frame counter after a fight frame is t + 1.
int ActionT() { return TheBossAction.frames - 1; }

// ------------------------------------------------------------------ stage 0

const std::string kHall = Arena(16, 12, 10);

// Strikes on every frame of the action's timeline. The loop stops after the frame whose t is 359,
// so t 0 to 359 are each checked as unhittable at full 5 HP. The next strike, at t 360, is the
// first that costs her a point.
TEST(LanternWitch, SheCanBeHitOnlyFromT360) {
    BossFight fight(0, kHall);
    while (ActionT() < 359) {
        Strike();
        fight.Frame();
        ASSERT_EQ(TheBoss.vulnerable, 0) << "t " << ActionT();
        ASSERT_EQ(TheBoss.hp, 5);
    }
    // By the last safe frame she has settled at (560, 160), so the strike at t 360 is tested at a
    // known place.
    EXPECT_NEAR(TheBoss.x, 560, 1e-9);
    EXPECT_NEAR(TheBoss.y, 160, 1e-9);
    Strike();
    fight.Frame();
    EXPECT_EQ(ActionT(), 360);
    EXPECT_EQ(TheBoss.vulnerable, 1);
    EXPECT_EQ(TheBoss.hp, 4);
    EXPECT_EQ(TheBoss.state, BossState::Hurt);
}

TEST(LanternWitch, TheTimelineStationHooksAndCage) {
    BossFight fight(0, kHall);
    // At t 90 she rests at the lowest station with no sideways speed. The existing note gives the
    // arrival as 60 frames.
    fight.Until([] { return ActionT() == 90; }, 200);
    // Five HP: the lowest station, reached in 60 frames.
    EXPECT_NEAR(TheBoss.x, 560, 1e-9);
    EXPECT_NEAR(TheBoss.y, 560, 1e-9);
    EXPECT_EQ(TheBoss.vx, 0);
    EXPECT_EQ(TheBoss.spriteSet, 5);
    // At t 180 the cage starts: pattern 0 with a duration of 10000 frames, the shake, and one ball
    // at full HP.
    fight.Until([] { return ActionT() == 180; }, 200);
    EXPECT_EQ(TheBoss.spriteSet, 10);
    EXPECT_EQ(TheAttackState.active, 1);
    EXPECT_EQ(TheAttackState.pattern, 0);
    EXPECT_EQ(TheAttackState.duration, 10000);
    EXPECT_EQ(LiveShotsOfKind(3), 1);  // 6 - hp balls
    EXPECT_EQ(ShakeRunning, 1);
    fight.Until([] { return ActionT() == 240; }, 100);
    // The four hooks fill grid slots 4 to 7 in this order. Each box top lies 54 px below the
    // listed y, so the first hook at y 240 has boxTop 294.
    const double places[4][2] = {{400, 240}, {800, 240}, {320, 480}, {880, 480}};
    for (int i = 0; i < 4; ++i) {
        const Block& hook = BlockGrid[4 + i];
        EXPECT_EQ(hook.exists, 1);
        EXPECT_EQ(hook.hookable, 1);
        EXPECT_EQ(hook.blockClass, BlockClass::Hook10);
        EXPECT_EQ(hook.behaviour, 10);
        EXPECT_EQ(hook.x, places[i][0]);
        EXPECT_EQ(hook.boxTop, places[i][1] + 54);
    }
}

// The cage's lines hold every ball inside it, and each bounce restarts the
// ball's age.
TEST(LanternWitch, TheCageGrowsAsSheWeakens) {
    // The HP is forced after the first frame, before the attack begins, so the cycle builds the
    // cage for that HP. At 1 HP it holds 5 balls inside x 240 to 1040 and y 240 to 640.
    struct Case {
        int hp;
        double left, top, right, bottom;
    } cases[] = {{5, 320, 480, 960, 640}, {3, 320, 320, 960, 480}, {1, 240, 240, 1040, 640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " hp");
        BossFight fight(0, kHall);
        fight.Frame();
        TheBoss.hp = c.hp;
        fight.Until([] { return TheAttackState.active == 1; }, 300);
        EXPECT_EQ(LiveShotsOfKind(3), 6 - c.hp);
        // The bounds start inverted so that the first live ball sets all four of them.
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        int oldest = 0;
        // Watches 400 frames of the cage. An oldest age under 300 over that span means no ball
        // went 300 frames without its age being restarted.
        for (int i = 0; i < 400; ++i) {
            fight.Frame();
            for (const BossShot& s : BossShots) {
                if (s.state <= 0 || s.kind != 3) continue;
                left = std::min(left, s.x);
                right = std::max(right, s.x);
                top = std::min(top, s.y);
                bottom = std::max(bottom, s.y);
                oldest = std::max(oldest, s.age);
            }
        }
        // The ball count must not change while caged. Balls neither escape nor multiply.
        EXPECT_EQ(LiveShotsOfKind(3), 6 - c.hp);
        EXPECT_GE(left, c.left);
        EXPECT_LE(right, c.right);
        EXPECT_GE(top, c.top);
        EXPECT_LE(bottom, c.bottom);
        // The balls reach the cage's walls, so the cage is not smaller either.
        EXPECT_LT(top, c.top + 40);
        EXPECT_GT(bottom, c.bottom - 40);
        EXPECT_LT(oldest, 300);
    }
}

// A hit at t 360 ends the cage attack and clears hook slots 4 to 7. The one ball already out keeps
// flying.
TEST(LanternWitch, AHitEndsTheCycleButTheBallsFlyOn) {
    BossFight fight(0, kHall);
    fight.Until([] { return ActionT() == 360; }, 400);
    const int balls = LiveShotsOfKind(3);
    ASSERT_EQ(balls, 1);
    Strike();
    fight.Frame();
    ASSERT_EQ(TheBoss.hp, 4);
    // The attack and hook checks come one frame after the frame on which the hit registers.
    fight.Frame();
    EXPECT_EQ(TheAttackState.active, 0);
    for (int i = 4; i < 8; ++i) EXPECT_EQ(BlockGrid[i].exists, 0);
    EXPECT_EQ(LiveShotsOfKind(3), balls);
    // The replayed cycle adds two more.
    fight.Until([] { return TheAttackState.active == 1; }, 300);
    // The timeline restarts, so the cage comes back at t 180. At 4 HP it adds 6 - 4 = 2 balls to
    // the one still flying, making 3.
    EXPECT_EQ(ActionT(), 180);
    EXPECT_EQ(LiveShotsOfKind(3), balls + 2);
}

// ------------------------------------------------------------------ stage 1

const std::string kTower = Arena(17, 12, 8);

// A teleport is counted on the frame spriteSet first becomes 22. Six of them must occur within
// 3000 frames.
TEST(Knight, SheRisesAtOneOfFourStationsFacingTheRoom) {
    BossFight fight(1, kTower);
    const double stations[4][2] = {{960, 340}, {400, 340}, {360, 160}, {1000, 160}};
    int teleports = 0;
    for (int i = 0; i < 3000 && teleports < 6; ++i) {
        const int before = TheBoss.spriteSet;
        fight.Frame();
        if (TheBoss.spriteSet != 22 || before == 22) continue;
        ++teleports;
        // The station index picks the expected spot. Stations 1 and 2, on the left at x 400 and
        // 360, face 1; stations 0 and 3 face 0.
        const int b = TheBoss.station;
        ASSERT_GE(b, 0);
        ASSERT_LE(b, 3);
        EXPECT_EQ(TheBoss.x, stations[b][0]);
        EXPECT_NEAR(TheBoss.y, stations[b][1], 0.5);  // one frame of gravity
        EXPECT_EQ(TheBoss.facing, (b == 1 || b == 2) ? 1 : 0);
        EXPECT_EQ(TheBoss.vulnerable, 0);
    }
    EXPECT_EQ(teleports, 6);
}

TEST(Knight, TheLongActionIsVulnerableFromT40ToT240) {
    BossFight fight(1, kTower);
    // Waits for the first frame of action kind 0, the long action, before checking t from 0 to
    // 299.
    fight.Until([] { return TheBossAction.kind == 0 && TheBossAction.frames == 1; }, 2000);
    EXPECT_EQ(TheBoss.spriteSet, 20);
    EXPECT_EQ(TheBoss.drawOffsetY, 10);
    while (ActionT() < 300) {
        const int t = ActionT();
        // Read before Frame, so t is the current frame's value. The window gives exactly 200
        // vulnerable frames, t 40 to 239.
        ASSERT_EQ(TheBoss.vulnerable, (t >= 40 && t < 240) ? 1 : 0) << "t " << t;
        fight.Frame();
    }
}

// The test starts on the first frame of fan pattern 1, with the aim and boss x captured there to
// work out the rows' angles.
TEST(Knight, FanRowsReleaseFiftyBoltsThatStopAndGo) {
    BossFight fight(1, kTower);
    fight.Until([] { return TheAttackState.active == 1 && TheAttackState.pattern == 1; }, 400);
    ASSERT_EQ(TheAttackState.frames, 1);
    const double aim = TheAttackState.aim;
    const double x = TheBoss.x;
    const BossShot& first = BossShots[0];
    double speedAt39 = -1, speedAt45 = -1;
    for (int n = 0; n < 60; ++n) {
        int expected = 0;
        for (int row = 0; row < 5; ++row) {
            // Bolt k of row r, with k even from 0 to 18 (ten per row), is out once n >= 10r + k.
            // At n = 12 row 0 has 7 bolts and row 1 has 2 (k 0 and 2), 9 in all. The last bolt,
            // row 4 with k 18, appears at n 58.
            for (int k = 0; k <= 18; k += 2) expected += 10 * row + k <= n ? 1 : 0;
        }
        ASSERT_EQ(LiveShotsOfKind(1), expected) << "n " << n;
        if (first.age == 40) speedAt39 = first.speed;  // steered at 39
        if (first.age == 46) speedAt45 = first.speed;
        fight.Frame();
    }
    EXPECT_EQ(LiveShotsOfKind(1), 50);
    // Each row turns by an eighth of a half turn, away from the near wall.
    for (const BossShot& s : BossShots) {
        if (s.state <= 0) continue;
        bool inRow = false;
        for (int row = 0; row < 5; ++row) {
            // Rows span aim ∓ π/4 in steps of π/8. In the right half (x >= 720) row 0 starts at
            // aim − 0.785 and row 4 ends at aim + 0.785; on the left the order is reversed.
            const double a = x >= 720 ? aim - 0.7853981575 + row * 0.39269907875
                                      : aim + 0.7853981575 - row * 0.39269907875;
            inRow = inRow || s.angle == a;
        }
        EXPECT_TRUE(inRow) << s.angle;
        // Each bolt's sprite is drawn a quarter turn from its flight angle.
        EXPECT_EQ(s.drawAngle, s.angle + 1.570796315);
    }
    // The first bolt slows to a stop by age 40, hangs, then speeds up.
    EXPECT_NEAR(speedAt39, 0, 1e-9);
    EXPECT_EQ(speedAt45, 0);
    // From rest the speed grows by 0.2 a frame. At age 81 it is 0.2 × 21 = 4.2, which puts the
    // restart 21 frames earlier, at age 60.
    fight.Until([&] { return first.age == 81; }, 30);
    EXPECT_NEAR(first.speed, 0.2 * 21, 1e-9);
}

// ------------------------------------------------------------------ stage 2

TEST(CartBandit, SheKeepsAheadOfTheScreenAndStopsAtTheEndPoint) {
    // After 200 frames she sits 780 px right of the camera, on y 240, and cannot be hit during the
    // chase.
    BossFight fight(2, Arena(116, 10, 6));
    fight.Frames(200);
    EXPECT_NEAR(TheBoss.x, CameraX + 780, 0.5);
    EXPECT_EQ(TheBoss.y, 240);
    EXPECT_EQ(TheBoss.vulnerable, 0);

    // Each case moves her and runs one frame. At 6000 she runs at 2. At 8000 she closes on CameraX
    // + 780 over 30 frames: with CameraX + 780 at 8600, vx = 600 / 30 = 20. The y values record
    // which placements move her by a pixel.
    struct Case {
        double x, y;
        double vx;
        double y2;
    } cases[] = {
        {6000, 240, 2, 240},
        {8000, 240, (CameraX + 780 - 8000) / 30, 241},
        {8000, 250, (CameraX + 780 - 8000) / 30, 250},
        {8800, 241, 2, 241},
    };
    for (const Case& c : cases) {
        TheBoss.x = c.x;
        TheBoss.y = c.y;
        fight.Frame();
        EXPECT_EQ(TheBoss.vx, c.vx) << c.x;
        EXPECT_EQ(TheBoss.y, c.y2) << c.x;
        EXPECT_EQ(TheBoss.vulnerable, 0);
    }
    // At 8880 she stops at the end point and becomes hittable. One strike defeats her, and the
    // frame after that clears both action and attack.
    TheBoss.x = 8880;
    fight.Frame();
    EXPECT_EQ(TheBoss.vx, 0);
    EXPECT_EQ(TheBoss.x, 8880);
    EXPECT_EQ(TheBoss.vulnerable, 1);
    Strike();
    fight.Frame();
    EXPECT_EQ(TheBoss.state, BossState::Defeated);
    fight.Frame();
    EXPECT_EQ(TheBossAction.active, 0);
    EXPECT_EQ(TheAttackState.active, 0);
}

TEST(CartBandit, ASmokeShotFliesAimedATenthOfAHalfTurnHigh) {
    BossFight fight(2, Arena(116, 10, 6));
    fight.Frame();
    // The second frame starts pattern 4 with a single shot and a 300-frame duration.
    EXPECT_EQ(TheAttackState.active, 0);  // frame 0 is a multiple of 300
    fight.Frame();
    ASSERT_EQ(TheAttackState.active, 1);
    EXPECT_EQ(TheAttackState.pattern, 4);
    EXPECT_EQ(TheAttackState.duration, 300);
    ASSERT_EQ(LiveShots(), 1);
    const BossShot& s = BossShots[0];
    // Going back one 3 px step along its angle recovers the launch point, which must match the
    // boss x.
    const double x0 = s.x - 3 * std::cos(s.angle);
    const double y0 = s.y - 3 * std::sin(s.angle);
    EXPECT_NEAR(x0, TheBoss.x, 1e-9);
    // The aim is the line from launch point to heroine, lowered by 0.314, a tenth of a half turn.
    EXPECT_NEAR(s.angle, std::atan2(ThePlayer.y - y0, ThePlayer.x - x0) - 0.314159263, 1e-9);
    EXPECT_EQ(s.blendParam, 0);  // seen only by its smoke
    int smoke = 0;
    // Any active smoke particle counts. It only proves that the shot produced smoke this frame.
    for (const Particle& p : Particles)
        smoke += (p.active && p.kind == ParticleKind::Smoke) ? 1 : 0;
    EXPECT_GT(smoke, 0);
}

// ------------------------------------------------------------------ stage 3

// A rail over a pit, with a rolling hook above the start (or without).
std::string RailRide(bool withHook) {
    // Starts from a 60-wide arena. A run of 58 rail tiles crosses it, an optional rolling hook
    // marked "y" sits near its start, and 53 blanks cut the pit.
    std::string map = Arena(60, 11, 9);
    PutInMap(map, 1, 4, std::string(58, 'Q'));
    if (withHook) PutInMap(map, 2, 5, "y");
    PutInMap(map, 6, 9, std::string(53, ' '));
    return map;
}

TEST(RailRunner, SheKeepsToTheScreenPointAndWaitsAtTheEnd) {
    BossFight fight(3, RailRide(false));
    // After 90 frames she holds the screen point (CameraX + 750, CameraY + 300), floating and
    // unhittable.
    fight.Frames(90);
    EXPECT_NEAR(TheBoss.x, CameraX + 750, 0.1);
    EXPECT_NEAR(TheBoss.y, CameraY + 300, 0.1);
    EXPECT_EQ(TheBoss.vulnerable, 0);
    EXPECT_EQ(TheBoss.floating, 1);
    // Placed at the end x 27360, she stops dead in one frame and becomes hittable.
    TheBoss.x = 27360;
    fight.Frame();
    EXPECT_EQ(TheBoss.vulnerable, 1);
    EXPECT_EQ(TheBoss.vx, 0);
    EXPECT_EQ(TheBoss.vy, 0);
    EXPECT_EQ(TheBoss.x, 27360);
}

TEST(RailRunner, TheHeroineIsThrownUpOntoTheRollingHook) {
    BossFight fight(3, RailRide(true));
    // By scene frame 11 the heroine is in action kind 4, the throw toward the hook.
    fight.Until([] { return SceneFrame == 11; }, 20);
    EXPECT_EQ(ThePlayerAction.active, 1);
    EXPECT_EQ(ThePlayerAction.kind, 4);
    // Once the anchor reaches phase 2, the test runs 60 more frames. The heroine has then moved
    // past x 400, and the camera trails her by exactly 300 px.
    fight.Until([] { return TheAnchor.phase == 2; }, 60);
    fight.Frames(60);
    EXPECT_GT(ThePlayer.x, 400);  // carried along the rail
    EXPECT_EQ(CameraX, ThePlayer.x - 300);
}

}  // namespace
