#pragma once
// Under which signal level and noise level each sample of a trial is run, as the conditions screen lists it
// and as the "Signal and Noise Conditions" report prints it. The samples of a trial go signal level by signal
// level, within it noise level by noise level, repetitions innermost; the same holds for every trial.
#include <string>

namespace kv {

class Surface;
struct ExperimentRecord;
struct AppState;

// The screen's text: two lines of counts, a blank line, a heading, column heads, a rule, then one line per
// signal and noise cell. Lines are joined by CR LF.
std::string DynamicConditionsText(const ExperimentRecord& r);

// The report's label of the samples first to last of a cell holding `perCell` samples.
std::string ReportSampleLabel(int first, int last, int perCell);

// The report: its parameters block and the table of cells, continued on as many pages as the cells need.
// Ends the document; goes on past what the printer refuses.
void PrintSignalNoiseConditions(Surface& p, const ExperimentRecord& r, const AppState& app);

}  // namespace kv
