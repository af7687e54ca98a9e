#pragma once
// Multiple noise effect graphs: up to six listed noise columns at once, each a small line graph on the common
// value axis, with their level averages in a grid below; << and >> move the window of six by one column, and
// Print prints the noise effects report and then the graph of every listed noise column.
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "platform/qt/chart_control.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

class CA07NoiseMultMe : public Form {
    Q_OBJECT

  public:
    QFrame* Picture1 = nullptr;
    std::vector<ChartControl*> Graph1;  // six
    QPushButton* Command2 = nullptr;    // <<
    QPushButton* Command1 = nullptr;    // >>
    QFrame* Frame1 = nullptr;
    std::vector<QLineEdit*> Text1;    // file name, QC, data type
    QPushButton* Command5 = nullptr;  // Print
    QPushButton* Command4 = nullptr;  // Help
    QPushButton* Command3 = nullptr;  // OK
    DisplayGrid* Grid1 = nullptr;

    // The listed noise columns in column order, and the rank (1-based) shown in the first graph.
    const std::vector<int16_t>& Columns() const { return columns_; }
    int NoisePlotFirst() const { return NoisePlotFirst_; }
    int Shown() const;

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    void Position(int n);
    void position_graphs(int n);
    void FillGraphs();
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();

    std::vector<int16_t> columns_;
    int NoisePlotFirst_ = 1;
};

}  // namespace kv
