#pragma once
// The optimum screen, the end of the analysis road: the optimum level of every analysed factor, the unpooled
// factors with their contributions from the grand average, the total contribution, the grand average and the
// expected result at the optimum condition. From here the estimate at any condition, the confidence interval,
// the back-transformation into units and the optimum report; back to the ANOVA, out to the main screen or
// back to the start of the analysis.
#include <QPlainTextEdit>
#include <QPushButton>

#include "analysis/screens/optimum_screen_support.h"

namespace kv {

class OP00Optimum : public OptimumTableScreen {
    Q_OBJECT

  public:
    QPlainTextEdit* Text2 = nullptr;

    QPushButton* CmdAnova = nullptr;
    QPushButton* CmdTrans = nullptr;
    QPushButton* CmdCi = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* CmdExport = nullptr;
    QPushButton* CmdEstimate = nullptr;
    QPushButton* CmdGraph = nullptr;
    QPushButton* cmdVariation = nullptr;
    QPushButton* CmdMain = nullptr;  // OK
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* CmdPrint = nullptr;

    // Stores the shown table for the optimum report.
    void Store_For_Printing();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

  private:
    void MoveButtonsUp(int shift);
    void UnloadAnalysisChain();

    void CmdAnova_Click();
    void CmdCI_Click();
    void CmdEstimate_Click();
    void CmdGraph_Click();
    void CmdTrans_Click();
    void cmdVariation_Click();
    void CmdPrint_Click();
    void CmdHelp_Click();
    void CmdMain_Click();
    void cmdCancel_Click();
};

}  // namespace kv
