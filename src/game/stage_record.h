// One record per stage: everything that differs between stages and is not in
// a data file. The records themselves live in src/stages, one file per stage;
// the subsystems below read the rules of the stage being played through
// CurrentStage().
#pragma once

#include <cstdint>

#include "game/play_state.h"

struct StageRecord;

// Every field below starts empty, so a stage record names only what it uses.

// The seven routines the scene machine calls at fixed points of the stage
// flow; each receives its own stage's record.
using StageRoutine = void (*)(const StageRecord& stage);
using BossFinishedTest = int (*)(const StageRecord& stage);

// A picture cut into `frames` frames of w x h in one row; frames 1 means a
// single picture into the slot's first handle, a null path leaves the slot.
struct PictureStrip {
    const char* path{};
    int frames{}, w{}, h{};
};

// The pictures a stage loads into the shared slots; a null path leaves the
// slot with what an earlier stage put there.
struct StagePictures {
    const char* hudBoss{};
    const char* background0{};
    const char* background1{};
    const char* blockFolder{};  // b1..b3 of BlockImageTable 0..2
    const char* block13{};
    const char* railFolder{};  // rail01..rail11 of BlockImageTable 14..24
    const char* block25{};
    const char* block32{};
    const char* block33{};
    bool frontLayer{};  // the front-layer strip and picture
    const char* bossA{};
    const char* bossB{};
    const char* bossC{};
    const char* bossD{};
    const char* bossE{};
    const char* bossF{};
    const char* bossG{};
    const char* bossH{};
    const char* bossI{};
    PictureStrip shot0{};
    bool shot0SecondFrame{};  // the small ball as frame 1 after the strip
    PictureStrip shot1{};
    PictureStrip shot2{};
    const char* preBoss{};
};

// Where a stage's checkpoint switch stands: the top-left corner of its 80 x 80
// picture, the trigger box inside the picture (offsets from that corner) and
// the picture set.
struct SwitchPlacement {
    bool present{};
    double x{}, y{};
    double boxLeft{}, boxTop{}, boxWidth{}, boxHeight{};
    int32_t variant{};
};

// The field part's start: goal, clock, background tile, camera.
struct FieldStart {
    GoalPointRecord goal{};
    int32_t time{};
    int32_t tileWidth{}, tileHeight{};
    uint8_t cameraLock{};
    double cameraX{};
    double cameraAboveStart{};  // cameraY = startY - this
    // The boss-only stages leave the kill line (and the last one also the
    // brightness) as they were.
    bool setsKillLine{};
    bool setsBrightness{};
};

// The camera shows the goal first, drifts back to the heroine and hands the
// camera over at frame 300; she is held at her restart point meanwhile.
struct IntroPan {
    double goalOffset{};  // cx = gx - this
    double firstY{};      // cy during the first 120 frames
    bool driftFromGoalY{};
    double handOverAbove{};  // cy = hy - this at frame 300
};

// What an arena's map must leave to the fight's routines; the map checker
// holds the map to it.
struct ArenaNeeds {
    // Row 0, columns hookColumn onwards: the fight writes hooks there, so the
    // map leaves them empty.
    int32_t hookColumn{}, hookCount{};
    // The fight writes each new hook into the first empty cell of row 0 and
    // needs this many of them.
    int32_t freeHookCells{};
    // A cell whose lines the fight turns into walls: a "{" in the map.
    bool wallCell{};
    int32_t wallColumn{}, wallRow{};
    // A hook straight above where the heroine starts, for the throw the fight
    // makes at its start.
    bool hookAboveStart{};
    // The chase runs to this x: the map reaches past it.
    double chaseEndX{};
};

// The boss arena: where the heroine and the camera stand, the clock, and the
// arena's own changes to the map and the heroine.
struct BossArena {
    double heroX{}, heroY{};
    int32_t time{};
    GoalPointRecord goal{};
    double cameraX{}, cameraY{};
    int32_t tileWidth{}, tileHeight{};
    uint8_t cameraLock{};
    int32_t mapHeight{};  // 0: as the map says
    int32_t killLine{};   // 0: the map height
    bool resetsMovementMode{};
    ArenaNeeds needs{};
};

// The boss as the fight starts.
struct BossStartValues {
    double x{}, y{};
    int32_t maxHp{};
    double width{}, height{};
    uint8_t floating{};
    int32_t spriteSet{};
    double feetBelow{};  // the feet circles' centres below the boss's centre
    double boxHalfWidth{}, boxAbove{}, boxBelow{};
    bool resetsStation{};
};

// How the background tiles are laid out behind the blocks.
enum class BackgroundLayout : uint8_t {
    Parallax,        // scrolled by the map's extent
    CameraSpeed,     // sideways at the camera's own speed
    TiledWithHooks,  // tiled at the camera's speed, the hooks drawn behind
};

// A music track by name and number: "dat/bgm/<name>_<number>.ogg".
struct MusicTrack {
    const char* name{};
    int number{};
};

struct StageRecord {
    StagePictures pictures{};
    bool loadClearsAnchor{};
    bool setsRestart{};
    double startX{}, startY{};  // the restart point
    FieldStart field{};
    SwitchPlacement checkpoint{};
    IntroPan introPan{};
    BossArena arena{};
    BossStartValues boss{};

    // Rules the subsystems below read.
    BackgroundLayout fieldBackground{}, bossBackground{};
    bool shotsBounce{};            // the boss's shots bounce off block lines
    int32_t fieldEnemyReaction{};  // hit reaction of an enemy's touch while walking
    MusicTrack storyTrack{};       // the track of its story scenes
    MusicTrack preBossTrack{};     // the track of its pre-boss story after the field
    bool bossOnly{};               // no field part; its track starts on a story button
    bool storyLeadsToField{};      // its opening and post-boss story lead to a field
    bool finalStage{};             // its fight ends the game
    int32_t endingRank{};          // -1: the next stage follows; else the ending reached after it

    StageRoutine load{};
    StageRoutine start{};
    StageRoutine bossMap{};
    StageRoutine frameA{};  // field play
    StageRoutine frameB{};  // boss fight
    StageRoutine bossStart{};
    BossFinishedTest bossFinished{};
};

constexpr int kStageCount = 8;
// The eight stages and the spare entry 8, which only repeats the last
// per-frame routines and the boss-finished test.
constexpr int kStageTableSize = 9;
extern const StageRecord* const StageTable[kStageTableSize];

inline const StageRecord& StageAt(int index) { return *StageTable[index]; }
inline const StageRecord& CurrentStage() { return StageAt(StageIndex); }
