#pragma once
// A designed array as the array editor shows it after the factor grid's OK: the standard array, marked by the
// column statuses that OK gives the grid's texts (and, for an automatic design's inner array, by its column
// codes). The engine tests of the automatic designs check that the editor's OK takes it.
#include <string>

#include "core/experiment_record.h"
#include "datagen/standard_arrays.h"
#include "design/array_names.h"
#include "design/factor_levels.h"
#include "platform/basic/table.h"

namespace kv::test {

// The statuses of columns 1..columns from their stored names and level descriptions, shown as the grid shows
// them.
inline Table<int16_t> GridStatus(const Table<std::string>& names, const Table2<std::string>& levels,
                                 int columns, bool outer) {
    Table<int16_t> status(1, columns);
    for (int c = 1; c <= columns; ++c) {
        FactorRowTexts row;
        row.name = names(c);
        for (int l = 1; l <= kMaxLevels; ++l) row.level[l] = GridLevelText(levels(c, l), l, outer);
        status(c) = FactorRowStatus(row);
    }
    return status;
}

// The standard array (trials by columns) marked by `status` and, in mode "AUTO", by `codes`.
inline Table2<uint8_t> LaidOutArray(const OrthogonalArray& raw, const Table<int16_t>& status,
                                    const std::string& mode, const Table<float>& codes) {
    Table2<uint8_t> t(1, kMaxTrials, 1, kMaxColumns);
    for (int tr = 1; tr <= raw.rows; ++tr)
        for (int c = 1; c <= raw.columns; ++c) t(tr, c) = static_cast<uint8_t>(raw.Level(tr, c));
    MarkTableColumns(t, status, raw.rows, raw.columns, mode, codes);
    return t;
}

}  // namespace kv::test
