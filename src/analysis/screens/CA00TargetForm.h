#pragma once
// The nominal-variant dialog of an S/N analysis with the nominal-is-best characteristic: the S/N about a
// target (which it then asks for), of the variance only, or of mean and variance in the classical or the
// simplified form. OK leaves the variant in NominalSNType and the target in ChosenTarget with TargetEntered
// -1; Cancel and the close box leave TargetEntered 0.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/form.h"

namespace kv {

class CA00TargetForm : public Form {
    Q_OBJECT

  public:
    QRadioButton* OptMSD = nullptr;    // I
    QRadioButton* OptVar = nullptr;    // II
    QRadioButton* OptMean = nullptr;   // III
    QRadioButton* OptStDev = nullptr;  // IV
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdSNEq = nullptr;
    QPushButton* CmdHelp = nullptr;
    QLabel* Label1 = nullptr;

    // The target typed for variant I; 0 when none was given (the target dialog cancelled) or for II to IV.
    // Kept after the dialog unloads, for the computation to read.
    float ChosenTarget = 0;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdSNEq_Click();
    void CmdHelp_Click();
};

}  // namespace kv
