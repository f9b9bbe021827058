// The two small text files the game writes back (the settings and the endings
// record): the short-field reader they share and the atomic writer.
#pragma once

#include <string>

#include "platform/kit.h"

// Reads COUNT short fields into VALUES after the file's header line. A field
// has at most three characters; a comma or a line feed among them ends it
// early. A three-character field leaves its separator unread, which then
// reads as an empty next field. No digits read as 0. A file that cannot be
// opened prints "readError", leaves VALUES as they were and returns false.
bool ReadShortFields(const char* path, int* values, int count);
// Writes `text` to a temporary file beside `path` and renames it over `path`,
// so a crash or a full disk never leaves a torn file. Returns false (and
// leaves the old file as it was) when anything fails.
bool SaveTextFile(const char* path, const std::string& text);
