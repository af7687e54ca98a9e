#pragma once
// The relative influence of the factors and interactions: the ANOVA's percent contribution of every column
// in the analysis and not pooled, largest first, with the error's share, as bars five columns a page or as
// one pie; printable.
#include <QPushButton>
#include <vector>

#include "analysis/contribution_graphs.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

class CA02AnovaBarPieGraph : public Form {
    Q_OBJECT

  public:
    ChartControl* BarGraph = nullptr;
    QPushButton* CmdReturn = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdIncDown = nullptr;  // <<
    QPushButton* CmdDown = nullptr;     // <-
    QPushButton* CmdUp = nullptr;       // ->
    QPushButton* CmdIncUp = nullptr;    // >>

    const std::vector<AnovaGraphItem>& Items() const { return items_; }
    const BarPaging& Paging() const { return paging_; }

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;

  private:
    void DrawBarPage();
    void Page(int step);
    void CmdPrint_Click();
    void CmdHelp_Click();

    std::vector<AnovaGraphItem> items_;
    BarPaging paging_;
};

}  // namespace kv
