// The angle constant every rule of the game is tuned to (angles are radians,
// atan2(dy, dx) with y growing downwards).
#pragma once

constexpr double kPi = 3.14159263;
