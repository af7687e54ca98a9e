#pragma once
// The main-effect graphs: a column's level averages as a line over its levels, every column on one value
// axis (the range of all listed averages), and the stepping through the analysed columns.
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/graph_common.h"
#include "core/experiment_record.h"

namespace kv {

class ChartModel;

// The value axis every main-effect graph shares: the listed averages' range widened by a fifth each way.
std::pair<double, double> MainEffectAxis(const AnalysisState& a);

// The graph of one analysed column: a point at the average of every present level, labelled by its level
// number, joined by a line, with the dashed mean line; titles as the screen shows them (date as given).
// Answers the number of levels plotted.
int BuildMainEffectChart(ChartModel& m, const ExperimentRecord& r, const AnalysisState& a, int column,
                         const std::string& date);

// The analysed column after (step 1) or before (step -1) `column`, round the end; `column` itself when it is
// the only one, 0 when there is none. One pass at most.
int StepAnalysedColumn(const ExperimentRecord& r, const AnalysisState& a, int column, int step);

// A level average floored to three decimals, as the value tables beside the graphs show it.
double FlooredAverage(double v);

// The small graph of one column among several: points of the present levels at their floored averages,
// the factor name as its title, the shared axis.
void BuildSmallMainEffectChart(ChartModel& m, const ExperimentRecord& r, const AnalysisState& a, int column);

}  // namespace kv
