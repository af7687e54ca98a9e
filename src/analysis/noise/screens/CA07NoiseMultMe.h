#pragma once
// Multiple noise effect graphs: up to six listed noise columns at once, each a small line graph on the common
// value axis, with their level averages in a grid below; << and >> move the window of six by one column, and
// Print prints the noise effects report and then the graph of every listed noise column.
#include "analysis/screens/effect_multi_graph_screen.h"

namespace kv {

class CA07NoiseMultMe : public EffectMultiGraphScreen {
    Q_OBJECT

  public:
    int NoisePlotFirst() const { return First_; }

  protected:
    std::string GraphsCaption() const override;
    const char* ReturnCaption() const override { return "&OK"; }
    std::vector<int16_t> ListColumns() const override;
    int LevelRows() const override;
    void BuildSmallChart(ChartModel& m, int column) const override;
    std::string ColumnName(int column) const override;
    std::string LevelCellText(int column, int level) const override;
    QString QCText() const override;
    QString DataText() const override { return "Data type - Average Noise Effects"; }
    // The help of these graphs is that of the noise effects screen they were opened from.
    int32_t HelpContext() const override { return 0; }
    void PrintReport() override;
    EffectGraphScreen& FreshGraph() override;
};

}  // namespace kv
