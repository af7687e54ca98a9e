#pragma once
// What the multiple effect graph screens share (main effects and noise effects): up to six listed columns
// at once, each a small line graph on the common value axis, with their level averages in a grid below;
// << and >> move the window of six by one column, and Print prints the screen's report and then the graph
// of every listed column, each by the single graph screen. A screen says what it lists and how a column is
// drawn; the window, its layout and its buttons are here.
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/qt/chart_control.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

class ChartModel;
class EffectGraphScreen;

class EffectMultiGraphScreen : public Form {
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
    QPushButton* Command3 = nullptr;  // Return
    DisplayGrid* Grid1 = nullptr;

    // The listed columns in column order, and the entry (1-based) shown in the first graph.
    const std::vector<int16_t>& Columns() const { return columns_; }
    int Shown() const;

  protected:
    virtual std::string GraphsCaption() const = 0;
    virtual const char* ReturnCaption() const = 0;
    virtual std::vector<int16_t> ListColumns() const = 0;
    virtual int LevelRows() const = 0;  // level rows of the grid, 2 to 4
    virtual void BuildSmallChart(ChartModel& m, int column) const = 0;
    virtual std::string ColumnName(int column) const = 0;
    virtual std::string LevelCellText(int column, int level) const = 0;  // "" for an absent level
    virtual QString QCText() const = 0;
    virtual QString DataText() const = 0;
    virtual int32_t HelpContext() const = 0;  // 0: no help of its own
    // The report printed before the graphs (it asks its own question), and the single graph screen, freshly
    // loaded and hidden, that prints them.
    virtual void PrintReport() = 0;
    virtual EffectGraphScreen& FreshGraph() = 0;

    void CreateControls() override;
    void Form_Load() override;

    int First_ = 1;

  private:
    void Position(int n);
    void position_graphs(int n);
    void FillGraphs();
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();

    std::vector<int16_t> columns_;
};

}  // namespace kv
