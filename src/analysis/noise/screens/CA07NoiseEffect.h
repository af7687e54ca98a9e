#pragma once
// The average effects of the noise factors: a row per listed noise column with its number and factor, its
// average at each level and one level difference chosen from a list. It leads to the single and multiple
// noise effect graphs, prints the noise effects report, tests two noise factors for interaction when they
// are double-clicked, goes back to the noise results (Cancel) or on to the quality characteristic (OK).
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <vector>

#include "analysis/screens/interaction_pick.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/form.h"

namespace kv {

class CA07NoiseEffect : public Form {
    Q_OBJECT

  public:
    QLabel* Label7 = nullptr;
    QLabel* ExperLabel = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* QCLabel = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Datalabel = nullptr;
    QLabel* lbldatatype = nullptr;
    QFrame* Picture3 = nullptr;
    QLabel* Label1 = nullptr;  // "Col.# /Noise Factors"
    DisplayGrid* FactorGrid = nullptr;
    QLabel* Label2 = nullptr;  // "Level 1" .. "Level 4"
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    DisplayGrid* LevelGrid = nullptr;
    QComboBox* Label6 = nullptr;  // the level difference shown
    DisplayGrid* SubGrid = nullptr;
    QScrollBar* VScroll1 = nullptr;
    std::vector<QFrame*> Shapes;  // the table's vertical separators
    QPushButton* cmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* CmdPlot = nullptr;
    QPushButton* cmdMultME = nullptr;

    int ListedCount() const { return listedCount_; }
    // The interaction pick in the factor column, as a double click on row `row` makes it.
    void FactorGrid_DblClick(int row);

  protected:
    void CreateControls() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

  private:
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdPlot_Click();
    void cmdMultME_Click();
    void CmdHelp_Click();
    void Label6_Click();
    void vscroll1_Change(int v);
    void fill_combo();
    void LayOutTable(int rows);

    int listedCount_ = 0;
    InteractionPick picks_;
};

// The noise effects report of the noise effects screen's table, after "Print?" and the initials when they
// are wanted (its Print button, and the multiple graphs' Print).
void PrintNoiseEffectsReport();

}  // namespace kv
