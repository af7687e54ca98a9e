#pragma once
// The array report: an orthogonal array as a grid of level numbers, one column per array column and one row
// per trial, with the column numbers above and "Trial n" labels at the left.
#include <cstdint>
#include <string>

#include "platform/basic/table.h"

namespace kv {

class Surface;
struct ExperimentRecord;
struct AppState;

// Prints array(column, trial) for trials 1..trials and columns 1..columns under `title`. Rows are 0.3 in
// apart below 28 trials and 0.12 in from 28 on; columns 0.3 in below 31 columns and 0.1 in from 31 on. A grid
// that would run past the printable area (81 trials; 26 columns at the wide pitch) is shared out evenly over
// further pages, each titled `title` + " (cont.)" and labelled with its own trial and column numbers.
// Goes on past printer failures and ends the document.
void PrintArray(Surface& p, const ExperimentRecord& r, const AppState& app, int trials, int columns,
                const Table2<uint8_t>& array, const std::string& title);

}  // namespace kv
