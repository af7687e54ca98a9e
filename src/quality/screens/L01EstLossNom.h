#pragma once
// The nominal-case loss estimate: K, the losses per unit before and after the experiment with their shares
// of the rejection cost, the monthly savings and the cents per dollar, computed into the loss record when
// the screen loads. Plot Loss shows the loss function; Print prints the report at once.
#include <QLabel>
#include <QPushButton>

#include "quality/screens/loss_screen_parts.h"

namespace kv {

class L01EstLossNom : public LossEstimateForm {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;  // "PROBLEM DEFINITION (QC = Nominal )"
    QLabel* Label6[2] = {};    // [0] current S/N caption, [1] the heading of the computation
    QLabel* Label7[2] = {};    // [0] new S/N caption, [1] "Constant K = "
    QLabel* Label8[9] = {};    // the "=" labels; [8], beside "Constant K = ", stays hidden
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* lblTarget = nullptr;
    QLabel* lblTolerance = nullptr;
    QLabel* lblCostOfRejection = nullptr;
    QLabel* lblUnitOfProduction = nullptr;
    QLabel* lblCurrSN = nullptr;
    QLabel* lblNewSN = nullptr;
    QLabel* lblConstK = nullptr;
    QLabel* lblLossCurrent = nullptr;
    QLabel* lblLossPropose = nullptr;
    QLabel* lblbeforeexp = nullptr;
    QLabel* lblAfterExper = nullptr;
    QLabel* lblMonthly = nullptr;
    QLabel* lblSavings = nullptr;
    QLabel* lblCostSavings = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdLFDiagram = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    void cmdCancel_Click() override;
    void cmdLFDiagram_Click();
    void CmdPrint_Click();
};

}  // namespace kv
