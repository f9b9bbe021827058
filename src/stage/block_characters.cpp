/*
 * Turns one map-file character into a filled grid cell. A compile-time table of 256 entries maps
 * each byte to a kind. Each kind names a block class, an image, a behaviour, flags, a box shape
 * and up to three line shapes. FillBlockFromCharacter zeroes the cell and places those shapes at
 * the cell's pixel corner, given by its column, its row and kCellSize. Any byte not in the table
 * maps to kUnlistedKind.
 */
#include "stage/block_characters.h"

#include <cstdint>
#include <cstring>

namespace {

// Each code is an index into kBoxShapes, so the two must list their entries in the same order.
enum BoxCode : uint8_t { NoBox, B80, B80t, B30, Bfloor, Bpost, Bhook, Bhook70, Bplat, Bwide };

struct BoxShape {
    double left, top, right, bottom;  // relative to the cell's top-left corner
    double width, height;             // the stored size
};

// A box can reach outside its 80-pixel cell. Bfloor starts 10 above the top, Bhook70 ends at 86,
// Bplat is 160 wide and Bwide is 320 wide. The stored height matches the box, so Bfloor's 50 -
// (-10) gives 60.
const BoxShape kBoxShapes[] = {
    {0, 0, 0, 0, 0, 0},          // NoBox
    {0, 0, 80, 80, 80, 80},      // B80
    {0, 10, 80, 80, 80, 80},     // B80t
    {0, 0, 80, 30, 80, 30},      // B30
    {0, -10, 80, 50, 80, 60},    // Bfloor
    {5, 0, 75, 80, 70, 80},      // Bpost
    {24, 24, 56, 56, 32, 32},    // Bhook
    {24, 54, 56, 86, 32, 32},    // Bhook70
    {0, 60, 160, 100, 160, 40},  // Bplat
    {0, 20, 320, 80, 320, 60},   // Bwide
};

// Each code is an index into kLineShapes, in the same order.
enum LineCode : uint8_t {
    NoLine,
    Top0,
    Top10,
    Top30,
    Bottom,
    Under32,
    Left,
    Right,
    Left90,
    Right90,
    WallL,
    WallR,
    Down1,
    Down2,
    Up1,
    Up2,
    Down45,
    Up45,
    PlatTop,
    PlatL,
    PlatR,
};

struct LineShape {
    double x1, y1, x2, y2;  // relative to the cell's top-left corner
};

// Direction matters because MakeBlockLine stores atan2 of the line. Under32 runs right to left,
// giving an angle of pi, and Down1 runs from (0,0) to (80,40), giving atan2(40, 80).
const LineShape kLineShapes[] = {
    {0, 0, 0, 0},         // NoLine
    {0, 0, 80, 0},        // Top0
    {0, 10, 80, 10},      // Top10
    {0, 30, 80, 30},      // Top30
    {0, 80, 80, 80},      // Bottom
    {80, 32, 0, 32},      // Under32
    {0, 10, 0, 80},       // Left
    {80, 10, 80, 80},     // Right
    {0, 10, 0, 90},       // Left90
    {80, 10, 80, 90},     // Right90
    {0, 0, 0, 90},        // WallL
    {80, 0, 80, 90},      // WallR
    {0, 0, 80, 40},       // Down1
    {0, 40, 80, 80},      // Down2
    {0, 80, 80, 40},      // Up1
    {0, 40, 80, 0},       // Up2
    {0, 0, 80, 80},       // Down45
    {0, 80, 80, 0},       // Up45
    {0, 80, 160, 80},     // PlatTop
    {0, 80, 0, 100},      // PlatL
    {160, 80, 160, 100},  // PlatR
};

// Extra properties of a character.
enum : uint8_t {
    HookSet = 1,        // hookable, drawn at scale 1
    Hookable = 2,       // hookable only
    RandomCounter = 4,  // counter starts at random(60)
    Lowered = 8,        // y is stored 20 px below the cell's top
    Vacant = 16,        // exists cleared
};

// Image 3, 4 or 5, drawn at random per cell.
constexpr int kRandomHookImage = -1;

// A kind's lines left as {} are all NoLine, since NoLine is 0.
struct CharacterKind {
    char character;
    int8_t blockClass;  // a BlockClass
    int8_t image;
    int8_t behaviour;
    bool active;
    uint8_t flags;
    BoxCode box;
    LineCode lines[3];
};

// A short alias that keeps the table's columns aligned.
constexpr int8_t R = kRandomHookImage;

// Each entry is character, class, image, behaviour, active, flags, box and lines. If a character
// were listed twice, the later entry would replace the earlier one in the index.
constexpr CharacterKind kCharacterKinds[] = {
    {' ', BlockClass::Empty, 0, 0, false, Vacant, NoBox, {}},
    {'#', BlockClass::Plain, 1, 0, false, 0, B80, {}},
    {'$', BlockClass::Hook11, 3, 2, true, HookSet, Bhook, {}},
    {'&', BlockClass::Hook11, 3, 3, true, HookSet, Bhook, {}},
    {'(', BlockClass::PictureWithBox, 27, 0, false, 0, B80, {}},
    {')', BlockClass::Plain, 99, 0, false, 0, B80, {}},
    {'*', BlockClass::Hook11, 5, 3, true, HookSet, Bhook, {}},
    {'-', BlockClass::Crumbling, 2, 30, false, 0, Bfloor, {Top0, Under32}},
    {'/', BlockClass::RollingHook, 13, 34, false, Hookable, Bhook, {}},
    {'1', BlockClass::Damaging, 35, 0, false, 0, B80t, {Top10, Left, Right}},
    {'2', BlockClass::Hook11, R, 35, true, HookSet, Bhook, {}},
    {'3', BlockClass::Hook11, R, 36, true, HookSet, Bhook, {}},
    {'4', BlockClass::TriggerHook, R, 37, true, HookSet, Bhook, {}},
    {'5', BlockClass::DamagingPush, 32, 42, true, 0, Bpost, {}},
    {'6', BlockClass::Hook10, 7, 10, true, HookSet | RandomCounter, Bhook70, {}},
    {'7', BlockClass::Plain, 31, 0, false, 0, NoBox, {}},
    {'8', BlockClass::Ridable, 25, 31, false, Lowered, Bplat, {PlatTop, PlatL, PlatR}},
    {'9', BlockClass::Hook11, 6, 2, true, HookSet, Bhook, {}},
    {':', BlockClass::TriggerHook, R, 11, true, HookSet, Bhook, {}},
    {';', BlockClass::Plain, 1, 0, false, 0, B80, {NoLine, Left, Right}},
    {'=', BlockClass::Plain, 2, 0, false, 0, B30, {Top0, Under32}},
    {'>', BlockClass::Plain, 8, 0, false, 0, NoBox, {}},
    {'?', BlockClass::Hook10, 4, 10, true, HookSet | RandomCounter, Bhook70, {}},
    {'A', BlockClass::TriggerHook, R, 28, false, HookSet, Bhook, {}},
    {'B', BlockClass::TriggerHook, 10, 19, false, HookSet, Bhook, {}},
    {'D', BlockClass::BalloonHook, 12, 33, false, HookSet, Bhook, {}},
    {'E', BlockClass::Hook11, 4, 2, true, HookSet, Bhook, {}},
    {'F', BlockClass::Hook11, 5, 2, true, HookSet, Bhook, {}},
    {'H', BlockClass::Plain, 0, 0, false, 0, B80, {Top10, Left, Right}},
    {'I', BlockClass::Ridable, 33, 31, false, Lowered, Bplat, {PlatTop, PlatL, PlatR}},
    {'J', BlockClass::Hook11, 4, 3, true, HookSet, Bhook, {}},
    {'K', BlockClass::Hook10, 6, 10, true, HookSet | RandomCounter, Bhook70, {}},
    {'L', BlockClass::Rail, 14, 0, false, 0, NoBox, {Down1}},
    {'M', BlockClass::Damaging, 9, 0, false, 0, B80t, {Top30, Bottom}},
    {'N', BlockClass::Rail, 15, 0, false, 0, NoBox, {Down2}},
    {'O', BlockClass::Rail, 24, 0, false, 0, NoBox, {}},
    {'P', BlockClass::Rail, 16, 0, false, 0, NoBox, {}},
    {'Q', BlockClass::Rail, 17, 0, false, 0, NoBox, {Bottom}},
    {'R', BlockClass::Rail, 18, 0, false, 0, NoBox, {}},
    {'S', BlockClass::Hook10, 3, 10, true, HookSet | RandomCounter, Bhook70, {}},
    {'T', BlockClass::Plain, 0, 0, false, 0, B80, {Top10, Bottom}},
    {'U', BlockClass::Rail, 19, 0, false, 0, NoBox, {Up1}},
    {'V', BlockClass::Rail, 20, 0, false, 0, NoBox, {Up2}},
    {'W', BlockClass::Rail, 21, 0, false, 0, NoBox, {Down45}},
    {'X', BlockClass::Hook10, 5, 10, true, HookSet | RandomCounter, Bhook70, {}},
    {'Y', BlockClass::Rail, 23, 0, false, 0, NoBox, {Up45}},
    {'Z', BlockClass::Plain, 24, 0, false, 0, NoBox, {}},
    {'[', BlockClass::Plain, 0, 0, false, 0, B80, {Top10, Left90, Bottom}},
    {']', BlockClass::Plain, 0, 0, false, 0, B80, {Top10, Right90, Bottom}},
    {'_', BlockClass::Plain, 1, 0, false, 0, B80, {Bottom}},
    {'a', BlockClass::RollingHook, 13, 5, false, Hookable, Bhook, {}},
    {'b', BlockClass::TriggerHook, R, 12, true, HookSet, Bhook, {}},
    {'c', BlockClass::TriggerHook, R, 13, true, HookSet, Bhook, {}},
    {'d', BlockClass::TriggerHook, R, 14, true, HookSet, Bhook, {}},
    {'e', BlockClass::TriggerHook, 6, 15, true, HookSet, Bhook, {}},
    {'f', BlockClass::TriggerHook, 6, 16, true, HookSet, Bhook, {}},
    {'g', BlockClass::TriggerHook, R, 17, true, HookSet, Bhook, {}},
    {'h', BlockClass::TriggerHook, R, 18, true, HookSet, Bhook, {}},
    {'i', BlockClass::TriggerHook, 11, 19, false, HookSet, Bhook, {}},
    {'j', BlockClass::TriggerHook, R, 20, true, HookSet, Bhook, {}},
    {'k', BlockClass::TriggerHook, R, 21, true, HookSet, Bhook, {}},
    {'l', BlockClass::TriggerHook, 6, 22, true, HookSet, Bhook, {}},
    {'m', BlockClass::TriggerHook, 6, 23, true, HookSet, Bhook, {}},
    {'n', BlockClass::TriggerHook, 6, 24, true, HookSet, Bhook, {}},
    {'o', BlockClass::TriggerHook, 6, 25, true, HookSet, Bhook, {}},
    {'p', BlockClass::TriggerHook, 6, 26, true, HookSet, Bhook, {}},
    {'q', BlockClass::TriggerHook, 6, 27, true, HookSet, Bhook, {}},
    {'r', BlockClass::ChainHook, 28, 10, true, HookSet, Bhook, {}},
    {'s', BlockClass::Hook11, R, 1, true, HookSet, Bhook, {}},
    {'t', BlockClass::Plain, 29, 0, false, 0, NoBox, {}},
    {'u', BlockClass::Plain, 30, 0, false, 0, NoBox, {}},
    {'v', BlockClass::Hook11, 6, 3, true, HookSet, Bhook, {}},
    {'w', BlockClass::Plain, 100, 0, false, 0, B80, {Top10, Bottom}},
    {'x', BlockClass::RollingHook, 13, 4, false, Hookable, Bhook, {}},
    {'y', BlockClass::RollingHook, 13, 9, false, Hookable, Bhook, {}},
    {'z', BlockClass::Rail, 22, 0, false, 0, NoBox, {}},
    {'{', BlockClass::Plain, 1, 0, false, 0, B80, {WallL, Bottom}},
    {'}', BlockClass::Plain, 1, 0, false, 0, B80, {WallR, Bottom}},
    {'~', BlockClass::PictureWithBox, 26, 0, false, 0, Bwide, {}},
};

// Every other byte, the line feed and the end of the file.
constexpr CharacterKind kUnlistedKind = {'\0', BlockClass::Empty, 11, 0, false, 0, NoBox, {}};

// The kind of each byte value, built by the compiler.
struct KindIndex {
    // Indexed by the byte's unsigned value; every slot points either to an entry of
    // kCharacterKinds or to kUnlistedKind.
    const CharacterKind* kinds[256];
    // Every slot is first set to the unlisted kind, and then the listed characters overwrite their
    // own slots.
    constexpr KindIndex() : kinds{} {
        for (const CharacterKind*& k : kinds) k = &kUnlistedKind;
        for (const CharacterKind& k : kCharacterKinds) {
            kinds[static_cast<unsigned char>(k.character)] = &k;
        }
    }
};

// Built at compile time as a constant, so it is ready before any code runs.
constexpr KindIndex kKindIndex;

// Values outside 0 to 255, such as an end-of-file -1, give the unlisted kind instead of reading
// out of bounds.
const CharacterKind& KindOf(int byte) {
    if (byte < 0 || byte > 255) return kUnlistedKind;
    return *kKindIndex.kinds[byte];
}

}  // namespace

