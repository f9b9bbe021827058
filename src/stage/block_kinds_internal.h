// What the behaviour families share: the behaviours themselves (gathered
// into the table) and the common steps.
#pragma once

#include "stage/block_map.h"

// Back to the home cell and waiting: position (80 column, 80 row), the box
// rebuilt from its stored size around the cell's centre, no velocity,
// counter 0, inactive, present.
void SendBlockHome(Block& block, int column, int row);

// Posts a countdown number for the cell (column, row), drawn by the front layer.
void ShowHookCountdown(int column, int row, int number);

// Motion families.
void Still(int column, int row);
template <int Vx, int Vy>
void Shuttle(int column, int row);
template <int Ax, int Ay>
void Path(int column, int row);
template <int Speed, int PhaseQuarters>
void Orbit(int column, int row);
void Pulse(int column, int row);
void SinkingHook(int column, int row);
template <int Direction>
void BossHook(int column, int row);

// Rails, falls, riders, timers.
template <int Kind>
void RollingHook(int column, int row);
template <int Kind>
void Spring(int column, int row);
void CrumblingFloor(int column, int row);
void FallingHazard(int column, int row);
void Cart(int column, int row);
void Balloon(int column, int row);
void TimedHookFirstHalf(int column, int row);
void TimedHookSecondHalf(int column, int row);
