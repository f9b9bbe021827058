// The enemy placement file, spawning by distance and removal from the place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "enemies/enemies.h"
#include "game/play_state.h"
#include "player/player.h"
#include "shell/scene.h"
#include "stage/block_map.h"
#include "test_support.h"

namespace {

// Two header lines that the loader passes over before the first row; the first names the ten
// columns in file order.
const char kHeader[] = "/slot,unused,kind,set,x,y,hp,height,width,armoured\n/\n";

// Each test starts with a cleared grid, no live enemies and an unfilled placement table at stage
// 0.
class EnemyPlacementTest : public ::testing::Test {
protected:
    EnemyPlacementTest() {
        StageIndex = 0;
        BossMode = 0;
        std::memset(&ThePlayer, 0, sizeof ThePlayer);
        ClearBlockGrid();
        ClearFieldEnemies();
        FillEnemyPlacements();
        // LogContains then sees only this test's messages.
        KitClearLogLines();
    }

    // Writes the header plus the given rows as stage 0's placement file and loads it; the
    // missing-file test shows that the stage index is part of the name.
    void Load(const std::string& body) {
        session_.tree().Write("dat/csv/honban/stage0-0.csv", kHeader + body);
        LoadEnemyPlacement();
    }

    // A valid unarmoured row: picture set 1, 30 hp, 48 by 64, kind 8 by default.
    static EnemyPlacement Row(int slot, double x, double y, int kind = 8) {
        return EnemyPlacement{x, y, 48, 64, 1, slot, kind, 30, 0, 0};
    }

    KitSession session_;
};

// The marker an unread row carries: −1 in the integer fields and NaN in the doubles. The doubles
// are tested with isnan, since NaN compares equal to nothing.
bool Unfilled(const EnemyPlacement& row) {
    return row.slot == -1 && row.kind == -1 && row.hitPoints == -1 && row.armoured == -1 &&
           std::isnan(row.x) && std::isnan(row.y) && std::isnan(row.width);
}

// The file's column order differs from the struct's: the second column lands in column1, and
// height comes before width. Rows past the one read stay unfilled.
TEST_F(EnemyPlacementTest, ReadsTheTenColumnsOfARow) {
    Load("3,9,2,1,100.5,200.25,30,64,48,1\n");
    const EnemyPlacement& r = EnemyPlacements[0];
    EXPECT_EQ(r.slot, 3);
    EXPECT_EQ(r.column1, 9);
    EXPECT_EQ(r.kind, 2);
    EXPECT_EQ(r.imageSet, 1);
    EXPECT_EQ(r.x, 100.5);
    EXPECT_EQ(r.y, 200.25);
    EXPECT_EQ(r.hitPoints, 30);
    EXPECT_EQ(r.height, 64);
    EXPECT_EQ(r.width, 48);
    EXPECT_EQ(r.armoured, 1);
    EXPECT_TRUE(Unfilled(EnemyPlacements[1]));
    EXPECT_TRUE(Unfilled(EnemyPlacements[kPlacementCount - 1]));
}

// Each case is one file body; the expected values are those of row `row`.
TEST_F(EnemyPlacementTest, FieldStreamRules) {
    struct Case {
        const char* name;
        const char* body;
        int row;
        int slot, kind, hp;
        double x, y, height, width;
        int armoured;
    } cases[] = {
        {"comment lines are skipped", "/ a note\n1,0,4,0,10,20,5,30,40,0\n", 0, 1, 4, 5, 10, 20, 30,
         40, 0},
        {"a slash restarts the field on the next line", "1,0,4,0,10,20,99/ note\n7,30,40,0\n", 0, 1,
         4, 7, 10, 20, 30, 40, 0},
        {"a short line continues on the next", "1,0,4\n0,10\n20,5,30,40,0\n", 0, 1, 4, 5, 10, 20,
         30, 40, 0},
        {"empty fields read as zero", "1,,4,,10,20,,,,\n", 0, 1, 4, 0, 10, 20, 0, 0, 0},
        // The trailing comma starts the next row with an empty slot field:
        // everything after it moves one column on.
        {"a trailing comma shifts the next row",
         "1,0,4,0,10,20,5,30,40,0,\n2,0,4,0,11,21,6,31,41,\n", 1, 0, 0, 21, 0, 11, 6, 31, 41},
        {"the last field needs no line feed", "1,0,4,0,10,20,5,30,40,0", 0, 1, 4, 5, 10, 20, 30, 40,
         0},
        {"windows line ends", "1,0,4,0,10,20,5,30,40,0\r\n", 0, 1, 4, 5, 10, 20, 30, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.body);
        // In the trailing-comma case, row 1 reads "", 2, 0, 4, 0, 11, 21, 6, 31, 41: slot 0, kind
        // 0, x 0, y 11, hp 21, height 6, width 31, armour 41.
        const EnemyPlacement& r = EnemyPlacements[c.row];
        EXPECT_EQ(r.slot, c.slot);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.hitPoints, c.hp);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
        EXPECT_EQ(r.height, c.height);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.armoured, c.armoured);
    }
}

