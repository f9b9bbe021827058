// Blocks that only follow their counter: shuttles, paths, orbits, the pulse,
// the sinking hook and the boss hooks.
#include <cmath>

#include "game/camera.h"
#include "game/math.h"
#include "stage/block_kinds_internal.h"

// Out with the first velocity for 150 frames, back with the opposite one.
template <int Vx, int Vy>
void Shuttle(int column, int row) {
    Block& b = CellAt(column, row);
    const int sign = b.counter % 300 <= 149 ? 1 : -1;
    b.vx = sign * Vx;
    b.vy = sign * Vy;
}
template void Shuttle<3, 0>(int, int);
template void Shuttle<0, 3>(int, int);
template void Shuttle<-3, 0>(int, int);

// A two-period bob of 60 frames at each end that ends where it began.
static double Bob(int frames) { return 2 * std::sin((frames % 30) * kPi / 15); }

// A bob, 100 frames along A, a bob, 100 frames back.
template <int Ax, int Ay>
void Path(int column, int row) {
    Block& b = CellAt(column, row);
    const int m = b.counter % 320;
    if (m < 60) {
        b.vx = 0;
        b.vy = Bob(m);
    } else if (m < 160) {
        b.vx = Ax;
        b.vy = Ay;
    } else if (m < 220) {
        b.vx = 0;
        b.vy = Bob(m - 160);
    } else {
        b.vx = -Ax;
        b.vy = -Ay;
    }
}
template void Path<5, -3>(int, int);
template void Path<-5, 3>(int, int);
template void Path<6, 0>(int, int);
template void Path<-6, 0>(int, int);
template void Path<0, 6>(int, int);
template void Path<0, -6>(int, int);
template void Path<-5, -3>(int, int);
template void Path<5, 3>(int, int);

// Once around a circle in 400 frames, starting a quarter turn per phase step.
template <int Speed, int PhaseQuarters>
void Orbit(int column, int row) {
    Block& b = CellAt(column, row);
    const double a = (b.counter % 400) * kPi / 200 + PhaseQuarters * kPi / 2;
    b.vx = Speed * std::cos(a);
    b.vy = Speed * std::sin(a);
}
template void Orbit<5, 0>(int, int);
template void Orbit<-5, 0>(int, int);
template void Orbit<5, 1>(int, int);
template void Orbit<-5, 1>(int, int);
template void Orbit<5, 2>(int, int);
template void Orbit<-5, 2>(int, int);
template void Orbit<5, 3>(int, int);
template void Orbit<-5, 3>(int, int);

static constexpr double kPulseStep = 0.16 / 30;

// A glowing hook that breathes in and out every second; it does not move.
void Pulse(int column, int row) {
    Block& b = CellAt(column, row);
    b.blend = 1;
    b.blendParam = 200;
    b.scale += b.counter % 60 < 30 ? kPulseStep : -kPulseStep;
}

void SinkingHook(int column, int row) {
    Block& b = CellAt(column, row);
    b.vx = 0;
    b.vy = 5;
}

// Drifts 2 px per frame one way for 200 frames and back, pulsing, until it
// leaves the screen to the left for good. Frame 200 keeps the last velocity.
template <int Direction>
void BossHook(int column, int row) {
    Block& b = CellAt(column, row);
    b.blend = 1;
    b.blendParam = 200;
    const int m = b.counter % 400;
    if (m <= 199) {
        b.vx = 2 * Direction;
        b.vy = 0;
    } else if (m >= 201) {
        b.vx = -2 * Direction;
        b.vy = 0;
    }
    b.scale += m % 100 < 50 ? 0.0032 : -0.0032;
    if (b.x - CameraX < -80) b.exists = 0;
}
template void BossHook<1>(int, int);
template void BossHook<-1>(int, int);
