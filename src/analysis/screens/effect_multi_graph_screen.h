#pragma once
// What the multiple effect graph screens share (main effects and noise effects): up to six listed columns
// at once, each a small line graph on the common value axis, with their level averages in a grid below;
// << and >> move the window of six by one column, and Print prints the screen's report and then the graph
// of every listed column, each by the single graph screen. A screen is told what it lists (an EffectListing)
// and the texts of its kind; the window, its layout and its buttons are here.
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/main_effect_graphs.h"
#include "analysis/screens/effect_graph_screen.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

// What makes one multiple-graph screen: its caption, what it lists, its texts, the report printed before the
// graphs (it asks its own question) and the single graph screen, freshly loaded and hidden, that prints them.
struct EffectMultiGraphKind {
    std::string Caption;
    const char* ReturnCaption = "";
    std::function<EffectListing()> List;
    std::function<QString()> QCText, DataText;
    int32_t HelpContext = 0;  // 0: no help of its own
    std::function<void()> PrintReport;
    std::function<EffectGraphScreen&()> FreshGraph;
};

// The single graph screen G, unloaded and loaded afresh (hidden), so that it starts at the first column.
template <class G>
EffectGraphScreen& FreshGraphScreen() {
    Forms::Unload<G>();
    G& graph = Forms::Get<G>();
    graph.Load();
    return graph;
}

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
    explicit EffectMultiGraphScreen(EffectMultiGraphKind kind) : kind_(std::move(kind)) {}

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

    EffectMultiGraphKind kind_;
    EffectListing listing_;
    std::vector<int16_t> columns_;
};

}  // namespace kv