// Places keep float precision: 0.1 comes back as the float 0.1 widened to double, which is not the
// double 0.1.
TEST_F(EnemyPlacementTest, PlacesAreRoundedToSinglePrecision) {
    Load("1,0,4,0,0.1,1234.567,5,30,40,0\n");
    EXPECT_EQ(EnemyPlacements[0].x, static_cast<double>(0.1f));
    EXPECT_NE(EnemyPlacements[0].x, 0.1);
    EXPECT_EQ(EnemyPlacements[0].y, static_cast<double>(1234.567f));
}

// A row cut off by the end of the file is kept with its seven fields; the unread height stays NaN
// and the armour −1.
TEST_F(EnemyPlacementTest, EndOfFileAndByte255KeepARowCutShort) {
    Load("1,0,4,0,10,20,5\n");
    EXPECT_TRUE(LogContains("stage0-0.csv: the file ends inside row 1, after its 7 fields"));
    EXPECT_EQ(EnemyPlacements[0].hitPoints, 5);
    EXPECT_TRUE(std::isnan(EnemyPlacements[0].height));
    EXPECT_EQ(EnemyPlacements[0].armoured, -1);

    // Byte 255 ends the read: the 4 before it is still the kind, nothing after it is stored, and
    // the third row never reaches the table.
    Load(
        "1,0,4,0,10,20,5,30,40,0\n"
        "2,0,4\xff,0,11,21,6,31,41,0\n"
        "3,0,4,0,1,2,3,4,5,0\n");
    EXPECT_EQ(EnemyPlacements[1].slot, 2);
    EXPECT_EQ(EnemyPlacements[1].kind, 4);
    EXPECT_EQ(EnemyPlacements[1].imageSet, -1);  // nothing after the 255 is read
    EXPECT_TRUE(Unfilled(EnemyPlacements[2]));
}

// Row 0 is filled first to show that a failed open still leaves the table unfilled; stage 5 names
// stage5-0.csv.
TEST_F(EnemyPlacementTest, MissingFileLogsAndLeavesTheTableEmpty) {
    EnemyPlacements[0] = Row(1, 10, 10);
    StageIndex = 5;
    LoadEnemyPlacement();
    EXPECT_TRUE(
        LogContains("enemy read error: dat/csv/honban/stage5-0.csv: No such file or directory"));
    EXPECT_TRUE(Unfilled(EnemyPlacements[0]));
}

// Six rows break a range: slot 0–999, kind 0–14, picture set 0–4, and one slot too large to read.
// They leave no gap, so the one good row, the seventh, goes to table row 0. Log row numbers count
// file rows from 1.
TEST_F(EnemyPlacementTest, RowsTheTablesHaveNoRoomForAreDropped) {
    Load(
        "1000,0,4,0,10,20,5,30,40,0\n"
        "-1,0,4,0,10,20,5,30,40,0\n"
        "2,0,15,0,10,20,5,30,40,0\n"
        "3,0,-1,0,10,20,5,30,40,0\n"
        "4,0,4,5,10,20,5,30,40,0\n"
        "99999999999,0,4,0,10,20,5,30,40,0\n"
        "5,0,14,4,10,20,5,30,40,0\n");
    EXPECT_EQ(EnemyPlacements[0].slot, 5);  // the one good row is kept
    EXPECT_EQ(EnemyPlacements[0].kind, 14);
    EXPECT_TRUE(Unfilled(EnemyPlacements[1]));
    EXPECT_TRUE(LogContains("row 1 dropped: slot outside 0 to 999 (1000)"));
    EXPECT_TRUE(LogContains("row 3 dropped: kind outside 0 to 14 (15)"));
    EXPECT_TRUE(LogContains("row 5 dropped: picture set outside 0 to 4 (5)"));
}

