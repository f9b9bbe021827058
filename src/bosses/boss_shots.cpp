// The shot pool: spawning, what the heroine's attacks do to shots, movement,
// lifetime and drawing.
#include "bosses/boss_shots.h"

#include <cmath>
#include <cstring>

#include "bosses/boss.h"
#include "bosses/stage_pictures.h"
#include "effects/particles.h"
#include "game/play_state.h"
#include "game/sound_effects.h"
#include "game/stage_record.h"
#include "platform/kit.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/player.h"
#include "stage/block_grid.h"
#include "stage/block_map.h"

// Linear scan from slot 0, so spawns fill the lowest free slots first; it returns -1 only when
// every one of the kBossShotCount slots has a nonzero state.
int FindFreeShot() {
    for (int i = 0; i < kBossShotCount; ++i) {
        if (BossShots[i].state == 0) return i;
    }
    return -1;
}

// Centres the box on (x, y): a 16 x 64 shot at (100, 200) gets 92, 168, 108, 232. UpdateShots
// calls this after each move, so hit tests use the current place.
void RebuildShotBox(BossShot& s) {
    s.boxLeft = s.x - s.width / 2;
    s.boxTop = s.y - s.height / 2;
    s.boxRight = s.x + s.width / 2;
    s.boxBottom = s.y + s.height / 2;
}

int SpawnShot(const ShotPreset& p, double x, double y) {
    const int index = FindFreeShot();
    if (index < 0) return -1;
    BossShot& s = BossShots[index];
    // Zeroing first leaves angle, speed, vx, vy, age, kind and facing at 0, so callers set only
    // what differs from a shot at rest.
    std::memset(&s, 0, sizeof s);
    s.state = 1;
    s.pictureSet = p.pictureSet;
    s.frame = p.frame;
    s.width = p.width;
    s.height = p.height;
    s.scale = p.scale;
    s.blendMode = p.blendMode;
    s.blendParam = p.blendParam;
    s.lifetime = p.lifetime;
    s.damage = p.damage;
    s.hp = p.hp;
    s.destructible = p.destructible;
    s.x = x;
    s.y = y;
    RebuildShotBox(s);
    return index;
}

static Box BoxOf(const BossShot& s) { return Box{s.boxLeft, s.boxTop, s.boxRight, s.boxBottom}; }

// Each hit costs hp and sets state 3, which HitShots and DrawShots both skip; UpdateShots sets the
// shot back to 1 when its age is above 0, or to 2 once hp is below 0.
static void Damage(BossShot& s, int amount) {
    s.hp -= amount;
    RequestSound(Se::Damage);
    s.state = 3;
}

// Per shot, three sources can hit in one frame: the heroine's attack for 2, the anchor head for 5
// and each overlapping spark for 1.
void HitShots() {
    PlayerAction& action = ThePlayerAction;
    for (BossShot& s : BossShots) {
        if (s.state != 1 || s.destructible != 1) continue;
        if (action.active && BoxesOverlap(HitBoxOf(action), BoxOf(s))) {
            Damage(s, 2);
            // One attack hits one shot.
            action.hitLeft = action.hitTop = action.hitRight = action.hitBottom = 0;
            action.hitWidth = action.hitHeight = 0;
        }
        // The head breaks shots only on its way back.
        if (TheAnchor.phase != 0 && (TheAnchor.state == 1 || TheAnchor.state == 2) &&
            BoxesOverlap(HeadBoxOf(TheAnchor), BoxOf(s))) {
            // The head deals more than the attack's 2 and a spark's 1, and is sent back after the
            // hit.
            Damage(s, 5);
            TheAnchor.state = AnchorState::Retracting;
            TheAnchor.headLeft = TheAnchor.headTop = TheAnchor.headRight = TheAnchor.headBottom = 0;
            TheAnchor.headBoxWidth = TheAnchor.headBoxHeight = 0;
        }
        // Sparks are checked even after an earlier hit, so several sparks may each take 1 from the
        // same shot in one frame; each spark that hits is spent.
        for (Spark& spark : Sparks) {
            if (spark.active && BoxesOverlap(BoxOf(spark), BoxOf(s))) {
                Damage(s, 1);
                spark.active = 0;
            }
        }
    }
}

