#pragma once
// Names of the standard arrays by their sizes, the preparation of the array editor's working table, and the
// question whether two factor-grid rows may be tied by an interaction.
#include <cstdint>
#include <string>

#include "core/experiment_record.h"
#include "platform/basic/table.h"

namespace kv {

// The standard array of `trials` rows and `columns` columns ("L8", "M16"), or "" when no array has them.
std::string ArrayNameForSizes(int trials, int columns);

// CurrentArrayName from NumTrials and NumColumns; sizes of no standard array leave the name as it was.
void SetInnerArrayName(ExperimentRecord& r);
// OuterArrayName from NumOuterTrials and NumOuterColumns, likewise.
void SetOuterArrayName(ExperimentRecord& r);

// Prepares the editor's working table (trial, column) in place before it is shown. In mode "AUTO" the
// automatic design's column codes recode the columns (cleared, three levels folded to two, four to three,
// two two-level columns combined into one four-level column); then, in every mode, the columns whose status
// is -1 (unused) or -2 (upgraded) are set to 0. Only rows 1..rows and columns 1..columns are touched, and
// never a cell outside the table: a pair whose partner column lies beyond `columns` is left as it is, and a
// column without a status entry counts as used.
void MarkTableColumns(Table2<uint8_t>& table, const Table<int16_t>& status, int rows, int columns,
                      const std::string& mode, const Table<float>& autoColumnCode);

// The cells of one factor-grid row that decide whether its column may take part in an interaction.
struct InteractionRowTexts {
    std::string level1, level3, level4;
};
// A column may take part when it is not marked unused and has no third or fourth level (each empty or the
// level marker). Exact comparisons: case and blanks count.
bool RowMayInteract(const InteractionRowTexts& row);

}  // namespace kv
