// Everything a boss fires.
#pragma once

#include <cstdint>

struct BossShot {
    int32_t state;  // 0 free, 1 flying, 2 dying, 3 hit this frame
    int32_t pictureSet;
    int32_t frame;
    int32_t age;
    int32_t blendParam;
    int32_t kind;
    int32_t lifetime;
    int32_t blendMode;  // 0 none, 1 additive, 2 alpha
    int32_t hp;
    int32_t radius;
    double scale;
    double angle;
    double drawAngle;
    double speed;
    double period;
    int32_t damage;
    uint8_t facing;
    uint8_t destructible;
    double x, y;
    double vx, vy;
    double boxLeft, boxTop, boxRight, boxBottom;
    double width, height;
};
constexpr int kBossShotCount = 248;

// What a newly spawned shot looks like and how it hurts.
struct ShotPreset {
    int32_t pictureSet;
    int32_t frame;
    double width, height;
    double scale;
    int32_t blendMode;  // 0 none, 1 additive, 2 alpha
    int32_t blendParam;
    int32_t lifetime;
    int32_t damage;
    int32_t hp;
    uint8_t destructible;
};

int FindFreeShot();
// Takes the first free slot and fills it from the preset at (x, y), every
// other field 0; returns the slot, or -1 (the shot is skipped) when all are
// in use.
int SpawnShot(const ShotPreset& preset, double x, double y);
// The box from the centre and the size.
void RebuildShotBox(BossShot& shot);
void HitShots();
void UpdateShots();
void DrawShots();