// Compares addresses rather than fields, so only bytes with their own table entry count as block
// characters. The NUL byte and the line feed do not, while a space does.
bool IsBlockCharacter(int byte) { return &KindOf(byte) != &kUnlistedKind; }

void FillBlockFromCharacter(Block& block, int column, int row, int byte) {
    const CharacterKind& kind = KindOf(byte);
    const double left = kCellSize * column;
    const double top = kCellSize * row;
    // Every field not set below stays zero, including velocity, railSpeed, blend, blendParam, the
    // counter of most kinds and any unused box or line.
    std::memset(&block, 0, sizeof block);
    block.x = left;
    // Only y is lowered; the box and the lines are still measured from the cell's top. For '8' at
    // column 2, row 3: y = 260, the box runs from 160,300 to 320,340, and PlatTop runs from
    // (160,320) to (320,320).
    block.y = (kind.flags & Lowered) ? top + 20 : top;
    block.exists = (kind.flags & Vacant) ? 0 : 1;
    block.active = kind.active ? 1 : 0;
    // Either flag makes the cell hookable. Only HookSet also gives scale 1, so Hookable-only kinds
    // such as the rolling hooks keep a scale of 0.
    block.hookable = (kind.flags & (HookSet | Hookable)) ? 1 : 0;
    block.scale = (kind.flags & HookSet) ? 1.0 : 0.0;
    block.blockClass = kind.blockClass;
    block.behaviour = kind.behaviour;
    // For kinds marked R, the image is chosen per cell as KitRandom(2) + 3.
    block.image = kind.image == kRandomHookImage ? KitRandom(2) + 3 : kind.image;
    if (kind.flags & RandomCounter) block.counter = KitRandom(60);

    // For NoBox the box edges stay zero from the memset, and its width and height copied below are
    // also 0.
    const BoxShape& box = kBoxShapes[kind.box];
    if (kind.box != NoBox) {
        block.boxLeft = left + box.left;
        block.boxTop = top + box.top;
        block.boxRight = left + box.right;
        block.boxBottom = top + box.bottom;
    }
    block.boxWidth = box.width;
    block.boxHeight = box.height;
    // A NoLine slot stays zeroed, so each line keeps the slot it has in the table; ';' fills only
    // slots 1 and 2.
    for (int i = 0; i < 3; ++i) {
        if (kind.lines[i] == NoLine) continue;
        const LineShape& l = kLineShapes[kind.lines[i]];
        block.lines[i] = MakeBlockLine(left + l.x1, top + l.y1, left + l.x2, top + l.y2);
    }
}
