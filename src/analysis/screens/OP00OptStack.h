#pragma once
// The stacked contribution graph: how the contributions of the factors listed at the optimum lead from the
// grand average to the expected result, as stacked bars; printable.
#include <QPushButton>

#include "platform/qt/chart_control.h"
#include "platform/qt/form.h"

namespace kv {

class OP00OptStack : public Form {
    Q_OBJECT

  public:
    ChartControl* OptGraph = nullptr;
    QPushButton* CmdReturn = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdHelp = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;

  private:
    void CmdPrint_Click();
};

}  // namespace kv
