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
