#pragma once
// The factor grid: one row per array column, where the user names the factors of the inner or outer array
// and describes their levels. All typing goes through an edit box laid over the current cell; the level
// rules of the array type are applied each time the box is placed, and OK stores the grid into the
// experiment.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <optional>
#include <string>
#include <vector>

#include "design/factor_fill.h"
#include "design/factor_levels.h"
#include "platform/basic/table.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/typed_box.h"

namespace kv {

class FactorGrid : public Form {
    Q_OBJECT

  public:
    DisplayGrid* FactGrid = nullptr;
    GridEditBox* Text1 = nullptr;  // the edit box over the current cell
    QScrollBar* MyVScroll1 = nullptr;
    QLabel* Label4 = nullptr;  // "Array Type:"
    QLabel* ArrayLabel = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdUpgrade = nullptr;
    QPushButton* CmdColInt = nullptr;
    QPushButton* CmdIntTab = nullptr;
    QPushButton* CmdResetCol = nullptr;
    QPushButton* CmdDelCell = nullptr;
    QPushButton* CmdUnused = nullptr;
    QPushButton* CmdTest = nullptr;

    // Screen state, kept while the screen is loaded.
    int16_t ArrayRows = 0;
    uint8_t ArrayColumns = 0;
    int16_t EditRow = 0;
    uint8_t EditCol = 0;
    LevelCounting MultiLevel;  // MultiLevelRows and MultiLevelCount
    int16_t CommitCount = 0;
    int16_t ClosedByCode = 0;
    int16_t HeaderRowHeight = 0;
    int16_t KeyNavigated = 0;

    // Puts the edit box on a cell, applying the level limits (which may move it to Level 2 or 3) and keeping
    // the row in view.
    void Move_Text_Box(int16_t& col, int16_t& row);
    // Whether two rows (array columns) may be tied by an interaction: neither unused, neither with a third or
    // fourth level. Moves the grid's cursor over the cells it reads and puts the row back.
    bool CheckInteractionRows(int16_t& a, int16_t& b);

    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdDelCell_Click();
    void CmdHelp_Click();
    void CmdPrint_Click();
    void CmdIntTab_Click();
    void CmdColInt_Click();
    void CmdUnused_Click();
    void CmdUpgrade_Click();
    void CmdResetCol_Click();
    void CmdTest_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

  private:
    void FactGrid_RowColChange();
    void MyVScroll1_Change();
    bool Text1_KeyDown(int key, Qt::KeyboardModifiers mods);
    void Text1_KeyPress(int& keyAscii);
    // The edit box's text goes back into the cell it sat on (an empty box leaves the cell's marker).
    void WriteBackEditBox();
    struct BoxWrite {
        int row, col;
        QString text;
    };
    // What WriteBackEditBox would write, and where; none when it writes nothing.
    std::optional<BoxWrite> PendingBoxWrite() const;
    // The names and levels as OK would read them.
    std::vector<std::string> HeldEntries() const;
    void SetCurrent(int row, int col);
    void ScrollTo(int topRow);
    void ApplySizes();
    void FillFromExperiment();
    void PlaceButtons(int gridBottom);
    bool RowIsMarked(int row) const;
    void RestoreEditedArray();
    std::vector<FactorRowTexts> GridRows() const;
    // The interaction, column status and test fill commands (FactorGridCommands.cpp).
    void WireColumnCommands();
    void EnableInteractionButtons();
    void BoxToCurrentRowName();
    void MarkCurrentRow(ColumnMark mark);

    // The edit box's text as it stood when the screen was last activated is not written back unless the
    // user changes it: a dialog opened from this screen may have written that cell meanwhile.
    bool heldText_ = false;
    // The text of the cell under the box when the box was placed there: the box goes back into its cell
    // when it loses the focus, unless a dialog has changed that cell meanwhile.
    QString boxCellText_;
    // Set when the program, not the user, moved the box (after a refusal message): keys typed then are
    // dropped until the user chooses a cell, so that none lands where the user did not mean it to.
    bool keysHeld_ = false;
    bool syncingScroll_ = false;
    // How many levels each column of an automatic design holds (empty on a manual road).
    std::vector<int> columnLevels_;
    void WriteBackOnLeaving();
};

}  // namespace kv
