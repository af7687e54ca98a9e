#pragma once
// The relations explorer of loss, standard deviation, MSD and S/N: six plots of the relations among them,
// with the current loss, MSD, deviation and monthly savings from two S/N ratios.
#include <array>

#include "quality/explorers/loss_sdv_relations.h"
#include "quality/explorers/screens/explorer_screen.h"

namespace kv {

class L05LossSdvRelations : public ExplorerScreen {
    Q_OBJECT

  public:
    QPushButton *Command1 = nullptr, *cmdLoss = nullptr, *cmdClear = nullptr;
    QLineEdit *TxtTarget = nullptr, *txtTol = nullptr, *txtPucost = nullptr, *txtPVol = nullptr,
              *txtSnBefore = nullptr, *txtSnAfter = nullptr;
    QLineEdit *txtLoss = nullptr, *txtStDev = nullptr, *txtMSD = nullptr, *txtSaving = nullptr;
    QLineEdit *txtXmin = nullptr, *txtXmax = nullptr, *txtXgrid = nullptr, *txtYgrid = nullptr;
    QLabel *lblTitle = nullptr, *lblFdef = nullptr, *lblOrigin = nullptr, *lblYmax = nullptr,
           *lblXmax = nullptr, *lblUSL = nullptr, *lblLSL = nullptr, *lblTarget = nullptr, *Label4 = nullptr;
    QPlainTextEdit* txtSnStDev = nullptr;
    QGroupBox* farmeOptFunc = nullptr;
    std::array<QRadioButton*, 7> Option{};  // Option[1] .. Option[6]

    int SelectedPlot() const { return plot_; }

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    void Option_Click(int n);
    // The relationship goes with the plot, and the axis captions wait for the next one.
    void PlotForgotten() override;
    void cmdLoss_Click();
    void cmdClear_Click();

    int plot_ = kLossVsY;

    // The axis captions wait, hidden, for the first plot after a choice of plot.
    bool captionsPending_ = false;
};

}  // namespace kv
