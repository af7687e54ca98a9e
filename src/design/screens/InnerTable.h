#pragma once
// The array editor: the inner or outer orthogonal array as a grid of level numbers with the column totals
// under it. The user types single digits over levels, restores a column or the whole array from the
// standard array, and accepts the array, which ends the design in the Save As dialog.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "design/array_editor.h"
#include "platform/basic/table.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/typed_box.h"

namespace kv {

class InnerTable : public Form {
    Q_OBJECT

  public:
    DisplayGrid* ArrayGrid = nullptr;
    DisplayGrid* TotalGrid = nullptr;
    GridEditBox* Text1 = nullptr;  // the overlay box on the current cell
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtArrayType = nullptr;
    QPushButton* cmdExamine = nullptr;
    QPushButton* CmdResCol = nullptr;
    QPushButton* CmdResArr = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOk = nullptr;

    // Screen state.
    Table2<uint8_t> WorkArray;  // the standard array the reset commands restore from
    bool HasReference = false;  // false when the standard array could not be read for this grid
    int16_t ArrayRows = 0;
    int16_t ArrayColumns = 0;
    int16_t TargetCol = 0, TargetRow = 0;
    int16_t EditCol = 0, EditRow = 0;
    int16_t SavedCol = 0, SavedRow = 0;
    int16_t ArrayGridBusy = 0;
    int16_t FirstPlacement = 0;
    int16_t ClosedByCode = 0;
    HighLevelState HighLevel;

    void ArrayGrid_KeyPress(int& keyAscii);
    void Text1_KeyPress(int& keyAscii);
    void CheckForThree();
    // The column's total under the grid, from its cells as they read now.
    void ShowColumnTotal(int col);
    void Move_Text_Box();

    void CmdResCol_Click();
    void CmdResArr_Click();
    void cmdExamine_Click();
    void CmdPrint_Click();
    void CmdHelp_Click();
    void cmdCancel_Click();
    void cmdOk_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void ArrayGrid_RowColChange();
    void hscroll1_Change();
    void vscroll1_Change();
    void Layout();
    void ApplySizes();
    void SetCurrent(int row, int col);
    void SyncScroll();
    void FillColumnFromReference(int col);
    Table2<uint8_t> GridLevels() const;
    int CellLevel(int row, int col) const;
    bool syncing_ = false;
};

}  // namespace kv
