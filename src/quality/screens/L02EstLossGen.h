#pragma once
// The general-case loss estimate: K from the current loss and the current MSD, the losses before and after
// and the monthly savings. Plot Loss shows the general loss function. There is no report.
#include <QLabel>
#include <QPushButton>

#include "quality/screens/loss_screen_parts.h"

namespace kv {

class L02EstLossGen : public LossEstimateForm {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;  // "PROBLEM DEFINITION (QC = Genral case)"
    QLabel* Label6 = nullptr;  // the loss function
    QLabel* Label8[7] = {};    // the "=" labels
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* lblLossPerUnit = nullptr;
    QLabel* lblUnitOfProd = nullptr;
    QLabel* lblCurrentSN = nullptr;
    QLabel* lblNewSN = nullptr;
    QLabel* lblConstK = nullptr;
    QLabel* lblLossCurrent = nullptr;
    QLabel* lblLossPropos = nullptr;
    QLabel* lblMonthly = nullptr;
    QLabel* lblSavings = nullptr;
    QPushButton* cmdPlotLoss = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    void cmdCancel_Click() override;
    void cmdPlotLoss_Click();
};

}  // namespace kv
