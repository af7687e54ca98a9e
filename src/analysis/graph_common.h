#pragma once
// What the analysis graphs share: the paging of a five-bar graph and the order of its item styles, the
// date-and-file text under a graph, the padded value axis and the analysed value as an axis title. The graph
// modules (main effects, interactions, contributions) include this and not each other.
#include <string>
#include <utility>

#include "core/experiment_record.h"

namespace kv {

// The styles (colour codes) the five-bar graphs give their items in turn.
inline constexpr int kGraphItemOrder[11] = {17, 18, 19, 20, 21, 25, 26, 27, 28, 29, 30};

// The paging of a five-bar graph over n items: first = items before the first bar, style = the entry of
// the style list the first bar uses (1 to 11), moved with it so that every item keeps its style.
struct BarPaging {
    int First = 0;
    int Style = 1;
    bool MoveBy(int step, int items);  // +1, -1, +5, -5 when allowed; false when the move is not allowed
    bool CanIncDown() const { return First > 4; }
    bool CanDown() const { return First > 0; }
    bool CanIncUp(int items) const { return First < items - 9; }
    bool CanUp(int items) const { return First < items - 5; }
    // The style entry (1 to 11) of the i-th bar shown (1-based).
    int StyleOf(int i) const { return (Style + i - 2) % 11 + 1; }
};

// " (Date:" date "-File:" file ")".
std::string GraphDateFileTitle(const std::string& date, const std::string& fileName);

// An axis range [bottom, top] around the values lo..hi, widened by (hi - lo) / divisor on each side; a range
// of equal values is opened around them so that the points show.
std::pair<double, double> PaddedAxis(double lo, double hi, double divisor);

// The analysed data as an axis title: "Average Values", "StDev. Values", "S/N Ratio (dB)", "Beta - DC" ...
std::string AnalysedValueTitle(const ExperimentRecord& r);

}  // namespace kv
