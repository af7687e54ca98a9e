#pragma once
// The response plot of the dynamic analysis: for a chosen trial, the response against the signal value, one
// line per noise level through the averages of its repetitions, with the line the analysis fits. It is
// reached from the parameter diagram and returns to it.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

class DCResponsePlot : public Form {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;
    QComboBox* TrialCombo = nullptr;
    QLabel* LineLabel = nullptr;
    ChartControl* Graph = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdReturn = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

  private:
    void ShowTrial(int trial);
    void CmdPrint_Click();
};

}  // namespace kv
