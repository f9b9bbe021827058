// Recording what the player holds, frame by frame, as an input script the sim
// replays ("FROM TO KEY[+KEY...]"): a route played by hand becomes a test.
#pragma once

#include <cstdint>
#include <string>

// Starts a recording to `path`. `replay` is the command that plays it back,
// written into the file's first comment with the number of frames.
void StartInputRecording(const std::string& path, const std::string& replay);
// After each frame: what that frame's input sampling saw held.
void RecordInputFrame();
// Writes the file (through a temporary file and a rename, so that a broken
// run never leaves half a script). Returns false, with a log line, when it
// cannot be written; does nothing when no recording runs.
bool FinishInputRecording();
