/*
 * Checks a stage area's map text and its placement file against how the game reads them, and
 * returns problems as file, line and column messages. CheckMap cuts the text into MapText, filling
 * each cell with FillBlockFromCharacter. It checks layout and pictures against LevelFacts from a
 * run of the game, then checks either the field's start and goal or the fight's starts and arena
 * needs. CheckPlacements parses rows as the game streams them, then checks slots, kinds, picture
 * sets and each enemy's position. Every check reports through one Report.
 */
#include "map_checker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>

#include "enemies/enemies.h"
#include "level_cells.h"
#include "player/anchor.h"
#include "stage/block_characters.h"
#include "stage/block_map.h"

namespace {

// Problems of one kind beyond this many are only counted.
constexpr int kShownPerKind = 20;
// She may drop this far onto the floor under her start point.
constexpr double kStartDrop = 3 * kCellSize;
// The heroine's body box around her centre, and her feet below it.
constexpr double kBodyHalfWidth = 20, kBodyHalfHeight = 35, kFeetReach = 35, kFeetBelow = 55;
// Fields in one placement row; a row is complete only when all of them have been read.
constexpr int kPlacementFields = 10;

// The map text cut into its lines as the loader reads them.
struct MapText {
    std::vector<std::string> lines;
    int width = 0;             // the last line's length: the map's number of columns
    std::vector<Block> cells;  // width x lines, as the loader would fill them

