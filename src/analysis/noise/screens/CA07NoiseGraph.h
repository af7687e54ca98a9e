#pragma once
// The noise effect graph: one listed noise column's level averages as a line over its levels, with the
// values listed beside it; << and >> step through the listed noise columns (round the end, one pass at
// most); Print prints the graph alone on a page. The multiple noise graphs load it hidden and drive its
// Print and >> to print every listed column.
#include "analysis/screens/effect_graph_screen.h"

namespace kv {

class CA07NoiseGraph : public EffectGraphScreen {
    Q_OBJECT

  public:
    CA07NoiseGraph();
    int NoiseGraphColumn() const { return GraphColumn_; }
    int NoiseGraphPoints() const { return PlottedLevels_; }
};

}  // namespace kv
