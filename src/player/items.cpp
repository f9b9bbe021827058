// The healing items a defeated field enemy scatters: they burst out, rest,
// then home in on the heroine.
#include <cmath>
#include <cstring>

#include "effects/effect_kinds.h"  // same floor: items use the effects' pictures and smoke
#include "enemies/enemies.h"       // same floor: a defeated enemy drops its items
#include "game/camera.h"
#include "game/record_pool.h"
#include "game/save_state.h"
#include "game/scene_state.h"
#include "player/combat.h"
#include "player/player.h"

// A fixed pool of kItemCount records; a record counts as in use while active is nonzero, and
// SpawnItems only takes the free ones through FirstFreeRecord.
Item Items[kItemCount];
static const SavedState Saved(Items);

// Scatters up to ten items from the enemy at enemyIndex and stops early once the pool is full; an
// index outside the enemy table spawns nothing.
void SpawnItems(int enemyIndex) {
    if (enemyIndex < 0 || enemyIndex >= kFieldEnemyCount) return;
    const FieldEnemy& e = FieldEnemies[enemyIndex];
    for (int n = 0; n < 10; ++n) {
        Item* item = FirstFreeRecord(Items);
        if (item == nullptr) return;
        // Zeroing the record starts age at 0, the count UpdateItems uses for its burst, rest and
        // homing phases.
        std::memset(item, 0, sizeof *item);
        item->active = 1;
        item->kind = 0;
        item->alpha = 255;
        item->x = e.x;
        item->y = e.y;
        // Scales the random draw out of 10000 onto a 4π span that starts at -2π.
        item->direction = KitRandom(10000) * 12.56637052 / 10000 - 6.28318526;
        item->speed = 30;
        item->left = e.x - 16;
        item->top = e.y - 16;
        item->right = e.x + 16;
        item->bottom = e.y + 16;
        item->width = item->height = 32;
    }
}

void UpdateItems() {
    const Player& p = ThePlayer;
    for (Item& item : Items) {
        if (item.active == 0) continue;
        const double dx = std::cos(item.direction) * item.speed;
        const double dy = std::sin(item.direction) * item.speed;
        item.x += dx;
        item.y += dy;
        item.left += dx;
        item.right += dx;
        item.top += dy;
        item.bottom += dy;
        ShotSmoke(item.x, item.y);
        item.age += 1;
        // The move above uses the speed left from the previous frame, so ages 0 to 9 each step 30
        // px outward (300 px in all) before the rest; from age 30 the heading is aimed at the
        // heroine again every frame.
        if (item.age >= 10 && item.age <= 29) {
            item.speed = 0;
        } else if (item.age >= 30) {
            item.direction = std::atan2(p.y - item.y, p.x - item.x);
            item.speed = 20;
        }
        item.alpha = 100 + KitRandom(150);
        // alpha is drawn again each frame, so this takes only 2 off the fresh value instead of
        // building up a fade.
        if (item.age >= 473) item.alpha -= 2;
        if (item.age > 600) item.active = 0;
    }
}

void DrawItems() {
    for (const Item& item : Items) {
        if (item.active == 0) continue;
        const GraphicHandle image =
            item.kind >= 0 && item.kind < 2 ? PowerUpImages[item.kind] : kNoImage;
        KitSetBlendMode(KitBlendAdd, item.alpha);
        KitDrawRotaImage(item.x - CameraX + ShakeX, item.y - CameraY + ShakeY, 1.0, 0.0, image,
                         true, false);
        KitSetBlendMode(KitBlendNone, 0);
    }
}
