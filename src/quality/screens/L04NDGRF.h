#pragma once
// The normal distribution of the average and standard deviation its opener left in the variation record
// (VarAvgCurrent, VarStDevCurrent), with the target (VarTarget) as a vertical line. Shown modally by the
// population statistics and the loss and capability screens; the latter reaches it through the screen
// command kNormalDistributionCommand.
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

class L04NDGRF : public Form {
    Q_OBJECT

  public:
    QLineEdit* txtAVg = nullptr;
    QLineEdit* txtStDev = nullptr;
    QLineEdit* txtTarget = nullptr;
    ChartControl* Pesgraph1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* Command1 = nullptr;  // "&Return"

  protected:
    void CreateControls() override;
    void Form_Load() override;
};

// Shows the diagram modally unless its average leaves nothing to draw (an average of 0 or below): then says
// why and shows nothing.
void ShowNormalDiagram();

}  // namespace kv
