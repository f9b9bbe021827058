// Shared ground of the boss behaviours and attack patterns: the angle
// constants, the shot presets, the action start and the aim. Only the
// behaviour files include it.
#pragma once

#include <cmath>

#include "bosses/boss.h"
#include "bosses/boss_shots.h"
#include "player/player.h"

// The game's own angle constants, written as the patterns have always used
// them.
constexpr double kHalfPi = 1.570796315;
constexpr double kQuarterPi = 0.7853981575;
constexpr double kTenthPi = 0.314159263;
constexpr double kTwoFifthsPi = 1.2566370519999999;
constexpr double kTwoPi = 6.28318526;

// Shot presets: picture set and frame, size, scale, blend, lifetime, damage,
// hp, destructible.
constexpr ShotPreset kCageBall = {0, 0, 32, 32, 0.4, 2, 200, 1000, 50, 5, 1};
constexpr ShotPreset kFanBolt = {0, 0, 16, 16, 1.2, 1, 200, 600, 40, 5, 0};
constexpr ShotPreset kSmokeShot = {0, 0, 0, 0, 1.0, 1, 0, 300, 20, 1, 1};
constexpr ShotPreset kFallingOrb = {0, 0, 32, 32, 0.8, 1, 200, 400, 30, 100, 0};
constexpr ShotPreset kMine = {0, 0, 32, 32, 0.5, 1, 200, 500, 20, 100, 0};
constexpr ShotPreset kBomb = {1, 0, 64, 64, 1.0, 1, 200, 500, 30, 0, 0};
constexpr ShotPreset kFragment = {1, 0, 8, 8, 0.5, 1, 200, 500, 30, 0, 0};
constexpr ShotPreset kBlast = {0, 0, 64, 64, 1.0, 1, 250, 500, 30, 0, 0};
constexpr ShotPreset kUfo = {2, 0, 32, 32, 1.0, 0, 255, 950, 40, 100, 0};
constexpr ShotPreset kLaser = {0, 0, 0, 0, 1.0, 1, 100, 120, 20, 100, 0};
constexpr ShotPreset kSwoopOrbiter = {2, 0, 32, 32, 0.5, 0, 255, 780, 50, 100, 1};
constexpr ShotPreset kRingOrbiter = {2, 0, 32, 32, 1.0, 0, 255, 650, 50, 100, 0};
constexpr ShotPreset kAimedBolt = {0, 0, 32, 32, 1.0, 1, 255, 780, 50, 100, 0};

// Starts the next action when none runs; returns the action record.
inline BossAction& BeginAction(int kind, int duration) {
    BossAction& a = TheBossAction;
    if (a.active == 0) {
        a.kind = kind;
        a.active = 1;
        a.frames = 0;
        a.duration = duration;
    }
    return a;
}

// The direction from (x0, y0) to the heroine.
inline double AimAtHeroine(double x0, double y0) {
    return std::atan2(ThePlayer.y - y0, ThePlayer.x - x0);
}

inline int HeroineToTheRight() { return ThePlayer.x > TheBoss.x ? 1 : 0; }

// A shot spawned at the boss; nullptr when no slot was free.
inline BossShot* SpawnAtBoss(const ShotPreset& preset) {
    const int index = SpawnShot(preset, TheBoss.x, TheBoss.y);
    return index < 0 ? nullptr : &BossShots[index];
}

// A random full turn and a bit, as the patterns draw their directions.
double RandomTurn();

// Behaviours, one per stage.
void Stage0Behaviour();
void Stage1Behaviour();
void Stage2Behaviour();
void Stage3Behaviour();
void Stage4Behaviour();
void Stage5Behaviour();
void Stage6Behaviour();
void Stage7Behaviour();

// Attack patterns by number.
void CagePattern();           // 0
void FanRowsPattern();        // 1
void SmokeShotPattern4();     // 4
void SmokeShotPattern6();     // 6
void FallingOrbsPattern();    // 7
void MinesPattern();          // 8
void BombPattern();           // 9
void LookAlikesPattern();     // 10
void SwoopOrbitersPattern();  // 11
void SwayingRingPattern();    // 12
void SmokeShotPattern16();    // 16
