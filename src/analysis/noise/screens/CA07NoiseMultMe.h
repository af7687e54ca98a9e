#pragma once
// Multiple noise effect graphs: up to six listed noise columns at once, each a small line graph on the common
// value axis, with their level averages in a grid below; << and >> move the window of six by one column, and
// Print prints the noise effects report and then the graph of every listed noise column.
#include "analysis/screens/effect_multi_graph_screen.h"

namespace kv {

class CA07NoiseMultMe : public EffectMultiGraphScreen {
    Q_OBJECT

  public:
    CA07NoiseMultMe();
    int NoisePlotFirst() const { return First_; }
};

}  // namespace kv
