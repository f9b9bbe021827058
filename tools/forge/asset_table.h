// The forge's asset table: every picture, sound and music file the game loads,
// with the sizes and frame divisions the game cuts them into. Every generator
// looks sizes up here, so one file decides what the runtime tree holds.
#pragma once

#include <string>
#include <vector>

namespace forge {

// Picture groups: one colour and one contact sheet each.
enum class Group {
    Boot,        // logo and the pick-up glow loaded at start-up
    Heroine,     // her sprite sheets, chain, anchor head, spark
    Hud,         // HUD frames, gauges, portraits, digits
    Enemies,     // field enemy sheets
    Effects,     // particles, banners, result letters
    Title,       // title screen
    Options,     // option screen
    Checkpoint,  // checkpoint switch
    Story,       // story portraits, panorama, text frame, name plates
    Gallery,     // endings gallery and ending pictures
    Stage,       // stage backgrounds and block pictures
    Boss,        // boss sheets, boss shots, pre-boss pictures
    Count
};

// How the game puts the picture on screen, which decides its background.
enum class Look {
    Opaque,   // drawn as a backdrop: no transparency needed
    Sprite,   // drawn with transparency: clean alpha edge, clear background
    Glow,     // drawn with additive blending: bright centre, black/clear edge
    Overlay,  // full-screen frame over play: the middle must stay clear
};

enum class ImageFormat { Png, Jpeg };

struct ImageAsset {
    std::string path;  // as the game names it, "dat/img/..."
    Group group;
    Look look;
    int across;  // frames across (1 for a single picture)
    int down;    // frames down
    int frameW, frameH;
    int index;         // number of this file within a numbered series, else -1
    const char* note;  // what the game uses it for

    int Width() const { return across * frameW; }
    int Height() const { return down * frameH; }
    int Frames() const { return across * down; }
    ImageFormat Format() const;
    std::string Stem() const;  // file name without folder and extension
};

struct SoundSlot {
    int slot;
    const char* path;  // as the game names it, "dat/se/..."
    const char* use;
};

// One file of the sound table (slots that share a file share it).
struct SoundAsset {
    std::string path;
    int slot;  // the first slot that loads it
    const char* use;
};

struct MusicAsset {
    std::string path;  // "dat/bgm/<name>_<number>.ogg"
    std::string name;
    int number;
    const char* mood;
};

const char* GroupName(Group group);
const char* LookName(Look look);

// Every picture file, once, in table order.
const std::vector<ImageAsset>& ImageAssets();
// The 42 sound slots in slot order (slot 22 repeats slot 19's file).
const std::vector<SoundSlot>& SoundSlots();
// Every sound file, once, in slot order.
const std::vector<SoundAsset>& SoundAssets();
// Every music track.
const std::vector<MusicAsset>& MusicAssets();

// Lookups by the game's path; nullptr when the table has no such file.
const ImageAsset* FindImage(const std::string& path);
const SoundAsset* FindSound(const std::string& path);
const MusicAsset* FindMusic(const std::string& path);

}  // namespace forge
