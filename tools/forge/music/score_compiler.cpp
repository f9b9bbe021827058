// The score compiler: header lines, macros and part lines in; sorted MIDI
// events out. A mistake stops the compile with its line number, so a score
// that builds always fills its loop exactly.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>

#include "music/score.h"

namespace forge::music {

namespace {

// Ticks in a whole note (384); note value N lasts kWhole / N ticks, so 4 gives 96 and the triplet
// value 3 gives 128.
constexpr int kWhole = 4 * kTicksPerQuarter;
// Expand starts a part line at depth 0, so up to eight nested macro expansions succeed and a ninth
// fails; a macro that names itself also stops here instead of looping forever.
constexpr int kMacroDepth = 8;

// A compile mistake; caught at the top of CompileScore, never beyond it.
struct ScoreMistake {
    int line;
    std::string message;
};

// Throwing lets any depth of parsing abandon the compile at once; CompileScore turns the throw
// into the error text.
[[noreturn]] void Mistake(int line, const std::string& message) {
    throw ScoreMistake{line, message};
}

// General MIDI drum keys by letter (capitals in a part are drum hits).
int DrumKey(char letter) {
    switch (letter) {
        case 'K': return 36;  // bass drum
        case 'X': return 37;  // side stick
        case 'S': return 38;  // snare
        case 'D': return 39;  // hand clap
        case 'F': return 41;  // low floor tom
        case 'H': return 42;  // closed hi-hat
        case 'L': return 45;  // low tom
        case 'P': return 44;  // pedal hi-hat
        case 'O': return 46;  // open hi-hat
        case 'M': return 47;  // low-mid tom
        case 'T': return 50;  // high tom
        case 'C': return 49;  // crash cymbal
        case 'R': return 51;  // ride cymbal
        case 'N': return 52;  // Chinese cymbal
        case 'B': return 53;  // ride bell
        case 'I': return 54;  // tambourine
        case 'Z': return 55;  // splash cymbal
        case 'G': return 56;  // cowbell
        case 'J': return 57;  // crash cymbal 2
        case 'U': return 70;  // maracas
        case 'W': return 81;  // open triangle
        // Any other character, including every lowercase letter, gives -1, so commands such as 'r'
        // or 'o' reach the command switch.
        default: return -1;
    }
}

// Semitone of a lowercase note letter within its octave, or -1; sharps and flats are added later
// in Key.
int PitchClass(char letter) {
    switch (letter) {
        case 'c': return 0;
        case 'd': return 2;
        case 'e': return 4;
        case 'f': return 5;
        case 'g': return 7;
        case 'a': return 9;
        case 'b': return 11;
        default: return -1;
    }
}

// Text gathered for one part, each character with the line it came from.
struct Source {
    std::string text;
    std::vector<int> lines;
    // Adds a space after each chunk, so two part lines never run together, and records the line
    // once per character including that space, which keeps lines exactly as long as text.
    void Append(const std::string& more, int line) {
        text += more;
        text += ' ';
        lines.insert(lines.end(), more.size() + 1, line);
    }
};

// channel is 0-based (ch=1 stores 0); line is the declaration line, used for errors about the
// whole part, such as its length.
struct Part {
    std::string name;
    int channel = 0;
    int line = 0;
    Source source;
};

// One sounding key from start to end, in ticks; a tie moves end forward instead of adding another
// Note.
struct Note {
    int start, end, key, velocity, channel;
};

// Strips spaces, tabs and carriage returns from both ends; an all-blank string becomes empty.
std::string Trim(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The cast to unsigned char keeps isalnum defined for bytes above 127.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "3 bars 1 beat" style position for messages.
std::string Position(int tick, int ticksPerBar, int ticksPerBeat) {
    // In 4/4 (384 ticks per bar, 96 per beat), tick 500 gives "1 bars 1 beats 20 ticks".
    std::ostringstream out;
    out << tick / ticksPerBar << " bars";
    const int rest = tick % ticksPerBar;
    if (rest != 0)
        out << " " << rest / ticksPerBeat << " beats " << rest % ticksPerBeat << " ticks";
    return out.str();
}

// Plays one part's text into notes and setup events.
class PartPlayer {
public:
    // notes and setups are shared by every part, so each player appends after the parts played
    // before it.
    PartPlayer(const Part& part, const Score& score, std::vector<Note>* notes,
               std::vector<ScoreEvent>* setups)
        : part_(part), src_(part.source), score_(score), notes_(notes), setups_(setups) {}

    // Brackets are matched over the whole text first, so a stray bracket fails before any note
    // plays; afterwards the part must end exactly on the loop, for example 768 ticks for 2 bars of
    // 4/4.
    void Play() {
        MatchBrackets();
        Run(0, static_cast<int>(src_.text.size()));
        if (tick_ != score_.LoopTicks())
            Mistake(part_.line, "part " + part_.name + " is " + Where(tick_) +
                                    " long, the score is " + std::to_string(score_.bars) + " bars");
    }

private:
    // Positions past the end, where At reads '\0', take the last character's line; an empty part
    // takes its declaration line.
    int Line(int at) const {
        if (src_.lines.empty()) return part_.line;
        return src_
            .lines[static_cast<std::size_t>(std::min(at, static_cast<int>(src_.lines.size()) - 1))];
    }
    std::string Where(int tick) const {
        return Position(tick, score_.TicksPerBar(), kWhole / score_.beatUnit);
    }
    [[noreturn]] void Fail(int at, const std::string& message) const {
        Mistake(Line(at), "part " + part_.name + ": " + message);
    }
    // Returns '\0' past the end, so any lookahead may read one character beyond the text.
    char At(int at) const {
        return at < static_cast<int>(src_.text.size()) ? src_.text[static_cast<std::size_t>(at)]
                                                       : '\0';
    }

    // A stack pairs each '[' with its ']'; match_ holds each bracket's partner in both directions
    // and -1 everywhere else.
    void MatchBrackets() {
        std::vector<int> open;
        match_.assign(src_.text.size(), -1);
        for (int i = 0; i < static_cast<int>(src_.text.size()); ++i) {
            if (At(i) == '[') open.push_back(i);
            if (At(i) == ']') {
                if (open.empty()) Fail(i, "']' without '['");
                match_[static_cast<std::size_t>(open.back())] = i;
                match_[static_cast<std::size_t>(i)] = open.back();
                open.pop_back();
            }
        }
        if (!open.empty()) Fail(open.back(), "'[' without ']'");
    }

    // An unsigned number at *AT, or FALLBACK when there is none.
    int Number(int* at, int fallback) const {
        if (!std::isdigit(static_cast<unsigned char>(At(*at)))) return fallback;
        int value = 0;
        while (std::isdigit(static_cast<unsigned char>(At(*at)))) {
            value = value * 10 + (At(*at) - '0');
            // The cap stops a long run of digits from overflowing int.
            if (value > 100000) Fail(*at, "number too large");
            ++*at;
        }
        return value;
    }

    // An optional sign followed by required digits; "k-3" transposes down three semitones.
    int SignedNumber(int* at) const {
        int sign = 1;
        if (At(*at) == '-' || At(*at) == '+') sign = At((*at)++) == '-' ? -1 : 1;
        const int start = *at;
        const int value = Number(at, -1);
        if (value < 0) Fail(start, "a number is missing");
        return sign * value;
    }

    // Missing digits read as -1, which every range used here rejects, so "o" without a number
    // fails like "o12".
    int Ranged(int* at, int low, int high, const char* what) const {
        const int start = *at;
        const int value = Number(at, -1);
        if (value < low || value > high)
            Fail(start, std::string(what) + " must be " + std::to_string(low) + " to " +
                            std::to_string(high));
        return value;
    }

    // One length: a note value (1, 2, 4, 8, 16, 32, 64, or 3, 6, 12, 24, 48
    // for triplets) with dots, or the default length.
    int LengthTerm(int* at) {
        const int start = *at;
        // 0 means no digits; an explicit 0 also lands here and takes the default length.
        const int value = Number(at, 0);
        int ticks = defaultLength_;
        if (value != 0) {
            // Only divisors of 384 pass: 5 fails and 12 gives 32 ticks.
            if (kWhole % value != 0) Fail(start, "no such note length: " + std::to_string(value));
            ticks = kWhole / value;
        }
        // Each dot adds half of the previous addition: a quarter becomes 96 + 48 = 144, then 168
        // with a second dot. The loop stops when the next half would be fractional: a 64th (6
        // ticks) takes one dot (9), but a second dot fails.
        for (int dot = ticks / 2; At(*at) == '.'; dot /= 2, ++*at) {
            if (dot == 0 || ticks % 2 != 0) Fail(*at, "too many dots");
            ticks += dot;
        }
        return ticks;
    }

    // A length with ties: 4^16 is a quarter and a sixteenth.
    int Length(int* at) {
        int ticks = LengthTerm(at);
        while (At(*at) == '^') {
            ++*at;
            ticks += LengthTerm(at);
        }
        return ticks;
    }

    int Key(int at, char letter, int* next) {
        // The key is 12 × (octave + 1) + pitch class + transpose, so c in octave 4 is 60; the
        // range check comes after the accidentals.
        int key = 12 * (octave_ + 1) + PitchClass(letter) + transpose_;
        // Each '+' or '#' raises the key a semitone and each '-' lowers it; *next ends just past
        // them.
        for (;; ++*next) {
            const char c = At(*next);
            if (c == '+' || c == '#') {
                ++key;
            } else if (c == '-') {
                --key;
            } else {
                break;
            }
        }
        if (key < 0 || key > 127) Fail(at, "note out of range");
        return key;
    }

    // Sounds KEYS for LENGTH ticks from the current tick, continuing any of
    // them that the previous notes tied into.
    void Sound(const std::vector<int>& keys, int length, bool tieOut) {
        // A note that is not tied sounds gate_/8 of its length and at least one tick: the default
        // 7 on a quarter sounds 84 of 96 ticks. A tied note sounds its full length so the next
        // note can join it without a gap.
        const int gate = tieOut ? length : std::max(1, length * gate_ / 8);
        std::vector<std::size_t> tiedNow;
        for (int key : keys) {
            std::size_t index = notes_->size();
            // A key continues a held note only if that note is one the previous note tied out of
            // and ends exactly now; other keys start new notes.
            for (std::size_t t : tied_) {
                Note& held = (*notes_)[t];
                if (held.key == key && held.end == tick_) index = t;
            }
            if (index < notes_->size()) {
                (*notes_)[index].end = tick_ + gate;
            } else {
                notes_->push_back({tick_, tick_ + gate, key, velocity_, part_.channel});
            }
            // When nothing matched, index already equals the new note's position, so new notes are
            // also recorded for a later tie.
            tiedNow.push_back(index);
        }
        // Only a tie carries the indices to the next note; otherwise the chain ends here.
        tied_ = tieOut ? tiedNow : std::vector<std::size_t>{};
        tick_ += length;
    }

    void Setup(int control, int value) {
        setups_->push_back({tick_, ScoreEvent::Setup, part_.channel, control, value});
    }

    // A controller moving from FROM to TO over LENGTH ticks from now, in steps
    // of a 32nd note, without moving the part on.
    void Swell(int control, int from, int to, int length) {
        // Steps of 12 ticks include both ends: 0 to 127 over a quarter emits 9 events, with values
        // 0, 15, 31 and so on up to 127.
        const int step = kWhole / 32;
        for (int t = 0; t <= length; t += step) {
            const int value = from + (to - from) * t / std::max(1, length);
            setups_->push_back({tick_ + t, ScoreEvent::Setup, part_.channel, control, value});
        }
    }

    // A chord: 'c e g'4 (octave marks inside reach only the chord's notes).
    void Chord(int* at) {
        const int open = *at;
        ++*at;
        const int savedOctave = octave_;
        std::vector<int> keys;
        while (At(*at) != '\'') {
            const char c = At(*at);
            if (c == '\0') Fail(open, "chord without its closing quote");
            ++*at;
            if (std::isspace(static_cast<unsigned char>(c))) continue;
            if (c == '>') {
                ++octave_;
            } else if (c == '<') {
                --octave_;
            } else if (PitchClass(c) >= 0) {
                // Key receives the letter's position for its error and moves *at past any
                // accidentals.
                keys.push_back(Key(*at - 1, c, at));
            } else if (DrumKey(c) >= 0) {
                keys.push_back(DrumKey(c));
            } else {
                Fail(*at - 1, std::string("'") + c + "' cannot stand in a chord");
            }
        }
        ++*at;
        // Restoring the octave keeps '>' and '<' inside the quotes from affecting later notes.
        octave_ = savedOctave;
        if (keys.empty()) Fail(open, "empty chord");
        const int length = Length(at);
        // The tie mark comes after the chord's length, as it does for a single note.
        const bool tie = At(*at) == '&';
        if (tie) ++*at;
        Sound(keys, length, tie);
    }

    // [A|B]N plays A then B on every pass except the last, which plays only A, so [c|d]3 gives c d
    // c d c. Without '|' the whole body repeats, and the count defaults to 2.
    void Repeat(int* at, int end) {
        const int open = *at;
        const int close = match_[static_cast<std::size_t>(open)];
        // A repeat must close inside the range currently being run.
        if (close >= end) Fail(open, "'[' closes outside its block");
        int volta = -1;
        // Nested repeats are skipped through match_, so only a '|' at this level marks the volta;
        // if there are several, the last one counts.
        for (int i = open + 1; i < close; ++i) {
            if (At(i) == '[')
                i = match_[static_cast<std::size_t>(i)];
            else if (At(i) == '|')
                volta = i;
        }
        int after = close + 1;
        const int times = Number(&after, 2);
        if (times < 1 || times > 64) Fail(close, "repeat count must be 1 to 64");
        for (int pass = 1; pass <= times; ++pass) {
            Run(open + 1, volta >= 0 ? volta : close);
            if (volta >= 0 && pass < times) Run(volta + 1, close);
        }
        *at = after;
    }

    // Reads commands from "from" up to "to", moving tick_ and the current settings forward;
    // repeats call back into Run for their bodies, so settings carry across passes.
    void Run(int from, int to) {
        int at = from;
        while (at < to) {
            const char c = At(at);
            const int start = at++;
            if (std::isspace(static_cast<unsigned char>(c))) continue;
            if (PitchClass(c) >= 0 || DrumKey(c) >= 0) {
                // Lowercase a to g are pitches; known capitals are drum keys, which take no
                // accidentals or octave.
                const int key = PitchClass(c) >= 0 ? Key(start, c, &at) : DrumKey(c);
                const int length = Length(&at);
                const bool tie = At(at) == '&';
                if (tie) ++at;
                Sound({key}, length, tie);
                continue;
            }
            switch (c) {
                case 'r':
                    // A rest moves time on and ends any tie, so a tied note followed by a rest
                    // simply stops.
                    tick_ += Length(&at);
                    tied_.clear();
                    break;
                case '\'':
                    at = start;
                    Chord(&at);
                    break;
                case 'o': octave_ = Ranged(&at, 0, 9, "octave"); break;
                case '>': ++octave_; break;
                case '<': --octave_; break;
                case 'l':
                    // Digits are required here, because Length without digits would just return
                    // the current default.
                    if (!std::isdigit(static_cast<unsigned char>(At(at))))
                        Fail(start, "l needs a length");
                    defaultLength_ = Length(&at);
                    break;
                case 'v': velocity_ = Ranged(&at, 1, 127, "velocity"); break;
                case 'q': gate_ = Ranged(&at, 1, 8, "gate"); break;
                case 'k': transpose_ = SignedNumber(&at); break;
                case '@': Setup(ScoreEvent::kProgram, Ranged(&at, 0, 127, "program")); break;
                case 'p': Setup(10, Ranged(&at, 0, 127, "pan")); break;
                case 'y': {
                    const int control = Ranged(&at, 0, 127, "controller");
                    if (At(at++) != ',') Fail(start, "y needs controller,value");
                    Setup(control, Ranged(&at, 0, 127, "controller value"));
                    break;
                }
                case 'w': {
                    const int control = Ranged(&at, 0, 127, "controller");
                    if (At(at++) != ',') Fail(start, "w needs controller,from,to,length");
                    const int fromValue = Ranged(&at, 0, 127, "controller value");
                    if (At(at++) != ',') Fail(start, "w needs controller,from,to,length");
                    const int toValue = Ranged(&at, 0, 127, "controller value");
                    if (At(at++) != ',') Fail(start, "w needs controller,from,to,length");
                    // The swell starts at the current tick but leaves tick_ unchanged, so it runs
                    // under the notes that follow.
                    Swell(control, fromValue, toValue, Length(&at));
                    break;
                }
                case '/':
                    // '/' plays nothing; it only checks that the part is exactly on a bar
                    // boundary.
                    if (tick_ % score_.TicksPerBar() != 0)
                        Fail(start, "bar line at " + Where(tick_));
                    break;
                case '[':
                    at = start;
                    // Passing "to" lets Repeat reject a repeat that closes outside the current
                    // range.
                    Repeat(&at, to);
                    break;
                case ']':
                // Repeat runs only the text between its brackets and volta, so a ']' or '|' read
                // here stands outside any repeat.
                case '|': Fail(start, std::string("'") + c + "' outside a repeat"); break;
                case '&': Fail(start, "'&' must follow a note"); break;
                default: Fail(start, std::string("unknown command '") + c + "'");
            }
            // The octave is checked after every command, so a '>' past 9 or a '<' below 0 fails at
            // once.
            if (octave_ < 0 || octave_ > 9) Fail(start, "octave out of range");
        }
    }

    const Part& part_;
    const Source& src_;
    const Score& score_;
    std::vector<Note>* notes_;
    std::vector<ScoreEvent>* setups_;
    std::vector<int> match_;
    std::vector<std::size_t> tied_;  // notes the last note or chord tied into the next
    int tick_ = 0;
    // These defaults are set once per part and are never reset between repeat passes or part
    // lines.
    int octave_ = 4;
    int defaultLength_ = kTicksPerQuarter;
    int velocity_ = 100;
    int gate_ = 7;
    int transpose_ = 0;
};

// key=value settings of a part line: ch, prog, vol, pan, rev.
void ReadPartSettings(std::istringstream& words, int line, Part* part,
                      std::vector<ScoreEvent>* setups) {
    std::string word;
    bool haveChannel = false;
    while (words >> word) {
        const std::size_t eq = word.find('=');
        if (eq == std::string::npos) Mistake(line, "part setting without '=': " + word);
        const std::string key = word.substr(0, eq);
        char* end = nullptr;
        const long value = std::strtol(word.c_str() + eq + 1, &end, 10);
        // strtol stops at the first non-digit, so *end must be the end of the word: vol=12a fails,
        // and so does a negative or a value over 127.
        if (*end != '\0' || value < 0 || value > 127) Mistake(line, "bad value in " + word);
        const int v = static_cast<int>(value);
        if (key == "ch") {
            if (v < 1 || v > 16) Mistake(line, "channel must be 1 to 16");
            part->channel = v - 1;
            haveChannel = true;
            continue;
        }
        // ch= must come first, because every other setting is stamped with the part's channel.
        if (!haveChannel) Mistake(line, "ch= must come first");
        // 7, 10 and 91 are the MIDI volume, pan and reverb-send controllers; prog becomes a
        // program change.
        const int control = key == "prog"  ? ScoreEvent::kProgram
                            : key == "vol" ? 7
                            : key == "pan" ? 10
                            : key == "rev" ? 91
                                           : -2;
        if (control == -2) Mistake(line, "unknown part setting " + key);
        // Each setting becomes a Setup event at tick 0.
        setups->push_back({0, ScoreEvent::Setup, part->channel, control, v});
    }
    if (!haveChannel) Mistake(line, "part " + part->name + " needs ch=");
}

// Replaces every $name in TEXT by its macro, up to a few levels deep.
std::string Expand(const std::string& text, const std::map<std::string, std::string>& macros,
                   int line, int depth) {
    // Every error from an expansion is reported on the line of the part that uses it.
    if (depth > kMacroDepth) Mistake(line, "macros nest too deep");
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$') {
            out += text[i];
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && IsNameChar(text[end])) ++end;
        const std::string name = text.substr(i + 1, end - i - 1);
        const auto found = macros.find(name);
        if (found == macros.end()) Mistake(line, "unknown macro $" + name);
        // Spaces around the expansion keep a macro's notes from joining the characters beside it,
        // so a digit right after $x is not read as a length.
        out += " " + Expand(found->second, macros, line, depth + 1) + " ";
        // i moves to the name's last character, so the loop resumes just after the name.
        i = end - 1;
    }
    return out;
}

// A later header line overwrites an earlier one. Accepted values: tempo 20 to 400; 1 to 16 beats
// of a half, a quarter or an eighth; 1 to 1000 bars; reverb room and level 0 to 1.
void ReadHeader(const std::string& keyword, std::istringstream& words, int line, Score* score) {
    if (keyword == "tempo") {
        if (!(words >> score->tempo) || score->tempo < 20 || score->tempo > 400)
            Mistake(line, "tempo must be 20 to 400");
    } else if (keyword == "meter") {
        char slash = 0;
        if (!(words >> score->beatsPerBar >> slash >> score->beatUnit) || slash != '/' ||
            score->beatsPerBar < 1 || score->beatsPerBar > 16 ||
            (score->beatUnit != 2 && score->beatUnit != 4 && score->beatUnit != 8))
            Mistake(line, "meter is N/2, N/4 or N/8");
    } else if (keyword == "bars") {
        if (!(words >> score->bars) || score->bars < 1 || score->bars > 1000)
            Mistake(line, "bars must be 1 to 1000");
    } else if (keyword == "reverb") {
        if (!(words >> score->reverbRoom >> score->reverbLevel) || score->reverbRoom < 0 ||
            score->reverbRoom > 1 || score->reverbLevel < 0 || score->reverbLevel > 1)
            Mistake(line, "reverb ROOM LEVEL, both 0 to 1");
    }
}

void Compile(const std::string& text, Score* score) {
    std::map<std::string, std::string> macros;
    std::vector<Part> parts;
    std::vector<ScoreEvent> setups;
    std::istringstream lines(text);
    std::string raw;
    for (int line = 1; std::getline(lines, raw); ++line) {
        // Anything after ';' is ignored.
        const std::string content = Trim(raw.substr(0, raw.find(';')));
        if (content.empty()) continue;
        // The body is stored unexpanded and expanded when used. A macro may name one defined later
        // in the file, as long as both come before the part line that uses them.
        if (content[0] == '$') {
            const std::size_t eq = content.find('=');
            const std::string name = Trim(content.substr(1, eq == std::string::npos ? 0 : eq - 1));
            if (eq == std::string::npos || name.empty() ||
                !std::all_of(name.begin(), name.end(), IsNameChar))
                Mistake(line, "a macro is $name = notes");
            if (!macros.emplace(name, content.substr(eq + 1)).second)
                Mistake(line, "macro $" + name + " defined twice");
            continue;
        }
        const std::size_t colon = content.find(':');
        const std::string head = content.substr(0, colon);
        // A line is a part line when the text before ':' is a non-empty name; the part must
        // already be declared, and its lines are joined in file order.
        if (colon != std::string::npos && std::all_of(head.begin(), head.end(), IsNameChar) &&
            !head.empty()) {
            auto part = std::find_if(parts.begin(), parts.end(),
                                     [&](const Part& p) { return p.name == head; });
            if (part == parts.end()) Mistake(line, "part " + head + " is not declared");
            // Every character of the expansion is charged to this line in error messages.
            part->source.Append(Expand(content.substr(colon + 1), macros, line, 0), line);
            continue;
        }
        std::istringstream words(content);
        std::string keyword;
        words >> keyword;
        if (keyword == "part") {
            Part part;
            part.line = line;
            if (!(words >> part.name) ||
                !std::all_of(part.name.begin(), part.name.end(), IsNameChar))
                Mistake(line, "part needs a name");
            for (const Part& other : parts)
                if (other.name == part.name) Mistake(line, "part " + part.name + " declared twice");
            ReadPartSettings(words, line, &part, &setups);
            parts.push_back(part);
        } else if (keyword == "tempo" || keyword == "meter" || keyword == "bars" ||
                   keyword == "reverb") {
            ReadHeader(keyword, words, line, score);
        } else {
            Mistake(line, "unknown line: " + keyword);
        }
    }
    if (score->bars == 0) Mistake(1, "the score needs a bars line");
    if (parts.empty()) Mistake(1, "the score has no parts");

    std::vector<Note> notes;
    // Parts play in declaration order, each one checked on its own against the loop length.
    for (const Part& part : parts) PartPlayer(part, *score, &notes, &setups).Play();

    // Setups come first, then each note's on and off. The stable sort by tick and kind puts
    // releases, then setups, then new notes at any one tick, and keeps events of the same kind in
    // the order they were pushed.
    score->events = setups;
    for (const Note& n : notes) {
        score->events.push_back({n.start, ScoreEvent::NoteOn, n.channel, n.key, n.velocity});
        score->events.push_back({n.end, ScoreEvent::NoteOff, n.channel, n.key, 0});
    }
    std::stable_sort(score->events.begin(), score->events.end(),
                     [](const ScoreEvent& x, const ScoreEvent& y) {
                         return x.tick != y.tick ? x.tick < y.tick : x.kind < y.kind;
                     });
}

}  // namespace

bool CompileScore(const std::string& text, Score* score, std::string* error) {
    *score = Score{};
    try {
        Compile(text, score);
    } catch (const ScoreMistake& mistake) {
        *error = "line " + std::to_string(mistake.line) + ": " + mistake.message;
        *score = Score{};
        return false;
    }
    return true;
}

}  // namespace forge::music
