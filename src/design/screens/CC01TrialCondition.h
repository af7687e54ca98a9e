#pragma once
// The conditions screen: one trial condition (or noise condition) at a time, with the position at which it
// is to be run in a random order drawn each time the screen loads; it prints the condition shown or all of
// them and saves all of them with a note as a text file.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <string>

#include "core/screens/shared_state.h"
#include "design/conditions.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

class CC01TrialCondition : public Form {
    Q_OBJECT

  public:
    DisplayGrid* Condition = nullptr;
    QLabel* TrialNumLabel = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton* CmdNext = nullptr;
    QPushButton* CmdCurrent = nullptr;
    QPushButton* CmdAll = nullptr;
    QPushButton* cmdSaveTrials = nullptr;
    QPushButton* CmdReturn = nullptr;
    QPushButton* CmdHelp = nullptr;

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

  private:
    void find_random(int n);
    void Load_Condition(int n);
    void CmdNext_Click();
    void CmdCurrent_Click();
    void CmdAll_Click();
    void cmdSaveTrials_Click();
    void cmdReturn_Click();
    void CmdHelp_Click();
    void vscroll1_Change();

    ConditionKind Kind() const { return KindOfMode(Rec.ConditionMode); }
    int ItemCount() const { return Condition->Rows() - 1; }
};

}  // namespace kv
