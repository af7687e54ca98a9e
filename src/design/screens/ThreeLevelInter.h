#pragma once
// The interactions of the three-level arrays L-9 and L-27: lists the pairs of columns one of whose two
// interaction columns is the column chosen on the factor grid, and reserves both interaction columns of the
// pair the user picks. The pairs come from the data file DATA-2TB.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <string>
#include <vector>

#include "design/interactions.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

class SpecialInt : public Form {
    Q_OBJECT

  public:
    DisplayGrid* IntGrid = nullptr;
    QLineEdit* Text1 = nullptr;  // the highlight over the chosen row
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* Cmdhelp = nullptr;

    ThreeLevelTable ThreeLevelInteractions = EmptyThreeLevelTable();
    std::vector<ThreeLevelPair> PairList;  // entry r - 1 belongs to list row r
    int16_t ListBusy = 0;
    int16_t SelectedRow = 0;

    // Reads DATA-2TB and lists the pairs before the dialog is shown. Answers false, after telling the user
    // why, when the file cannot serve the array or no pair has its interaction in the chosen column: the
    // dialog is then not shown.
    bool PrepareList();

    void cmdOk_Click();
    void cmdCancel_Click();
    void Move_Text_Box(int16_t& row);

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void IntGrid_RowColChange();
    void vscroll1_Change();
    void SetRowHeights();
};

}  // namespace kv
