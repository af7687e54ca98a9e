#pragma once
// The printed results report "Experimental Trial Results": the stored results of every trial in tables of at
// most eight samples, stacked down the page and carried on to continuation pages, then a closing page with
// each trial's analysis value as the results screen shows it.
//
// Every size prints: a table is 0.3 inch of heading band plus 0.2 inch per row; more than 32 trials print in
// passes of 32 rows; every eight samples make one more table, up to the 120 a trial can hold.
#include <string>
#include <vector>

namespace kv {

class Surface;
struct ExperimentRecord;
struct AnalysisState;
struct AppState;

inline constexpr int kReportSamplesPerTable = 8;
inline constexpr int kReportRowsPerPass = 32;

// Height in inches of a table of `rows` rows.
double ResultsTableHeight(int rows);

// The closing page's texts: the column heading and one value per trial as the results screen's value column
// shows it (ShownTrialValueTexts); the line on all results stays the screen's own. Without an analysis of
// the results as they stand (the analysis values not ready: none run since the experiment was opened, one
// begun and left before its values, the results taken up again for entry, or changed since the values were
// computed: ValuesStandForResults) the screen shows no such column, and the page shows none either: no
// heading of an analysis over empty, uncomputed or other results' values, only a line that says why.
struct ResultsClosingPage {
    bool Analysed = false;
    std::string Title;    // "Averages of ..." or "S/N Ratios of Experimental Trial Results"
    std::string Caption;  // the value column's heading
    std::vector<std::string> Values;
    std::string Note;  // without an analysis: kNoTrialValuesText
};
inline constexpr const char* kNoTrialValuesText =
    "There are no per-trial values to list: these results have not been analysed as they stand.";
ResultsClosingPage MakeResultsClosingPage(const ExperimentRecord& r, const AnalysisState& a,
                                          const AppState& app);

// Prints the whole report as one document and ends it. Answers false, with the document ended, when the
// printer failed.
bool PrintResults(Surface& p, const ExperimentRecord& r, const AnalysisState& a, const AppState& app,
                  std::string* failure = nullptr);

}  // namespace kv
