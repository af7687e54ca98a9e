#pragma once
// The severity-index graph: the SI of the automatic test's pairs as bars, five at a time in list order,
// paged by one (<-, ->) or five (<<, >>), each pair keeping its bar style on every page; printable.
#include <QPushButton>

#include "analysis/interaction_graphs.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

class ME05SeverGraph : public Form {
    Q_OBJECT

  public:
    ChartControl* SIGraph = nullptr;
    QPushButton* CmdIncDown = nullptr;  // <<
    QPushButton* CmdDown = nullptr;     // <-
    QPushButton* CmdUp = nullptr;       // ->
    QPushButton* CmdIncUp = nullptr;    // >>
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdReturn = nullptr;
    QPushButton* CmdHelp = nullptr;

    const BarPaging& Paging() const { return paging_; }

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;

  private:
    void RedrawSIGraph();
    void Page(int step);
    void CmdPrint_Click();
    void CmdHelp_Click();

    BarPaging paging_;
};

}  // namespace kv
