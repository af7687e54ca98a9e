#pragma once
// The loss function of the general case: the tolerance taken as the current root-mean-square deviation, the
// target as 30 tolerances and K from the current loss, all three written into the loss record. Shown
// modally over the general estimate.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

class L02LFDiagramGen : public Form {
    Q_OBJECT

  public:
    ChartControl* Pesgraph1 = nullptr;
    QLabel* Text1 = nullptr;  // "The loss constant , K is calculated from:"
    QLineEdit* txtCLoss = nullptr;
    QLineEdit* txtCSN = nullptr;
    QPushButton* cmdReturn = nullptr;
    QPushButton* cmdPrint = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
};

}  // namespace kv
