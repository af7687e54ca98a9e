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
    int NoiseGraphColumn() const { return GraphColumn_; }
    int NoiseGraphPoints() const { return PlottedLevels_; }

  protected:
    std::string GraphCaption() const override;
    int StepColumn(int column, int step) const override;
    int LastColumn() const override;
    int BuildChart(ChartModel& m, int column) const override;
    bool LevelShown(int column, int level) const override;
    std::string LevelText(int column, int level) const override;
    const char* NoColumnText() const override { return "No noise column listed"; }
    // The averages of the results themselves, whatever the analysis of the control factors.
    QString DataCaption() const override { return " Average Noise Effects"; }
    int32_t HelpContext() const override;
    Form* OpenedFrom() const override;
};

}  // namespace kv
