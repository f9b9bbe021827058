#include "stage/block_map.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/play_state.h"
#include "game/save_state.h"
#include "game/scene_state.h"
#include "stage/block_characters.h"
#include "stage/block_kinds.h"

int32_t MapColumns;
int32_t MapLineFeeds;
int32_t MapWidth;
int32_t MapHeight;
GraphicHandle BlockImageTable[kBlockImageCount];
static const SavedState Saved(BlockImageTable, MapColumns, MapHeight, MapLineFeeds, MapWidth);

void ClearBlockGrid() {
    std::memset(BlockGrid, 0, sizeof BlockGrid);
    ClearHookCountdowns();
}

namespace {

// Reads a map file byte by byte as a text-mode read would: a carriage return
// right before a line feed is dropped.
class MapReader {
public:
    explicit MapReader(FileHandle file) : file_(file) {}
    // The next byte 0..255, or -1 at the end of the file.
    int Next() {
        int c;
        if (pending_ != kNothing) {
            c = pending_;
            pending_ = kNothing;
        } else {
            c = KitFileGetChar(file_);
        }
        if (c != '\r') return c;
        const int following = KitFileGetChar(file_);
        if (following == '\n') return '\n';
        pending_ = following;
        return c;
    }

private:
    static constexpr int kNothing = -2;
    FileHandle file_;
    int pending_ = kNothing;
};

// What a map file shows that its writer would not have meant, for one log
// line each: bytes the character table does not know (they still play, as
// unlisted cells), a last row shorter than the one above it (a file cut
// short) and a final line feed (a map of no columns).
struct MapFindings {
    int strangeBytes = 0;
    int firstStrangeColumn = 0, firstStrangeRow = 0;
    int rowAboveLength = -1;

    void Byte(int byte, int column, int row) {
        if (byte == '\n' || IsBlockCharacter(byte) || strangeBytes++ > 0) return;
        firstStrangeColumn = column;
        firstStrangeRow = row;
    }
    // Logs each finding; returns whether the map cannot be played.
    bool Log(const char* path, int columns, int lastRow) const {
        if (strangeBytes > 0) {
            KitLog("%s: %d bytes are not block characters (the first at column %d, row %d)\n", path,
                   strangeBytes, firstStrangeColumn, firstStrangeRow);
        }
        if (columns == 0 && lastRow > 0) {
            KitLog("%s: ends with a line feed, so the map has no columns\n", path);
        } else if (columns == 0) {
            KitLog("%s: is empty\n", path);
        } else if (columns < rowAboveLength) {
            KitLog("%s: its last row has %d cells, the row above %d: the file may be cut short\n",
                   path, columns, rowAboveLength);
        } else {
            return false;
        }
        return true;
    }
};

// Tells the player the map cannot be played, naming the file.
void ShowMapError(const char* path, const char* what) {
    const std::string text = std::string("マップを読み込めませんでした\n\n") + path + ": " + what +
                             "\n\nタイトルに戻ります";
    KitMessageBox("読み込みエラー", text.c_str());
}

}  // namespace

bool LoadBlockMap() {
    ClearBlockGrid();
    char path[64];
    std::snprintf(path, sizeof path, "dat/blockmat/stage%d-%d.map", static_cast<int>(StageIndex),
                  static_cast<int>(BossMode));
    const FileHandle file = KitFileOpen(path);
    if (file == 0) {
        const char* why = std::strerror(errno);
        KitLog("block map read error: %s: %s\n", path, why);
        ShowMapError(path, why);
        return false;
    }

    MapReader reader(file);
    MapFindings findings;
    int column = 0;
    int row = 0;
    int droppedCharacters = 0;  // past column 350
    bool rowsDropped = false;   // past row 114
    for (;;) {
        const int byte = reader.Next();
        const bool ends = byte < 0 || byte == 255;
        const bool lineFeed = byte == '\n';
        if (!ends) findings.Byte(byte, column, row);
        if (column < kGridColumns) {
            FillBlockFromCharacter(CellAt(column, row), column, row, byte);
        } else if (!ends && !lineFeed) {
            // The grid has no room right of column 350: the rest of the line is cut.
            ++droppedCharacters;
            continue;
        }
        if (ends) break;
        if (lineFeed) {
            if (row + 1 == kGridRows) {
                // A 115th row would run past the grid: the map ends here.
                rowsDropped = true;
                break;
            }
            findings.rowAboveLength = column;
            ++row;
            column = 0;
            continue;
        }
        ++column;
    }
    KitFileClose(file);

    if (droppedCharacters > 0 || rowsDropped) {
        KitLog(
            "%s is larger than the block grid (350 columns, 114 rows): %d characters past "
            "column 350 cut, %s\n",
            path, droppedCharacters, rowsDropped ? "rows past row 114 cut" : "no rows cut");
    }
    const bool damaged = findings.Log(path, column, row);
    MapColumns = column;
    MapLineFeeds = row;
    MapWidth = static_cast<int32_t>(kCellSize) * column;
    MapHeight = static_cast<int32_t>(kCellSize) * (row + 1);
    if (damaged) ShowMapError(path, "壊れています");
    return !damaged;
}