    // Cells are stored row by row, width cells to a row. A column or row outside the map gives
    // nullptr, which callers treat as no block.
    const Block* At(int column, int row) const {
        if (column < 0 || row < 0 || column >= width || row >= static_cast<int>(lines.size())) {
            return nullptr;
        }
        return &cells[static_cast<size_t>(row) * width + column];
    }
};

// Splits on line feeds only, so carriage returns stay in the lines for CheckLayout to report.
MapText ReadMapText(const std::string& text) {
    MapText m;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        m.lines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // A file ending with a line feed is judged by its last line of text, so
    // that one mistake does not make every line look wrong.
    if (m.lines.size() > 1 && m.lines.back().empty()) m.lines.pop_back();
    // Every row gets this width. With the lines "ab" and "abc", both rows are 3 cells and the
    // first is filled out with a space; characters of a longer line past the width never reach a
    // cell.
    m.width = static_cast<int>(m.lines.back().size());
    m.cells.assign(m.lines.size() * m.width, Block{});
    for (size_t r = 0; r < m.lines.size(); ++r) {
        for (int c = 0; c < m.width; ++c) {
            const int byte = c < static_cast<int>(m.lines[r].size())
                                 ? static_cast<unsigned char>(m.lines[r][c])
                                 : ' ';
            FillBlockFromCharacter(m.cells[r * m.width + c], c, static_cast<int>(r), byte);
        }
    }
    return m;
}

// Printable ASCII is quoted as its character; anything else, the space included, is shown as its
// hex byte.
std::string Shown(unsigned char c) {
    char text[16];
    if (c >= 0x21 && c < 0x7f) {
        std::snprintf(text, sizeof text, "'%c'", c);
    } else {
        std::snprintf(text, sizeof text, "byte 0x%02x", c);
    }
    return text;
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Collects the problems of one file, counting those beyond the first few of
// each kind.
class Report {
public:
    explicit Report(const std::string& file) : file_(file) {}

    // Every call is counted under its kind, but only the first kShownPerKind of each kind are
    // kept. The rest appear only in the summary that Finish adds.
    void Add(const std::string& kind, int line, int column, const std::string& what,
             bool warning = false) {
        if (++counts_[kind] <= kShownPerKind) {
            problems_.push_back({file_, line, column, warning, what});
        }
    }

    // In the order of the file, so that a reader goes down it once.
    std::vector<MapProblem> Finish() {
        std::stable_sort(problems_.begin(), problems_.end(),
                         [](const MapProblem& a, const MapProblem& b) {
                             return a.line != b.line ? a.line < b.line : a.column < b.column;
                         });
        // Summaries are added after the sort, so they come at the end, in the alphabetical order
        // of their kinds: 25 "start" problems give 20 shown and "5 more: start".
        for (const auto& [kind, count] : counts_) {
            if (count > kShownPerKind) {
                problems_.push_back(
                    {file_, 0, 0, false, std::to_string(count - kShownPerKind) + " more: " + kind});
            }
        }
        return problems_;
    }

private:
    std::string file_;
    std::vector<MapProblem> problems_;
    std::map<std::string, int> counts_;
};

void CheckLayout(const std::string& text, const MapText& m, const LevelFacts& facts,
                 Report* report) {
    // ReadMapText drops that empty last line, so its line number is one past the lines it kept.
    if (!text.empty() && text.back() == '\n') {
        report->Add("line feed at the end", static_cast<int>(m.lines.size()) + 1, 1,
                    "the file ends with a line feed: the game takes the empty line after it as "
                    "the map's width, so the map would have no columns");
    }
    if (m.width > kGridColumns) {
        report->Add("too wide", static_cast<int>(m.lines.size()), kGridColumns + 1,
                    "the map is " + std::to_string(m.width) + " columns wide; the grid holds " +
                        std::to_string(kGridColumns));
    }
    if (static_cast<int>(m.lines.size()) > kGridRows) {
        report->Add("too high", kGridRows + 1, 1,
                    "the map has " + std::to_string(m.lines.size()) + " rows; the grid holds " +
                        std::to_string(kGridRows));
    }
    for (size_t r = 0; r < m.lines.size(); ++r) {
        const int length = static_cast<int>(m.lines[r].size());
        // Each line is measured against the last line's length; the column points just past the
        // shorter of the two.
        if (length != m.width) {
            report->Add("line length", static_cast<int>(r) + 1, std::min(length, m.width) + 1,
                        "the line is " + std::to_string(length) +
                            " characters long; every line must be as long as the last (" +
                            std::to_string(m.width) + ")");
        }
        // Each byte is read as the loader would read it alone at this cell. Carriage returns and
        // the 0xff end byte are skipped, because they have their own reports.
        for (int c = 0; c < length; ++c) {
            const unsigned char byte = static_cast<unsigned char>(m.lines[r][c]);
            const int line = static_cast<int>(r) + 1, column = c + 1;
            if (byte == '\r') {
                report->Add("carriage return", line, column,
                            "a carriage return: save the map with plain line feeds");
                continue;
            }
            if (byte == 255) {
                report->Add("end byte", line, column, "byte 0xff ends the map here");
                continue;
            }
            Block b{};
            FillBlockFromCharacter(b, c, static_cast<int>(r), byte);
            // An existing block that gets no class marks a byte the loader does not know.
            if (b.blockClass == BlockClass::Empty && b.exists) {
                report->Add("unknown character", line, column,
                            Shown(byte) +
                                " is not a map character (it shows as the unknown-"
                                "character picture)");
            } else if (b.exists && !facts.loadsImage[std::clamp(b.image, 0, 100)]) {
                // The image index is clamped to 0 to 100 so that it always falls inside
                // loadsImage, which has 101 entries.
                report->Add("picture not loaded", line, column,
                            Shown(byte) + " is drawn with block picture " +
                                std::to_string(b.image) + ", which stage " +
                                std::to_string(facts.stage) +
                                " does not load: it would be invisible");
            }
        }
    }
}

// The cell under a world point as (line, column) of the file.
void FilePlace(double x, double y, int* line, int* column) {
    *line = static_cast<int>(std::floor(y / kCellSize)) + 1;
    *column = static_cast<int>(std::floor(x / kCellSize)) + 1;
}

// Pixel bounds of the map are its width and line count times kCellSize. The right and bottom edges
// are outside.
bool InsideMap(const MapText& m, double x, double y) {
    return x >= 0 && y >= 0 && x < m.width * kCellSize && y < m.lines.size() * kCellSize;
}

// The solid block under a world point, or nullptr.
const Block* SolidAt(const MapText& m, double x, double y) {
    // Floor, not truncation, so a point just left of or above the map lands on column or row -1
    // and gives nullptr.
    const Block* b = m.At(static_cast<int>(std::floor(x / kCellSize)),
                          static_cast<int>(std::floor(y / kCellSize)));
    return b != nullptr && IsSolidAt(*b, x, y) ? b : nullptr;
}

std::string CharacterAt(const MapText& m, double x, double y) {
    // Truncates, so it relies on the caller having checked InsideMap first.
    const size_t r = static_cast<size_t>(y / kCellSize), c = static_cast<size_t>(x / kCellSize);
    return Shown(static_cast<unsigned char>(m.lines[r][c]));
}

void CheckStart(const MapText& m, const LevelFacts& facts, Report* report) {
    const double x = facts.startX, y = facts.startY;
    const std::string where = "the start point (" + Number(x) + ", " + Number(y) + ")";
    int line, column;
    FilePlace(x, y, &line, &column);
    if (!InsideMap(m, x, y)) {
        report->Add("start", 0, 0, where + " lies outside the map");
        return;
    }
    // Nine samples of her 40 by 70 body box: the corners, the edge middles and the centre. The -1
    // keeps the right and bottom samples on the box's last pixel, and the first solid sample ends
    // the check.
    for (double by : {y - kBodyHalfHeight, y, y + kBodyHalfHeight - 1}) {
        for (double bx : {x - kBodyHalfWidth, x, x + kBodyHalfWidth - 1}) {
            if (InsideMap(m, bx, by) && SolidAt(m, bx, by) != nullptr) {
                int l, c;
                FilePlace(bx, by, &l, &c);
                report->Add(
                    "start", l, c,
                    where + ": her body would stand inside the solid " + CharacterAt(m, bx, by));
                return;
            }
        }
    }
    // A floor line under her feet, not far below.
    const int firstRow = static_cast<int>(y / kCellSize);
    // The scan runs from her centre's row down to kFeetBelow plus kStartDrop below her centre.
    const int lastRow = static_cast<int>((y + kFeetBelow + kStartDrop) / kCellSize);
    for (int r = firstRow; r <= lastRow; ++r) {
        // Columns cover her feet's reach, with one extra cell on the left.
        for (int c = static_cast<int>((x - kFeetReach) / kCellSize) - 1;
             c <= static_cast<int>((x + kFeetReach) / kCellSize); ++c) {
            const Block* b = m.At(c, r);
            if (b == nullptr || !b->exists) continue;
            for (const BlockLine& l : b->lines) {
                if (!IsFloorLine(l)) continue;
                // A floor line counts when it overlaps her feet's span and its higher end lies
                // between her centre and kFeetBelow plus kStartDrop below it. A line above her
                // centre does not count.
                const double left = std::min(l.startX, l.endX), right = std::max(l.startX, l.endX);
                const double top = std::min(l.startY, l.endY);
                if (right > x - kFeetReach && left < x + kFeetReach && top >= y &&
                    top <= y + kFeetBelow + kStartDrop) {
                    return;
                }
            }
        }
    }
    // No floor was found, so the problem is reported at the cell under her centre.
    report->Add("start", line, column,
                where + " has no floor under it within " + Number(kStartDrop / kCellSize) +
                    " cells: she would fall");
}

void CheckGoal(const MapText& m, const LevelFacts& facts, Report* report) {
    if (facts.goalX < 0 || facts.goalX >= m.width * kCellSize) {
        report->Add("goal", 1, 0,
                    "the goal x (" + Number(facts.goalX) + ") lies outside the map, which is " +
                        std::to_string(m.width * static_cast<int>(kCellSize)) + " px wide");
    }
}

// Where the fight starts: inside the map's width and not inside a block (a
// shaft may start her below its few rows).
void CheckFightStart(const MapText& m, const LevelFacts& facts, Report* report) {
    // A point outside the map's width is reported on its own. A point with x inside the map but y
    // outside its rows is not tested for solid cells.
    const auto check = [&](double x, double y, const std::string& who) {
        int line, column;
        FilePlace(x, y, &line, &column);
        if (x < 0 || x >= m.width * kCellSize) {
            report->Add("fight start", 0, 0,
                        who + " (" + Number(x) + ", " + Number(y) + ") lies outside the map");
        } else if (InsideMap(m, x, y) && SolidAt(m, x, y) != nullptr) {
            report->Add("fight start", line, column,
                        who + " (" + Number(x) + ", " + Number(y) + ") is inside the solid " +
                            CharacterAt(m, x, y));
        }
    };
    check(facts.startX, facts.startY, "the heroine's start");
    // The boss's start is checked only when the run found a boss.
    if (facts.hasBoss) check(facts.bossX, facts.bossY, "the boss's start");
}

void CheckArenaNeeds(const MapText& m, const LevelFacts& facts, Report* report) {
    const ArenaNeeds& n = facts.needs;
    const std::string& top = m.lines.front();
    // Cells are counted from 0 here and from 1 in messages: hookColumn 4 with hookCount 3 checks
    // indexes 4 to 6, named columns 5 to 7.
    for (int c = n.hookColumn; c < n.hookColumn + n.hookCount; ++c) {
        const std::string which = "columns " + std::to_string(n.hookColumn + 1) + " to " +
                                  std::to_string(n.hookColumn + n.hookCount);
        if (c >= static_cast<int>(top.size())) {
            report->Add("hook cells", 1, 0,
                        "the fight writes hooks into " + which +
                            " of the first line; the map must reach that far");
            // Once the line ends before the hook columns, one report is enough.
            break;
        }
        if (top[c] != ' ') {
            report->Add("hook cells", 1, c + 1,
                        "the fight writes hooks into " + which +
                            " of the first line: leave them empty, not " +
                            Shown(static_cast<unsigned char>(top[c])));
        }
    }
    if (n.freeHookCells > 0) {
        // Every space in the first line is counted, the hook columns included.
        const int empty = static_cast<int>(std::count(top.begin(), top.end(), ' '));
        if (empty < n.freeHookCells) {
            report->Add("hook cells", 1, 0,
                        "the first line has " + std::to_string(empty) +
                            " empty cells; the fight puts each new hook into the first empty "
                            "one and needs " +
                            std::to_string(n.freeHookCells));
        }
    }
    if (n.wallCell) {
        const Block* b = m.At(n.wallColumn, n.wallRow);
        // A cell outside the map reads as a space, so it is reported as not being a '{'.
        const char c = b != nullptr ? m.lines[n.wallRow][n.wallColumn] : ' ';
        if (c != '{') {
            report->Add("wall cell", n.wallRow + 1, n.wallColumn + 1,
                        "the fight turns this cell's lines into the shaft's walls: it must be a "
                        "'{', not " +
                            Shown(static_cast<unsigned char>(c)));
        }
    }
    if (n.hookAboveStart) {
        const double x = facts.startX, y = facts.startY;
        bool found = false;
        // Every cell is scanned for a hookable block whose box spans her x and whose bottom lies
        // above her within kAnchorRange. The first match stops both loops.
        for (int r = 0; r < static_cast<int>(m.lines.size()) && !found; ++r) {
            for (int c = 0; c < m.width && !found; ++c) {
                const Block& b = *m.At(c, r);
                found = b.exists && b.hookable && b.boxLeft < x && b.boxRight > x &&
                        b.boxBottom < y && b.boxBottom > y - kAnchorRange;
            }
        }
        if (!found) {
            int line, column;
            FilePlace(x, y, &line, &column);
            report->Add("hook above", line, column,
                        "the fight throws the anchor straight up from (" + Number(x) + ", " +
                            Number(y) + "): it needs a hook above her within " +
                            Number(kAnchorRange) + " px");
        }
    }
    // The map must be wider than the chase end plus one cell; a chaseEndX of 0 or less turns the
    // check off.
    if (n.chaseEndX > 0 && m.width * kCellSize <= n.chaseEndX + kCellSize) {
        report->Add("chase", static_cast<int>(m.lines.size()), m.width,
                    "the chase runs to x = " + Number(n.chaseEndX) +
                        ": the map must be wider than " + Number(n.chaseEndX + kCellSize) +
                        " px, not " + std::to_string(m.width * static_cast<int>(kCellSize)));
    }
}

}  // namespace

// Line and column are left out when they are 0: "a.map:3:5: error: ..." but "a.map: error: the map
// is empty".
std::string FormatProblem(const MapProblem& p) {
    std::string place = p.file;
    if (p.line > 0) place += ":" + std::to_string(p.line);
    if (p.column > 0) place += ":" + std::to_string(p.column);
    return place + (p.warning ? ": warning: " : ": error: ") + p.what;
}

std::vector<MapProblem> CheckMap(const std::string& file, const std::string& text,
                                 const LevelFacts& facts) {
    Report report(file);
    // An empty text would give a map of one empty line and no columns, so this is the only problem
    // given.
    if (text.empty()) {
        report.Add("empty", 0, 0, "the map is empty");
        return report.Finish();
    }
    // The text is cut once, and both the layout checks and the position checks use it.
    const MapText m = ReadMapText(text);
    CheckLayout(text, m, facts, &report);
    // A field map for a stage that has only a fight gets no position checks.
    if (!facts.boss && facts.bossOnly) {
        report.Add("no field", 0, 0,
                   "stage " + std::to_string(facts.stage) +
                       " has no field part: the game never loads this map");
    } else if (facts.boss) {
        CheckFightStart(m, facts, &report);
        CheckArenaNeeds(m, facts, &report);
    } else {
        CheckStart(m, facts, &report);
        CheckGoal(m, facts, &report);
    }
    return report.Finish();
}

namespace {

// One row of a placement file with where it starts.
struct PlacementRow {
    // Where the row's first field starts, and how many fields were read.
    int line = 0, column = 0;
    int fields = 0;
    std::string values[kPlacementFields];
};

// The placement format as the game reads it: two header lines, then a stream
// of fields ended by commas or line feeds, ten to a row; a "/" skips the rest
// of its line and starts the field again.
std::vector<PlacementRow> ReadPlacementRows(const std::string& text) {
    std::vector<PlacementRow> rows;
    size_t i = 0;
    int line = 1;
    // The loop's increment also steps past the second line feed, so i starts at the first byte of
    // the third line.
    for (int skipped = 0; skipped < 2 && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++skipped;
            ++line;
        }
    }
    PlacementRow row;
    std::string field;
    size_t lineStart = i;
    bool fieldStarted = false;
    // Stores the field and starts a new row after the tenth. A field with no text still counts, so
    // a trailing comma before a line feed shifts every later field.
    const auto endField = [&]() {
        row.values[row.fields++] = field;
        field.clear();
        fieldStarted = false;
        if (row.fields == kPlacementFields) {
            rows.push_back(row);
            row = PlacementRow{};
        }
    };
    // Reading stops at the end of the text or at a 0xff byte.
    for (; i < text.size() && static_cast<unsigned char>(text[i]) != 255; ++i) {
        const char c = text[i];
        // The row's place is taken from the first character it reads, unless that character is a
        // '/'.
        if (row.fields == 0 && !fieldStarted && c != '/') {
            row.line = line;
            row.column = static_cast<int>(i - lineStart) + 1;
        }
        // A '/' throws away the field being read and skips to the line feed. The loop's increment
        // then passes that line feed, so the line count is raised here.
        if (c == '/') {
            field.clear();
            fieldStarted = false;
            while (i < text.size() && text[i] != '\n') ++i;
            ++line;
            lineStart = i + 1;
        } else if (c == ',' || c == '\n') {
            endField();
            if (c == '\n') {
                ++line;
                lineStart = i + 1;
            }
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // A last field with no comma or line feed after it is still stored.
    if (!field.empty()) endField();
    // A partial row is kept so that CheckPlacements can report it as short.
    if (row.fields > 0) rows.push_back(row);
    return rows;
}

}  // namespace

std::vector<MapProblem> CheckPlacements(const std::string& file, const std::string& text,
                                        const std::string& mapText) {
    Report report(file);
    const MapText m = ReadMapText(mapText);
    const std::vector<PlacementRow> rows = ReadPlacementRows(text);
    // Each slot maps to the line of the first row that used it.
    std::map<long, int> slotLines;
    for (size_t n = 0; n < rows.size(); ++n) {
        const PlacementRow& row = rows[n];
        const auto value = [&row](int i) {
            // strtol gives 0 for text without a number, so an empty field reads as slot, kind or
            // set 0.
            return std::strtol(row.values[i].c_str(), nullptr, 10);
        };
        const auto place = [&row](int i) {
            // Coordinates go through float before the checks, so they are judged at float
            // precision.
            return static_cast<double>(
                static_cast<float>(std::strtod(row.values[i].c_str(), nullptr)));
        };
        // Once kPlacementCount rows have been read, one report marks the first dropped row, and
        // the rest are not looked at.
        if (n == kPlacementCount) {
            report.Add("rows", row.line, row.column,
                       "the table holds 1000 rows; the rest are dropped");
            break;
        }
        const bool cutShort = row.fields < kPlacementFields;
        if (cutShort) {
            report.Add("short row", row.line, row.column,
                       "the row has only " + std::to_string(row.fields) +
                           " of its ten fields: its enemy never appears");
        }
        // A row that does not start at column 1 means fields ran over from an earlier line. This
        // is a warning, not an error.
        if (row.column != 1) {
            report.Add("row start", row.line, row.column,
                       "a row starts in the middle of the line: a line before holds more than "
                       "ten fields (a comma at its end?)",
                       true);
        }
        // A short row has no values to check beyond its report.
        if (cutShort) continue;
        const long slot = value(0), kind = value(2), set = value(3);
        // A slot out of range is not recorded. For a duplicate, slotLines keeps the first row's
        // line.
        if (slot < 0 || slot >= kFieldEnemyCount) {
            report.Add("slot", row.line, row.column,
                       "slot " + std::to_string(slot) + " is outside 0 to 999: the row is dropped");
        } else if (slotLines.count(slot) != 0) {
            report.Add("slot", row.line, row.column,
                       "slot " + std::to_string(slot) + " is also the slot of line " +
                           std::to_string(slotLines[slot]) + ": only one of them lives at a time",
                       true);
        } else {
            slotLines[slot] = row.line;
        }
        if (kind < 0 || kind >= kEnemyKindCount) {
            report.Add("kind", row.line, row.column,
                       "kind " + std::to_string(kind) + " is outside 0 to 14: the row is dropped");
        }
        if (set < 0 || set >= kEnemyPictureSets) {
            report.Add(
                "set", row.line, row.column,
                "picture set " + std::to_string(set) + " is outside 0 to 4: the row is dropped");
        }
        // Fields 4 and 5 are the enemy's x and y; fields 0, 2 and 3 above are its slot, kind and
        // picture set.
        const double x = place(4), y = place(5);
        const std::string where = "the enemy at (" + Number(x) + ", " + Number(y) + ")";
        if (!InsideMap(m, x, y)) {
            report.Add("outside", row.line, row.column, where + " lies outside the map");
        } else if (SolidAt(m, x, y) != nullptr) {
            int l, c;
            FilePlace(x, y, &l, &c);
            report.Add("solid", row.line, row.column,
                       where + " stands inside the solid " + CharacterAt(m, x, y) + " at line " +
                           std::to_string(l) + ", column " + std::to_string(c) + " of the map");
        }
    }
    return report.Finish();
}

// Takes a stage digit 0 to 7 and an area digit 0 or 1 from a name such as "maps/stage3-1.csv",
// giving 3 and 1; any folder may come before it. Any other name returns false and leaves stage and
// area unchanged.
bool AreaOfFileName(const std::string& path, int* stage, int* area) {
    static const std::regex name(R"((^|.*/)stage([0-7])-([01])\.(map|csv)$)");
    std::smatch match;
    if (!std::regex_match(path, match, name)) return false;
    *stage = std::stoi(match[2]);
    *area = std::stoi(match[3]);
    return true;
}
