#pragma once
// The general-case loss input: the loss per unit of the current production, the monthly volume and the S/N
// ratios of the current and the new design. OK stores them in the loss record and goes on to the estimate.
#include <QLabel>
#include <QLineEdit>

#include "quality/screens/loss_screen_parts.h"

namespace kv {

class L02CompLossGen : public LossInputForm {
    Q_OBJECT

  public:
    QLabel* Label2 = nullptr;
    QLabel* lblOne = nullptr;
    QLabel* lblTwo = nullptr;
    QLabel* lblFive = nullptr;
    QLabel* lblSix = nullptr;
    QLabel* Label1[4] = {};
    QLineEdit* txtdollar = nullptr;
    QLineEdit* txtUnitsOfProd = nullptr;
    QLineEdit* txtCurrentSN = nullptr;
    QLineEdit* txtNewSN = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void cmdOk_Click() override;
};

}  // namespace kv
