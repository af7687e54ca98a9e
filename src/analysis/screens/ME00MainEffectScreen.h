#pragma once
// The main-effects screen: computes the level averages of every column when it loads and lists, for each
// analysed column, its number and factor, the average at each level and one level difference that the user
// chooses. It leads on to the ANOVA, back to the quality characteristic, and prints the main-effects report.
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "analysis/screens/effects_table.h"
#include "analysis/screens/interaction_pick.h"

namespace kv {

class ME00MainEffectScreen : public EffectsTableScreen {
    Q_OBJECT

  public:
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdNoise = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* CmdAnova = nullptr;
    QPushButton* Cmdhelp = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdInter = nullptr;
    QFrame* Picture2 = nullptr;
    QLabel* Label11 = nullptr;

    void CmdPrint_Click();

  protected:
    void CreateControls() override;
    void LoadTable() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    std::vector<std::string> DifferenceTexts(const std::string& item) override;
    // The graphs and the interaction tests (main_effect_graph_buttons.cpp).
    void CmdPlot_Click() override;
    void cmdMultME_Click() override;
    void FactorGrid_DblClick(int row) override;

  private:
    void CmdAnova_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void CmdInter_Click();
    void CmdNoise_Click();
    void RestorePickedCells();
    void ClearInteractionPicks();

    // Factor cells picked for a manual interaction test.
    InteractionPick picks_;
};

// The main-effects report of the last computation of the main-effects screen, on the program's printer: the
// screen's Print button (confirm: the "Print?" question first) and the main screen's Report menu (no
// question) both call it. Asks for initials when they are wanted; tells where the report went when it became
// a PDF.
void PrintMainEffectsReport(bool confirm);

}  // namespace kv
