// The bosses of stages 4 to 7: the sentinel of the falling shaft, the
// bomber, the illusionist and her look-alikes, the queen's race.
#include <cmath>

#include "bosses_support.h"

namespace {

// ------------------------------------------------------------------ stage 4

std::string Shaft() {
    // Three rows of 40 joined by newlines. The middle row holds a single '{' at its second column
    // and is otherwise blank.
    return std::string(40, ' ') + "\n {" + std::string(38, ' ') + "\n" + std::string(40, ' ');
}

// After 300 frames the heroine is in stage-fall mode and below y 2000. Only row 0 of the grid,
// indices 0 to kGridColumns - 1, is scanned for blocks of behaviour 38.
TEST(ShaftSentinel, HooksComeAndGoInRowZeroWhileSheFalls) {
    BossFight fight(4, Shaft());
    fight.Frames(300);
    EXPECT_EQ(ThePlayer.movementMode, MovementMode::StageFall);
    EXPECT_GT(ThePlayer.y, 2000);
    int hooks = 0;
    for (int c = 0; c < kGridColumns; ++c) {
        const Block& b = BlockGrid[c];
        if (!b.exists || b.behaviour != 38) continue;
        ++hooks;
        // A hook that is still present may be at most 100 px above the camera.
        EXPECT_GE(b.y, CameraY - 100);
    }
    // Spawned every 10 frames, gone once 100 px above the camera.
    EXPECT_GT(hooks, 5);
    // The bounds allow for spawning every 10 frames and removal above the camera, without fixing
    // an exact count.
    EXPECT_LT(hooks, 30);
    EXPECT_EQ(TheBoss.floating, 1);
    EXPECT_EQ(TheBoss.vulnerable, 1);
}

TEST(ShaftSentinel, MinesAreLaunchedAtTheHeroineAtFrame120) {
    BossFight fight(4, Shaft());
    // Waits up to 3000 frames for the mine pattern 8 and requires that it was just started.
    fight.Until([] { return TheAttackState.active == 1 && TheAttackState.pattern == 8; }, 3000);
    ASSERT_EQ(TheAttackState.frames, 1);
    fight.Until([] { return TheAttackState.frames == 31; }, 40);
    // By attack frame 31 four mines of kind 1 are out.
    ASSERT_EQ(LiveShotsOfKind(1), 4);
    // A column below her, 200 px apart.
    std::vector<double> ys;
    for (const BossShot& s : BossShots) {
        if (s.state > 0) ys.push_back(s.y);
    }
    // Read in slot order, each mine must lie more than 100 px below the one before it.
    for (size_t k = 1; k < ys.size(); ++k) EXPECT_GT(ys[k], ys[k - 1] + 100);
    fight.Until([] { return TheAttackState.frames == 120; }, 100);
    // Until attack frame 120 every live mine hangs with zero speed.
    for (const BossShot& s : BossShots) {
        if (s.state > 0) {
            EXPECT_EQ(s.speed, 0);
        }
    }
    fight.Frame();
    for (const BossShot& s : BossShots) {
        if (s.state <= 0) continue;
        EXPECT_EQ(s.speed, 9.0);
        // The launch frame moves each mine one step at speed 9 plus its vx and vy. Taking both off
        // gives the point it left from, and the angle from there to the heroine must match within
        // 1e-9.
        const double x0 = s.x - 9 * std::cos(s.angle) - s.vx;
        const double y0 = s.y - 9 * std::sin(s.angle) - s.vy;
        EXPECT_NEAR(s.angle, std::atan2(ThePlayer.y - y0, ThePlayer.x - x0), 1e-9);
    }
}

TEST(ShaftSentinel, FallingOrbsStopInMidAirAtAge100) {
    BossFight fight(4, Shaft());
    // Waits for orb pattern 7. By attack frame 71 eight orbs are out.
    fight.Until([] { return TheAttackState.active == 1 && TheAttackState.pattern == 7; }, 3000);
    fight.Until([] { return TheAttackState.frames == 71; }, 80);
    EXPECT_EQ(LiveShotsOfKind(1), 8);
    const BossShot& first = BossShots[0];
    // Once the first orb reaches age 101, it has no speed and no vy. One more frame leaves its y
    // exactly unchanged.
    fight.Until([&] { return first.age == 101; }, 60);
    EXPECT_EQ(first.speed, 0);
    EXPECT_EQ(first.vy, 0);
    const double y = first.y;
    fight.Frame();
    EXPECT_EQ(first.y, y);
}

// ------------------------------------------------------------------ stage 5

TEST(Bomber, TheBombBurstsAtAge120IntoTenFragmentsAndFiveBlasts) {
    // The start of pattern 9 finds one bomb in flight toward a target fixed 300 px from the
    // heroine.
    BossFight fight(5, Arena(96, 51, 49));
    fight.Until([] { return TheAttackState.active == 1 && TheAttackState.pattern == 9; }, 400);
    ASSERT_EQ(LiveShotsOfKind(1), 1);
    const double targetX = TheAttackState.targetX;
    const double targetY = TheAttackState.targetY;
    EXPECT_NEAR(std::hypot(targetX - ThePlayer.x, targetY - ThePlayer.y), 300, 1e-6);
    const BossShot& bomb = BossShots[0];
    // At age 120 the bomb has reached the target. Its animation frame is 3, as 119 % 4 gives.
    fight.Until([&] { return bomb.age == 120; }, 200);
    EXPECT_NEAR(bomb.x, targetX, 1e-6);
    EXPECT_NEAR(bomb.y, targetY, 1e-6);
    EXPECT_EQ(bomb.frame, 119 % 4);
    ClearSoundRequests();
    // The burst frame leaves no kind 1 shot, 10 fragments of kind 3 and 5 blasts of kind 2, and it
    // starts the shake.
    fight.Frame();
    EXPECT_EQ(LiveShotsOfKind(1), 0);
    EXPECT_EQ(LiveShotsOfKind(3), 10);
    EXPECT_EQ(LiveShotsOfKind(2), 5);
    EXPECT_EQ(ShakeRunning, 1);
    // The first fragment took the bomb's slot; fragments fall, blasts do not.
    EXPECT_EQ(BossShots[0].kind, 3);
    const double fragmentVy = BossShots[0].vy;
    fight.Frame();
    // Fragments gain 0.1 vy per frame. Every blast keeps vy 0.
    EXPECT_NEAR(BossShots[0].vy, fragmentVy + 0.1, 1e-12);
    for (const BossShot& s : BossShots) {
        if (s.state > 0 && s.kind == 2) {
            EXPECT_EQ(s.vy, 0);
        }
    }
}

// ------------------------------------------------------------------ stage 6

std::string Terrace() { return Arena(17, 11, 8); }

TEST(Illusionist, HerActionsComeInTurnAndLastTheirDuration) {
    BossFight fight(6, Terrace());
    // The counter is reset so that the sequence starts from the first action.
    Stage6CycleCounter = 0;
    std::vector<std::pair<int, int>> runs;  // kind, frames
    for (int i = 0; i < 2400; ++i) {
        fight.Frame();
        const int kind = TheBossAction.kind;
        // A new run begins whenever an action is on its first frame. Later frames lengthen the
        // last run.
        if (runs.empty() || TheBossAction.frames == 1) {
            runs.push_back({kind, 1});
        } else {
            runs.back().second += 1;
        }
    }
    ASSERT_GE(runs.size(), 5u);
    // The four runs add up to 260 + 260 + 720 + 1070 = 2310 frames. The fifth run, back to kind 0,
    // starts inside the 2400 watched frames and moves the counter to 1.
    const std::pair<int, int> expected[4] = {{0, 260}, {1, 260}, {2, 720}, {3, 1070}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(runs[static_cast<size_t>(i)].first, expected[i].first);
        EXPECT_EQ(runs[static_cast<size_t>(i)].second, expected[i].second);
    }
    EXPECT_EQ(runs[4].first, 0);
    EXPECT_EQ(Stage6CycleCounter, 1);
}

class LookAlikes : public ::testing::Test {
public:
    // Each test starts on the first frame of formation pattern 10, reached within 200 frames.
    LookAlikes() : fight_(6, Terrace()) {
        Stage6CycleCounter = 3;  // the formation first
        fight_.Until([] { return TheAttackState.active == 1 && TheAttackState.pattern == 10; },
                     200);
    }

