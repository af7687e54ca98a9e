#pragma once
// The main-effects screen: computes the level averages of every column when it loads and lists, for each
// analysed column, its number and factor, the average at each level and one level difference that the user
// chooses. It leads on to the ANOVA, back to the quality characteristic, and prints the main-effects report.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <vector>

#include "analysis/screens/interaction_pick.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

class ME00MainEffectScreen : public Form {
    Q_OBJECT

  public:
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdNoise = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdMultME = nullptr;
    QPushButton* CmdAnova = nullptr;
    QPushButton* Cmdhelp = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdInter = nullptr;
    QPushButton* CmdPlot = nullptr;
    QFrame* Picture3 = nullptr;
    QFrame* Picture2 = nullptr;
    QComboBox* Label6 = nullptr;  // the level difference shown
    QScrollBar* VScroll1 = nullptr;
    DisplayGrid* FactorGrid = nullptr;
    DisplayGrid* LevelGrid = nullptr;
    DisplayGrid* SubGrid = nullptr;
    std::vector<QFrame*> Shapes;  // Shape1 .. Shape7, the table's vertical separators
    QLabel* Label1 = nullptr;     // "Column # / Factors"
    QLabel* Label2 = nullptr;     // "Level 1" .. "Level 4"
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* DataLabel = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* QCLabel = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* ExperLabel = nullptr;

    // The analysed columns listed, one row each.
    int ListedCount() const { return listedCount_; }

    void CmdPrint_Click();

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;

  private:
    void Label6_Click();
    void vscroll1_Change(int v);
    void CmdAnova_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdHelp_Click();
    // The graphs and the interaction tests (main_effect_graph_buttons.cpp).
    void CmdPlot_Click();
    void cmdMultME_Click();
    void CmdInter_Click();
    void CmdNoise_Click();
    void FactorGrid_DblClick(int row);
    void RestorePickedCells();
    void ClearInteractionPicks();
    void fill_combo();
    void LayOutTable(int rows);
    void ShiftEffectsPicture(int levelGridWidth);
    void FitEffectsLayout(int n);

    int listedCount_ = 0;
    // Factor cells picked for a manual interaction test.
    InteractionPick picks_;
};

// The main-effects report of the last computation of the main-effects screen, on the program's printer: the
// screen's Print button (confirm: the "Print?" question first) and the main screen's Report menu (no
// question) both call it. Asks for initials when they are wanted; tells where the report went when it became
// a PDF.
void PrintMainEffectsReport(bool confirm);

}  // namespace kv
