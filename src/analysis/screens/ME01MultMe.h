#pragma once
// Multiple graphs of main effects: up to six analysed columns at once, each a small line graph on the common
// value axis, with their level averages in a grid below; << and >> move the window of six by one column, and
// Print prints the main-effects report and then the graph of every analysed column.
#include "analysis/screens/effect_multi_graph_screen.h"

namespace kv {

class ME01MultMe : public EffectMultiGraphScreen {
    Q_OBJECT

  public:
    int MultiFirst() const { return First_; }

  protected:
    std::string GraphsCaption() const override;
    const char* ReturnCaption() const override { return "&Return"; }
    std::vector<int16_t> ListColumns() const override;
    int LevelRows() const override;
    void BuildSmallChart(ChartModel& m, int column) const override;
    std::string ColumnName(int column) const override;
    std::string LevelCellText(int column, int level) const override;
    QString QCText() const override;
    QString DataText() const override;
    int32_t HelpContext() const override;
    void PrintReport() override;
    EffectGraphScreen& FreshGraph() override;
};

}  // namespace kv