// A place outside the block grid is a damaged file or a slip of the pen; an
// enemy spawned that far off would overflow the grid walk of its contacts.
TEST_F(EnemyPlacementTest, PlacesOffTheGridAreDropped) {
    // 28000 and 9120 are accepted, so both ends of each range count as inside; NaN fails the x
    // check as well.
    Load(
        "1,0,4,0,100,555555555555,5,30,40,0\n"
        "2,0,4,0,-5,20,5,30,40,0\n"
        "3,0,4,0,nan,20,5,30,40,0\n"
        "4,0,4,0,28001,20,5,30,40,0\n"
        "5,0,4,0,100,-1e9,5,30,40,0\n"
        "6,0,4,0,28000,9120,5,30,40,0\n");
    EXPECT_EQ(EnemyPlacements[0].slot, 6);
    EXPECT_TRUE(Unfilled(EnemyPlacements[1]));
    EXPECT_TRUE(LogContains("row 1 dropped: y outside the block grid's 0 to 9120 (5.55556e+11)"));
    EXPECT_TRUE(LogContains("row 2 dropped: x outside the block grid's 0 to 28000 (-5)"));
    EXPECT_TRUE(LogContains("row 3 dropped: x outside"));
    EXPECT_TRUE(LogContains("row 4 dropped: x outside"));
    EXPECT_TRUE(LogContains("row 5 dropped: y outside"));

    // The heroine stands by row 1's rejected place. That row never entered the table, so slot 1
    // stays Free after three updates.
    ThePlayer.x = 101;
    ThePlayer.y = 555555555555.0;
    for (int frame = 0; frame < 3; ++frame) UpdateEnemies();
    EXPECT_EQ(FieldEnemies[1].state, EnemyState::Free);
}

// First the header is cut off and nothing is read; then a comment is cut off and the row before it
// is kept.
TEST_F(EnemyPlacementTest, FileCutInsideItsHeaderOrACommentIsLogged) {
    session_.tree().Write("dat/csv/honban/stage0-0.csv", "/slot,unused,kind");
    LoadEnemyPlacement();
    EXPECT_TRUE(LogContains("stage0-0.csv: the file ends inside its two header lines"));
    EXPECT_TRUE(Unfilled(EnemyPlacements[0]));

    KitClearLogLines();
    Load("1,0,4,0,10,20,5,30,40,0\n/ the next ro");
    EXPECT_TRUE(LogContains("stage0-0.csv: the file ends inside a comment line"));
    EXPECT_EQ(EnemyPlacements[0].slot, 1);
}

// Writes 1030 rows with x equal to their index; slots wrap at kFieldEnemyCount so every row is in
// range. The last kept row has x 999, and the log names row 1001 and sums up later drops in a
// separate line.
TEST_F(EnemyPlacementTest, RowsBeyondTheThousandthAreDropped) {
    std::string body;
    for (int i = 0; i < kPlacementCount + 30; ++i) {
        body += std::to_string(i % kFieldEnemyCount) + ",0,8,0," + std::to_string(i) +
                ",20,5,30,40,0\n";
    }
    Load(body);
    EXPECT_EQ(EnemyPlacements[kPlacementCount - 1].x, kPlacementCount - 1);
    EXPECT_TRUE(LogContains("row 1001 dropped: the table holds 1000 rows"));
    EXPECT_TRUE(LogContains("10 more rows dropped"));
}

// Distance runs along x only. Both 0 and 800 fail, so spawning needs a distance strictly between
// them.
TEST_F(EnemyPlacementTest, SpawnsOnlyStrictlyInsideEightHundredPixels) {
    struct Case {
        double distance;
        int32_t state;
    } cases[] = {{0, EnemyState::Free},
                 {0.001, EnemyState::Active},
                 {799.9, EnemyState::Active},
                 {800, EnemyState::Free}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        ClearFieldEnemies();
        FillEnemyPlacements();
        EnemyPlacements[0] = Row(7, 1000, 500);
        ThePlayer.x = 1000 - c.distance;
        ThePlayer.y = 500;
        SpawnEnemies();
        EXPECT_EQ(FieldEnemies[7].state, c.state);
    }
}

