#pragma once
// The result range graph: how the results of each trial spread, eight trials at a time. With one result per
// trial each bar is that result; with several, a floating bar runs from the trial's smallest result above 0
// to its largest.
#include <string>
#include <utility>
#include <vector>

namespace kv {

struct ExperimentRecord;
class ChartModel;

inline constexpr int kResultGraphTrialsShown = 8;

// Per trial (index trial - 1): the smallest result above 0 and the largest result of samples 1 to NR, both 0
// for a trial without a result above 0. Results of 0 never become the smallest.
std::vector<std::pair<float, float>> ComputeTrialRange(const ExperimentRecord& r);

// "(Date:" date "-File:" file ")".
std::string ResultGraphBottomTitle(const std::string& shortDate, const std::string& fileName);

// The scroll bar's largest position (0 when every trial fits).
int ResultGraphScrollMax(int numTrials);

// Sets up an empty chart for the experiment: the kind, title, axis text, bottom title and the number of
// sets and points (nothing when there are no results per trial). Answers the plot kind: "SINGLE", "MULTI"
// or "" (no results).
std::string SetUpResultGraph(ChartModel& m, const ExperimentRecord& r, const std::string& bottomTitle);

// Fills the points for scroll position v (trials v + 1 to v + number of points) and asks for the drawing.
void PlotSingles(ChartModel& m, const ExperimentRecord& r, int v);
void PlotRanges(ChartModel& m, const std::vector<std::pair<float, float>>& range, int v);

}  // namespace kv
