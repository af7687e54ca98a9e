#pragma once
// The nominal-case loss input: target, tolerance, rejection cost, monthly volume and the S/N ratios of the
// current and the new design. OK stores them in the loss record and goes on to the estimate; Cancel goes back
// to the main screen and lets the next visit start from the defaults.
#include <QLabel>
#include <QLineEdit>

#include "quality/screens/loss_screen_parts.h"

namespace kv {

class L01CompLossNom : public LossInputForm {
    Q_OBJECT

  public:
    QLabel* lblSeven = nullptr;
    QLabel* lblOne = nullptr;
    QLabel* lblTwo = nullptr;
    QLabel* lblEight = nullptr;
    QLabel* lblNine = nullptr;
    QLabel* lblFive = nullptr;
    QLabel* lblSix = nullptr;
    QLabel* Label1[6] = {};
    QLineEdit* txtTargetQC = nullptr;
    QLineEdit* txtToleranceQC = nullptr;
    QLineEdit* txtCostProd = nullptr;
    QLineEdit* txtUnitsProd = nullptr;
    QLineEdit* txtCurrentSN = nullptr;
    QLineEdit* txtNewSN = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void cmdOk_Click() override;
};

}  // namespace kv
