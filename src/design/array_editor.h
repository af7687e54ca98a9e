#pragma once
// The array editor's engine: the array data files, what the editor shows on loading and the standard array
// it keeps for its reset commands, the key limits, the L-8 rule, the zero rule, and what its OK stores.
// Level tables are indexed (trial 1..81, column 1..63).
#include <cstdint>
#include <string>

#include "core/experiment_record.h"
#include "platform/basic/table.h"

namespace kv {

// A level table of the editor's size, all zeros.
Table2<uint8_t> EmptyLevelTable();

// The data file of a standard array: the data folder read afresh from the INI file (section "PATHS", key
// "DATAPATH"), "DATA-" and the name without surrounding blanks.
std::string ArrayDataFilePath(const std::string& arrayName);

// Reads an array data file: the number of trials, the number of columns, then the levels trial by trial,
// as numbers separated by commas, blanks or line ends. A missing file, a count outside 1..81 trials or
// 1..63 columns, fewer items than the counts announce, or a level that is not a whole number from 0 to 4
// answers false with a short description of the problem, and leaves `levels`, `rows` and `columns` as they
// were: nothing half read is ever handed on.
bool ReadArrayDataFile(const std::string& path, Table2<uint8_t>& levels, int16_t& rows, int16_t& columns,
                       std::string& problem);
// The message shown for a data file that could not be read.
std::string ArrayFileMessage(const std::string& path, const std::string& problem);

// What the editor shows and keeps, as loading decides.
struct EditorArrays {
    Table2<uint8_t> shown = EmptyLevelTable();      // the array in the grid, marked
    Table2<uint8_t> reference = EmptyLevelTable();  // the standard array for Reset Col and Reset Array
    int16_t rows = 0, columns = 0;
    bool hasReference = false;  // false when the standard array could not be read or does not fit the grid
    std::string message;        // a problem to show the user ("" when none)
};

// Loading the editor. First rule that applies: in an edit, a pending restore of the edited array copies its
// backup into it and shows the stored array (the restore stays pending until the edit ends);
// LoadStandardArray -1 reads the data file of CurrentArrayName and stores its counts as the sizes of the
// edited array; otherwise the stored array is shown. The shown array is marked (MarkTableColumns; the
// automatic design's column codes apply to the inner array only). The reference copy is the standard array of
// the grid's sizes (so an M-16 or M-32 outer array is never reset from the L-16 or L-32 file), else of
// CurrentArrayName; one whose counts differ from the grid's is not kept. Answers false, with the record
// untouched and `out.message` set, when the standard array to show cannot be read; a reference that cannot be
// read only sets the message.
bool LoadEditorArrays(ExperimentRecord& r, EditorArrays& out);

// Edit > Factor & Levels and Edit > Noise Factors: keep a copy of the inner (or outer) array as the edit
// begins, to be shown again by the editor and put back by an abandoned edit.
void BackUpEditedArray(ExperimentRecord& r, bool inner);
// The edit of factors and levels ends: abandoned (`restore`), the kept copies go back into the arrays; either
// way no restore stays pending.
void EndArrayEdit(ExperimentRecord& r, bool restore);

// The highest level a key may give in an array of that many trials (0 up to it are accepted).
int ArrayKeyLimit(int arrayRows);
bool ArrayKeyAccepted(int arrayRows, int key);

// The state of the L-8 rule: at most one column with level 3 or 4.
struct HighLevelState {
    bool HighLevelKnown = false;
    int16_t HighLevelColumn = 0;
    int16_t TooManyHighLevel = 0;  // -1 when a second such column was found
};
// The search over the grid's levels, columns 1..columns, trials 1..rows.
void SearchHighLevels(const Table2<uint8_t>& cells, int rows, int columns, HighLevelState& state);

// The first column whose trial 1 is 0 while another trial is not, or whose trial 1 is not 0 while another
// trial is; 0 when every column keeps the zero rule.
int FirstZeroRuleColumn(const Table2<uint8_t>& cells, int rows, int columns);
int ColumnTotal(const Table2<uint8_t>& cells, int rows, int column);

std::string ZeroRuleMessage(int column);

// A factor's column must run exactly the levels the factor describes: the highest level of a column whose
// status (`status`, 2 to 4) is its factor's number of levels must equal that number, and every level from 1
// up to it must appear in the column (a level repeated in place of another, dummy treatment, passes). The
// first column that breaks it, with the factor's number, the column's highest level and the lowest level
// missing below it (0 when none); column 0 when every factor column keeps it. Interaction, unused and
// upgraded columns are not factors' and pass.
struct LevelCountBreach {
    int column = 0;
    int factorLevels = 0;
    int highest = 0;
    int missing = 0;
};
LevelCountBreach FirstLevelCountBreach(const Table2<uint8_t>& cells, int rows, int columns,
                                       const Table<int16_t>& status);
// The editor's OK on the edited array (EditArray "INNER": the inner array's factors, else the noise factors):
// each column is held to the number of levels its factor is described with, as the factor grid would count
// them from the stored names and level descriptions, on every road into the editor (a stored file's column
// statuses say what its array holds, not what its factors describe). The message names the first breaking
// column, its factor, what is wrong and what to do, or is "" when there is none. What it advises makes OK
// take the column: Reset Col only when the column of `standard`, the array Reset Col puts back (none:
// nullptr), runs exactly the factor's levels; describing the factor's other levels only when the column runs
// every level up to its highest.
std::string LevelCountRefusal(const ExperimentRecord& r, const Table2<uint8_t>& cells, int rows, int columns,
                              const Table2<uint8_t>* standard);
extern const char* const kL8OneColumnMessage;
extern const char* const kL8TwoColumnsMessage;
extern const char* const kExamineText;
extern const char* const kExamineCaption;

// The editor's accepted OK: the levels go into InnerArray (EditArray "INNER") or OuterArray, and the Save As
// dialog comes next to write the experiment file; an automatic design with its outer array still to lay out
// goes to the factor grid of the outer array instead.
void StoreEditedArray(ExperimentRecord& r, const Table2<uint8_t>& cells, int rows, int columns);

// The screen that the editor's Cancel leads to: the main screen for a stored array opened from it, else the
// project description.
ScreenCode EditorCancelTarget(const ExperimentRecord& r);

}  // namespace kv
