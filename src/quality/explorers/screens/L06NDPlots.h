#pragma once
// Normal distribution curves from a typed average and standard deviation, each new curve on the axes of the
// first so that distributions can be compared, with the area under the drawn curve; and the growth plot of
// the distribution before and after an improvement.
#include "quality/explorers/normal_distribution_plots.h"
#include "quality/explorers/screens/explorer_screen.h"

namespace kv {

class L06NDPlots : public ExplorerScreen {
    Q_OBJECT

  public:
    QPushButton *Command1 = nullptr, *cmdClear = nullptr, *cmdNormal = nullptr, *Command6 = nullptr;
    QPlainTextEdit* txtNormalD1 = nullptr;
    QLineEdit *Text9 = nullptr, *txtUserInput1 = nullptr, *txtUserInput2 = nullptr, *txtSumArea = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
    QLabel *lblTitle = nullptr, *Label1 = nullptr, *lblAvg = nullptr, *lblTarget = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    void cmdNormal_Click();
    void cmdClear_Click();

    // The kept range is the first plot's for the program's run, through Refresh and reopening.
    bool plotStarted_ = false;  // false: the next plot starts a new drawing
};

class L06NDGrowthPlots : public ExplorerScreen {
    Q_OBJECT

  public:
    QPushButton *Command1 = nullptr, *cmdClear = nullptr, *cmdNormal = nullptr;
    QLineEdit *Text9 = nullptr, *txtAvg2 = nullptr, *txtSigma2 = nullptr, *txtUserInput1 = nullptr,
              *txtUserInput2 = nullptr, *txtSumArea = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
    QLabel *lblTitle = nullptr, *lblStart = nullptr, *lblAvg = nullptr, *lblTarget = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    void cmdNormal_Click();
    void cmdClear_Click();
};

}  // namespace kv
