#pragma once
// The interaction graphs: the plot of one pair (a line per level of the second column across the levels of
// the first) and the severity-index bar graph of the automatic test's list, five pairs a page.
#include <string>

#include "analysis/graph_common.h"
#include "analysis/interaction_severity.h"

namespace kv {

class ChartModel;

// The plot of the pair last computed into slot 0 and the work data. A pair that is not computable gets no
// lines, and its title says why.
void BuildInteractionPlot(ChartModel& m, const ExperimentRecord& r, const InteractionState& s,
                          const std::string& date);

// "X2Y1: 12.34" for a cell of the plotted values, "X3Y1:" for a level combination the pair does not have.
std::string PlottedValueText(const InteractionState& s, int levelX, int levelY);
bool PlottedValuePresent(const InteractionState& s, int levelX, int levelY);

// The severity label beside the plot: " 16.66%", " 100%"; "not computable" for such a pair.
std::string SeverityLabelText(const InteractionState& s);

// The severity-index graph of list slots first + 1 .. first + 5 (as many as there are): a bar per pair
// with its list number under it and "n A x B" as its legend; a pair that is not computable has no bar.
void BuildSeverityGraph(ChartModel& m, const ExperimentRecord& r, const InteractionState& s,
                        const BarPaging& paging, const int styleCodes[11], const std::string& date);
// The legend text of slot n: "3 Temp x Speed" (on one line, so that the legend beside the bars reads).
std::string SeverityLegendText(const ExperimentRecord& r, const InteractionState& s, int slot);

}  // namespace kv