    // Returns the first live shot of kind 0 to 4, the saucers, in slot order, or nullptr when none
    // is live.
    static const BossShot* FirstUfo() {
        for (const BossShot& s : BossShots) {
            if (s.state > 0 && s.kind >= 0 && s.kind <= 4) return &s;
        }
        return nullptr;
    }

    // Lasers are the live shots of kind 10.
    static int Lasers() { return LiveShotsOfKind(10); }

    BossFight fight_;
};

// Four saucers appear, and none shares its kind with the boss station. At saucer age 600 each sits
// at x = 160 × kind + 360, so kind 2 is at 680, with y 280. The boss sits on the same line for her
// own station and is hittable.
TEST_F(LookAlikes, FourSaucersLineUpAroundTheBossStation) {
    EXPECT_EQ(LiveShots(), 4);
    for (const BossShot& s : BossShots) {
        if (s.state > 0) {
            EXPECT_NE(s.kind, TheBoss.station);
        }
    }
    fight_.Until([] { return FirstUfo() && FirstUfo()->age == 600; }, 700);
    for (const BossShot& s : BossShots) {
        if (s.state <= 0) continue;
        EXPECT_NEAR(s.x, 160 * s.kind + 360, 1e-6);
        EXPECT_NEAR(s.y, 280, 1e-6);
    }
    EXPECT_NEAR(TheBoss.x, 160 * TheBoss.station + 360, 1e-6);
    EXPECT_EQ(TheBoss.vulnerable, 1);
}

TEST_F(LookAlikes, UntouchedTheyFireOneByOneFrom780) {
    fight_.Until([] { return FirstUfo() && FirstUfo()->age == 600; }, 700);
    // Moves the anchor head far off so that no saucer is touched.
    TheAnchor.headX = TheAnchor.headY = -5000;
    // For 179 frames after age 600 no laser appears. In the next 170 frames at least one and at
    // most four fire.
    for (int i = 0; i < 179; ++i) {
        fight_.Frame();
        ASSERT_EQ(Lasers(), 0);
    }
    int fired = 0;
    for (int i = 0; i < 170; ++i) {
        fight_.Frame();
        fired = std::max(fired, Lasers());
    }
    EXPECT_GE(fired, 1);
    EXPECT_LE(fired, 4);
}

TEST_F(LookAlikes, TouchingOneWithTheAnchorSetsThemAllOff) {
    // At saucer age 620, before any laser, a 32 by 32 anchor head box is centred on the first
    // saucer.
    fight_.Until([] { return FirstUfo() && FirstUfo()->age == 620; }, 700);
    const BossShot* ufo = FirstUfo();
    ASSERT_NE(ufo, nullptr);
    EXPECT_EQ(Lasers(), 0);
    TheAnchor.headX = ufo->x;
    TheAnchor.headY = ufo->y;
    TheAnchor.headBoxWidth = TheAnchor.headBoxHeight = 32;
    TheAnchor.headLeft = ufo->x - 16;
    TheAnchor.headRight = ufo->x + 16;
    TheAnchor.headTop = ufo->y - 16;
    TheAnchor.headBottom = ufo->y + 16;
    fight_.Frame();
    // That single touch sets off all four lasers at once and sets the touched saucer's damage to
    // 0.
    EXPECT_EQ(Lasers(), 4);
    EXPECT_EQ(ufo->damage, 0);
    // Once only: the touched saucer no longer hurts or triggers.
    fight_.Frame();
    EXPECT_EQ(Lasers(), 4);
    // A column of light grows, stands at 200 px and shrinks.
    const BossShot* laser = nullptr;
    for (const BossShot& s : BossShots) {
        if (s.state > 0 && s.kind == 10) laser = &s;
    }
    ASSERT_NE(laser, nullptr);
    // At laser age 61 the beam stands 200 wide and 2000 tall. By age 120 its width is back to 0.
    fight_.Until([&] { return laser->age == 61; }, 80);
    EXPECT_EQ(laser->width, 200);
    EXPECT_EQ(laser->height, 2000);
    fight_.Until([&] { return laser->age == 120; }, 80);
    EXPECT_NEAR(laser->width, 0, 1e-9);
}

// ------------------------------------------------------------------ stage 7

// The queen's race, station by station, with her update called on its own.
TEST_F(BossWorld, TheQueenRacesFromStationToStation) {
    // Each case rebuilds the boss and her action from scratch and calls UpdateBoss once, with the
    // camera fixed at (1000, 500).
    StageIndex = 7;
    CameraX = 1000;
    CameraY = 500;
    struct Case {
        const char* name;
        int station, t;
        double x, y, vx, heroX;
        int stationAfter;
        double vxAfter, vyAfter;
    } cases[] = {
        {"rising", 0, 100, 1000, 3000, 0, 500, 0, 0, -1.5},
        {"waiting below the top", 0, 400, 1000, 3000, 7, 500, 0, 0, -1.5},
        {"running along the top", 0, 100, 1000, 600, 0, 500, 0, 9, 0},
        {"speed window at the top", 0, 760, 1000, 600, 0, 500, 0, 12, 0},
        {"top reached", 0, 100, 4800, 600, 0, 500, 1, 0, 0},
        {"waiting for the heroine", 1, 100, 5000, 600, 0, 500, 1, 4, 0},
        {"the heroine follows", 1, 100, 6000, 600, 5, 4400, 1, 5.2, (500 + 350 - 600) / 30.0},
        {"end of the top", 1, 100, 8961, 600, 12, 8000, 2, 0, 0},
        {"waiting at the drop", 2, 100, 8961, 600, 0, 8000, 2, 0, 0},
        {"down the drop", 2, 100, 8961, 600, 0, 8640, 2, 0, 10},
        {"bottom of the drop", 2, 100, 8961, 2721, 0, 8640, 3, 0, 0},
        {"bottom run", 3, 100, 10000, 2721, 0, 9000, 3, (1000 + 750 - 10000) / 30.0, 0},
        {"last rise", 3, 100, 13040, 2720, 0, 12000, 3, 3, -2},
        {"end point", 3, 100, 14080, 2400, 3, 12000, 4, 0, 0},
        {"waiting at the end", 4, 100, 14000, 2300, 3, 12000, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAttackArea();
        TheBoss = Boss{};
        TheBoss.state = BossState::Fighting;
        TheBoss.hp = TheBoss.maxHp = 1;
        TheBoss.width = 50;
        TheBoss.height = 96;
        TheBoss.station = c.station;
        TheBoss.x = c.x;
        TheBoss.y = c.y;
        TheBoss.vx = c.vx;
        TheBossAction = BossAction{1, 900, c.t, 0};
        ThePlayer.x = c.heroX;
        UpdateBoss();
        EXPECT_EQ(TheBoss.station, c.stationAfter);
        EXPECT_NEAR(TheBoss.vx, c.vxAfter, 1e-12);
        EXPECT_NEAR(TheBoss.vy, c.vyAfter, 1e-12);
        // Only the case that starts and stays at station 4 is hittable.
        EXPECT_EQ(TheBoss.vulnerable, c.stationAfter == 4 && c.station == 4 ? 1 : 0);
        // She faces 1 only when the heroine is to her right.
        EXPECT_EQ(TheBoss.facing, c.heroX > c.x ? 1 : 0);
        if (c.station == 4) {
            // At station 4 she is pinned to (14080, 2400) and pattern 16 is chosen.
            EXPECT_EQ(TheBoss.x, 14080);
            EXPECT_EQ(TheBoss.y, 2400);
            EXPECT_EQ(TheAttackState.pattern, 16);
        }
    }
}

TEST(Queen, SheRisesWithTheScreenAndReachesTheTop) {
    std::string map = Arena(180, 60, 58);
    BossFight fight(7, map);
    // The heroine keeps up with the screen, wherever the climb would take her.
    auto keepUp = [] {
        ThePlayer.x = 520;
        ThePlayer.y = CameraY + 400;
        ThePlayer.vy = 0;
    };
    double lastY = TheBoss.y;
    double cameraYAt59 = 0;
    int shots = 0;
    for (int f = 1; f <= 2549; ++f) {
        keepUp();
        fight.Frame();
        if (f == 59) cameraYAt59 = CameraY;
        ASSERT_NE(ThePlayer.actionState, ActionState::Dying) << "frame " << f;
        // The check compares against the previous frame's y. It applies from frame 61 on, while
        // she is still at or below y 620, and requires a rise of exactly 1.5 each frame.
        if (f >= 61 && lastY >= 620) {
            ASSERT_EQ(TheBoss.y, lastY - 1.5) << "frame " << f;
        }
        lastY = TheBoss.y;
        shots = std::max(shots, LiveShots());
    }
    // From frame 59 to frame 2549 the camera climbs 1.5 on each of the 2490 frames.
    EXPECT_DOUBLE_EQ(CameraY, cameraYAt59 - 1.5 * 2490);
    EXPECT_LT(TheBoss.y, 620);
    EXPECT_EQ(shots, 1);  // a smoke shot now and then
    // Up to 600 more frames are run until she leaves station 0. She reaches station 1 past x 4800
    // and is still unhittable.
    for (int f = 0; f < 600 && TheBoss.station == 0; ++f) {
        keepUp();
        fight.Frame();
    }
    EXPECT_EQ(TheBoss.station, 1);
    EXPECT_GE(TheBoss.x, 4800);
    EXPECT_EQ(TheBoss.vulnerable, 0);
}

}  // namespace
