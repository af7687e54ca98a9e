/*
 * Loads the L-8 array from a data file and checks it before handing it over. A failed read, a size
 * other than 8 by 7 and a level other than 1 or 2 each end in a message from ArrayFileMessage.
 */
#include "learning/l8_layout.h"

#include "design/array_editor.h"

namespace kv {

std::string ReadL8Layout(const std::string& path, L8Layout& out) {
    Table2<uint8_t> levels = EmptyLevelTable();
    int16_t rows = 0, columns = 0;
    std::string problem;
    if (!ReadArrayDataFile(path, levels, rows, columns, problem)) return ArrayFileMessage(path, problem);
    if (rows != 8 || columns != 7)
        return ArrayFileMessage(path, "it holds " + std::to_string(rows) + " trials of " +
                                          std::to_string(columns) +
                                          " columns instead of 8 trials of 7 columns");
    L8Layout read;
    for (int t = 1; t <= 8; ++t)
        for (int c = 1; c <= 7; ++c) {
            const uint8_t l = levels(t, c);
            if (l != 1 && l != 2)
                return ArrayFileMessage(path, "trial " + std::to_string(t) + " gives column " +
                                                  std::to_string(c) + " a level other than 1 or 2");
            read.Level[t][c] = l;
        }
    // Copied out in one step after the 56 cells have passed, so a bad level in trial 8 cannot
    // leave the caller with seven new rows.
    out = read;
    return "";
}

std::string ReadInstalledL8Layout(L8Layout& out) { return ReadL8Layout(ArrayDataFilePath("L8"), out); }

}  // namespace kv
