#pragma once
// Trial and noise conditions: the list an operator needs at the machine for each row of an array (factor,
// level description, level number for every column that carries a factor), the random order in which the
// rows are run, and the text files (.TRL, .OUT) that hold all conditions of one array with their run numbers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/experiment_file.h"
#include "core/experiment_record.h"
#include "platform/basic/table.h"

namespace kv {

// Which array a condition operation works on.
enum class ConditionKind { Trial, Noise };

// "TRIAL" selects the trial conditions; any other mode the noise conditions.
ConditionKind KindOfMode(const std::string& conditionMode);
// "Trial Conditions" or "Noise Conditions", the title the prints and files are given.
std::string ConditionTitle(ConditionKind kind);

// The part of the experiment record one kind of condition is built from.
struct ConditionSource {
    int conditions = 0;  // NumTrials or NumOuterTrials
    int columns = 0;     // NumColumns or NumOuterColumns
    const Table<std::string>* names = nullptr;
    const Table2<std::string>* descriptions = nullptr;
    const Table2<uint8_t>* array = nullptr;
};
ConditionSource SourceOf(const ExperimentRecord& r, ConditionKind kind);

// A column is listed in the conditions when its level-1 description, trimmed, does not begin with "*"
// (unused, interaction and upgrade columns are marked so).
bool IsListedColumn(const std::string& level1Description);

// Fills r.ConditionTable (item, condition) for every condition and returns the number of listed columns.
// Entries that the tables do not hold (a level outside the descriptions, a name beyond the names) read as
// empty texts rather than past the tables.
int16_t BuildConditionTable(ExperimentRecord& r, int conditions, int columns, const Table<std::string>& names,
                            const Table2<std::string>& descriptions, const Table2<uint8_t>& array);
int16_t BuildConditionTable(ExperimentRecord& r, const ConditionSource& s);

// The items of one condition as the condition screen lists them, in column order.
std::vector<ConditionRec> ConditionItems(const ConditionSource& s, int condition);

// Draws a random run order of n conditions into order(1..n): entry k is the run number of condition k, a
// permutation of 1..n. `count` counts the numbers taken and ends at n. Draws the next numbers of the
// program's random source, which it does not seed.
void DrawRunOrder(Table<int16_t>& order, int16_t& count, int n);
// The same with the draws taken from `next` (numbers in [0, 1)).
void DrawRunOrder(Table<int16_t>& order, int16_t& count, int n, const std::function<float()>& next);

// One item line of a condition file: name padded to 18, " --  ", description padded to 15, " --  ", level;
// trailing blanks removed first, long texts written whole.
std::string ConditionItemLine(const ConditionRec& item);

// The lines of a condition file of `kind` (without line ends), built from the record: the heading naming the
// condition file `fileName`, the conditions with their run numbers from `order`, the note and the date text
// at the end. Rebuilds r.ConditionTable.
std::vector<std::string> ConditionFileLines(ExperimentRecord& r, ConditionKind kind,
                                            const Table<int16_t>& order, const std::string& note,
                                            const std::string& dateText, const std::string& fileName);

// Writes the trial (.TRL) or noise (.OUT) condition file of `kind` at `path` with today's date, replacing a
// file that is there; asks nothing. A file that cannot be written leaves any old file as it was, and the
// outcome is told as every file the program writes is (NotWrittenMessage).
WriteOutcome WriteConditionFile(ExperimentRecord& r, ConditionKind kind, const std::string& path,
                                const Table<int16_t>& order, const std::string& note);

}  // namespace kv
