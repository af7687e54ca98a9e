#pragma once
// The estimate at a chosen condition: every analysed factor, pooled or not, listed at its optimum level; the
// user types another level (or 0 to leave the factor out) on any row and the row's description and
// contribution, the total contribution and the expected result follow at once. The screen keeps its values
// to itself: the optimum screen's numbers stay as they were.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "analysis/optimum.h"
#include "analysis/screens/optimum_screen_support.h"
#include "platform/qt/form.h"

namespace kv {

class Op01Estimate : public Form {
    Q_OBJECT

public:
    QLabel* Label8 = nullptr;  // "Expt. File:"
    QLabel* FileLabel = nullptr;
    QLabel* Label9 = nullptr;  // "Data Type:"
    QLabel* DataLabel = nullptr;
    QLabel* Label10 = nullptr;  // "QC Type:"
    QLabel* QCLabel = nullptr;

    QFrame* Picture1 = nullptr;
    DisplayGrid* FactorGrid = nullptr;
    DisplayGrid* LvlNameGrid = nullptr;
    DisplayGrid* LevelGrid = nullptr;
    DisplayGrid* ContribGrid = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLineEdit* InputText = nullptr;
    QLabel* TotContrLabel = nullptr;
    QLabel* GrndAvgLabel = nullptr;
    QLabel* ExpResLabel = nullptr;
    QPlainTextEdit* Text1 = nullptr;  // the note on levels of interactions
    QPlainTextEdit* Text2 = nullptr;  // hints

    QPushButton* CmdOk = nullptr;  // "&Return"
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* CmdTrans = nullptr;

    int CurrentRow = 0;  // the level grid's row the typed levels go to
    int CurrentCol = 0;

    const OptimumTable& Table() const { return table_; }
    // A typed character: a level the row's column has (0 leaves it out) changes the row; any other key beeps.
    void InputText_KeyPress(int keyAscii);
    void Store_For_Printing();

protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FitOptimumLayout();
    void Move_InputText();
    void LevelGrid_RowColChange();
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();
    void CmdTrans_Click();

    OptimumTableView view_;
    OptimumTable table_;
};

}  // namespace kv