// Stage 0's shots bounce off the hall's block lines: a flat line flips the
// vertical course, a near-vertical one the horizontal; any line resets the age.
// Only a shot older than 10 frames bounces, so the reset leaves the first line
// touched the only one that counts: a young shot need not look at all.
static void BounceOffBlocks(BossShot& s) {
    if (s.age <= 10) return;
    const ViewWindow w = BlockViewWindow();
    // The shot's height is used as the circle's radius.
    const Circle circle{s.x, s.y, s.height};
    for (int row = w.firstRow; row < w.endRow; ++row) {
        for (int column = w.firstColumn; column < w.endColumn; ++column) {
            const Block* block = BlockAt(column, row);
            if (!block) continue;
            for (const BlockLine& line : block->lines) {
                if (!SegmentTouchesCircle(circle, SegmentOf(line))) continue;
                const double vx = s.speed * std::cos(s.angle);
                const double vy = s.speed * std::sin(s.angle);
                // A shot at angle 0.5 meeting a flat line leaves at -0.5. A line whose angle
                // passes neither test still resets the age and ends the search, leaving the course
                // as it was.
                if (line.angle == 0) {
                    s.angle = std::atan2(-vy, vx);
                } else if (1.2566370519999999 <= line.angle && line.angle < 1.884955578) {
                    s.angle = std::atan2(vy, -vx);
                }
                s.age = 0;
                return;
            }
        }
    }
}

// The age read here is the one before this frame's increment, so a shot with lifetime 300 is freed
// on the update where it reads 301; hp below 0 overrides that with state 2, which ends the shot
// only once its age is past 1.
void UpdateShots() {
    for (BossShot& s : BossShots) {
        if (s.state <= 0) continue;
        if (CurrentStage().shotsBounce) BounceOffBlocks(s);
        s.x += std::cos(s.angle) * s.speed + s.vx;
        s.y += std::sin(s.angle) * s.speed + s.vy;
        RebuildShotBox(s);
        const int a = s.age;
        if (a > s.lifetime) s.state = 0;
        if (s.hp < 0) s.state = 2;
        if (s.state == 2 && a > 1) {
            s.state = 0;
        } else if (s.state == 3 && a > 0) {
            s.state = 1;
        }
        s.age = a + 1;
    }
    EndAttackCheck();
}

static GraphicHandle PictureOf(const BossShot& s) {
    switch (s.pictureSet) {
        case 0: return (s.frame >= 0 && s.frame < 10) ? ShotPictures0[s.frame] : kNoImage;
        case 1: return (s.frame >= 0 && s.frame < 4) ? ShotPictures1[s.frame] : kNoImage;
        // Set 2 animates by age, a new one of four frames every 10 frames: age 57 gives 17, so
        // frame 1; the + 40 keeps a negative age in range.
        case 2: return ShotPictures2[(s.age % 40 + 40) % 40 / 10];
        default: return kNoImage;
    }
}

// Bilinear filtering is set for shots only and nearest is restored after; each shot's blend mode
// is undone after it, so the next shot starts with none.
void DrawShots() {
    KitSetDrawFilter(KitFilterBilinear);
    for (const BossShot& s : BossShots) {
        if (s.state != 1) continue;
        if (s.blendMode == 1) KitSetBlendMode(KitBlendAdd, s.blendParam);
        if (s.blendMode == 2) KitSetBlendMode(KitBlendAlpha, s.blendParam);
        const GraphicHandle image = PictureOf(s);
        if (image != kNoImage) {
            KitDrawRotaImage(ShakeX + s.x - CameraX, ShakeY + s.y - CameraY, s.scale, s.drawAngle,
                             image, true, s.facing == 1);
        }
        if (s.blendMode == 1 || s.blendMode == 2) KitSetBlendMode(KitBlendNone, 0);
    }
    KitSetDrawFilter(KitFilterNearest);
}
