#pragma once
// What the main screen shows of the experiment: the texts of its window cells, the limits of its four scroll
// bars, the review lists, the dynamic-characteristic strips and the warnings about inconsistent sizes. The
// screen only places these texts; the rules are here.
#include <cstdint>
#include <string>
#include <vector>

#include "core/experiment_record.h"

namespace kv {

// Windows of the main screen, in cells.
inline constexpr int kInnerRows = 8, kInnerCols = 7;
inline constexpr int kResultRows = 8, kResultCols = 4;
inline constexpr int kOuterRows = 3, kOuterCols = 4;
inline constexpr const char* kEmptyInnerCell = "-";
inline constexpr const char* kEmptyResultCell = "--------------";
inline constexpr const char* kEmptyOuterCell = "-";

struct ScrollLimit {
    bool enabled = false;
    int16_t max = 0;  // the smallest value is always 0
    bool operator==(const ScrollLimit&) const = default;
};

struct MainScrollLimits {
    ScrollLimit VScroll2;  // trial rows of the inner-array and results windows
    ScrollLimit HScroll1;  // columns of the inner-array window
    ScrollLimit HScroll2;  // result columns, outer runs and dynamic strip columns together
    ScrollLimit VScroll1;  // noise-factor rows of the outer-array window (its top end is the maximum)
};

MainScrollLimits MainScreenScrollLimits(const ExperimentRecord& r);

// Cell (row r, column c) of each window, counted from 1 in the window, with the scroll values v2, h1, h2, v1.
// A cell beyond the experiment's counts shows its empty mark; so does one whose scrolled index lies beyond
// what the record can hold.
std::string InnerCellText(const ExperimentRecord& r, int row, int col, int v2, int h1);
std::string ResultCellText(const ExperimentRecord& r, int row, int col, int v2, int h2);
// Row 1 is the bottom row of the outer-array window.
std::string OuterCellText(const ExperimentRecord& r, int row, int col, int v1, int h2);

// The review lists: "Col #n. name" per control and noise factor; the signal and noise levels of a dynamic
// experiment (empty without signal levels).
std::vector<std::string> ControlFactorList(const ExperimentRecord& r);
std::vector<std::string> NoiseFactorList(const ExperimentRecord& r);
std::vector<std::string> DynamicFactorList(const ExperimentRecord& r);

// Column k (from 1) of the three dynamic strips.
struct StripColumn {
    std::string signalHead, signalValue;  // "Signal i", the signal value
    std::string noiseHead, noiseName;     // "Noise j", the level name
    std::string replicateHead;            // "Replicate n"
};
// The d columns of the strips, in the order of the result samples.
std::vector<StripColumn> DynamicStripColumns(const ExperimentRecord& r);

// Clears the parts of the record that are empty (no results, no inner array, no outer array), as the screen
// does before it fills.
void ClearEmptyParts(ExperimentRecord& r);

// 1 standard, 2 with an outer array, 3 dynamic (signal levels win over an outer array). Every outer array
// counts, whatever its number of runs.
void SetExperimentKind(ExperimentRecord& r);

struct SizeWarning {
    std::string text;
    std::string caption;
};
// The inconsistencies between the result count and the dynamic or outer-array sizes that the main screen
// warns about when it loads, in the order it shows them.
std::vector<SizeWarning> MainScreenSizeWarnings(const ExperimentRecord& r);

}  // namespace kv
