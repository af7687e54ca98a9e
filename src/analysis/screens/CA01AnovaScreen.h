#pragma once
// The ANOVA screen: the analysis of variance of the per-trial values as a table of one row per analysed
// column, the error row and the totals. Here columns are tested for significance and pooled (by a double
// click on a factor, automatically at a chosen confidence level, or all undone), the table is printed, and
// the analysis goes back to the main effects or on to the optimum.
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

struct PoolMessage;

class CA01AnovaScreen : public Form {
    Q_OBJECT

  public:
    QLabel* Label1 = nullptr;  // "Expt. File:"
    QLabel* FileLabel = nullptr;
    QLabel* Label2 = nullptr;  // "Data Type:"
    QLabel* Datalabel = nullptr;
    QLabel* Label3 = nullptr;  // "QC Type:"
    QLabel* QCLabel = nullptr;
    QLabel* Label4 = nullptr;  // "A-130"
    QPlainTextEdit* Text2 = nullptr;

    QFrame* Picture3 = nullptr;  // the table with its headings, error row and totals
    QFrame* Picture1 = nullptr;  // the seven grids side by side
    DisplayGrid* FactorGrid = nullptr;
    DisplayGrid* FreeGrid = nullptr;
    DisplayGrid* SumGrid = nullptr;
    DisplayGrid* VarGrid = nullptr;
    DisplayGrid* FRatioGrid = nullptr;
    DisplayGrid* PureGrid = nullptr;
    DisplayGrid* PercentGrid = nullptr;
    DisplayGrid* ErrorGrid = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* TotalLabel = nullptr;  // "Total:"
    QLabel* TotFreeLabel = nullptr;
    QLabel* TotSumLabel = nullptr;
    QLabel* TotPercLabel = nullptr;
    QLabel* NoteLabel = nullptr;  // beside the totals: why F is not shown (AnovaNote)

    QPushButton* CmdAuto = nullptr;
    QPushButton* CmdBar = nullptr;
    QPushButton* CmdFunction = nullptr;
    QPushButton* CmdPie = nullptr;
    QPushButton* CmdPool = nullptr;
    QPushButton* CmdUnpool = nullptr;
    QPushButton* CmdMain = nullptr;
    QPushButton* CmdOptimum = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdHelp = nullptr;

    // Stores the table as shown for the ANOVA and optimum reports.
    void Store_For_Printing();
    // The significance test and pooling of the factor of FactorGrid's current row.
    void FactorGrid_DblClick();
    // The seven grids' cells of a row, in grid order.
    std::string CellText(int row, int cell) const;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

  private:
    void SetGridHeights();
    void FitGridsToRows(int rows);
    void ShowTable();
    void vscroll1_Change();

    void CmdMain_Click();
    void CmdOptimum_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdBar_Click();
    void CmdPie_Click();
    void CmdPool_Click();
    void CmdAuto_Click();
    void CmdUnpool_Click();
    void CmdFunction_Click();
    void CmdPrint_Click();
    void CmdHelp_Click();

    DisplayGrid* Grid(int cell) const;
};

}  // namespace kv
