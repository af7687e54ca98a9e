#pragma once
// The texts of the dynamic ANOVA (the equation of trial 1, the table's cells, the name of the analysed
// quantity) and its printed report: the per-trial table, continued on further pages, with the equation,
// the counts, the signal and noise and the analysed quantity under it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace kv {

class Surface;
struct ExperimentRecord;
struct AppState;
struct DynamicState;
struct DCTrialResult;

// "Zero Point Proportional", "Reference Point Proprtional" or "Linear".
std::string DCEquationTypeText(uint8_t equation);
// "    Y  =  2.M  +  Error", or for the other lines "    Y  =  4.  +  .5( M  -  2. )  +  Error": two
// decimals at most, no zero before the point, the point always (more digits when two decimals would lose
// a small value).
std::string DCEquationText(uint8_t equation, const DynamicState& s);
// A trial's number in the table's first column, on the screen and on paper alike: marked "*" when a floor
// set its value (its samples lie exactly on its line); kDCFlooredNote says so under the printed table.
std::string DCTrialText(size_t trial, const DCTrialResult& t);
inline constexpr const char* kDCFlooredNote =
    "* The samples lie exactly on the response line: the value is the floor a perfect trial takes.";
// A table cell: cut to three decimals (more digits for a small value), "n/a" when it could not be formed.
std::string DCCellText(double v, bool defined);
// The caption of a definition's option button, 1 to 6.
const char* DCOptionCaption(int definition);
// What the last column holds: "S/N - DC", "Beta - DC " or "Sigma - DC".
std::string DCQuantityName(int definition);

// Prints the table the state holds, ends the document.
void PrintDynamicAnova(Surface& p, const ExperimentRecord& r, const AppState& app, const DynamicState& s);

}  // namespace kv
