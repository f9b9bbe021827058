#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "enemies/enemies.h"
#include "game/play_state.h"
#include "game/save_state.h"
#include "game/scene_state.h"
#include "player/player.h"  // same floor: enemies appear near the heroine
#include "stage/block.h"

EnemyPlacement EnemyPlacements[kPlacementCount];
FieldEnemy FieldEnemies[kFieldEnemyCount];
static const SavedState Saved(EnemyPlacements, FieldEnemies);

void FillEnemyPlacements() { std::memset(EnemyPlacements, 0xFF, sizeof EnemyPlacements); }

void ClearFieldEnemies() { std::memset(FieldEnemies, 0, sizeof FieldEnemies); }

namespace {

constexpr int kColumns = 10;
constexpr int kFieldLength = 63;
// A broken file should not flood the log: the first few dropped rows are
// named, the rest only counted.
constexpr int kNamedRejections = 20;

int32_t ToInt(const char* text) {
    const long v = std::strtol(text, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Places are kept at single precision, as the placement tools wrote them.
double ToSingle(const char* text) {
    const double v = std::strtod(text, nullptr);
    if (v > FLT_MAX) return INFINITY;
    if (v < -FLT_MAX) return -INFINITY;
    return static_cast<float>(v);
}

void StoreField(EnemyPlacement& row, int column, const char* text) {
    switch (column) {
        case 0: row.slot = ToInt(text); break;
        case 1: row.column1 = ToInt(text); break;
        case 2: row.kind = ToInt(text); break;
        case 3: row.imageSet = ToInt(text); break;
        case 4: row.x = ToSingle(text); break;
        case 5: row.y = ToSingle(text); break;
        case 6: row.hitPoints = ToInt(text); break;
        case 7: row.height = ToInt(text); break;
        case 8: row.width = ToInt(text); break;
        default: row.armoured = ToInt(text); break;
    }
}

// Gathers the fields of one row and files complete rows into the table.
class RowCollector {
public:
    explicit RowCollector(const char* fileName) : fileName_(fileName) { Restart(); }

    void TakeField(const char* text) {
        StoreField(row_, column_, text);
        if (++column_ == kColumns) FileRow();
    }

    // A row cut short by the end of the file keeps the fields it has.
    void Finish() {
        if (column_ > 0) FileRow();
        if (rejected_ > kNamedRejections) {
            KitLog("%s: %d more rows dropped\n", fileName_, rejected_ - kNamedRejections);
        }
    }

private:
    void Restart() {
        std::memset(&row_, 0xFF, sizeof row_);
        column_ = 0;
    }

    void Reject(const char* why, double value) {
        if (++rejected_ <= kNamedRejections) {
            KitLog("%s: row %d dropped: %s (%g)\n", fileName_, rowNumber_, why, value);
        }
    }

    // A place outside the block grid is a typing slip or a damaged file, and
    // far-off numbers overflow the grid walks of the enemy's contacts.
    static bool OffTheGrid(double v, double size) { return !(v >= 0 && v <= size); }

    void FileRow() {
        ++rowNumber_;
        // Only the columns read so far are judged; the others stay -1.
        const bool slotRead = column_ > 0, kindRead = column_ > 2, setRead = column_ > 3;
        const bool xRead = column_ > 4, yRead = column_ > 5;
        if (column_ < kColumns) {
            KitLog("%s: the file ends inside row %d, after its %d fields\n", fileName_, rowNumber_,
                   column_);
        }
        if (stored_ >= kPlacementCount) {
            Reject("the table holds 1000 rows", stored_);
        } else if (slotRead && (row_.slot < 0 || row_.slot >= kFieldEnemyCount)) {
            Reject("slot outside 0 to 999", row_.slot);
        } else if (kindRead && (row_.kind < 0 || row_.kind >= kEnemyKindCount)) {
            Reject("kind outside 0 to 14", row_.kind);
        } else if (setRead && (row_.imageSet < 0 || row_.imageSet >= kEnemyPictureSets)) {
            Reject("picture set outside 0 to 4", row_.imageSet);
        } else if (xRead && OffTheGrid(row_.x, kGridColumns * kCellSize)) {
            Reject("x outside the block grid's 0 to 28000", row_.x);
        } else if (yRead && OffTheGrid(row_.y, kGridRows * kCellSize)) {
            Reject("y outside the block grid's 0 to 9120", row_.y);
        } else {
            EnemyPlacements[stored_++] = row_;
        }
        Restart();
    }

    const char* fileName_;
    EnemyPlacement row_;
    int column_ = 0;
    int rowNumber_ = 0;
    int stored_ = 0;
    int rejected_ = 0;
};

// The next byte, or -1 at the end of the file; a byte 255 also ends it.
int NextByte(FileHandle file) {
    const int c = KitFileGetChar(file);
    return c == 255 ? -1 : c;
}

// Skips through the next line feed; false when the file ends first.
bool SkipLine(FileHandle file) {
    for (;;) {
        const int c = NextByte(file);
        if (c < 0) return false;
        if (c == '\n') return true;
    }
}

void ReadRows(FileHandle file, RowCollector& rows, const char* name) {
    if (!SkipLine(file) || !SkipLine(file)) {
        KitLog("%s: the file ends inside its two header lines\n", name);
        return;
    }
    char field[kFieldLength + 1];
    int length = 0;
    for (;;) {
        const int c = NextByte(file);
        if (c < 0) {
            // The last field needs no separator of its own.
            if (length > 0) {
                field[length] = '\0';
                rows.TakeField(field);
            }
            return;
        }
        if (c == '/') {
            // A comment: the field starts again on the next line.
            length = 0;
            if (!SkipLine(file)) {
                // The files end with a line feed; one without was cut short.
                KitLog("%s: the file ends inside a comment line\n", name);
                return;
            }
        } else if (c == ',' || c == '\n') {
            field[length] = '\0';
            rows.TakeField(field);
            length = 0;
        } else if (length < kFieldLength) {
            field[length++] = static_cast<char>(c);
        }
    }
}

}  // namespace

void LoadEnemyPlacement() {
    FillEnemyPlacements();
    char name[32];
    std::snprintf(name, sizeof name, "dat/csv/honban/stage%d-%d.csv", StageIndex, BossMode);
    const FileHandle file = KitFileOpen(name);
    if (file == 0) {
        KitLog("enemy read error: %s: %s\n", name, std::strerror(errno));
        return;
    }
    RowCollector rows(name);
    ReadRows(file, rows, name);
    rows.Finish();
    KitFileClose(file);
}

// The fields not named here keep what the free slot held: zero, or what its
// last frame after a removal left there.
static void Spawn(const EnemyPlacement& row) {
    FieldEnemy& e = FieldEnemies[row.slot];
    e.state = EnemyState::Active;
    e.slot = row.slot;
    e.imageSet = row.imageSet;
    e.kind = row.kind;
    e.hp = row.hitPoints;
    e.armoured = row.armoured;
    e.width = row.width;
    e.height = row.height;
    e.spawnX = e.x = row.x;
    e.spawnY = e.y = row.y;
    e.boxLeft = e.x - e.width / 2;
    e.boxTop = e.y - e.height / 2;
    e.boxRight = e.x + e.width / 2;
    e.boxBottom = e.y + e.height / 2;
    e.feet[0] = Circle{e.boxLeft, e.boxBottom - 15, 15};
    e.feet[1] = Circle{e.boxRight, e.boxBottom - 15, 15};
    e.bodyCircle = Circle{e.x, e.y, 40};
    e.counter = 0;
    e.facingRight = 0;
    e.floating = 0;
    e.blendParam = 255;
    e.aimAngle = 0;
    e.spin = 0;
}

void SpawnEnemies() {
    for (const EnemyPlacement& row : EnemyPlacements) {
        if (row.slot < 0 || row.slot >= kFieldEnemyCount) continue;  // a row the file left empty
        if (FieldEnemies[row.slot].state != EnemyState::Free) continue;
        const double dx = ThePlayer.x - row.x;
        const double dy = ThePlayer.y - row.y;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d > 0 && d < 800) Spawn(row);
    }
}
