#pragma once
// The capability relations explorer: Cp and Cpk from the limits, target, average and standard deviation, and
// five plots of them: the distribution between the limits, and each index against the deviation and the
// average.
#include <array>

#include "quality/explorers/capability_relations.h"
#include "quality/explorers/screens/explorer_screen.h"

namespace kv {

class L06LossCapabilityRelations : public ExplorerScreen {
    Q_OBJECT

  public:
    QPushButton *Command1 = nullptr, *cmdCpk = nullptr, *cmdClear = nullptr;
    QLineEdit *TxtUSL = nullptr, *txtLSL = nullptr, *txtTarget = nullptr, *txtAvg = nullptr,
              *txtStDev = nullptr;
    QLineEdit *txtCpk = nullptr, *txtCp = nullptr;
    QLineEdit *txtXmin = nullptr, *txtXmax = nullptr, *txtXgrid = nullptr, *txtYgrid = nullptr;
    QLabel *lblTitle = nullptr, *lblXaxis = nullptr, *lblFunction = nullptr, *lblOrigin = nullptr,
           *lblYmax = nullptr, *lblXmax = nullptr, *lblAvg = nullptr, *lblUSL = nullptr, *lblLSL = nullptr,
           *lblTarget = nullptr, *Label4 = nullptr;
    QPlainTextEdit* txtCapability = nullptr;
    QGroupBox* farmeOptFunc = nullptr;
    std::array<QRadioButton*, 6> Option{};  // Option[1] .. Option[5]

  protected:
    void CreateControls() override;
    void Form_Load() override;

  private:
    void Option_Click(int n);
    void cmdCpk_Click();
    void cmdClear_Click();

    int plot_ = kCapabilityDistribution;
};

}  // namespace kv
