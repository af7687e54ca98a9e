#pragma once
// The confidence interval of the expected result at the optimum: computed once when the screen loads (or the
// reason it cannot be), drawn as the expression, its values and the low and high bounds. The bounds of an
// S/N analysis can be turned back into units of the quality characteristic.
#include <QPushButton>

#include "analysis/confidence_interval.h"
#include "platform/qt/drawn_text.h"
#include "platform/qt/form.h"

namespace kv {

class OP00OptimumCI : public Form {
    Q_OBJECT

  public:
    QPushButton* cmdOk = nullptr;  // "&Return"
    QPushButton* cmdCancel = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* CmdTransformHigh = nullptr;
    QPushButton* CmdTransformLow = nullptr;

    const ConfidenceInterval& Interval() const { return ci_; }
    // What the screen drew at its last activation.
    const DrawnText& Drawn() const { return drawn_; }

    void Print_CL();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Paint(QPainter& p) override;

  private:
    void DrawInterval();
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdPrint_Click();
    void CmdHelp_Click();
    void CmdTransformHigh_Click();
    void CmdTransformLow_Click();

    ConfidenceInterval ci_;
    DrawnText drawn_;
};

}  // namespace kv
