#pragma once
// The loss function explorer's calculator of a process against its limits: the MSD, S/N, Cp and Cpk of a
// typed process and its limits, an S/N to its MSD and back, the savings of an S/N gain, and the MSD of an
// average and deviation about a target. It keeps its results on the screen; the characteristic chosen goes
// into the variation record.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/form.h"

namespace kv {

class L05LossPlotManipX2Capb : public Form {
    Q_OBJECT

  public:
    QLineEdit *txtAvg1 = nullptr, *txtNominal = nullptr, *txtStDev1 = nullptr, *txtLCL = nullptr,
              *txtUCL = nullptr;
    QComboBox* cboQualityChar = nullptr;
    QLineEdit *txtMSD1 = nullptr, *txtSNRatio1 = nullptr, *txtCpCurrent = nullptr, *txtCpkCurrent = nullptr;
    QLineEdit *txtSNgiven = nullptr, *txtMSDcalculated = nullptr;
    QLineEdit *txtMSDgiven = nullptr, *txtSNcalculated = nullptr;
    QLineEdit *txtSNCurrent = nullptr, *txtSNImproved = nullptr, *txtSavings = nullptr;
    QLineEdit *txtAvg = nullptr, *txtStDev = nullptr, *txtTarget = nullptr, *txtMSD3 = nullptr;
    QPushButton *cmdCalculate1 = nullptr, *cmdCalculate2 = nullptr, *cmdCalculate3 = nullptr,
                *cmdCalculate4 = nullptr, *Command4 = nullptr, *cmdReset = nullptr, *cmdReturn = nullptr;
    QLabel* Label16 = nullptr;
    QPlainTextEdit* txtHelp = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    void Calculation1();
    void cmdReset_Click();
    void cmdReturn_Click();
    void SetDefaults();
};

}  // namespace kv
