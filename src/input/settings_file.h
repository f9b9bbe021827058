// The two small text files the game writes back (the settings and the endings
// record): the short-field reader they share and the atomic writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One field of such a file: its name in the log, where its value goes, the
// values it accepts and the one it takes when the file cannot give it.
struct ShortField {
    const char* name;
    int32_t* target;
    int32_t low, high;
    int32_t fallback;
    // Added after files were already written: a file that ends before it
    // takes the fallback without a word.
    bool addedLater = false;
};

// Reads the fields, in order, after the file's header line. A field has at
// most three characters; a comma or a line feed among them ends it early. A
// three-character field leaves its separator unread, which then reads as an
// empty next field. A field that is missing, not a number or outside its
// range takes its fallback, and the reason lands in the returned list (one
// entry per field, empty when the file's value was taken). A file that cannot
// be opened gives every field its fallback, logs one line naming the file and
// why, and returns an empty list.
std::vector<std::string> ReadShortFields(const char* path, const ShortField* fields, int count);
// One log line for each refused field: "<path>: <name>: <why>; using <value>".
void LogRefusedFields(const char* path, const ShortField* fields,
                      const std::vector<std::string>& refused);

// Writes `text` to a temporary file of its own beside `path`, puts it on the
// disk and renames it over `path`, so a crash, a full disk or a second copy of
// the game never leaves a torn or empty file. On failure the old file stays as
// it was, one line naming the file and why goes to the log, and the result
// is false.
bool SaveTextFile(const char* path, const std::string& text);
// Removes the temporary files that saves of `path` left behind when their
// game was killed mid-write (those of a game still running stay), with a log
// line each.
void RemoveStaleSaves(const char* path);
