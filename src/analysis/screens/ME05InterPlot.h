#pragma once
// The interaction plot of the pair just computed into slot 0: a line for each level of the second factor
// (Y) across the levels of the first (X), the pair's severity index beside it and, on request, a panel of
// the plotted values; printable.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

class ME05InterPlot : public Form {
    Q_OBJECT

  public:
    ChartControl* IntPlot = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* XFactLabel = nullptr;
    QLabel* YFactLabel = nullptr;
    QLabel* Label8 = nullptr;  // "Interaction "
    QLabel* Label9 = nullptr;  // " Severity Index:"
    QLabel* SeverityLabel = nullptr;
    QLabel* Label10 = nullptr;   // "HERE", clickable
    QFrame* Picture1 = nullptr;  // the plotted values
    QPushButton* Command1 = nullptr;
    // [Y level - 1][X level - 1]: Label16 .. Label19 of the panel.
    std::vector<std::vector<QLabel*>> ValueLabels;
    QLabel* DataLabel = nullptr;
    QLabel* QCLabel = nullptr;
    QPushButton* CmdOk = nullptr;  // "&Return"
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdHelp = nullptr;

    void Label10_Click();
    void Command1_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;

  private:
    void CmdPrint_Click();
    void cmdOk_Click();
    void CmdHelp_Click();
};

}  // namespace kv
