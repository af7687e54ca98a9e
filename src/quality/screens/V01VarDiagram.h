#pragma once
// The variation reduction diagram: the assumed normal distributions of the current and the improved
// condition between the limits, beside a panel of their figures and the savings; prints the graph and the
// figures.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

class V01VarDiagram : public Form {
    Q_OBJECT

  public:
    ChartControl* Pesgraph1 = nullptr;
    QWidget* Panel = nullptr;
    QLineEdit* txtSnCurrent = nullptr;
    QLineEdit* txtAvgCurrent = nullptr;
    QLineEdit* txtStdCurrent = nullptr;
    QLineEdit* txtCpCurrent = nullptr;
    QLineEdit* txtCpkCurrent = nullptr;
    QLineEdit* txtSNImproved = nullptr;
    QLineEdit* txtAvgImproved = nullptr;
    QLineEdit* txtStdImproved = nullptr;
    QLineEdit* txtCpImproved = nullptr;
    QLineEdit* txtCpkImproved = nullptr;
    QLineEdit* txtNominalVal = nullptr;
    QLineEdit* txtUcl = nullptr;
    QLineEdit* txtLcl = nullptr;
    QLineEdit* txtQC = nullptr;
    QLineEdit* txtSavings = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPrintData = nullptr;
    QPushButton* cmdHelp = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;

  private:
    void cmdPrintData_Click();
};

}  // namespace kv
