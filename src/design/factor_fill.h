#pragma once
// Rows of the factor grid filled by its commands rather than typed: the marks of the column status commands
// (unused, used for an upgrade, reset) and the test fill with made-up factor names and level descriptions.
#include <functional>
#include <string>
#include <vector>

#include "design/factor_levels.h"

namespace kv {

enum class ColumnMark { Unused, Upgrade, Reset };
// The five texts a marked row gets, whatever it held.
FactorRowTexts ColumnMarkTexts(ColumnMark mark);

// How the test fill treats an array: the last grid column it visits, whether it draws a level count per row,
// and which levels it writes.
struct DummyFillRule {
    bool fills = false;  // false: an array the fill does not know; nothing is written
    int lastCol = 0;     // grid column (1 name, 2..5 Level 1..4)
    bool draws = false;  // one draw per row, seeded from the clock before the first row
};
DummyFillRule DummyFillRuleFor(const std::string& arrayName);

// Fills the empty cells of the rows (rows 1..N at indexes 0..N-1) with "Factor i" and "Fi-Lev l" (short
// enough for the file's level-1 field). A row whose name is not empty keeps all its cells; a level cell that
// is not empty is kept. `draw` gives the next number of the pseudo-random source, uniform in [0, 1); it is
// called once per row when the rule draws, also for rows left alone. A row gets no more levels than its
// array column holds (`columnLevels`, from ColumnLevelCapacity, where known).
void FillDummyFactors(const std::string& arrayName, std::vector<FactorRowTexts>& rows,
                      const std::function<float()>& draw, const std::vector<int>& columnLevels = {});

}  // namespace kv
