#pragma once
// The loss and capability calculator: capability of a typed condition (MSD, standard deviation, Cp, Cpk),
// the MSD of an S/N and back, the savings of an S/N gain, and a normal distribution to plot; prints its
// figures.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "platform/qt/form.h"
#include "quality/all_calculations.h"
#include "quality/capability_reports.h"

namespace kv {

class L03LossCapability : public Form {
    Q_OBJECT

  public:
    QLineEdit* txtAvg1 = nullptr;
    QLineEdit* txtNominal = nullptr;
    QLineEdit* txtSNRatio1 = nullptr;
    QComboBox* cboQualityChar = nullptr;
    QLineEdit* txtLCL = nullptr;
    QLineEdit* txtUCL = nullptr;
    QPushButton* cmdCalculate1 = nullptr;
    QLineEdit* txtMSD1 = nullptr;
    QLineEdit* txtAvgCurrent = nullptr;  // the standard deviation
    QLineEdit* txtCpCurrent = nullptr;
    QLineEdit* txtCpkCurrent = nullptr;
    QLineEdit* txtSNgiven = nullptr;
    QPushButton* cmdCalculate2 = nullptr;
    QLineEdit* txtMSDcalculated = nullptr;
    QLineEdit* txtMSDgiven = nullptr;
    QPushButton* cmdCalculate3 = nullptr;
    QLineEdit* txtSNcalculated = nullptr;
    QLineEdit* txtSNCurrent = nullptr;
    QLineEdit* txtSNImproved = nullptr;
    QPushButton* cmdCalculate4 = nullptr;
    QLineEdit* txtSavings = nullptr;
    QLineEdit* txtAvg = nullptr;
    QLineEdit* txtStDev = nullptr;
    QLineEdit* txtTarget = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdReturn = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

  private:
    std::optional<double> Typed(const QLineEdit* box, const char* caption, const SmallestTaken& takes = {});
    void Convert(const QLineEdit* in, const char* caption,
                 Figure (*block)(VariationRecord&, double, const std::string&), QLineEdit* out,
                 const SmallestTaken& takes = {});
    void FillDefaultCapability();
    void Calculation1();
    void cmdCalculate2_Click();
    void cmdCalculate3_Click();
    void cmdCalculate4_Click();
    void Command4_Click();
    void cmdPrint_Click();
    void cmdReturn_Click();

    // Which figures of the capability block the last calculation could give, for the printout.
    CapabilityShown shown_;
};

}  // namespace kv
