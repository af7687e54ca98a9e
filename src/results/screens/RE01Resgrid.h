#pragma once
// The results screen: one row per trial, one column per sample. In entry mode results are typed into an edit
// box laid over the current cell, filled with dummy readings or pasted through the transfer screen, and OK
// checks and stores them. In view mode, after an analysis, it shows the results the analysis worked on with
// each trial's value beside them, and OK leads on to the main effects.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/typed_box.h"

namespace kv {

class RE01Resgrid : public Form {
    Q_OBJECT

  public:
    DisplayGrid* MainGrid = nullptr;
    DisplayGrid* ColGrid = nullptr;
    DisplayGrid* RowGrid = nullptr;
    DisplayGrid* ReduceGrid = nullptr;
    DisplayGrid* SignalGrid = nullptr;
    DisplayGrid* NoiseGrid = nullptr;
    DisplayGrid* ReplicateGrid = nullptr;
    GridEditBox* Text1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LabelGrand = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblAvgStDev = nullptr;
    QLabel* lblNominal = nullptr;
    QLabel* DataLabel = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* QCLabel = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* FileLabel = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lblKeyRefused = nullptr;  // which key the edit box last refused, and why
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdGraph = nullptr;
    QPushButton* CmdResCell = nullptr;
    QPushButton* CmdResCol = nullptr;
    QPushButton* CmdTrans = nullptr;
    QPushButton* CmdTest = nullptr;
    QPushButton* cmdTransferData = nullptr;

    // Places the edit box over a cell, with the current cell's text, and gives it the focus.
    void Move_Text_Box(int row, int col);
    // Writes the edit box's text into the cell it stands over (what losing the focus does).
    void Text1_LostFocus();
    // The line under the grid in entry mode follows the cells: after a write-back, a transformation, a fill.
    void ShowAllResultsLine();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    bool ViewMode() const;
    void LayOut(bool dynamicHeaders);
    void PlaceTrialValueHeading();
    int headingBottom_ = 0;  // twips: where the header row of the per-trial values ends
    void FillCells(int fill, bool dynamicHeaders);
    void ScrollRowsTo(int top);
    void ScrollColsTo(int left);
    void GridScrolled();

    void MainGrid_RowColChange();
    void Text1_GotFocus();
    bool Text1_KeyPress(int key);  // true: the key is swallowed
    // The note of a refused key, for the line beside the grid: the key, the cell, and why.
    QString RefusedKeyNote(int key) const;
    bool Text1_KeyDown(int key, Qt::KeyboardModifiers shift);
    void MoveCurrentTo(int row, int col);
    void Text1_KeyUp();
    // A block pasted into the edit box: into the grid from the box's cell.
    void PasteBlock(const QString& text);
    void hscroll1_Change();
    void vscroll1_Change();
    void CmdResCell_Click();
    void CmdResCol_Click();
    void CmdTest_Click();
    void CmdTrans_Click();
    void cmdTransferData_Click();
    void CmdGraph_Click();
    void CmdPrint_Click();
    void CmdHelp_Click();
    void cmdCancel_Click();
    void LeaveWithoutNewResults();
    void cmdOk_Click();

    int16_t NavKeyHandled = 0;
    bool ready_ = false;         // the controls are loaded and filled; handlers may run
    bool syncing_ = false;       // the grids are being scrolled into step with each other
    bool closedByCode_ = false;  // OK or Cancel closes the screen, not its window
};

}  // namespace kv
