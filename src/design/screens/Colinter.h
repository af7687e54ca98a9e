#pragma once
// The column interactions dialog: lists every pair of columns of a two-level array whose interaction falls
// in the column chosen on the factor grid, and reserves that column for the pair the user picks.
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <vector>

#include "design/interactions.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

class Colinter : public Form {
    Q_OBJECT

  public:
    DisplayGrid* InterGrid = nullptr;
    QLineEdit* MoveText = nullptr;  // the highlight over the chosen row
    QScrollBar* VScroll1 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

    int16_t SearchColumns = 0;
    int16_t PairCount = 0;
    std::vector<ColumnPair> PairList;  // entry k - 1 belongs to list row k
    int16_t ClosedByCode = 0;

    void cmdOk_Click();
    void cmdCancel_Click();
    void Move_Text_Box(int16_t& row);

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void InterGrid_RowColChange();
    void vscroll1_Change();
    void SetRowHeights();
};

}  // namespace kv