// The box is the place ± half the width and height: 1000 ± 24 by 500 ± 32. The right foot sits at
// the box's right edge, one radius up from the bottom (532 − 15 = 517), with radius 15.
TEST_F(EnemyPlacementTest, SpawnTakesTheRowsValues) {
    EnemyPlacements[0] = EnemyPlacement{1000, 500, 48, 64, 2, 7, 5, 30, 0, 1};
    ThePlayer.x = 900;
    ThePlayer.y = 500;
    SpawnEnemies();
    const FieldEnemy& e = FieldEnemies[7];
    EXPECT_EQ(e.slot, 7);
    EXPECT_EQ(e.kind, 5);
    EXPECT_EQ(e.imageSet, 2);
    EXPECT_EQ(e.hp, 30);
    EXPECT_EQ(e.armoured, 1);
    EXPECT_EQ(e.blendParam, 255);
    EXPECT_EQ(e.boxLeft, 976);
    EXPECT_EQ(e.boxTop, 468);
    EXPECT_EQ(e.boxRight, 1024);
    EXPECT_EQ(e.boxBottom, 532);
    EXPECT_EQ(e.feet[0].x, 976);
    EXPECT_EQ(e.feet[1].x, 1024);
    EXPECT_EQ(e.feet[1].y, 517);
    EXPECT_EQ(e.feet[1].radius, 15);
    EXPECT_EQ(e.bodyCircle.radius, 40);
}

// Three rows share slot 4. Row 0 is 1000 px off, so row 1 at 1100, the first in range, takes the
// slot ahead of row 2, which is also in range.
TEST_F(EnemyPlacementTest, FirstRowInFileOrderTakesASharedSlot) {
    EnemyPlacements[0] = Row(4, 2000, 500);  // out of range
    EnemyPlacements[1] = Row(4, 1100, 500);
    EnemyPlacements[2] = Row(4, 1200, 500);
    ThePlayer.x = 1000;
    ThePlayer.y = 500;
    SpawnEnemies();
    EXPECT_EQ(FieldEnemies[4].spawnX, 1100);

    // Once defeated, the slot stays taken: no other row appears in it.
    FieldEnemies[4].state = EnemyState::Defeated;
    SpawnEnemies();
    EXPECT_EQ(FieldEnemies[4].state, EnemyState::Defeated);
    EXPECT_EQ(FieldEnemies[4].spawnX, 1100);
}

// Removal is measured from the spawn place at 1000, not from the enemy's x: at 999 px the enemy
// stays, at 1000 px it is freed.
TEST_F(EnemyPlacementTest, RemovalIsMeasuredFromTheSpawnPlace) {
    EnemyPlacements[0] = Row(9, 1000, 500, 10);
    ThePlayer.x = 1000 - 500;
    ThePlayer.y = 500;
    SpawnEnemies();
    ASSERT_EQ(FieldEnemies[9].state, EnemyState::Active);

    // The enemy wandered next to the heroine; its place is 999 px away.
    FieldEnemies[9].x = 1999;
    ThePlayer.x = 1999;
    MoveEnemies();
    EXPECT_EQ(FieldEnemies[9].state, EnemyState::Active);

    ThePlayer.x = 2000;
    MoveEnemies();
    // Freed, yet the slot still falls and counts once with its zeroed values.
    FieldEnemy freed;
    std::memset(&freed, 0, sizeof freed);
    // MoveEnemies still runs one frame of fall and counting on the freed slot, leaving counter 1,
    // stateTimer 1, vy 0.5 and y 0.5 over zeroes.
    freed.counter = 1;
    freed.stateTimer = 1;
    freed.vy = 0.5;
    freed.y = 0.5;
    EXPECT_EQ(std::memcmp(&FieldEnemies[9], &freed, sizeof freed), 0);

    // Back within 800 pixels of the place, it spawns again with that fall.
    ThePlayer.x = 1700;
    SpawnEnemies();
    EXPECT_EQ(FieldEnemies[9].state, EnemyState::Active);
    EXPECT_EQ(FieldEnemies[9].x, 1000);
    // Respawning resets the place and the counter but keeps the vy the freed slot gained.
    EXPECT_EQ(FieldEnemies[9].counter, 0);
    EXPECT_EQ(FieldEnemies[9].vy, 0.5);
}

// Defeated holds both at 4000 px, past removal range, and at 100 px, inside spawn range.
TEST_F(EnemyPlacementTest, DefeatedEnemiesAreNeitherRemovedNorRespawned) {
    EnemyPlacements[0] = Row(9, 1000, 500);
    FieldEnemies[9].state = EnemyState::Defeated;
    ThePlayer.x = 5000;
    MoveEnemies();
    EXPECT_EQ(FieldEnemies[9].state, EnemyState::Defeated);
    ThePlayer.x = 1100;
    ThePlayer.y = 500;
    SpawnEnemies();
    EXPECT_EQ(FieldEnemies[9].state, EnemyState::Defeated);
}

}  // namespace
