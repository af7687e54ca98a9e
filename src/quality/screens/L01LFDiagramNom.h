#pragma once
// The loss function of the nominal case over the tolerance band, with the rejection cost, the losses before
// and after and what was assumed; built from the loss record each time it loads. Shown modally over the
// nominal estimate.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

class L01LFDiagramNom : public Form {
    Q_OBJECT

  public:
    ChartControl* Pesgraph1 = nullptr;
    QLineEdit* txtMaxLoss = nullptr;
    QLineEdit* txtBefLoss = nullptr;
    QLineEdit* txtAftLoss = nullptr;
    QLineEdit* txtAssumption = nullptr;
    QLineEdit* txtLoss = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdReturn = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
};

}  // namespace kv
