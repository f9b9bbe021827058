// A music score as the forge writes it: a compact text (an MML dialect, see
// tools/forge/README.md) compiled into timed MIDI events for one loop of the
// track. The loop is a whole number of bars; every part fills it exactly.
#pragma once

#include <string>
#include <vector>

namespace forge::music {

constexpr int kTicksPerQuarter = 96;

struct ScoreEvent {
    // Within one tick, releases come first, then settings, then new notes, so
    // a repeated key is released before it sounds again.
    enum Kind { NoteOff = 0, Setup = 1, NoteOn = 2 };
    static constexpr int kProgram = -1;  // a Setup event's control number for a program change

    int tick;
    Kind kind;
    int channel;  // 0..15; 9 is the drum channel
    int a;        // note: key; setup: control number or kProgram
    int b;        // note-on: velocity; setup: value
};

struct Score {
    double tempo = 120;  // quarter notes per minute
    int beatsPerBar = 4;
    int beatUnit = 4;
    int bars = 0;
    double reverbRoom = 0.2;         // 0..1
    double reverbLevel = 0.9;        // 0..1
    std::vector<ScoreEvent> events;  // sorted by tick, then kind

    int TicksPerBar() const { return beatsPerBar * kTicksPerQuarter * 4 / beatUnit; }
    int LoopTicks() const { return bars * TicksPerBar(); }
    double LoopSeconds() const { return LoopTicks() * 60.0 / (tempo * kTicksPerQuarter); }
};

// Compiles TEXT into SCORE. On a mistake returns false and sets ERROR to
// "line N: what is wrong".
bool CompileScore(const std::string& text, Score* score, std::string* error);

}  // namespace forge::music
