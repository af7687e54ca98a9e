#pragma once
// Multiple graphs of main effects: up to six analysed columns at once, each a small line graph on the common
// value axis, with their level averages in a grid below; << and >> move the window of six by one column, and
// Print prints the main-effects report and then the graph of every analysed column.
#include "analysis/screens/effect_multi_graph_screen.h"

namespace kv {

class ME01MultMe : public EffectMultiGraphScreen {
    Q_OBJECT

  public:
    ME01MultMe();
    int MultiFirst() const { return First_; }
};

}  // namespace kv
