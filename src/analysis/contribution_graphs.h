#pragma once
// The graphs of how much each factor counts: the ANOVA's percent contributions of the unpooled columns as
// bars (five a page, with the error) or as a pie, and the stacked bars that lead from the grand average
// through the listed factors' contributions at the optimum to the expected result.
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/graph_common.h"
#include "analysis/optimum.h"
#include "core/experiment_record.h"

namespace kv {

class ChartModel;

struct AnovaGraphItem {
    int Column = 0;
    float Value = 0;    // percent contribution
    std::string Label;  // the factor name as stored
};

// The columns in the analysis and not pooled, largest percent first (equal percents in column order).
std::vector<AnovaGraphItem> AnovaGraphItems(const ExperimentRecord& r);

// The pie: a slice per item and the error's share when it is above 0.
void BuildAnovaPie(ChartModel& m, const std::vector<AnovaGraphItem>& items, float errorPercent,
                   const std::string& bottomTitle);
// One page of the bar graph: up to five items from paging.First on, each keeping its colour on every page,
// and the error bar.
void BuildAnovaBarPage(ChartModel& m, const std::vector<AnovaGraphItem>& items, float errorPercent,
                       const BarPaging& paging, const int colourCodes[11], const std::string& bottomTitle);

// The stacked contribution graph of the factors listed on the optimum screen (in the analysis, not pooled),
// by the size of their contribution, largest first. Its value axis reads a height plus the grand average less
// the base (ValueAxisOffset), ticked at round readings, so that the "Avg" bar's top reads the grand average
// (the optimum's, OptCurrentSN) on results of any scale. With no factor listed there are two bars: "Avg" and
// "Total".
void BuildStackedContributionGraph(ChartModel& m, const ExperimentRecord& r, const OptimumState& o,
                                   const std::string& date);

}  // namespace kv
