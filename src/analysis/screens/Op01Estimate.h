#pragma once
// The estimate at a chosen condition: every analysed factor, pooled or not, listed at its optimum level; the
// user types another level (or 0 to leave the factor out) on any row and the row's description and
// contribution, the total contribution and the expected result follow at once. The screen keeps its values
// to itself: the optimum screen's numbers stay as they were.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analysis/screens/optimum_screen_support.h"

namespace kv {

class Op01Estimate : public OptimumTableScreen {
    Q_OBJECT

  public:
    QLineEdit* InputText = nullptr;
    QPlainTextEdit* Text1 = nullptr;  // the note on levels of interactions
    QPlainTextEdit* Text2 = nullptr;  // hints

    QPushButton* CmdOk = nullptr;  // "&Return"
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* CmdTrans = nullptr;

    int CurrentRow = 0;  // the level grid's row the typed levels go to
    int CurrentCol = 0;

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
    void ShowNotes();
    void Move_InputText();
    void LevelGrid_RowColChange();
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();
    void CmdTrans_Click();
};

}  // namespace kv
