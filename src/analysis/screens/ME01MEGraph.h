#pragma once
// The main-effect graph: one analysed column's level averages as a line over its levels, with the values
// listed beside it; << and >> step through the analysed columns (round the end, one pass at most); Print
// prints the graph on display alone on a page. The multiple-graph screen loads it hidden and drives its
// Print and >> to print every analysed column.
#include "analysis/screens/effect_graph_screen.h"

namespace kv {

class ME01MEGraph : public EffectGraphScreen {
    Q_OBJECT

  public:
    ME01MEGraph();
    int GraphColumn() const { return GraphColumn_; }
    int PlottedLevels() const { return PlottedLevels_; }
};

}  // namespace kv
