#pragma once
// The result range graph, shown modally from the results screen: each trial's results as a bar from the
// smallest to the largest, eight trials at a time with a scroll bar for the rest, printable.
#include <QPushButton>
#include <QScrollBar>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

class CA01ResultGraph : public Form {
    Q_OBJECT

  public:
    ChartControl* ResGraph = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* cmdReturn = nullptr;
    QPushButton* CmdHelp = nullptr;

    const std::string& PlotKind() const { return PlotKind_; }

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;

  private:
    void vscroll1_Change();
    void CmdPrint_Click();
    void cmdReturn_Click();
    void CmdHelp_Click();

    std::string PlotKind_;
    std::vector<std::pair<float, float>> TrialRange;
};

}  // namespace kv
