// Story scene scripts: the record format, the scene table and its parser.
#pragma once

#include <cstddef>
#include <cstdint>

// One portrait slot as a record gives it.
struct ScriptPortrait {
    int32_t character;   // 0..9
    int32_t visible;     // 1: drawn
    int32_t speaking;    // 1: full brightness and name plate; else dimmed
    int32_t expression;  // 0..9
    int32_t x, y;        // centre of the portrait, screen pixels
};

constexpr int kSceneLabelBytes = 50;
constexpr int kSceneTextBytes = 256;  // up to 255 bytes of text and its end

// One line of a script: one row of text under two portraits and a background.
struct SceneRecord {
    char label[kSceneLabelBytes];  // a note for the writer, never shown
    int32_t background;            // 0 panorama, 1..4 ending pictures, else curtain
    ScriptPortrait portraits[2];   // slot 0 (left field group), slot 1 (right)
    char text[kSceneTextBytes];    // Shift-JIS, two bytes per character; "C" ends a page
};

// The scene table holds one scene: at most kSceneTableSize - 1 records of the
// file and the end marker after them (a record whose text begins with "X").
constexpr int kSceneTableSize = 256;
extern SceneRecord SceneTable[kSceneTableSize];
// Records stored by the last successful read, the end marker included; 0
// until a scene has been read.
extern int32_t SceneRecordCount;

// Parses a whole script into the scene table. `name` only labels the log
// lines: one for records whose fields are not numbers, one for a file that
// ends inside a record. Returns the number of records the file held.
int ParseSceneScript(const char* data, size_t size, const char* name);
// Reads "dat/adv/<first>_<second>.csv" into the scene table. When the file
// cannot be opened, "adv read error" with the file and why goes to the log
// and the table holds an empty scene, which ends at once.
void ReadScene(int first, int second);
// Empties the table as at program start.
void ClearSceneTable();
