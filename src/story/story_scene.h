// The story scene player: types the scene table's text out under the
// portraits, a page at a time, and ends the scene at its end marker.
#pragma once

#include <cstdint>

#include "platform/kit.h"
#include "story/story_script.h"

// A portrait slot as the player shows it.
struct PortraitSlot {
    int32_t visible;
    int32_t speaking;
    int32_t flip;  // always 0
    int32_t character;
    int32_t expression;
    int32_t x, y;
};

constexpr int kTextRows = 5;
// A row holds a record's text and room for the end written after its last
// character.
constexpr int kTextRowBytes = kSceneTextBytes + 2;

struct StoryPlayer {
    int32_t record;    // current record of the scene table
    int32_t position;  // byte position within its text
    int32_t row;       // current row of the text window, 0..4
    char rows[kTextRows][kTextRowBytes];
    PortraitSlot slots[2];
};
extern StoryPlayer TheStoryPlayer;

// Portraits by character * 10 + expression; 0 where there is no picture.
extern GraphicHandle PortraitImages[100];
// The cast by character number: the portrait file name and how many
// expressions ("<name>01.png" on) it has.
struct StoryCast {
    const char* name;
    int expressions;
};
extern const StoryCast kStoryCast[10];

void LoadStoryImages();
// One frame of the scene; at its end SceneState becomes `exitValue` and the
// player starts over for the next scene.
void PlayScene(int exitValue);
