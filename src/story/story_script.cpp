#include "story/story_script.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/save_state.h"
#include "platform/kit.h"

SceneRecord SceneTable[kSceneTableSize];
int32_t SceneRecordCount;
static const SavedState Saved(SceneTable, SceneRecordCount);

namespace {

// Reads the script byte by byte as the file reader would hand it out, and
// notes what a writer would not have meant: a field that is not a number
// (read as 0 all the same) and a file that ends inside a record.
struct ScriptReader {
    const char* at;
    const char* end;
    bool oddField = false;     // in the record being read
    bool textUnended = false;  // the last text has no line end
    bool cutShort = false;     // the last record lacks fields and is not read
    int Get() { return at < end ? static_cast<unsigned char>(*at++) : -1; }
    void SkipLine() {
        for (int c = Get(); c >= 0 && c != '\n'; c = Get()) {
        }
    }
};

// The label runs to its comma. A "/" throws away the rest of its line and
// the label goes on on the next one, so a line starting with "/" is a
// comment. Line ends inside a label are not kept. False at the end of the
// file.
bool ReadLabel(ScriptReader& in, char* label) {
    int length = 0;
    for (;;) {
        const int c = in.Get();
        if (c < 0) {
            in.cutShort |= length > 0;
            return false;
        }
        if (c == ',') break;
        if (c == '/') {
            in.SkipLine();
            continue;
        }
        if (c == '\r' || c == '\n') continue;
        if (length < kSceneLabelBytes - 1) label[length++] = static_cast<char>(c);
    }
    label[length] = '\0';
    return true;
}

// Exactly one character, then its separator is skipped whatever it is.
bool ReadDigit(ScriptReader& in, int32_t* value) {
    const int c = in.Get();
    if (c < 0) return false;
    const bool digit = c >= '0' && c <= '9';
    *value = digit ? c - '0' : 0;
    in.oddField |= !digit;
    in.Get();
    return true;
}

// Up to and including a comma, or five characters, whichever comes first.
bool ReadNumber(ScriptReader& in, int32_t* value) {
    char buffer[6] = {0, 0, 0, 0, 0, 0};
    bool comma = false;
    for (int i = 0; i < 5 && !comma; ++i) {
        const int c = in.Get();
        if (c < 0) return false;
        buffer[i] = static_cast<char>(c);
        comma = c == ',';
        const bool sign = i == 0 && c == '-';
        in.oddField |= !comma && !sign && (c < '0' || c > '9');
    }
    in.oddField |= !comma;
    *value = std::atoi(buffer);
    return true;
}

bool ReadPortrait(ScriptReader& in, ScriptPortrait* p) {
    return ReadDigit(in, &p->character) && ReadDigit(in, &p->visible) &&
           ReadDigit(in, &p->speaking) && ReadDigit(in, &p->expression) && ReadNumber(in, &p->x) &&
           ReadNumber(in, &p->y);
}

// The rest of the line, cut at 255 bytes; a carriage return before the line
// end is dropped.
void ReadText(ScriptReader& in, char* text) {
    int length = 0;
    int c = in.Get();
    for (; c >= 0 && c != '\n'; c = in.Get()) {
        if (length < kSceneTextBytes - 1) text[length++] = static_cast<char>(c);
    }
    in.textUnended = c < 0;
    if (length > 0 && text[length - 1] == '\r') --length;
    text[length] = '\0';
}

// A whole record, or false when the file ends before its text begins.
bool ReadRecord(ScriptReader& in, SceneRecord* r) {
    std::memset(r, 0, sizeof *r);
    in.oddField = false;
    if (!ReadLabel(in, r->label)) return false;
    if (!ReadDigit(in, &r->background) || !ReadPortrait(in, &r->portraits[0]) ||
        !ReadPortrait(in, &r->portraits[1])) {
        in.cutShort = true;
        return false;
    }
    ReadText(in, r->text);
    return true;
}

bool EndsPage(const char* text) {
    for (int i = 0; i < kSceneTextBytes - 1 && text[i] != '\0'; i += 2) {
        if (text[i] == 'C') return true;
    }
    return false;
}

// The text window has five rows; a longer page is a writing mistake worth a
// line in the log.
void CheckPageLengths(int stored, const char* name) {
    int rows = 0;
    for (int i = 0; i < stored && SceneTable[i].text[0] != 'X'; ++i) {
        if (++rows > 5) {
            KitLog("adv: %s: the page reaching record %d has more than five rows\n", name, i);
            rows = 0;
        }
        if (EndsPage(SceneTable[i].text)) rows = 0;
    }
}

}  // namespace

int ParseSceneScript(const char* data, size_t size, const char* name) {
    ScriptReader in{data, data + size};
    int stored = 0;
    int dropped = 0;
    int odd = 0;
    int firstOdd = 0;
    SceneRecord record;
    while (ReadRecord(in, &record)) {
        if (in.oddField && odd++ == 0) firstOdd = stored + dropped;
        if (stored < kSceneTableSize - 1) {
            SceneTable[stored++] = record;
        } else {
            ++dropped;
        }
    }
    if (dropped > 0) {
        KitLog("adv: %s: %d records beyond the scene table's %d are not read\n", name, dropped,
               kSceneTableSize - 1);
    }
    if (odd > 0) {
        KitLog("adv: %s: %d records hold fields that are not numbers (the first is record %d)\n",
               name, odd, firstOdd);
    }
    if (in.cutShort || in.textUnended) {
        KitLog("adv: %s: the file ends inside record %d%s\n", name,
               stored + dropped - (in.cutShort ? 0 : 1), in.cutShort ? ", which is not read" : "");
    }
    CheckPageLengths(stored, name);

    // The end marker keeps the last page's picture so the closing frame does
    // not flash another background.
    SceneRecord& marker = SceneTable[stored];
    if (stored > 0) {
        marker = SceneTable[stored - 1];
        std::memset(marker.label, 0, sizeof marker.label);
        std::memset(marker.text, 0, sizeof marker.text);
    } else {
        std::memset(&marker, 0, sizeof marker);
    }
    marker.text[0] = 'X';
    SceneRecordCount = stored + 1;
    return stored + dropped;
}

void ReadScene(int first, int second) {
    char path[64];
    std::snprintf(path, sizeof path, "dat/adv/%d_%d.csv", first, second);
    const FileHandle file = KitFileOpen(path);
    if (file == 0) {
        // Nothing to play: an empty scene ends at once rather than replay
        // the scene read before.
        KitLog("adv read error: %s: %s\n", path, std::strerror(errno));
        ParseSceneScript("", 0, path);
        return;
    }
    std::string data;
    for (int c = KitFileGetChar(file); c >= 0; c = KitFileGetChar(file)) {
        data.push_back(static_cast<char>(c));
    }
    KitFileClose(file);
    ParseSceneScript(data.data(), data.size(), path);
}

void ClearSceneTable() {
    std::memset(SceneTable, 0, sizeof SceneTable);
    SceneRecordCount = 0;
}
