#include "enemies/enemies.h"
#include "game/camera.h"
#include "game/save_state.h"

// Four frames per set; the lantern ghost's set 4 has a second row of four
// for its armoured look.
static GraphicHandle EnemyImages[kEnemyPictureSets][8];
static const SavedState Saved(EnemyImages);

void LoadEnemyImages() {
    KitLoadDivImage("dat/img/enemy/yousei1.dat", 4, 4, 1, 64, 64, EnemyImages[0]);
    KitLoadDivImage("dat/img/enemy/yousei2.dat", 4, 4, 1, 64, 64, EnemyImages[1]);
    KitLoadDivImage("dat/img/enemy/yousei3.dat", 4, 4, 1, 64, 64, EnemyImages[2]);
    KitLoadDivImage("dat/img/enemy/obake3.png", 4, 4, 1, 80, 80, EnemyImages[4]);
    KitLoadDivImage("dat/img/enemy/obake4.png", 4, 4, 1, 80, 80, EnemyImages[4] + 4);
    // Set 3 has no pictures of its own: it wears the third fairy's.
    for (int i = 0; i < 4; ++i) EnemyImages[3][i] = EnemyImages[2][i];
}

static GraphicHandle PictureOf(const FieldEnemy& e) {
    if (e.imageSet < 0 || e.imageSet >= kEnemyPictureSets) return kNoImage;
    const int frame = e.imageSet == 4 ? e.animFrame + 4 * (e.armoured != 0 ? 1 : 0) : e.animFrame;
    if (frame < 0 || frame >= 8) return kNoImage;
    return EnemyImages[e.imageSet][frame];
}

void DrawEnemies() {
    for (const FieldEnemy& e : FieldEnemies) {
        if (e.state < EnemyState::Dying) continue;
        if (e.blend == 1) KitSetBlendMode(KitBlendAdd, e.blendParam);
        KitDrawRotaImage(e.x - CameraX + ShakeX, e.y - CameraY + ShakeY, 1.0, e.spin, PictureOf(e),
                         true, e.facingRight == 1);
        if (e.blend == 1) KitSetBlendMode(KitBlendNone, 0);
    }
}
