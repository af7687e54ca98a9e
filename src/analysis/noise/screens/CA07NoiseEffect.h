#pragma once
// The average effects of the noise factors: a row per listed noise column with its number and factor, its
// average at each level and one level difference chosen from a list. It leads to the single and multiple
// noise effect graphs, prints the noise effects report, tests two noise factors for interaction when they
// are double-clicked, goes back to the noise results (Cancel) or on to the quality characteristic (OK).
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "analysis/screens/effects_table.h"
#include "analysis/screens/interaction_pick.h"

namespace kv {

class CA07NoiseEffect : public EffectsTableScreen {
    Q_OBJECT

  public:
    QLabel* lbldatatype = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* CmdHelp = nullptr;

    // The interaction pick in the factor column, as a double click on row `row` makes it.
    void FactorGrid_DblClick(int row) override;

  protected:
    void CreateControls() override;
    void LoadTable() override;
    void CmdPlot_Click() override;
    void cmdMultME_Click() override;
    std::vector<std::string> DifferenceTexts(const std::string& item) override;

  private:
    void cmdOk_Click();
    void cmdCancel_Click();

    InteractionPick picks_;
};

// The noise effects report of the noise effects screen's table, after "Print?" and the initials when they
// are wanted (its Print button, and the multiple graphs' Print).
void PrintNoiseEffectsReport();

}  // namespace kv
