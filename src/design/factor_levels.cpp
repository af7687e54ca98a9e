/*
 * Decides what the factor grid accepts and turns its texts into the experiment's record. During
 * editing, the key rules judge each character and the level limits judge a move to Level 3 or 4,
 * answering with a message and the column to use instead. FactorRowStatus reduces a row to one
 * number, for stored texts and for the grid's own alike. On OK, AcceptFactorGrid rebuilds the
 * statuses, and only a complete grid goes on to the reset, the store and the next screen. A row of
 * the grid stands for a column of the array throughout.
 */
#include "design/factor_levels.h"

#include <algorithm>

#include "core/file_text_keys.h"
#include "core/file_widths.h"
#include "core/screen_codes.h"
#include "design/array_editor.h"
#include "design/array_names.h"
#include "platform/basic/conversions.h"
#include "platform/basic/text_file.h"

namespace kv {
namespace {

// The number of trials does not identify an array: L16 and M16 both have 16, L32 and M32 both have
// 32, and only the column count tells them apart.
constexpr ArrayType kArrayTypes[] = {
    {"L4", " L-4", 4, 3},     {"L8", " L-8", 8, 7},     {"L9", " L-9", 9, 4},     {"L12", " L-12", 12, 11},
    {"L16", " L-16", 16, 15}, {"M16", " M-16", 16, 5},  {"L18", " L-18", 18, 8},  {"L27", " L-27", 27, 13},
    {"L32", " L-32", 32, 31}, {"M32", " M-32", 32, 10}, {"L54", " L-54", 54, 26}, {"L64", " L-64", 64, 63},
    {"L81", " L-81", 81, 40},
};

bool IsHighLevelCol(int col) { return col == kLevel3Col || col == kLevel4Col; }

LevelLimitOutcome Refuse(std::string message, int col) { return {true, std::move(message), col}; }

std::string ThreeLevelsOnly(int arrayRows) {
    return "The columns of an L-" + std::to_string(arrayRows) + " array can only have 3 levels.";
}

// One column with Level 3 or 4 at a time; a counted row is given up once its Level 3 and 4 are empty.
LevelLimitOutcome CountL8(int row, LevelCounting& k, const HighLevelsEmpty& empty) {
    // The slot is released before the rows are compared, so emptying Level 3 and 4 of the counted
    // row lets another row take over at once. With row 3 counted and still described, a move to
    // Level 3 of row 5 is refused and sent to Level 2.
    if (k.MultiLevelCount != 0 && empty(k.MultiLevelRows(1))) {
        k.MultiLevelRows(1) = 0;
        k.MultiLevelCount = 0;
    }
    if (k.MultiLevelRows(1) != row) {
        if (k.MultiLevelCount != 0)
            return Refuse("An L-8 array can only have one column with three or four levels.", kLevel2Col);
        k.MultiLevelCount = 1;
        k.MultiLevelRows(1) = static_cast<int16_t>(row);
    }
    return {};
}

// At most five such columns; counted rows are given up, from the last slot down, only once all five slots
// are taken.
LevelLimitOutcome CountL16(int arrayRows, int row, LevelCounting& k, const HighLevelsEmpty& empty) {
    // A row that already has a slot passes even when all five are taken, so it can go between its
    // own Level 3 and 4.
    for (int s = 1; s <= 5; ++s)
        if (k.MultiLevelRows(s) == row) return {};
    if (k.MultiLevelCount >= 5) {
        // The scan goes on after the first empty row, so every counted row without Level 3 and 4
        // texts loses its slot in this one pass.
        for (int s = 5; s >= 1; --s) {
            if (k.MultiLevelRows(s) != 0 && empty(k.MultiLevelRows(s))) {
                k.MultiLevelRows(s) = 0;
                --k.MultiLevelCount;
            }
        }
        if (k.MultiLevelCount >= 5)
            return Refuse("An L-" + std::to_string(arrayRows) +
                              " array can only have 5 columns with three or four levels.",
                          kLevel2Col);
    }
    // Released slots can lie anywhere among the five, so the first one holding 0 is taken, not the
    // one after the count.
    for (int s = 1; s <= 5; ++s) {
        if (k.MultiLevelRows(s) == 0) {
            k.MultiLevelRows(s) = static_cast<int16_t>(row);
            ++k.MultiLevelCount;
            break;
        }
    }
    return {};
}

std::string Trimmed(const std::string& s) { return TrimStr(s); }

bool NoText(const std::string& trimmed, const char* marker) { return trimmed.empty() || trimmed == marker; }

}  // namespace

const ArrayType* FindArrayType(const std::string& name) {
    for (const ArrayType& t : kArrayTypes)
        if (name == t.name) return &t;
    return nullptr;
}

size_t FactorCellWidth(int gridCol, bool outer) {
    if (gridCol == kNameCol) return outer ? file_width::NoiseFactorName : file_width::FactorName;
    if (outer) return file_width::NoiseLevelDesc;
    return gridCol == kLevel1Col ? file_width::LevelDesc1 : 13;
}

std::string FactorKeyRefusal(const TextAroundKey& text, int key, size_t width) {
    FileTextKeys keys;
    keys.width = width;
    keys.asciiOnly = true;
    return FileTextKeyRefusal(text, key, keys);
}

// A negative key is refused here before the text rule is asked.
bool FactorKeyAccepted(const TextAroundKey& text, int key, size_t width) {
    return key >= 0 && FactorKeyRefusal(text, key, width).empty();
}

std::string CommentKeyRefusal(const TextAroundKey& text, int key) {
    // Control keys reach the box, which types none of them (Return presses the default button).
    const bool control = key >= 0 && key < 32;
    if (!control) {
        std::string why = FileTextKeyRefusal(text, key, {});
        if (!why.empty()) return why;
    }
    // A box with 70 characters still takes one more, which makes 71. From then on only Backspace
    // (8) and Delete (127) are exempt, so even Return is refused.
    if (text.Characters() > 70 && key != 8 && key != 127)
        return "a line of the project description takes at most 71 characters";
    return {};
}

bool CommentKeyAccepted(const TextAroundKey& text, int key) {
    return key >= 0 && CommentKeyRefusal(text, key).empty();
}

// M/U and N/A become the markers that FactorRowStatus knows, so an edited design gets back its
// unused and interaction columns. They have this meaning in Level 1 only; at another level the
// same text is shown as it stands.
std::string GridLevelText(const std::string& stored, int level, bool outer) {
    if (stored == "---------") return kNoLevelText;
    if (level == 1) {
        const std::string t = TrimStr(stored);
        if (t == "M/U") return "*UNUSED*";
        if (t == "N/A") return "*INTER*";
    }
    // Blanks alone count as no text for a noise factor, while an inner level of blanks is returned
    // unchanged; FactorRowStatus trims it and still finds nothing there.
    if (stored.empty() || (outer && TrimStr(stored).empty())) return kNoLevelText;
    return stored;
}

// The name and Levels 1 and 2 return before any counting, so placing the box there never takes a
// slot. L8 and L16 depend on what other rows hold and use the counting; the others are decided
// from the array, column and row alone.
LevelLimitOutcome ApplyLevelLimits(const std::string& arrayName, int arrayRows, int col, int row,
                                   LevelCounting& counting, const HighLevelsEmpty& highLevelsEmpty) {
    if (!IsHighLevelCol(col)) return {};
    if (arrayName == "L8") return CountL8(row, counting, highLevelsEmpty);
    if (arrayName == "L16") return CountL16(arrayRows, row, counting, highLevelsEmpty);
    return ArrayTypeLevelLimit(arrayName, arrayRows, col, row);
}

LevelLimitOutcome ArrayTypeLevelLimit(const std::string& arrayName, int arrayRows, int col, int row) {
    if (!IsHighLevelCol(col)) return {};
    const std::string n = std::to_string(arrayRows);
    if (arrayName == "L4" || arrayName == "L12")
        return Refuse("An L-" + n + " array cannot have 3 or 4 levels!", kLevel2Col);
    if (arrayName == "M32") {
        if (row == 1) return Refuse("The first column of an M-32 array can only have 2 levels.", kLevel2Col);
        return {};
    }
    // Row 1 is tested before the Level 4 rule because its box goes back further. In an L18, Level
    // 4 of row 1 is sent to Level 2, but Level 4 of row 2 to Level 3.
    if (arrayName == "L18" || arrayName == "L54") {
        if (row == 1)
            return Refuse("The first column of an L-" + arrayName.substr(arrayName.size() - 2) +
                              " array can only be two levels.",
                          kLevel2Col);
        if (col == kLevel4Col) return Refuse(ThreeLevelsOnly(arrayRows), kLevel3Col);
        return {};
    }
    if (arrayName == "L9" || arrayName == "L27" || arrayName == "L81") {
        if (col == kLevel4Col) return Refuse(ThreeLevelsOnly(arrayRows), kLevel3Col);
        return {};
    }
    // M16, L32 and L64 have no limit by type; L8 and L16 also end here when asked without
    // counting.
    return {};
}

// Takes the highest level number found in each column of the array as that column's capacity. An
// empty list sets no limit, because ColumnLevelLimit passes a row it has no entry for.
std::vector<int> ColumnLevelCapacity(const ExperimentRecord& r, int arrayRows, int arrayColumns) {
    // A manual design's array is shaped by the user in the array editor after the grid, whose OK holds each
    // factor column to its factor's levels: the grid keeps to the array type's rules alone there.
    if (r.EditMode != "AUTO") return {};
    const int rows = std::clamp(arrayRows, 0, kMaxTrials);
    const int columns = std::clamp(arrayColumns, 0, kMaxColumns);
    // The sizes are tried before the record's own array name. Whichever name is used, the size
    // check after reading turns down a data file of another shape.
    std::string name = ArrayNameForSizes(rows, columns);
    if (name.empty()) name = r.CurrentArrayName;
    Table2<uint8_t> standard = EmptyLevelTable();
    int16_t standardRows = 0, standardColumns = 0;
    std::string problem;
    if (!ReadArrayDataFile(ArrayDataFilePath(name), standard, standardRows, standardColumns, problem) ||
        standardRows != rows || standardColumns != columns)
        return {};
    // Both tables hold trials by columns.
    Table2<uint8_t> laid = standard;
    if (r.EditArray == "INNER")
        MarkTableColumns(laid, Table<int16_t>(1, 1), rows, columns, "AUTO", r.AutoColumnCode);
    auto highest = [rows](const Table2<uint8_t>& t, int c) {
        int h = 0;
        for (int row = 1; row <= rows; ++row) h = std::max<int>(h, t(row, c));
        return h;
    };
    // Index 0 stays unused so that a grid row serves directly as the index.
    std::vector<int> levels(static_cast<size_t>(columns) + 1, 0);
    for (int c = 1; c <= columns; ++c) {
        int h = highest(laid, c);
        if (h == 0) h = highest(standard, c);
        levels[static_cast<size_t>(c)] = h;
    }
    return levels;
}

LevelLimitOutcome ColumnLevelLimit(const std::vector<int>& levels, int col, int row) {
    if (!IsHighLevelCol(col) || row < 1 || static_cast<size_t>(row) >= levels.size()) return {};
    const int held = levels[static_cast<size_t>(row)];
    // col - kNameCol is the level number. On a column holding 3 levels, grid column 5 means Level
    // 4, which is refused, and the box goes to column 1 + 3 = 4.
    if (held == 0 || col - kNameCol <= held) return {};
    // A factor needs two descriptions, so the box is not sent below Level 2 even where the column
    // holds only 1.
    const int last = std::max(held, 2);
    return Refuse("This column of the array holds only " + std::to_string(last) + " levels.",
                  kNameCol + last);
}

// The Level 1 markers are tested before the name, so a marked row is settled whatever its name
// cell holds. Described levels must follow on without a gap: texts in Levels 1, 2 and 4 with Level
// 3 empty give 2.
int16_t FactorRowStatus(const FactorRowTexts& row) {
    const std::string l1 = Trimmed(row.level[1]);
    if (l1 == "*UNUSED*") return -1;
    if (l1 == "*INTER*") return 1;
    if (l1 == "*UPGRADE*") return -2;
    // An empty cell says as little as its marker: a factor needs a name and two level descriptions.
    if (NoText(Trimmed(row.name), kNoFactorName)) return 0;
    if (NoText(l1, kNoLevelText)) return 0;
    if (NoText(Trimmed(row.level[2]), kNoLevelText)) return 0;
    int16_t status = 2;
    if (!NoText(Trimmed(row.level[3]), kNoLevelText)) {
        status = 3;
        if (!NoText(Trimmed(row.level[4]), kNoLevelText)) status = 4;
    }
    return status;
}

Table<int16_t> DescribedColumnStatus(const Table<std::string>& names, const Table2<std::string>& levels,
                                     int columns, bool outer) {
    // The list keeps one element even for no columns; the loop then does not run.
    Table<int16_t> status(1, std::max(columns, 1));
    for (int c = 1; c <= columns; ++c) {
        FactorRowTexts row;
        row.name = names(c);
        // The stored text is first put in its grid form, so M/U and N/A are read as markers and
        // not as descriptions.
        for (int l = 1; l <= kMaxLevels; ++l) row.level[l] = GridLevelText(levels(c, l), l, outer);
        status(c) = FactorRowStatus(row);
    }
    return status;
}

// The statuses are written even when the grid turns out incomplete. Unused (-1), upgrade (-2) and
// interaction (1) columns count as complete; only 0 does not.
bool RebuildColumnStatus(ExperimentRecord& r, const std::vector<FactorRowTexts>& rows, int* interactions) {
    const int columns = static_cast<int>(rows.size());
    Table<int16_t>& status = r.EditArray == "INNER" ? r.ColumnStatus : r.OuterColumnStatus;
    status.ReDim(1, columns > 0 ? columns : 1);
    int inter = 0;
    bool complete = columns > 0;  // a grid without rows describes nothing
    for (int c = 1; c <= columns; ++c) {
        status(c) = FactorRowStatus(rows[c - 1]);
        if (status(c) == 1) ++inter;
        if (status(c) == 0) complete = false;
    }
    if (interactions) *interactions = inter;
    return complete;
}

void StoreFactorTexts(ExperimentRecord& r, const std::vector<FactorRowTexts>& rows, int arrayRows) {
    const int columns = static_cast<int>(rows.size());
    // Each conditional below yields the field itself, so one assignment serves both the inner and
    // the outer array.
    const bool inner = r.EditArray == "INNER";
    for (int c = 1; c <= columns; ++c) {
        (inner ? r.FactorName(c) : r.NoiseFactorName(c)) = rows[c - 1].name;
        // FactorRowTexts has entries up to level[4], so kMaxLevels must not go above 4.
        for (int l = 1; l <= kMaxLevels; ++l)
            (inner ? r.LevelDesc(c, l) : r.NoiseLevelDesc(c, l)) = rows[c - 1].level[l];
    }
    (inner ? r.NumTrials : r.NumOuterTrials) = static_cast<int16_t>(arrayRows);
    (inner ? r.NumColumns : r.NumOuterColumns) = static_cast<int16_t>(columns);
}

// A refusal leaves the record with new statuses but with its earlier texts, sizes and next screen.
FactorGridVerdict AcceptFactorGrid(ExperimentRecord& r, const std::string& arrayName, int arrayRows,
                                   const std::vector<FactorRowTexts>& rows) {
    int interactions = 0;
    const bool complete = RebuildColumnStatus(r, rows, &interactions);
    // Tested before completeness, so an L27 with three interactions gets the message about pairs
    // even while other columns are still empty; none, two or four get past this test.
    if (arrayName == "L27" && interactions % 2 != 0) return FactorGridVerdict::OddL27Interactions;
    if (!complete) return FactorGridVerdict::Incomplete;
    const bool inner = r.EditArray == "INNER";
    if (inner)
        reset_inner(r);
    else
        reset_outer(r);
    // The store has to follow the reset, which clears the array and would take the new texts with
    // it.
    StoreFactorTexts(r, rows, arrayRows);
    r.WhichForm = inner ? ScreenCode::Comment : ScreenCode::InnerTable;
    r.LoadStandardArray = -1;
    return FactorGridVerdict::Accepted;
}

}  // namespace kv
