/*
 * Works out which pairs of array columns interact in a given column and builds the texts shown or
 * stored for them. Two-level arrays are searched in a table the caller passes in, with the search
 * width coming from the experiment record. Three-level arrays go another way: their table is read
 * and checked from a data file first, then searched for pairs. Both ways end in a list row text
 * and in a column name that has to fit the experiment file. Nothing is kept between calls.
 */
#include "design/interactions.h"

#include <algorithm>
#include <cmath>

#include "core/file_widths.h"
#include "core/shell_utilities.h"
#include "platform/basic/conversions.h"
#include "platform/basic/text_file.h"
#include "platform/basic/vb_error.h"
#include "platform/ini/profile.h"

namespace kv {

// Tries three forms, from loosest to tightest. For " 12" and " 11" they take 20, 18 and 16
// characters. The last one is returned without being measured.
std::string InteractionColumnName(const std::string& a, const std::string& b) {
    const std::string spaced = "INTER COLS " + a + " x " + b;
    if (spaced.size() <= file_width::FactorName) return spaced;
    const std::string trimmed = "INTER COLS " + TrimStr(a) + " x " + TrimStr(b);
    if (trimmed.size() <= file_width::FactorName) return trimmed;
    return "INTER COLS " + TrimStr(a) + "x" + TrimStr(b);
}

bool IsTwoLevelTableArray(const std::string& arrayName) {
    for (const char* n : {"L4", "L8", "L16", "L32", "L64"})
        if (arrayName == n) return true;
    return false;
}

bool IsEmptyGridCell(const std::string& text) {
    return text.empty() || text == kNoLevelText || text == kNoFactorName;
}

bool IsEmptyGridRow(const FactorRowTexts& row) {
    if (!IsEmptyGridCell(row.name)) return false;
    for (int l = 1; l <= 4; ++l)
        if (!IsEmptyGridCell(row.level[l])) return false;
    return true;
}

// Once written, such a row no longer counts as empty for IsEmptyGridRow, so a second interaction
// cannot be placed over it unnoticed.
FactorRowTexts InteractionRowTexts(const std::string& name) {
    FactorRowTexts t;
    t.name = name;
    t.level[1] = "*INTER*";
    for (int l = 2; l <= 4; ++l) t.level[l] = kNoLevelText;
    return t;
}

std::string NoInteractingPairMessage(int column) {
    return "No pair of columns of this array has its interaction in column " + std::to_string(column) + ".";
}

int ColumnInteractionSearchColumns(const ExperimentRecord& r) {
    if (!IsTwoLevelTableArray(r.CurrentArrayName)) return 0;
    if (r.EditMode == "EDIT") {
        const int stored = r.EditArray == "INNER" ? r.NumColumns : r.NumOuterColumns;
        // The result becomes an index bound in PairsInteractingIn, so a stored count outside
        // 0..kMaxColumns must not get through.
        return std::clamp(stored, 0, static_cast<int>(kMaxColumns));
    }
    const ArrayType* t = FindArrayType(r.CurrentArrayName);
    return t ? t->columns : 0;
}

// Reads just the half of the table with i < j, so a pair is listed once. Seven columns mean 21
// entries looked at.
std::vector<ColumnPair> PairsInteractingIn(const Table2<uint8_t>& table64, int searchColumns, int column) {
    std::vector<ColumnPair> pairs;
    for (int i = 1; i <= searchColumns; ++i)
        for (int j = i + 1; j <= searchColumns; ++j)
            if (table64(i, j) == column) pairs.push_back({static_cast<int16_t>(i), static_cast<int16_t>(j)});
    return pairs;
}

std::string PairListText(const ColumnPair& p, int column) {
    return std::to_string(p.first) + " x " + std::to_string(p.second) + " => " + std::to_string(column);
}

int ThreeLevelColumns(const std::string& arrayName) {
    if (arrayName == "L27") return 13;
    if (arrayName == "L9") return 4;
    return 0;
}

ThreeLevelTable EmptyThreeLevelTable() { return ThreeLevelTable(1, 13, 1, 13, 1, 2); }

// Takes columns * (columns - 1) values: 156 for 13 columns, 12 for 4. As the file runs through i
// in rising order, a 4-column read simply stops after the first 12 values. `columns` must not
// exceed 13, the bound of the table.
bool ReadThreeLevelInteractions(const std::string& path, int columns, ThreeLevelTable& table,
                                std::string& problem) {
    if (!FileExists(path)) {
        problem = "the file is missing";
        return false;
    }
    // Filled on the side and moved into `table` only after the last value has passed, so that a
    // failure halfway leaves the caller's table intact.
    ThreeLevelTable read = EmptyThreeLevelTable();
    try {
        TextFileReader in(path);
        for (int i = 1; i <= columns; ++i) {
            for (int j = 1; j < i; ++j) {
                for (int k = 1; k <= 2; ++k) {
                    const double v = in.InputNumber();
                    // The whole-number and range tests also make the later cast to int16_t exact.
                    // With 4 columns, the pair (2, 1) accepts 3 and 4; it refuses 2, 5 or a
                    // repeated 3.
                    const bool column = v == std::floor(v) && v >= 1 && v <= columns && v != i && v != j;
                    if (!column || (k == 2 && v == read(i, j, 1))) {
                        problem = "the value " + TrimVar(v) + " on line " + std::to_string(in.LineNumber()) +
                                  " is not an interaction column of columns " + std::to_string(i) + " and " +
                                  std::to_string(j);
                        return false;
                    }
                    read(i, j, k) = static_cast<int16_t>(v);
                }
            }
        }
    } catch (const VbError& e) {
        if (e.Number() == kErrInputPastEnd)
            problem =
                "the file ends before the interaction columns of all " + std::to_string(columns) + " columns";
        else if (e.Number() == kErrTypeMismatch)
            problem = "it holds an item that is not a number";
        else if (e.Number() == kErrFileTooLarge)
            problem = "the file is far too large to be the interaction data file";
        else
            problem = e.Description();
        return false;
    }
    table = std::move(read);
    return true;
}

// No separator is inserted, so the folder in the INI file has to end with one.
std::string ThreeLevelDataFilePath() {
    return ReadIniString("PATHS", "DATAPATH", "", kIniFileName) + "DATA-2TB";
}

std::string ThreeLevelFileMessage(const std::string& path, const std::string& problem) {
    return "The interaction data file " + path + " could not be read: " + problem +
           ".\r\nPlease check that the data folder of Kestrava-4 holds the data files as installed.";
}

// Here the first column of a pair is the larger one, the reverse of PairsInteractingIn. The 156
// entries for 13 columns average 12 per column, which is the cap; pairs beyond it are dropped
// without notice. In 3 - k, k = 1 gives 2 and k = 2 gives 1, the other interaction column.
std::vector<ThreeLevelPair> PairsWithInteractionColumn(const ThreeLevelTable& table, int columns,
                                                       int column) {
    std::vector<ThreeLevelPair> pairs;
    for (int i = 1; i <= columns; ++i)
        for (int j = 1; j < i; ++j)
            for (int k = 1; k <= 2; ++k)
                if (table(i, j, k) == column && static_cast<int>(pairs.size()) < kThreeLevelListRows)
                    pairs.push_back({static_cast<int16_t>(i), static_cast<int16_t>(j), table(i, j, 3 - k)});
    return pairs;
}

std::string ThreeLevelListText(const ThreeLevelPair& p, int column) {
    return std::to_string(p.first) + " x " + std::to_string(p.second) + " => " + std::to_string(column) +
           " & " + std::to_string(p.other);
}

std::string ThreeLevelColumnName(const ThreeLevelPair& p) {
    return InteractionColumnName(Str(p.first), Str(p.second));
}

}  // namespace kv
