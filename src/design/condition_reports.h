#pragma once
// The printed conditions: every condition of an array with its run number, over as many pages as needed, and
// the one condition shown on the condition screen as a centred table on one page. Both print the items held
// in the record's ConditionTable, ask nothing, go on past printer failures and end the document.
#include <cstdint>
#include <string>

#include "platform/basic/table.h"

namespace kv {

class Surface;
struct ExperimentRecord;
struct AppState;

// All conditions: ConditionTable(item, condition) as BuildConditionTable left it, `order` the run number of
// each condition. A title "Noise Conditions" (any case, blanks around) prints the noise wording, any other
// the trial wording. Continuation pages carry the title followed by " (cont)".
void PrintConditionList(Surface& p, const ExperimentRecord& r, const AppState& app, const std::string& title,
                        int conditions, int items, const Table<int16_t>& order);

// One condition: its items are ConditionTable(item, 1). Up to 32 items print as one table, more as two side
// by side; only the exact title "Trial Conditions" prints the trial wording.
void PrintTrialCondition(Surface& p, const ExperimentRecord& r, const AppState& app, const std::string& title,
                         int condition, int items, int runNumber);

}  // namespace kv
