#include "design/array_editor.h"

#include <algorithm>
#include <cmath>

#include "core/screen_codes.h"
#include "core/shell_utilities.h"
#include "design/array_names.h"
#include "design/factor_levels.h"
#include "platform/basic/conversions.h"
#include "platform/basic/text_file.h"
#include "platform/basic/vb_error.h"
#include "platform/ini/profile.h"

namespace kv {

const char* const kL8OneColumnMessage =
    "In an L-8 array, there can be only one column with a level 3 or higher!";
const char* const kL8TwoColumnsMessage =
    "It has been detected that there are two or more columns with levels\n\r"
    "of 3 or higher.  In an L-8 array, only one column can have 3 or 4\n\r"
    "levels.  Please correct this in order to proceed.";
const char* const kExamineCaption = "Review Array for Accuracy and Compatibility ";
const char* const kExamineText =
    "Examine the array to make sure that all columns have appropriate "
    "levels. Click on RESET COL or RESET ARRAY as necessary. Remember that "
    "if you designed your experiment MANUALLY, you must modify the array here "
    "in this screen. However, when a column is left UNUSED or used for UPGRADING purposes, "
    "KV4 automatically places zeros in the column. For quick review, check "
    "to make sure that columns of same levels add up to the same number shown "
    "in bottom line. Also, the levels in first row must all be either 1  or 0 regardless "
    "of the size of the array/experiment. Finally, THE HIGHEST LEVEL IN A "
    "COLUMN MUST ALWAYS EQUAL THE NUMBER OF LEVELS OF THE FACTOR ASSIGNED TO IT.  ";

Table2<uint8_t> EmptyLevelTable() { return Table2<uint8_t>(1, kMaxTrials, 1, kMaxColumns); }

std::string ArrayDataFilePath(const std::string& arrayName) {
    return ReadIniString("PATHS", "DATAPATH", "", kIniFileName) + "DATA-" + TrimStr(arrayName);
}

namespace {

int ReadWhole(TextFileReader& in, int lo, int hi, const char* what) {
    const double v = in.InputNumber();
    if (v != std::floor(v) || v < lo || v > hi)
        throw VbError(kErrTypeMismatch, std::string(what) + " " + TrimVar(v) + " on line " +
                                            std::to_string(in.LineNumber()) + " is not a whole number from " +
                                            std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int>(v);
}

}  // namespace

bool ReadArrayDataFile(const std::string& path, Table2<uint8_t>& levels, int16_t& rows, int16_t& columns,
                       std::string& problem) {
    if (!FileExists(path)) {
        problem = "the file is missing";
        return false;
    }
    try {
        TextFileReader in(path);
        const int nr = ReadWhole(in, 1, kMaxTrials, "The number of trials");
        const int nc = ReadWhole(in, 1, kMaxColumns, "The number of columns");
        Table2<uint8_t> read = EmptyLevelTable();
        for (int t = 1; t <= nr; ++t)
            for (int c = 1; c <= nc; ++c)
                // A level beyond 4 has no description in the experiment to stand for, and would pass into it.
                read(t, c) = static_cast<uint8_t>(ReadWhole(in, 0, kMaxLevels, "The level"));
        levels = std::move(read);
        rows = static_cast<int16_t>(nr);
        columns = static_cast<int16_t>(nc);
        return true;
    } catch (const VbError& e) {
        if (e.Number() == kErrInputPastEnd)
            problem = "the file ends before all the levels its counts announce";
        else if (e.Number() == kErrFileTooLarge)
            problem = "the file is far too large to be an array data file";
        else if (e.Number() == kErrTypeMismatch && e.Description() != ErrorDescription(kErrTypeMismatch))
            problem = e.Description();
        else if (e.Number() == kErrTypeMismatch)
            problem = "it holds an item that is not a number";
        else
            problem = e.Description();
        return false;
    }
}

std::string ArrayFileMessage(const std::string& path, const std::string& problem) {
    return "The array data file " + path + " could not be read: " + problem +
           ".\n\rPlease check that the data folder of Kestrava-4 holds the array files as installed.";
}

bool LoadEditorArrays(ExperimentRecord& r, EditorArrays& out) {
    const bool inner = r.EditArray == "INNER";
    out = EditorArrays{};
    bool standardShown = false;
    if (r.EditMode == "EDIT" && (inner ? r.RestoreInnerArray : r.RestoreOuterArray) > 0) {
        // The pending restore stays until the edit is accepted, so that a Cancel here and a way back through
        // the project notes shows the user's array again rather than the standard one.
        (inner ? r.InnerArray : r.OuterArray) = inner ? r.InnerArrayBackup : r.OuterArrayBackup;
    } else if (r.LoadStandardArray == -1) {
        const std::string path = ArrayDataFilePath(r.CurrentArrayName);
        std::string problem;
        if (!ReadArrayDataFile(path, out.shown, out.rows, out.columns, problem)) {
            out.message = ArrayFileMessage(path, problem);
            return false;
        }
        (inner ? r.NumTrials : r.NumOuterTrials) = out.rows;
        (inner ? r.NumColumns : r.NumOuterColumns) = out.columns;
        standardShown = true;
    }
    if (!standardShown) {
        // Counts from a file read earlier were checked there; keep within the tables whatever they hold.
        const int rows = inner ? r.NumTrials : r.NumOuterTrials;
        const int columns = inner ? r.NumColumns : r.NumOuterColumns;
        out.rows = static_cast<int16_t>(std::clamp(rows, 0, kMaxTrials));
        out.columns = static_cast<int16_t>(std::clamp(columns, 0, kMaxColumns));
        const Table2<uint8_t>& stored = inner ? r.InnerArray : r.OuterArray;
        for (int t = 1; t <= out.rows; ++t)
            for (int c = 1; c <= out.columns; ++c) out.shown(t, c) = stored(c, t);
    }

    // The automatic design's column codes describe the inner array's columns only.
    MarkTableColumns(out.shown, inner ? r.ColumnStatus : r.OuterColumnStatus, out.rows, out.columns,
                     inner ? r.EditMode : std::string(), r.AutoColumnCode);

    std::string referenceName = ArrayNameForSizes(out.rows, out.columns);
    if (referenceName.empty()) referenceName = r.CurrentArrayName;
    const std::string path = ArrayDataFilePath(referenceName);
    int16_t refRows = 0, refColumns = 0;
    std::string problem;
    if (!ReadArrayDataFile(path, out.reference, refRows, refColumns, problem)) {
        out.message = ArrayFileMessage(path, problem);
        out.reference = EmptyLevelTable();
    } else {
        out.hasReference = refRows == out.rows && refColumns == out.columns;
    }
    return true;
}

int ArrayKeyLimit(int arrayRows) {
    switch (arrayRows) {
        case 4:
        case 12:
            return 2;
        case 9:
        case 18:
        case 27:
        case 54:
        case 81:
            return 3;
        default:
            return 4;
    }
}

bool ArrayKeyAccepted(int arrayRows, int key) { return key >= '0' && key <= '0' + ArrayKeyLimit(arrayRows); }

void SearchHighLevels(const Table2<uint8_t>& cells, int rows, int columns, HighLevelState& s) {
    s.TooManyHighLevel = 0;
    s.HighLevelKnown = false;
    s.HighLevelColumn = 0;
    for (int c = 1; c <= columns; ++c) {
        for (int t = 1; t <= rows; ++t) {
            const int v = cells(t, c);
            if (v != 3 && v != 4) continue;
            if (!s.HighLevelKnown) {
                s.HighLevelKnown = true;
                s.HighLevelColumn = static_cast<int16_t>(c);
                break;
            }
            if (c != s.HighLevelColumn) {
                s.TooManyHighLevel = -1;
                return;
            }
        }
    }
}

int FirstZeroRuleColumn(const Table2<uint8_t>& cells, int rows, int columns) {
    for (int c = 1; c <= columns; ++c) {
        const bool zeroColumn = cells(1, c) == 0;
        for (int t = 1; t <= rows; ++t)
            if ((cells(t, c) == 0) != zeroColumn) return c;
    }
    return 0;
}

int ColumnTotal(const Table2<uint8_t>& cells, int rows, int column) {
    int sum = 0;
    for (int t = 1; t <= rows; ++t) sum += cells(t, column);
    return sum;
}

std::string ZeroRuleMessage(int column) {
    return "In column # " + std::to_string(column) +
           " it has been detected that there is at least one zero and\n\r"
           "one non-zero value in the column.  This must be corrected in order to proceed.\n\r"
           "Either set the entire column to zeros, or remove all zeros from this column.";
}

namespace {

// Column `c` held to `levels` levels: its highest level must be `levels` and every level below it must
// appear.
LevelCountBreach ColumnLevelBreach(const Table2<uint8_t>& cells, int rows, int c, int levels) {
    bool seen[256] = {};
    int highest = 0;
    for (int t = 1; t <= rows; ++t) {
        seen[cells(t, c)] = true;
        highest = std::max<int>(highest, cells(t, c));
    }
    if (highest != levels) return {c, levels, highest, 0};
    for (int l = 1; l < levels; ++l)
        if (!seen[l]) return {c, levels, highest, l};
    return {};
}

}  // namespace

LevelCountBreach FirstLevelCountBreach(const Table2<uint8_t>& cells, int rows, int columns,
                                       const Table<int16_t>& status) {
    for (int c = 1; c <= columns; ++c) {
        const int levels = status.InBounds(c) ? status(c) : 0;
        if (levels < 2 || levels > kMaxLevels) continue;
        if (const LevelCountBreach b = ColumnLevelBreach(cells, rows, c, levels); b.column != 0) return b;
    }
    return {};
}

std::string LevelCountRefusal(const ExperimentRecord& r, const Table2<uint8_t>& cells, int rows, int columns,
                              const Table2<uint8_t>* standard) {
    const bool inner = r.EditArray == "INNER";
    const int described = std::clamp(columns, 0, kMaxColumns);
    const LevelCountBreach b = FirstLevelCountBreach(
        cells, rows, columns,
        DescribedColumnStatus(inner ? r.FactorName : r.NoiseFactorName,
                              inner ? r.LevelDesc : r.NoiseLevelDesc, described, !inner));
    if (b.column == 0) return {};
    const std::string name = TrimStr(inner ? r.FactorName(b.column) : r.NoiseFactorName(b.column));
    const std::string n = std::to_string(b.factorLevels);
    // Each piece of advice leads to a column that OK takes: Reset Col only where the column's standard
    // levels are the factor's, describing more levels only where the column already runs each of them.
    const std::string reset =
        standard != nullptr && ColumnLevelBreach(*standard, rows, b.column, b.factorLevels).column == 0
            ? ", or use Reset Col to put back the column's standard levels."
            : ".";
    // A column counts as a factor's only with a name (the grid's rule), so the message can always name it.
    const std::string factor = ", but the factor assigned to it (" + name + ") has " + n + " levels.\n\r";
    const std::string head = "In column # " + std::to_string(b.column);
    if (b.missing != 0)
        return head + " level " + std::to_string(b.missing) + " never appears" + factor +
               "Every level of a factor, 1 to " + n + ", must appear in its column.\n\r" + "Type level " +
               std::to_string(b.missing) + " into the trials that are to run it" + reset;
    const std::string rule =
        head + " the highest level is " + std::to_string(b.highest) + factor +
        "The highest level in a column must equal the number of levels of its factor.\n\r";
    if (b.highest < b.factorLevels)
        return rule + "Type the factor's levels 1 to " + n + " into the column" + reset;
    const std::string dummy = rule + "Type one of the factor's levels, 1 to " + n +
                              ", over each level above " + n + " (dummy treatment)";
    if (b.highest > kMaxLevels || ColumnLevelBreach(cells, rows, b.column, b.highest).column != 0)
        return dummy + ".";
    // From the main screen the factors are described under the Edit menu; in a design the factor grid waits
    // behind the editor.
    const std::string grid = EditorCancelTarget(r) == ScreenCode::C00MainScreen
                                 ? (inner ? "under Edit > Factor & Levels" : "under Edit > Noise Factors")
                                 : "in the factor grid";
    return dummy + ", or describe the factor's other levels " + grid + ".";
}

void BackUpEditedArray(ExperimentRecord& r, bool inner) {
    if (inner) {
        r.InnerArrayBackup = r.InnerArray;
        r.RestoreInnerArray = 1;
    } else {
        r.OuterArrayBackup = r.OuterArray;
        r.RestoreOuterArray = 1;
    }
}

void EndArrayEdit(ExperimentRecord& r, bool restore) {
    if (restore && r.EditMode == "EDIT") {
        if (r.RestoreInnerArray > 0) r.InnerArray = r.InnerArrayBackup;
        if (r.RestoreOuterArray > 0) r.OuterArray = r.OuterArrayBackup;
    }
    r.RestoreInnerArray = 0;
    r.RestoreOuterArray = 0;
}

void StoreEditedArray(ExperimentRecord& r, const Table2<uint8_t>& cells, int rows, int columns) {
    Table2<uint8_t>& target = r.EditArray == "INNER" ? r.InnerArray : r.OuterArray;
    for (int t = 1; t <= rows; ++t)
        for (int c = 1; c <= columns; ++c) target(c, t) = cells(t, c);
    EndArrayEdit(r, false);
    r.SaveOnDialogOk = -1;
    r.SaveExtension = ".KVW";
    r.WhichForm = ScreenCode::F02SaveAs;
    if (r.OuterDesignPending == -1) {
        r.OuterDesignPending = 0;
        r.WhichForm = ScreenCode::FactorGrid;
        r.EditMode = "AUTO";
        r.EditArray = "OUTER";
        r.CurrentArrayName = r.OuterArrayName;
    }
}

ScreenCode EditorCancelTarget(const ExperimentRecord& r) {
    return (r.EditMode == "EDIT" && r.LoadStandardArray == 0) ? ScreenCode::C00MainScreen
                                                              : ScreenCode::Comment;
}

}  // namespace kv
