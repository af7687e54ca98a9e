#pragma once
// The loss function manipulation explorer. In its first mode a panel of seven small calculators turns typed
// values into a loss per unit, savings or an S/N ratio (two of them open companion screens); in its second,
// "Plot Loss" computes the loss before and after an improvement from two S/N ratios and draws the quality
// loss function with the target and the two loss levels. "Background" opens the background text.
#include "quality/explorers/loss_plot_manipulations.h"
#include "quality/explorers/screens/explorer_screen.h"

namespace kv {

class L05LossPlotManipulations : public ExplorerScreen {
    Q_OBJECT

  public:
    QPushButton *Command1 = nullptr, *cmdClear = nullptr, *Command7 = nullptr, *cmdLoss = nullptr;
    QGroupBox* farmeOptFunc = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    // The calculators' panel.
    QGroupBox* Frame1 = nullptr;
    QLineEdit *txtPV = nullptr, *txtCP = nullptr, *txtNPR = nullptr, *txtL1 = nullptr;
    QLineEdit *txtYo = nullptr, *txtTolerance = nullptr, *txtCost = nullptr, *txtY = nullptr,
              *txtL2 = nullptr;
    QLineEdit *txtLoss5 = nullptr, *txtPV5 = nullptr, *txtSNB5 = nullptr, *txtSNA5 = nullptr,
              *txtSaving5 = nullptr;
    QLineEdit *txtND6 = nullptr, *txtTarget6 = nullptr, *txtAvg6 = nullptr, *txtStDEv6 = nullptr,
              *txtSN6 = nullptr;
    QLineEdit *txtCT7 = nullptr, *txtPUC7 = nullptr, *txtSN7 = nullptr, *txtLoss7 = nullptr;
    QPushButton *cmdLP = nullptr, *cmdLF = nullptr, *Command2 = nullptr, *Command5 = nullptr,
                *Command3 = nullptr, *Command4 = nullptr, *Command6 = nullptr;
    QLabel *Label26 = nullptr, *Label18 = nullptr;
    // The equation of [2] under its boxes.
    QLabel* Text1 = nullptr;
    // The plot mode.
    QLineEdit *txtLossbefore = nullptr, *txtLoss = nullptr, *txtStDev = nullptr, *txtMSD = nullptr,
              *txtSaving = nullptr;
    QLineEdit *TxtTarget = nullptr, *txtTol = nullptr, *txtPucost = nullptr, *txtPVol = nullptr,
              *txtSnBefore = nullptr, *txtSnAfter = nullptr;
    QLineEdit *txtXmin = nullptr, *txtXmax = nullptr, *txtXgrid = nullptr, *txtYgrid = nullptr;
    QLabel *lblTitle = nullptr, *lblFdef = nullptr, *lblTarget = nullptr, *lblLSL = nullptr,
           *lblUSL = nullptr, *lblXaxis = nullptr, *lblLoss = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    void CreateCalculators();
    void CreatePlotControls();
    void Option1_Click();
    void Option2_Click();
    // The title and the relationship come back with the next plot.
    void PlotForgotten() override;
    void cmdLoss_Click();
    void cmdClear_Click();
    // Shows a calculator's answer in `out`, or tells why there is none; a capped loss beeps and says so in
    // its unit label.
    void ShowResult(const CalculatorResult& r, QLineEdit* out, QLabel* unit = nullptr);
};

// The background text of the loss function explorer.
class L05LossPlotManipX3Help : public Form {
    Q_OBJECT

  public:
    QPushButton* Command1 = nullptr;
    QPlainTextEdit* txtLossCalc = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
};

}  // namespace kv
